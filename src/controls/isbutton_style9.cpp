// Look 9: a glassy pill-like button. Light and dark edge columns, inner
// columns whose gradients change at half height, light strokes along the top
// and dark ones along the bottom; the state only chooses the base colour.

#include "controls/isbutton.h"

#include "controls/isbutton_drawing.h"

#include "gfx/rounding.h"

namespace controls {

using gfx::Rgb;
using namespace isbutton;

// Chooses one base colour B by state, then lays the same strokes for every state as shifts of B.
// The wide face gradient goes first and the edge columns, rows and single pixels are drawn over
// it.
void IsButton::paintStyle9(int state)
{
    gfx::Canvas& dc = surface();
    const int W = width();
    const int H = height();
    const Rgb face = gfx::systemColor(gfx::ButtonFace);
    Rgb B = shiftColor(cc(m_backColor, face), -15);
    if (state == 2)
        B = shiftColor(cc(m_highlightColor, face), 1);
    else if (state == 3)
        B = shiftColor(cc(m_highlightColor, face), 24);
    else if (state == 4)
        B = shiftColor(cc(m_backColor, face), 15);
    auto b = [B](int delta) { return shiftColor(B, delta); };
    // Gives half the height plus k, so the column stretches grow with the button: with H = 22,
    // h(-7) is 4 and h(-2) is 9.
    auto h = [H](int k) { return gfx::roundToInt(H / 2.0 + k); };
    // One column from row y over n more rows.
    auto column = [&](int x, int y, int n, Rgb top, Rgb bottom) { drawVerticalGradient(dc, top, bottom, x, y, x + 1, n); };

    setBackground(B);
    verticalGradient(dc, 5, W - 6, 2, H - 4, b(32), b(-32));
    verticalGradient(dc, 0, 0, 0, H - 4, b(128), b(-128));
    // Columns 2 to 4 come in two stretches that meet in the same colour. With H = 22, column 2
    // runs from row 4 over 4 more rows to row 8, and its lower part starts at row 9, both with
    // b(-37) at the join.
    column(2, 4, h(-7), B, b(-37));
    column(3, 3, h(-7), B, b(-53));
    column(4, 2, h(-7), B, b(-37));
    column(5, 2, h(-4), b(37), b(5));
    column(2, h(-2), h(-5), b(-37), b(-32));
    column(3, h(-3), h(-3), b(-53), b(-32));
    column(4, h(-4), h(-1), b(-37), b(-32));
    column(5, h(-4), h(-3), b(5), b(-5));
    // The lower the row, the further right it starts and ends (3 to 5, 4 to 7, 5 to 12), which
    // curves the bottom left corner.
    rowGradient(dc, H - 5, 5, 12, b(-53), b(-32));
    rowGradient(dc, H - 6, 4, 7, b(-56), b(-32));
    rowGradient(dc, H - 7, 3, 5, b(-37), b(-32));
    verticalGradient(dc, W - 2, W - 2, 0, H - 4, b(128), b(-128));
    column(W - 1, 0, h(0), b(128), b(-48));
    column(W - 1, h(0), h(-4), b(-64), b(-8));
    column(W - 4, 4, h(-5), B, b(-37));
    column(W - 5, 3, h(-4), B, b(-48));
    column(W - 6, 2, h(-3), B, b(-37));
    column(W - 7, 2, h(-4), b(37), b(5));
    column(W - 4, h(0), h(-5), b(-37), b(-21));
    column(W - 5, h(0), h(-5), b(-48), b(-37));
    column(W - 6, h(0), h(-4), b(-37), b(-53));
    column(W - 7, h(0), h(-4), b(-5), b(-37));
    rowGradient(dc, H - 4, W - 15, W - 7, b(-32), b(-53));
    rowLine(dc, 0, 3, W - 4, b(48));
    rowLine(dc, 1, 1, W - 2, b(48));
    // Puts the middle of row 1 back to B, so the light stroke just drawn remains only at its two
    // ends.
    rowLine(dc, 1, 5, W - 6, B);
    // These three fades narrow by one pixel at each end per row, forming a wedge of light at the
    // top right.
    rowGradient(dc, 2, W - 11, W - 4, b(32), B);
    rowGradient(dc, 3, W - 10, W - 5, b(32), B);
    rowGradient(dc, 4, W - 9, W - 6, b(32), B);
    // Start and end column are both 6, so this is a single bright spot.
    rowLine(dc, 3, 6, 6, b(128));
    rowLine(dc, H - 1, 3, W - 4, b(-16));
    rowLine(dc, H - 2, 2, W - 4, b(-128));
    rowLine(dc, H - 3, 7, W - 8, B);
    dc.setPixel(1, H - 3, b(-112));
    dc.setPixel(W - 3, H - 3, b(-112));
    // This diagonal links the bottom row to the right edge, from (W - 4, H - 1) up to (W - 1, H -
    // 4).
    dc.line(W - 4, H - 1, W - 1, H - 4, b(-21));
}

}
