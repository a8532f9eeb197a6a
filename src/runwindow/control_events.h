#pragma once

// What the events of the run window's controls run, read in one place: a table from each kind of
// the 82 arrays to its handler, beside the mouse of the picture frames, the sheet and the window,
// the multi-column lists and the date controls. The window's own parts (keys, timers, menus, desktop box, look,
// calculator, sheet tabs, scroll bars, message panel) are routed by the window before these.

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class RunWindow;

// Routes an event of a control of the window to what it runs.
void routeControlEvent(RunWindow& window, forms::Control& source, const forms::Event& event);

}
