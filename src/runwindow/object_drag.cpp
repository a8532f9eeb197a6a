/*
 * Turns mouse moves on an object into new Left and Top values. The pointer position is relative to
 * the object, so once the object has followed, the pointer is back over the grabbed point; that is
 * why the anchor stays fixed during a drag and the difference from it is the distance to move.
 * step works out the target, collides may veto it, and both report through the window's shared
 * MoveSettings. Messages run in the middle of a step, so m_busy keeps a second step from starting
 * inside the first.
 */
#include "runwindow/object_drag.h"

#include "runwindow/run_window.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sprites/mover.h"

#include "forms/picture_box.h"

#include <cmath>

namespace runwindow {

namespace {

// Rounds halves to the even number in the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
double round(double v)
{
    return std::nearbyint(v);
}

forms::Control* objectOf(RunWindow& window, ObjectDrag::Kind kind, int index)
{
    if (kind == ObjectDrag::Frame)
        return pictureFrame(window, index);
    // Before the double colon, kind names a scope and not the parameter, since lookup there
    // ignores variables.
    return window.element(kind == ObjectDrag::Vignette ? kind::Vignette : kind::Obimage, index);
}

int objectsOf(RunWindow& window, ObjectDrag::Kind kind)
{
    if (kind == ObjectDrag::Frame)
        return pictureFrameCount;
    int n = 0;
    // Counts up to the first index without an element, so elements after a gap are not seen.
    while (window.element(kind == ObjectDrag::Vignette ? kind::Vignette : kind::Obimage, n))
        ++n;
    return n;
}

}

ObjectDrag::ObjectDrag(RunWindow& window)
    : m_window(window)
{
}

// Tests the place the object would take, not where it is now, and stores the first overlap found
// as kind and index, or zeros if there is none.
bool ObjectDrag::collides(const forms::Control& object, Kind kind, int index, int left, int top) const
{
    MoveSettings& m = moveSettings(m_window);
    const int right = static_cast<int>(round(left + object.property("Width").toNumber()));
    const int bottom = static_cast<int>(round(top + object.property("Height").toNumber()));
    // The dragged object's own kind first, then the two others.
    static constexpr Kind order[4][3] = { {}, { Vignette, Frame, ImageObject }, { Frame, Vignette, ImageObject },
        { ImageObject, Vignette, Frame } };
    for (int step = 0; step < (m.values[CollisionMode] == 2 ? 3 : 1); ++step) {
        const Kind candidates = order[kind][step];
        for (int j = 0; j < objectsOf(m_window, candidates); ++j) {
            if (candidates == kind && j == index)
                continue;
            const forms::Control* c = objectOf(m_window, candidates, j);
            if (!c || !c->isVisibleTo(c->parentWidget()))
                continue;
            const int oL = static_cast<int>(round(c->property("Left").toNumber()));
            const int oR = static_cast<int>(round(oL + c->property("Width").toNumber()));
            const int oT = static_cast<int>(round(c->property("Top").toNumber()));
            const int oB = static_cast<int>(round(oT + c->property("Height").toNumber()));
            // The comparisons are strict, so touching edges do not collide: a right edge at 100
            // beside a left edge at 100 is free.
            if (oL < right && left < oR && top < oB && oT < bottom) {
                m[HitCode] = candidates;
                m[HitIndex] = j;
                return true;
            }
        }
    }
    m[HitCode] = 0;
    m[HitIndex] = 0;
    return false;
}

void ObjectDrag::step(forms::Control& object, Kind kind, int index, int buttons, double px, double py)
{
    if (m_window.session().eventBusy() || m_busy)
        return;
    MoveSettings& m = moveSettings(m_window);
    if (m.dragEnabled == 0)
        return;
    // A frame drags with the left button alone, the others with any.
    if (kind == Frame ? buttons != 1 : buttons == 0) {
        releaseGrip();
        return;
    }
    m[LastMovedCode] = 0;
    m[LastMovedIndex] = 0;
    // The first move of a drag only records the grabbed point; (0, 0) stands for no grip.
    if (m_anchorX == 0 && m_anchorY == 0) {
        m_anchorX = px;
        m_anchorY = py;
        return;
    }
    // Pulling one anchor along makes that axis's distance zero: mode 1 drags sideways only, mode 2
    // up and down only.
    if (m.dragMode == 1)
        m_anchorY = py;
    else if (m.dragMode == 2)
        m_anchorX = px;
    if (m_anchorX == px && m_anchorY == py)
        return;
    // Must be set before messages run. A release handled during pumpMessages clears it through
    // releaseGrip, and the placing below uses that to leave a released image object alone.
    m_busy = true;
    m_window.pumpMessages();
    m[LastMovedCode] = kind;
    m[LastMovedIndex] = index;
    // The grid cuts towards zero: 47 on a grid of 10 becomes 40. Limits apply once either is above
    // zero, and a place outside them gives the old position back instead of the nearest edge: with
    // a high limit of 300 and size 50, 260 is refused because it would end at 310.
    const auto axis = [](double old, double delta, std::int32_t grid, std::int32_t low, std::int32_t high, double size) {
        auto v = static_cast<long long>(round(old + delta));
        if (grid > 1)
            v = v / grid * grid;
        if ((low > 0 || high > 0) && (v < low || static_cast<double>(v) + size > high))
            v = static_cast<long long>(old);
        return static_cast<int>(v);
    };
    const double oldLeft = round(object.property("Left").toNumber());
    const double oldTop = round(object.property("Top").toNumber());
    const int left = axis(oldLeft, px - m_anchorX, m[SnapX], m[BoundsLeft], m[BoundsRight], object.property("Width").toNumber());
    const int top = axis(oldTop, py - m_anchorY, m[SnapY], m[BoundsTop], m[BoundsBottom], object.property("Height").toNumber());
    bool hit = false;
    if (m.values[CollisionMode] == 0) {
        // Without collision testing the result is still cleared, so no earlier hit remains to be
        // read.
        m[HitCode] = 0;
        m[HitIndex] = 0;
    } else {
        hit = collides(object, kind, index, left, top);
    }
    // An image object released while the messages ran stays where it is.
    if (!hit && (kind != ImageObject || m_busy)) {
        object.setProperty("Left", left);
        object.setProperty("Top", top);
    }
    if (kind == Vignette && buttons == 2)
        object.raise();
    m_busy = false;
}

void ObjectDrag::releaseGrip()
{
    m_anchorX = 0;
    m_anchorY = 0;
    m_busy = false;
}

}
