#pragma once

// CLASSEUR (list views on the sheet) and FCLASSEUR (on the window): columns, items with
// sub-items, icons, item states and a background picture.

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execListView(StatementIo& io, StatementHost& host, Layer layer);

}
