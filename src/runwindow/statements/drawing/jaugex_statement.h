#pragma once

// JAUGEX: the run window's spare gauge Xjauge: placed and coloured, shown, put in front or
// behind, its value and maximum set and read.

namespace runwindow {

class StatementHost;
class StatementIo;

void execJaugex(StatementIo& io, StatementHost& host);

}
