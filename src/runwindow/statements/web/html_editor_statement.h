#pragma once

// WYSIWYG: HTML editors on the sheet, with a base folder under the local web root.

namespace runwindow {

class StatementHost;
class StatementIo;

void execWysiwyg(StatementIo& io, StatementHost& host);

}
