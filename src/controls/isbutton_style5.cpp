// Look 5: a push button with soft one-pixel corners, a dark frame, vertical
// gradients on the face and a coloured inner rim when hot or focused.

#include "controls/isbutton.h"

#include "controls/isbutton_drawing.h"

namespace controls {

using gfx::Rgb;
using namespace isbutton;

namespace {

// The inner rim of the hot or focused button: four rows and two side gradients.
void drawRim(gfx::Canvas& dc, int W, int H, Rgb row1, Rgb row2, Rgb rowH3, Rgb rowH2)
{
    rowLine(dc, 1, 2, W - 3, row1);
    rowLine(dc, 2, 2, W - 3, row2);
    rowLine(dc, H - 3, 2, W - 3, rowH3);
    rowLine(dc, H - 2, 2, W - 3, rowH2);
    // The side gradients start with row2 and end with rowH3, the colours of the rows they meet, so
    // the rim closes without a seam.
    verticalGradient(dc, 1, 2, 2, H - 3, row2, rowH3);
    verticalGradient(dc, W - 3, W - 2, 2, H - 3, row2, rowH3);
}

void setPixels(gfx::Canvas& dc, std::initializer_list<QPoint> points, Rgb color)
{
    for (const QPoint& p : points)
        dc.setPixel(p.x(), p.y(), color);
}

// The outline of the disabled face with its softened corners.
void drawDisabledFrame(gfx::Canvas& dc, int W, int H, Rgb outline, Rgb corners)
{
    frameBoxColor(dc, 0, 0, W - 1, H - 1, outline);
    // Three pixels round each corner are recoloured on top of the outline, so this has to follow
    // frameBoxColor. The extreme corner pixel, such as (0, 0), is not in the list.
    setPixels(dc, { { 0, 1 }, { 1, 1 }, { 1, 0 }, { 0, H - 2 }, { 1, H - 2 }, { 1, H - 1 }, { W - 1, 1 }, { W - 2, 1 }, { W - 2, 0 }, { W - 1, H - 2 }, { W - 2, H - 2 }, { W - 2, H - 1 } }, corners);
}

// Frame lines that stop one pixel short of each corner.
void drawShortFrame(gfx::Canvas& dc, int W, int H, Rgb color)
{
    rowLine(dc, 0, 1, W - 2, color);
    columnLine(dc, 0, 1, H - 2, color);
    columnLine(dc, W - 1, 1, H - 2, color);
    rowLine(dc, H - 1, 1, W - 2, color);
}

}

// Paints with fixed colours. State 4 is disabled and returns early, 3 is pressed, 2 is hot, and
// other values get the normal face. The layers go face, frame, corner pixels, rim, and later ones
// cover parts of earlier ones.
void IsButton::paintStyle5Standard(int state)
{
    gfx::Canvas& dc = surface();
    const int W = width();
    const int H = height();
    setBackground(gfx::systemColor(gfx::ButtonFace));
    if (state == 4) {
        setBackground(0xEAF4F5);
        drawDisabledFrame(dc, W, H, 0xBAC7C9, 0xC7D5D8);
        return;
    }
    // The three face bands share or overlap their bounds so that no row between them stays bare:
    // with H = 22 they run 1 to 5, 4 to 18 and 18 to 21. Where two meet, the later call wins.
    if (state == 3) {
        verticalGradient(dc, 2, W - 2, 1, 5, 0xC1CCD1, 0xDCE3E4);
        verticalGradient(dc, 2, W - 2, 4, H - 4, 0xDCE3E4, 0xDBE2E3);
        verticalGradient(dc, 3, W - 2, H - 4, H - 1, 0xDBE2E3, 0xEEF1F2);
        verticalGradient(dc, 1, 1, 3, H - 2, 0xCED8DA, 0xDBE2E3);
        verticalGradient(dc, 2, 2, 4, H - 3, 0xCED8DA, 0xDBE2E3);
    } else {
        verticalGradient(dc, 1, W - 3, 1, 5, 0xFBFCFC, 0xF0F0F0);
        verticalGradient(dc, 1, W - 3, 4, H - 4, 0xF9FAFA, 0xEAF0F0);
        verticalGradient(dc, 1, W - 3, H - 4, H - 1, 0xE6EBEB, 0xC5D0D6);
        verticalGradient(dc, W - 3, W - 3, 3, H - 2, 0xFAFBFB, 0xDAE2E4);
        verticalGradient(dc, W - 2, W - 2, 3, H - 2, 0xF2F4F5, 0xCDD7DB);
    }
    // The face bands reach down to H - 1, so the frame has to come after them to keep its bottom
    // row.
    drawShortFrame(dc, W, H, 0x743C00);
    // Three lists soften each corner in ever paler shades. At the top left that is (1, 1), then
    // the frame ends (0, 1) and (1, 0), then the face pixels (1, 2) and (2, 1).
    setPixels(dc, { { 1, 1 }, { 1, H - 2 }, { W - 2, 1 }, { W - 2, H - 2 } }, 0x906E48);
    setPixels(dc, { { 0, 1 }, { 1, 0 }, { 1, H - 1 }, { 0, H - 2 }, { W - 1, H - 2 }, { W - 2, H - 1 }, { W - 2, 0 }, { W - 1, 1 } }, 0xA28B6A);
    setPixels(dc, { { 1, 2 }, { 2, 1 }, { 2, H - 2 }, { 1, H - 3 }, { W - 2, H - 3 }, { W - 3, H - 2 }, { W - 3, 1 }, { W - 2, 2 } }, 0xCAC7BF);
    // The rim runs over the palest corner pixels, hence its place at the end. Being the default
    // button is enough for the focus rim here, even without the focus.
    if (state == 2)
        drawRim(dc, W, H, 0xCFF0FF, 0x89D8FD, 0x30B3F8, 0x1097E5);
    else if (state == 1 && (m_hasFocus || ambientDisplayAsDefault()))
        drawRim(dc, W, H, 0xFFE7CE, 0xF6D4BC, 0xE4AD89, 0xEE8269);
}

// Uses the same states as the fixed-colour painter, but the face and frame shades are shifts of
// m_backColor, so the whole button follows that one colour.
void IsButton::paintStyle5Custom(int state)
{
    gfx::Canvas& dc = surface();
    const int W = width();
    const int H = height();
    const Rgb B = m_backColor;
    auto b = [B](int delta) { return shiftColor(B, delta); };
    if (state == 4) {
        setBackground(B);
        drawDisabledFrame(dc, W, H, b(-64), b(-53));
        return;
    }
    if (state == 3) {
        verticalGradient(dc, 2, W - 2, 1, 5, b(-37), b(-21));
        verticalGradient(dc, 2, W - 2, 4, H - 4, b(-21), b(-5));
        verticalGradient(dc, 3, W - 2, H - 4, H - 1, b(-5), b(5));
        verticalGradient(dc, 1, 1, 3, H - 2, b(-32), b(-22));
        verticalGradient(dc, 2, 2, 4, H - 3, b(-24), b(-15));
        // The pixels beside the corners get their own shades, from -48 at the top left to +18 at
        // the bottom right, which keeps the pressed face dark towards the top.
        dc.setPixel(1, 2, b(-48));
        dc.setPixel(2, 1, b(-48));
        dc.setPixel(2, H - 2, b(-5));
        dc.setPixel(1, H - 3, b(-16));
        dc.setPixel(W - 2, H - 3, b(18));
        dc.setPixel(W - 3, H - 2, b(8));
        dc.setPixel(W - 3, 1, b(-48));
        dc.setPixel(W - 2, 2, b(-37));
        drawShortFrame(dc, W, H, b(-128));
        setPixels(dc, { { 1, 1 }, { 1, H - 2 }, { W - 2, 1 }, { W - 2, H - 2 } }, b(-96));
        return;
    }
    setBackground(B);
    verticalGradient(dc, 1, W - 3, 1, H - 2, B, b(-15));
    verticalGradient(dc, 1, 1, 2, H - 3, b(21), b(-21));
    verticalGradient(dc, W - 2, W - 2, 2, H - 3, b(-5), b(-32));
    rowLine(dc, 1, 2, W - 3, b(5));
    rowLine(dc, 2, 1, W - 2, b(2));
    // These rows go over the end of the face gradient, which stops at -15, and carry it on in
    // steps of -16, -24 and -37 towards the bottom edge.
    rowLine(dc, H - 4, 2, W - 3, b(-16));
    rowLine(dc, H - 3, 2, W - 3, b(-24));
    rowLine(dc, H - 2, 2, W - 3, b(-37));
    rowLine(dc, 0, 2, W - 3, b(-128));
    columnLine(dc, 0, 2, H - 3, b(-128));
    rowLine(dc, H - 1, 2, W - 3, b(-128));
    columnLine(dc, W - 1, 0, H - 1, b(-128));
    setPixels(dc, { { 1, 1 }, { 1, H - 2 }, { W - 2, 1 }, { W - 2, H - 2 } }, b(-128));
    setPixels(dc, { { 1, 0 }, { W - 2, 0 }, { 0, 1 }, { 0, H - 2 }, { 1, H - 1 }, { W - 2, H - 1 }, { W - 1, 1 }, { W - 1, H - 2 } }, b(-21));
    // The starting 0 never reaches drawRim: a state without a rim returns first. Unlike the
    // fixed-colour painter, the focus rim also needs m_showFocus and ignores the default-button
    // flag.
    Rgb R = 0;
    if (state == 2)
        R = m_highlightColor;
    else if (state == 1 && m_hasFocus && m_showFocus)
        R = gfx::systemColor(gfx::Highlight);
    else
        return;
    auto r = [R](int delta) { return shiftColor(R, delta); };
    // The rim runs from the lightest shift in row 1 to the plain rim colour in row H - 2.
    drawRim(dc, W, H, r(85), r(69), r(16), R);
}

}
