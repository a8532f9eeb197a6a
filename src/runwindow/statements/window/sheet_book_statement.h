#pragma once

// FEUILLE: the sheet as a tabbed book: the tab strip KFeuille, one page of the sheet per tab,
// and the procedure each page calls when it is chosen.

namespace runwindow {

class RunWindow;
class StatementIo;

void execSheetBook(StatementIo& io, RunWindow& window);

}
