#pragma once

// RTF: formats, loads, saves, copies and searches the rich-text boxes of EDITEUR and FEDITEUR.

namespace runwindow {

class StatementHost;
class StatementIo;

void execRtf(StatementIo& io, StatementHost& host);

}
