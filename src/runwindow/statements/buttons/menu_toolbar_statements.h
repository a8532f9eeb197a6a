#pragma once

// ICONEX (menu toolbars on the sheet) and FICONEX (on the window): twenty drop-down buttons of
// twenty entries each, every entry running the procedure of its tag when chosen.

#include "runwindow/control_kind.h"

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class StatementHost;
class StatementIo;

void execMenuToolbar(StatementIo& io, StatementHost& host, Layer layer);

// A choice of entry m of button b on a menu toolbar: the entry's tag runs its procedure.
void menuToolbarEntryChosen(StatementHost& host, const forms::Control& toolbar, const forms::Event& event);

}
