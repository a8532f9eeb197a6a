// Look 7: a rounded push button in the system or the control's colours, with
// a soft gradient face, a dark frame and a highlight rim when hot or focused.

#include "controls/isbutton.h"

#include "controls/isbutton_drawing.h"

namespace controls {

using gfx::Rgb;
using namespace isbutton;

// Works from two colours: F for the face and R for the rim. P is F shifted by state, and most face
// and frame shades are shifts of P, so they move with the state together.
void IsButton::paintStyle7(int state)
{
    gfx::Canvas& dc = surface();
    const int W = width();
    const int H = height();
    const Rgb F = cc(m_backColor, gfx::systemColor(gfx::ButtonFace));
    const Rgb R = cc(m_highlightColor, gfx::systemColor(gfx::Highlight));
    auto f = [F](int delta) { return shiftColor(F, delta); };
    auto r = [R](int delta) { return shiftColor(R, delta); };
    const int baseShift[] = { 8, 8, 24, -9, 18 };
    // States 1 to 4 pick their own entry and anything else falls back to entry 1, so entry 0 is
    // never read. State 2 gives f(24), state 7 gives f(8).
    const Rgb P = f(baseShift[state >= 1 && state <= 4 ? state : 1]);
    auto p = [P](int delta) { return shiftColor(P, delta); };

    auto frame = [&](Rgb corners) {
        rowLine(dc, 0, 2, W - 3, p(-96));
        columnLine(dc, 0, 2, H - 3, p(-96));
        rowLine(dc, H - 1, 2, W - 3, p(-96));
        columnLine(dc, W - 1, 0, H - 1, p(-96));
        for (const QPoint& q : { QPoint(1, 1), QPoint(1, H - 2), QPoint(W - 2, 1), QPoint(W - 2, H - 2) })
            dc.setPixel(q.x(), q.y(), p(-96));
        for (const QPoint& q : { QPoint(1, 0), QPoint(W - 2, 0), QPoint(0, 1), QPoint(0, H - 2), QPoint(1, H - 1), QPoint(W - 2, H - 1), QPoint(W - 1, 1), QPoint(W - 1, H - 2) })
            dc.setPixel(q.x(), q.y(), corners);
    };

    if (state == 3) {
        // The pressed face is darker at the top than at the bottom, the reverse of the gradient
        // further down. It reaches H - 1, so frame() must come after it.
        verticalGradient(dc, 1, W - 3, 1, H - 1, p(-15), P);
        verticalGradient(dc, W - 2, W - 2, 2, H - 3, p(-21), p(21));
        verticalGradient(dc, 1, 1, 2, H - 3, p(-32), p(-5));
        frame(f(-21));
        rowLine(dc, H - 2, 2, W - 3, f(8));
        rowLine(dc, 1, 2, W - 3, f(-21));
        return;
    }
    const int spread = state == 2 ? 16 : 15;
    setBackground(P);
    verticalGradient(dc, 1, W - 3, 1, H - 2, p(spread), p(-spread));
    verticalGradient(dc, 1, 1, 2, H - 3, p(21), p(-21));
    verticalGradient(dc, W - 2, W - 2, 2, H - 3, p(-5), p(-32));
    frame(state == 4 ? f(5) : f(-21));
    // The hot rim repaints rows 1 and H - 2, so the bevel rows are left out for state 2. A focused
    // state 1 draws them and then covers them with the rim.
    if (state != 2) {
        rowLine(dc, 1, 2, W - 3, f(21));
        rowLine(dc, H - 2, 2, W - 3, f(-37));
    }
    if (state == 2 || (state == 1 && m_hasFocus)) {
        rowLine(dc, 1, 2, W - 3, r(21));
        rowLine(dc, 2, 1, W - 2, r(21));
        rowLine(dc, H - 3, 1, W - 2, r(-5));
        rowLine(dc, H - 2, 2, W - 3, r(-21));
    }
}

}
