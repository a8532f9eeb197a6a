#pragma once

// The run window keeps its HTML editors DHTML(n) from holding the keyboard
// focus: one that gets it passes it on to the next control, and a click in one
// while no control has the focus gives the focus to the window.

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class RunWindow;

// True when the event was an HTML editor's focus or mouse-down, now handled.
bool keepFocusOffHtmlEditor(RunWindow& window, forms::Control& source, const forms::Event& event);

}
