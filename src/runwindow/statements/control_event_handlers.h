#pragma once

// What the events of each kind of the 82 arrays run, and what the mouse of the picture frames, the
// sheet and the window runs, filled by the families that own them beside their statements. The
// window routes an event of an element to its kind's handler; a kind without one, or an event its
// handler leaves, runs what the element's class runs.
//
//   handlers.on(kind::Tree, treeEvent);

#include "runwindow/control_kind.h"

#include <array>
#include <cstddef>

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class StatementHost;

// True when the event was the handler's; false leaves it to the element's class.
using ControlEventHandler = bool (*)(StatementHost& host, forms::Control& source, int kind, const forms::Event& event);
// A press, move or release of the mouse on a picture frame, the sheet or the window, numbered as
// the mouse input numbers its targets.
using MouseHandler = void (*)(StatementHost& host, int target, const forms::Event& event);

class ControlEventHandlers {
public:
    void on(int kind, ControlEventHandler handler) { m_kinds.at(static_cast<std::size_t>(kind)) = handler; }
    // The handler of a kind, or nullptr.
    ControlEventHandler of(int kind) const { return m_kinds.at(static_cast<std::size_t>(kind)); }

    void onMouse(MouseHandler handler) { m_mouse = handler; }
    // The handler of the mouse of the frames, the sheet and the window, or nullptr.
    MouseHandler mouse() const { return m_mouse; }

private:
    std::array<ControlEventHandler, controlKindCount> m_kinds {};
    MouseHandler m_mouse = nullptr;
};

}
