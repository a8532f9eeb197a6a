#pragma once

// ICONE (toolbars on the sheet) and FICONE (toolbars on the window): buttons with pictures,
// captions, tips and procedures; the button last clicked; one background colour for all.

#include "runwindow/control_kind.h"

namespace controls {
class Toolbar;
}

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class RunWindow;
class StatementIo;

constexpr int opcodeICONE = 115;
constexpr int opcodeFICONE = 116;

void execToolbar(StatementIo& io, RunWindow& window, Layer layer);

// Binds the image list of an image-list number to a toolbar: 0 and 1 the shared icon sets of the
// host window, k >= 2 element k - 2 of the run window's image lists; clamped to those there are.
void bindToolbarImageList(RunWindow& window, controls::Toolbar* bar, double number);

// A click on button b of a toolbar of either array: the toolbar's last button becomes b, then
// the button's tag runs its procedure.
void toolbarButtonClicked(RunWindow& window, int kind, const forms::Control& toolbar, const forms::Event& event);

}
