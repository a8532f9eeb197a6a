#pragma once

// ICONE (toolbars on the sheet) and FICONE (toolbars on the window): buttons with pictures,
// captions, tips and procedures; the button last clicked; one background colour for all.

#include "runwindow/control_kind.h"

#include <vector>

namespace controls {
class Toolbar;
}

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class StatementHost;
class StatementIo;

void execToolbar(StatementIo& io, StatementHost& host, Layer layer);

// Lays out a toolbar of either kind from the numbers of its set-up option, the toolbar's number
// first: left, top, width, appearance, border style, style, image list and text alignment.
void layOutToolbar(StatementHost& host, Layer layer, controls::Toolbar* bar, const std::vector<double>& numbers);

// A click on button b of a toolbar of either array: the toolbar's last button becomes b, then
// the button's tag runs its procedure.
void toolbarButtonClicked(StatementHost& host, int kind, const forms::Control& toolbar, const forms::Event& event);

}
