#pragma once

// VOCAL: the run window's speaker, placed on the sheet, speaking a text or
// the text on the clipboard.

namespace runwindow {

class StatementHost;
class StatementIo;

void execVocal(StatementIo& io, StatementHost& host);

}
