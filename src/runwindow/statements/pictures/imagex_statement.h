#pragma once

// IMAGEX: the selection shapes, cross-hairs and guide lines of the picture frames and the
// sheet, and the settings of their mouse editing.

namespace runwindow {

class StatementHost;
class StatementIo;

void execImageX(StatementIo& io, StatementHost& host);

}
