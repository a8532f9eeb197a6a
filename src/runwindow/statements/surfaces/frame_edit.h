#pragma once

// The editing aids of the picture frames and the sheet: a selection shape
// OShape(f) in each frame f (0..24) and one on the sheet (25), the cross-hair
// Line1(f) and Line2(f) and the guide lines Line3(f) to Line6(f) of each frame,
// and the edit state through which the mouse moves and sizes a selection and
// runs a procedure when an edit ends.

#include "runwindow/input/mouse_input.h"

#include <array>
#include <cstdint>

namespace forms {
class Control;
}

namespace runwindow {

class StatementHost;

constexpr int selectionCount = 26; // 0..24 the frames, 25 the sheet

struct FrameEditState {
    // 0 off; 1 the left button drags a selection by its top-left corner, 2 by its centre.
    std::int16_t mode = 0;
    // 1: the right button does not resize.
    std::int16_t rightResizeOff = 0;
    // 1: a frame's guide lines follow its selection while it is edited.
    std::int16_t guidesFollow = 0;
    // Entry f the key of the procedure run when an edit of surface f ends, f + 26 its argument.
    std::array<std::int16_t, 2 * selectionCount> endHandlers {};
    // A press started an edit that the moves carry on.
    bool pressed = false;

    void clearEndHandler(int f)
    {
        endHandlers[static_cast<std::size_t>(f)] = 0;
        endHandlers[static_cast<std::size_t>(f + selectionCount)] = 0;
    }
};

FrameEditState& frameEditState(StatementHost& host);

// OShape(f) for f 0..25; the frames and their decorations are made on first use.
forms::Control* selectionShape(StatementHost& host, int f);
// Line1(f) .. Line6(f) of frame f (0..24); nullptr outside those.
forms::Control* frameLine(StatementHost& host, int line, int f);
// Makes the shapes and lines of the frames, OShape(25) on the sheet; run with the frames.
void makeFrameDecorations(StatementHost& host);

// Line3(f) .. Line6(f) along the top, bottom, left and right edges of OShape(f), across the frame.
void layGuidesAlongSelection(StatementHost& host, int f);

// The mouse on the frames (0..24) and the sheet (25), x and y in the surface's own
// coordinates (the sheet's without the page offset taken off).
// A press while editing is on: marks an edit as started; true when the press is taken (no zones).
bool pressForSelectionEdit(StatementHost& host);
// A move of a frame that is not being dragged, or of the sheet, with buttons held.
void moveSelectionByMouse(StatementHost& host, int surface, int buttons, double x, double y);
struct EditRelease {
    // False when the release ends no edit: on a frame it is then a drop.
    bool endedEdit = false;
    // The surface's end procedure; key 0 runs nothing.
    ProcedureRequest procedure;
};
// A release of button: the started edit is over.
EditRelease endSelectionEdit(StatementHost& host, int surface, int button);

}
