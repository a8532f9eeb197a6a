#pragma once

// IMAGE: places, loads, saves, draws on and queries the 25 picture frames (and the sheet, 25).

namespace runwindow {

class StatementHost;
class StatementIo;

void execImage(StatementIo& io, StatementHost& host);

}
