#pragma once

// What the events of the run window's controls run: the mouse of the picture frames, the sheet and
// the window goes to the handler a family registered for it, as does an event of an element of the
// 82 arrays whose kind has one; the date controls and the multi-column lists hand their tags on, and
// an event no handler takes runs what the element's class runs. The window's own parts (keys,
// timers, menus, desktop box, look, calculator, sheet tabs, scroll bars, message panel) are routed
// by the window before these.

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class RunWindow;

// Routes an event of a control of the window to what it runs.
void routeControlEvent(RunWindow& window, forms::Control& source, const forms::Event& event);

}
