#pragma once

// IMAGEDX: pixel buffers captured from the picture targets, read and written pixel by pixel,
// filled, written back and bound to other pictures.

namespace runwindow {

class StatementHost;
class StatementIo;

void execImageDx(StatementIo& io, StatementHost& host);

}
