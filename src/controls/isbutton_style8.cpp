// Look 8: a flat rounded button with a light bevel and a soft drop shadow
// along its right and bottom edges; the face lights up when hot.

#include "controls/isbutton.h"

#include "controls/isbutton_drawing.h"

namespace controls {

using gfx::Rgb;
using namespace isbutton;

// The button body ends at column W - 2 and row H - 2, which leaves the last column and row for the
// shadow.
void IsButton::paintStyle8(int state)
{
    gfx::Canvas& dc = surface();
    const int W = width();
    const int H = height();
    const Rgb F = cc(m_backColor, gfx::systemColor(gfx::ButtonFace));
    const Rgb G = cc(m_highlightColor, shiftColor(gfx::systemColor(gfx::ButtonFace), 15));
    // Only state 1 shows F; the hot, pressed and disabled states all take G.
    const Rgb C = state == 1 ? F : G;
    const bool pressed = state == 3;
    // The focus doubles the frame shift from -48 to -96 unless the button is pressed. S is a shift
    // of D, so the shadow changes with it.
    const Rgb D = shiftColor(F, !pressed && m_hasFocus ? -96 : -48);
    const Rgb S = shiftColor(D, 21);
    auto c = [C](int delta) { return shiftColor(C, delta); };

    setBackground(C);
    // Pressing swaps the two ends of the gradient and moves the c(96) bevel from the top and left
    // to the bottom row.
    verticalGradient(dc, 2, W - 4, 2, H - 4, c(pressed ? -15 : 15), c(pressed ? 15 : -15));
    rowLine(dc, 1, 2, W - 4, pressed ? C : c(96));
    columnLine(dc, 1, 2, H - 4, pressed ? C : c(96));
    rowLine(dc, H - 3, 2, W - 3, pressed ? c(96) : C);
    rowLine(dc, 0, 2, W - 4, D);
    columnLine(dc, 0, 2, H - 4, D);
    rowLine(dc, H - 2, 2, W - 4, D);
    columnLine(dc, W - 2, 2, H - 4, D);
    for (const QPoint& q : { QPoint(1, 1), QPoint(1, H - 3), QPoint(W - 3, 1), QPoint(W - 3, H - 3) })
        dc.setPixel(q.x(), q.y(), D);
    rowLine(dc, H - 1, 3, W - 5, S);
    columnLine(dc, W - 1, 3, H - 5, S);
    // Two diagonals round off the shadow's corner, the inner one lighter by 15. At 80 by 24 they
    // run from (76, 23) to (80, 19) and from (77, 23) to (80, 20).
    dc.line(W - 4, H - 1, W, H - 5, S);
    dc.line(W - 3, H - 1, W, H - 4, shiftColor(S, 15));
}

}
