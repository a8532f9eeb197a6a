#pragma once

// ONGLET (tab strips on the sheet) and FONGLET (tab strips on the window): tabs, captions,
// colours, the procedure of each tab and the current tab.

#include "runwindow/control_kind.h"

namespace forms {
class Control;
}

namespace runwindow {

class StatementHost;
class StatementIo;

void execTabStrip(StatementIo& io, StatementHost& host, Layer layer);

// A click on a strip of either array, after the press made the tab under the pointer current:
// runs the tab's procedure, or hides the message panel when the tab has none.
void tabStripClicked(StatementHost& host, int kind, const forms::Control& strip);

}
