#pragma once

// Dragging with the mouse while dragging is on: vignettes, image objects and picture frames follow
// the pointer from the second move of a drag, with the axis lock, bounds, grid and collision test
// of the move settings, and report what moves and what it ran into.

namespace forms {
class Control;
}

namespace runwindow {

class RunWindow;

class ObjectDrag {
public:
    // The kinds a drag reports.
    enum Kind { Vignette = 1, Frame = 2, ImageObject = 3 };

    explicit ObjectDrag(RunWindow& window);

    // One move of object (element index of its kind) with the buttons held at (x, y) on it.
    void step(forms::Control& object, Kind kind, int index, int buttons, double x, double y);
    // A release lets go of the object grabbed.
    void releaseGrip();

private:
    bool collides(const forms::Control& object, Kind kind, int index, int left, int top) const;

    RunWindow& m_window;
    bool m_busy = false;
    // Where inside the object the pointer grabbed it; both 0: nothing grabbed.
    double m_anchorX = 0;
    double m_anchorY = 0;
};

}
