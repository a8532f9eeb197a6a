#pragma once

// RTF: formats, loads, saves, copies and searches the rich-text boxes of EDITEUR and FEDITEUR.

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeRTF = 78;

void execRtf(StatementIo& io, StatementHost& window);

}
