#pragma once

// REPERTOIRE (folder lists on the sheet) and FREPERTOIRE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execFolderList(StatementIo& io, StatementHost& host, Layer layer);

}
