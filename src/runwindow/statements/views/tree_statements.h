#pragma once

// COLLECTION (tree views on the sheet) and FCOLLECTION (on the window).

#include "runwindow/control_kind.h"

namespace forms {
class Control;
}

namespace runwindow {

class StatementHost;
class StatementIo;
struct TreeSide;

void execTreeView(StatementIo& io, StatementHost& host, Layer layer);

// The tag a click on tree element `index` forwards: the selected node's in node mode (empty when
// none is selected), else the tree's own.
base::Text treeClickTag(StatementHost& host, int kind, const forms::Control& tree);

}
