#pragma once

// CLIPBOARD: the system clipboard's text and bitmap: emptied, set from a text or from a frame's
// or the sheet's image, read into a text variable (refused in restricted mode, as it reads what
// the user copied), pasted into a frame or the sheet, and what it holds.

namespace runwindow {

class StatementHost;
class StatementIo;

void execClipboard(StatementIo& io, StatementHost& host);

}
