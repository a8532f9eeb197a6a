#pragma once

// IMAGEDX: pixel buffers captured from the picture targets, read and written pixel by pixel,
// filled, written back and bound to other pictures.

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeIMAGEDX = 192;

void execImageDx(StatementIo& io, StatementHost& window);

}
