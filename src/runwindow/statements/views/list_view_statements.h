#pragma once

// CLASSEUR (list views on the sheet) and FCLASSEUR (on the window): columns, items with
// sub-items, icons, item states and a background picture.

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeCLASSEUR = 103;
constexpr int opcodeFCLASSEUR = 107;

void execListView(StatementIo& io, StatementHost& window, Layer layer);

}
