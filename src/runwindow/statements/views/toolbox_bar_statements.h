#pragma once

// BARRE (toolbox bars on the sheet) and FBARRE (on the window): bars of items with icons, and the
// record of the bar and item clicked last.

#include "runwindow/control_kind.h"

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class StatementHost;
class StatementIo;

void execToolboxBar(StatementIo& io, StatementHost& host, Layer layer);

// A click on a bar or an item of element `source` of ListB or FlistB: records it, then runs the
// bar's or the item's procedure.
void toolboxBarClicked(StatementHost& host, int kind, forms::Control& source, const forms::Event& event);

}
