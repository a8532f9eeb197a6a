#pragma once

// What the events of the run window's controls run: the mouse of the picture frames, the sheet and
// the window goes to the handler its family registered, as does an event of an element of the 82
// arrays whose kind has one; the date controls, the multi-column lists and every event no handler
// takes run what the control's class runs. The window's own parts (keys, timers, menus, desktop
// box, look, calculator, sheet tabs, scroll bars, message panel) are routed by the window before these.

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class RunWindow;

// Routes an event of a control of the window to what it runs.
void routeControlEvent(RunWindow& window, forms::Control& source, const forms::Event& event);

}
