#pragma once

// REPERTOIRE (folder lists on the sheet) and FREPERTOIRE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeREPERTOIRE = 50;
constexpr int opcodeFREPERTOIRE = 164;

void execFolderList(StatementIo& io, StatementHost& window, Layer layer);

}
