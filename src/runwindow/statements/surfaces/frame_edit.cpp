/*
 * Makes the selection shapes and guide lines and turns mouse presses, moves and releases into
 * moving or sizing a selection. A press sets the pressed flag when a mode is on, moves act while
 * it holds, and a release clears it and answers with the surface's end procedure. One
 * FrameEditState, kept in the host's family states, serves the frames and the sheet alike. The
 * lookups ask pictureFrame() for frame 0 first, because making the frames also makes these
 * decorations.
 */
#include "runwindow/statements/surfaces/frame_edit.h"

#include "base/number_text.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "forms/control.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "forms/picture_box.h"
#include "forms/shapes.h"

#include <cmath>
#include <string>

namespace runwindow {

namespace {

constexpr const char* shapeArray = "OShape";

std::string lineArray(int line)
{
    return "Line" + std::to_string(line);
}

double number(const forms::Control* c, const char* name)
{
    return c ? c->property(name).toNumber() : 0;
}

void setLine(forms::Control* line, double x1, double y1, double x2, double y2)
{
    if (!line)
        return;
    line->setProperty("X1", x1);
    line->setProperty("Y1", y1);
    line->setProperty("X2", x2);
    line->setProperty("Y2", y2);
}

// The room of a mouse edit: the frame's size, or the viewport's for the sheet; and the page offset.
struct Room {
    double width, height, offset;
};

// The sheet is seen through the viewport, so its room is the viewport's size shifted by the page
// offset.
Room mouseRoom(StatementHost& host, int surface)
{
    if (surface == sheetTarget)
        return { number(host.viewport(), "Width"), number(host.viewport(), "Height"),
            static_cast<double>(host.pages().pageOffset) };
    const forms::PictureBox* frame = pictureFrame(host, surface);
    return { number(frame, "Width"), number(frame, "Height"), 0 };
}

double nearest(double v)
{
    return kiv::roundHalfEven(v);
}

}

FrameEditState& frameEditState(StatementHost& host)
{
    return host.familyStates().get<FrameEditState>();
}

// Needs the frames registered already: a frame not found gets no shape or lines. A second run adds
// nothing, as addControl() returns nullptr for a taken name and index.
void makeFrameDecorations(StatementHost& host)
{
    for (int f = 0; f < selectionCount; ++f) {
        QWidget* container = f == sheetTarget ? host.sheet() : host.namedControl("OPicture", f);
        if (!container)
            continue;
        if (auto* shape = host.addControl<forms::Shape>(shapeArray, f, container)) {
            shape->setVisible(false);
            shape->raise();
        }
        if (f == sheetTarget)
            continue;
        for (int line = 1; line <= 6; ++line)
            if (auto* l = host.addControl<forms::Line>(lineArray(line), f, container)) {
                l->setVisible(false);
                l->raise();
            }
    }
}

forms::Control* selectionShape(StatementHost& host, int f)
{
    if (f < 0 || f >= selectionCount)
        return nullptr;
    // Called for its side effect: the first call makes the frames and with them the shapes, the
    // sheet's included.
    pictureFrame(host, 0);
    return host.namedControl(shapeArray, f);
}

forms::Control* frameLine(StatementHost& host, int line, int f)
{
    if (line < 1 || line > 6 || f < 0 || f >= pictureFrameCount)
        return nullptr;
    pictureFrame(host, 0);
    return host.namedControl(lineArray(line), f);
}

void layGuidesAlongSelection(StatementHost& host, int f)
{
    const forms::Control* s = selectionShape(host, f);
    const forms::PictureBox* frame = pictureFrame(host, f);
    if (!s || !frame)
        return;
    const double left = number(s, "Left"), top = number(s, "Top");
    const double right = left + number(s, "Width"), bottom = top + number(s, "Height");
    const double w = number(frame, "Width"), h = number(frame, "Height");
    // A selection at Left 10, Top 20, 30 wide and 40 high puts the lines at y 20 and 60 and at x
    // 10 and 40.
    setLine(frameLine(host, 3, f), 0, top, w, top);
    setLine(frameLine(host, 4, f), 0, bottom, w, bottom);
    setLine(frameLine(host, 5, f), left, 0, left, h);
    setLine(frameLine(host, 6, f), right, 0, right, h);
}

bool pressForSelectionEdit(StatementHost& host)
{
    FrameEditState& state = frameEditState(host);
    if (state.mode == 0)
        return false;
    state.pressed = true;
    return true;
}

void moveSelectionByMouse(StatementHost& host, int surface, int buttons, double x, double y)
{
    FrameEditState& state = frameEditState(host);
    forms::Control* s = selectionShape(host, surface);
    if (!s)
        return;
    const Room room = mouseRoom(host, surface);
    const double left = number(s, "Left"), top = number(s, "Top");
    const double width = number(s, "Width"), height = number(s, "Height");
    const bool onPage = surface != sheetTarget || (room.offset <= left && left <= room.width + room.offset);
    // A move with no button held, the shape hidden or its left edge off the page shown drops the
    // edit; later moves do nothing until another press.
    if (!s->isShownFlag() || state.mode == 0 || !state.pressed || buttons == 0 || !onPage) {
        state.pressed = false;
        return;
    }
    if (buttons == 1) {
        // Mode 2 holds the selection near its centre: a width of 41 gives a grab of 20, so with
        // page offset 400 the mouse at x 500 gives l 80 and Left 480.
        const double grabX = state.mode == 1 ? 0 : std::trunc(nearest(width) / 2);
        const double grabY = state.mode == 1 ? 0 : std::trunc(nearest(height) / 2);
        const double l = nearest(kiv::ClampValue(x - room.offset - grabX, 0, room.width - width));
        const double t = nearest(kiv::ClampValue(y - grabY, 0, room.height - height));
        s->setProperty("Left", l + room.offset);
        s->setProperty("Top", t);
    } else if (buttons == 2 && state.rightResizeOff == 0) {
        const double w = nearest(x - left), h = nearest(y - top);
        // x and left both contain the page offset, so it cancels in w and is taken off only in the
        // limit, the distance to the room's far edge.
        s->setProperty("Width", nearest(kiv::ClampValue(w, 4, room.width - (left - room.offset))));
        s->setProperty("Height", nearest(kiv::ClampValue(h, 4, room.height - top)));
    }
    if (surface == sheetTarget || state.guidesFollow != 1)
        return;
    // Line3 stands for all four guides: only its visibility is asked.
    if (const forms::Control* guide = frameLine(host, 3, surface); guide && guide->isShownFlag())
        layGuidesAlongSelection(host, surface);
}

EditRelease endSelectionEdit(StatementHost& host, int surface, int button)
{
    FrameEditState& state = frameEditState(host);
    state.pressed = false;
    const forms::Control* s = selectionShape(host, surface);
    // On the sheet any button ends the edit, on a frame only button 1.
    const bool ends = s && s->isShownFlag() && state.mode != 0 && (surface == sheetTarget ? button != 0 : button == 1);
    if (!ends)
        return {};
    // s is null outside surfaces 0 to 25, which keeps both indices in range: surface 3 reads its
    // key at 3 and its argument at 29.
    return { true,
        { state.endHandlers[static_cast<std::size_t>(surface)], state.endHandlers[static_cast<std::size_t>(surface + selectionCount)] } };
}

}
