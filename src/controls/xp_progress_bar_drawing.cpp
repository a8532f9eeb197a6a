/*
 * Paints one complete picture of a progress bar from a BarLook. drawBar clears the ground, hands
 * over to the painter of the chosen look and puts the percentage text on top. The looks 0 to 2
 * share an Extent: computeBarExtent sets it, drawBarFill may change it and drawBlockGaps reads the
 * changed one, so these steps keep that order and come before the frame. The gradient arguments
 * need care, because of w and h one is a step count and the other an end coordinate, depending on
 * the direction.
 */
#include "controls/xp_progress_bar_drawing.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace controls::xpbar {

namespace {

constexpr gfx::Rgb white = 0xFFFFFF;
constexpr gfx::Rgb black = 0x000000;
constexpr gfx::Rgb silver = 0xC0C0C0;

// Halves to even, held within a range that no drawing coordinate leaves.
int round(double v)
{
    // clamp lets NaN through, and converting NaN to int is undefined, so it becomes 0 here.
    if (std::isnan(v))
        return 0;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The clamp must come before the
    // cast, since a value outside the range of int has no defined result.
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

// The rectangles of one redraw of the XP looks (0, 1, 2 and any unknown look).
struct Extent {
    // The sides are coordinates: the percentage moves right in a horizontal bar and top in a
    // vertical one.
    gfx::Box bar;
    int blockWidth = 0;
    int blockGap = 2;
    int unit() const { return blockWidth + blockGap; }
};

// Finds how far the bar reaches, cut down to whole units of block and gap: 8 pixels in look 0 and
// 2 in the others. The division by 98 brings the bar to its full length at 98 %, so fraction can
// pass 1 slightly.
Extent computeBarExtent(const BarLook& look)
{
    Extent e;
    e.blockWidth = look.scrolling == 0 ? 6 : 0;
    const int R = look.width;
    const int B = look.height;
    e.bar = { 3, 0, R, B };
    double fraction = std::max(look.percent / 98, 0.0);
    if (look.orientation == 0) {
        e.bar.right = round(3 + (R - 3) * fraction);
        // Width 203 at 49 % in look 0 gives right = 103; 100 % 8 is 4, so the bar ends at 99,
        // after twelve whole units.
        e.bar.right -= (e.bar.right - 3) % e.unit();
        e.bar.right = std::max(e.bar.right, 3);
    } else {
        fraction = 1 - fraction;
        e.bar.top = round(B * fraction);
        // The remainder is negative here, so top moves down towards B: height 100 at 49 % gives
        // 50, -50 % 8 is -2, and top becomes 52, six units above the bottom.
        e.bar.top -= (e.bar.top - B) % e.unit();
        e.bar.top = std::min(e.bar.top, B);
    }
    return e;
}

// drawGradient writes the resolved colours back through its references. Taking them by value here
// lets callers pass temporaries and keeps their own colour unchanged.
void gradient(gfx::Canvas& dc, gfx::Rgb c1, gfx::Rgb c2, int x, int y, int w, int h, bool columns)
{
    drawGradient(dc, c1, c2, x, y, w, h, columns);
}

void drawBarFill(gfx::Canvas& dc, const BarLook& look, Extent& e)
{
    const gfx::Rgb C = look.color;
    const int R = look.width;
    const int B = look.height;
    const double p = look.percent;
    const bool marquee = look.scrolling == 2;
    if (look.orientation == 0) {
        // A short bar, even at 0 %, is drawn to x = 12. The new right side stays in e, so
        // drawBlockGaps works with the same length.
        if (e.bar.right <= 14)
            e.bar.right = 12;
        // Keeps the fill off the right border: with R = 203 a bar ending at 203 is filled to 199.
        const int end = e.bar.right + 4 > R ? e.bar.right - 4 : e.bar.right;
        if (marquee) {
            for (int i = 0; i < 3; ++i) {
                // Three strips 12 pixels apart, the leftmost lightest, trail further behind the
                // bar's end the lower the percentage. Width 203 at 49 % has right = 103 and a
                // shift of 22.95, so they start at 80, 92 and 104.
                const int left = round(e.bar.right + (e.blockGap + 10) * i - (100 - p) / 100 * 45);
                gradient(dc, tintColor(C, 220 - 40 * i), tintColor(C, 200 - 40 * i), left, 3, 9, B - 2, true);
            }
            return;
        }
        gradient(dc, tintColor(C, 150), C, 4, 3, end, 6, false);
        // The solid middle starts at row 8 and covers the last rows of the upper gradient, which
        // runs from row 3 to 9; the lower gradient is then laid over its bottom edge.
        fillRectSolid(dc, { 4, 8, end, B - 8 }, C);
        gradient(dc, C, tintColor(C, 150), 4, B - 10, end, 6, false);
        return;
    }
    const int top = e.bar.top;
    if (marquee) {
        // These rows run from x = R - 2 leftwards to x = 2, because w is an end coordinate when
        // rows are drawn.
        for (int i = 0; i < 3; ++i)
            gradient(dc, tintColor(C, 220 - 40 * i), tintColor(C, 200 - 40 * i), R - 2, top + 12 * i, 2, 9, false);
        return;
    }
    gradient(dc, tintColor(C, 150), C, 4, top, 4, B, true);
    fillRectSolid(dc, { 9, top, R - 8, B }, C);
    gradient(dc, C, tintColor(C, 150), R - 8, top, 4, B, true);
}

void drawBlockGaps(gfx::Canvas& dc, const BarLook& look, const Extent& e)
{
    const int R = look.width;
    const int B = look.height;
    if (look.orientation == 0) {
        // The first gap covers x = 10 and 11 and the next 18 and 19, which leaves blocks of six
        // pixels starting at 4 and 12. The strips take the full height, so the frame has to be
        // drawn after them.
        for (int x = e.bar.left + e.blockWidth; x <= e.bar.right; x += e.unit())
            fillRectSolid(dc, { x + 1, 0, x + e.blockGap + 1, B }, white);
        return;
    }
    // Counted upwards from the bottom, where computeBarExtent also anchors its units.
    for (int y = B; y >= e.bar.top + e.blockWidth; y -= e.unit())
        fillRectSolid(dc, { 3, y - 2, R, y }, white);
}

void drawBarFrame(gfx::Canvas& dc, int R, int B)
{
    drawLine(dc, 2, 1, R - 2, 1, 0xBEBEBE);
    drawLine(dc, 2, B - 2, R - 2, B - 2, 0xEFEFEF);
    drawLine(dc, 1, 2, 1, B - 2, 0xBEBEBE);
    drawLine(dc, 2, 2, 2, B - 2, 0xEFEFEF);
    drawLine(dc, 2, 2, R - 2, 2, 0xEFEFEF);
    drawLine(dc, R - 2, 2, R - 2, B - 2, 0xEFEFEF);
    frameRectSolid(dc, { 0, 0, R, B }, 0x686868);
    struct Dot {
        int x, y;
        gfx::Rgb color;
    };
    // The corner pixels go last, over the lines and the frame, to round the corners. The outermost
    // ones are white like the ground of the looks that use this frame.
    const Dot corners[] = {
        { 0, 0, 0xFFFFFF }, { 0, 1, 0xA6ABAC }, { 0, 2, 0x7D7E7F }, { 1, 0, 0xA7ABAC }, { 1, 1, 0x777777 },
        { 2, 0, 0x7D7E7F }, { 2, 2, 0xBEBEBE },
        { 0, B - 1, 0xFFFFFF }, { 1, B - 1, 0xA6ABAC }, { 2, B - 1, 0x7D7E7F }, { 0, B - 3, 0x7D7E7F },
        { 0, B - 2, 0xA7ABAC }, { 1, B - 2, 0x777777 },
        { R - 1, 0, 0xFFFFFF }, { R - 1, 1, 0xBEBEBE }, { R - 1, 2, 0x7D7E7F }, { R - 2, 2, 0xBEBEBE },
        { R - 2, 1, 0x686868 },
        { R - 1, B - 1, 0xFFFFFF }, { R - 1, B - 2, 0xBEBEBE }, { R - 1, B - 3, 0x7D7E7F }, { R - 2, B - 2, 0x777777 },
        { R - 2, B - 1, 0xBEBEBE }, { R - 3, B - 1, 0x7D7E7F },
    };
    for (const Dot& d : corners)
        dc.setPixel(d.x, d.y, d.color);
}

void drawFlatStyle(gfx::Canvas& dc, const BarLook& look)
{
    const int R = look.width;
    const int B = look.height;
    frameRectSolid(dc, { 0, 0, R, B }, tintColor(look.color, 100));
    fillRectSolid(dc, { 1, 1, round(R * look.percent / 100), B - 1 }, tintColor(look.color, 180));
}

void drawEtchedStyle(gfx::Canvas& dc, const BarLook& look)
{
    const int R = look.width;
    const int B = look.height;
    dc.drawEdge({ 0, 0, R, B }, gfx::SunkenOuter | gfx::RaisedInner);
    gradient(dc, tintColor(look.color, 140), tintColor(look.color, 200), 2, 2, round((R - 4) * look.percent / 100), B - 3, true);
}

void drawShadedStyle(gfx::Canvas& dc, const BarLook& look)
{
    const gfx::Rgb C = look.color;
    const int R = look.width;
    const int B = look.height;
    // Dividing by 101 keeps the end inside the control at 100 %: a width of 202 ends at 200.
    const int end = round(R * look.percent / 101);
    frameRectSolid(dc, { 0, 0, R, B }, tintColor(C, 10));
    gradient(dc, C, tintColor(C, 100), 2, 2, R - 2, B - 5, false);
    gradient(dc, tintColor(C, 250), C, 3, 3, end, B - 6, false);
    drawLine(dc, end, 2, end, B - 2, tintColor(C, 25));
}

void drawDarkStyle(gfx::Canvas& dc, const BarLook& look)
{
    const gfx::Rgb C = look.color;
    const int R = look.width;
    const int B = look.height;
    frameRectSolid(dc, { 0, 0, R, B }, blendColors(C, black, 200));
    // The gradient starts in black, so its left end merges into the black ground that drawBar lays
    // for this look.
    gradient(dc, black, tintColor(blendColors(C, black, 100), 10), 2, 2, round((R - 5) * look.percent / 100), B - 2, true);
}

// The hatch styles 0 to 5: horizontal, vertical, forward and backward diagonal, cross, diagonal cross.
bool hatchPattern(int style, Qt::BrushStyle& pattern)
{
    static constexpr Qt::BrushStyle patterns[] = { Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
        Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern };
    if (style < 0 || style > 5)
        return false;
    pattern = patterns[style];
    return true;
}

void drawHatchStyle(gfx::Canvas& dc, const BarLook& look)
{
    const int R = look.width;
    const int B = look.height;
    dc.drawEdge({ 0, 0, R, B }, gfx::RaisedOuter | gfx::SunkenInner);
    const QRect bar = gfx::Box { 2, 2, round(R * look.percent / 101), B - 2 }.toQRect();
    Qt::BrushStyle pattern;
    // pattern has no value until hatchPattern succeeds, so that test comes first. An unknown style
    // or an empty bar leaves just the edge.
    if (!hatchPattern(look.brushStyle, pattern) || bar.width() <= 0 || bar.height() <= 0)
        return;
    QPainter p(&dc.image());
    // The hatch brush paints its lines alone, so the lighter ground has to be filled before it.
    p.fillRect(bar, gfx::toQColor(tintColor(look.color, 140)));
    p.fillRect(bar, QBrush(gfx::toQColor(look.color), pattern));
}

void drawPictureStyle(gfx::Canvas& dc, const BarLook& look)
{
    const int R = look.width;
    const int B = look.height;
    dc.drawEdge({ 0, 0, R, B }, gfx::SunkenOuter);
    // The scaled value is a width here, not an end coordinate as in the hatch look.
    const QRect area(2, 2, round(R * look.percent / 101), B - 4);
    if (look.image.isNull() || area.width() <= 0 || area.height() <= 0)
        return;
    QPainter p(&dc.image());
    // The picture is tiled from the canvas corner, not from the area's, so the tiles stay in place
    // while the bar grows.
    p.fillRect(area, QBrush(look.image));
}

void drawGlossStyle(gfx::Canvas& dc, const BarLook& look)
{
    const gfx::Rgb C = look.color;
    const int R = look.width;
    const int B = look.height;
    const int end = round((R - 4) * look.percent / 100);
    // Height 20 gives 8.5, rounded to 8: the upper half covers rows 2 to 10, and the lower one
    // then paints over rows 8 to 16.
    const int half = round((B - 3) / 2.0);
    gradient(dc, white, silver, 2, 2, R - 3, half, false);
    gradient(dc, silver, silver, 2, half, R - 3, half, false);
    gradient(dc, tintColor(C, 150), blendColors(C, black, 180), 2, 2, end, half, false);
    gradient(dc, blendColors(C, black, 190), C, 2, half, end, half, false);
    drawBarFrame(dc, R, B);
}

// Single-line text from the box's top-left corner, clipped to the box.
void drawClippedText(gfx::Canvas& dc, const QString& text, const gfx::Box& box, const QFont& font, gfx::Rgb color)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    QPainter p(&dc.image());
    p.setClipRect(box.toQRect());
    p.setFont(font);
    p.setPen(gfx::toQColor(color));
    // The huge rectangle keeps the layout independent of the box, so a narrower box cuts the text
    // without moving it.
    p.drawText(QRect(box.left, box.top, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void drawPercentText(gfx::Canvas& dc, const BarLook& look)
{
    if (!look.showText)
        return;
    const QString text = percentText(look);
    const int R = look.width;
    const int B = look.height;
    const gfx::Box measured = gfx::measureText(text, {}, gfx::TextSingleLine, look.font);
    const int w = measured.width();
    const int h = measured.height();
    gfx::Box textRect;
    textRect.left = round(R / 2.0 - w / 2.0);
    textRect.top = round(B / 2.0 - h / 2.0);
    textRect.right = textRect.left + w;
    textRect.bottom = textRect.top + h;
    const bool twoTone = look.scrolling == 6 || look.scrolling == 9;
    const double fillEnd = R * look.percent / 100;
    // In looks 6 and 9 the text changes colour where the bar ends. With R = 200 and a text from 80
    // to 120, 30 % draws this pass alone, 70 % the second alone, and 50 % both, the second clipped
    // to 80 to 100.
    if (!(twoTone && textRect.right < fillEnd))
        drawClippedText(dc, text, textRect, look.font, look.scrolling == 6 ? silver : black);
    if (!twoTone || textRect.left > fillEnd)
        return;
    // The width is still w here, so left keeps its value and both passes line up; right may change
    // only afterwards.
    textRect.left = round(R / 2.0 - (textRect.right - textRect.left) / 2.0);
    textRect.right = round(fillEnd);
    drawClippedText(dc, text, textRect, look.font, look.scrolling == 6 ? tintColor(look.color, 80) : white);
}

}

// Amount 0 keeps the colour and 255 gives white; amount 150 turns a channel of 102 into 150 + 42 =
// 192.
gfx::Rgb tintColor(gfx::Rgb color, int amount)
{
    auto channel = [amount](int c) { return std::min(amount + c * (255 - amount) / 255, 255); };
    return gfx::rgb(channel(gfx::red(color)), channel(gfx::green(color)), channel(gfx::blue(color)));
}

gfx::Rgb blendColors(gfx::Rgb a, gfx::Rgb b, int weight)
{
    const gfx::Rgb ca = gfx::resolveColor(a);
    const gfx::Rgb cb = gfx::resolveColor(b);
    auto mix = [weight](int c1, int c2) { return round(c1 * weight / 255.0 + c2 * (255 - weight) / 255.0); };
    return gfx::rgb(mix(gfx::red(ca), gfx::red(cb)), mix(gfx::green(ca), gfx::green(cb)), mix(gfx::blue(ca), gfx::blue(cb)));
}

void drawLine(gfx::Canvas& dc, int x1, int y1, int x2, int y2, gfx::Rgb color)
{
    dc.line(x1, y1, x2, y2, gfx::resolveColor(color));
}

void drawGradient(gfx::Canvas& dc, gfx::Rgb& colour1, gfx::Rgb& colour2, int x, int y, int w, int h, bool columns)
{
    colour1 = gfx::resolveColor(colour1);
    colour2 = gfx::resolveColor(colour2);
    const float r1 = float(gfx::red(colour1)), g1 = float(gfx::green(colour1)), b1 = float(gfx::blue(colour1));
    const int n = columns ? w : h;
    if (n < 0)
        return;
    // With n = 0 a single line in colour1 is drawn, and the steps must not divide by zero.
    const float steps = n == 0 ? 1.0f : float(n);
    const float rStep = (float(gfx::red(colour2)) - r1) / steps;
    const float gStep = (float(gfx::green(colour2)) - g1) / steps;
    const float bStep = (float(gfx::blue(colour2)) - b1) / steps;
    // The bound is inclusive so that the last line reaches colour2: four steps from 0 to 100 give
    // 0, 25, 50, 75 and 100.
    for (int i = 0; i <= n; ++i) {
        const float fi = float(i);
        const gfx::Rgb c = gfx::rgb(round(r1 + fi * rStep), round(g1 + fi * gStep), round(b1 + fi * bStep));
        if (columns)
            drawLine(dc, x + i, y, x + i, h, c);
        else
            drawLine(dc, x, y + i, w, y + i, c);
    }
}

void fillRectSolid(gfx::Canvas& dc, const gfx::Box& box, gfx::Rgb color)
{
    if (box.width() > 0 && box.height() > 0)
        dc.fillBox(box, gfx::resolveColor(color));
}

void frameRectSolid(gfx::Canvas& dc, const gfx::Box& box, gfx::Rgb color)
{
    // frameInclusive takes the last pixel itself, hence the - 1 on the right and bottom sides.
    if (box.width() > 0 && box.height() > 0)
        dc.frameInclusive(box.left, box.top, box.right - 1, box.bottom - 1, color);
}

QString percentText(const BarLook& look)
{
    if (look.scrolling == 2)
        return QStringLiteral("Searching..");
    // Adding 0.0 turns a negative zero into plain zero: -0.3 rounds to -0, which would otherwise
    // show its minus sign.
    return QString::number(std::nearbyint(look.percent) + 0.0, 'g', 15) + QStringLiteral(" %");
}

void drawBar(gfx::Canvas& dc, const BarLook& look)
{
    const int R = look.width;
    const int B = look.height;
    fillRectSolid(dc, { 0, 0, R, B }, look.scrolling == 6 ? black : white);
    switch (look.scrolling) {
    case 9: drawGlossStyle(dc, look); break;
    case 3: drawFlatStyle(dc, look); break;
    case 4: drawEtchedStyle(dc, look); break;
    case 5: drawShadedStyle(dc, look); break;
    case 6: drawDarkStyle(dc, look); break;
    case 7: drawHatchStyle(dc, look); break;
    case 8: drawPictureStyle(dc, look); break;
    default: {
        Extent e = computeBarExtent(look);
        drawBarFill(dc, look, e);
        if (look.scrolling == 0)
            drawBlockGaps(dc, look, e);
        drawBarFrame(dc, R, B);
        break;
    }
    }
    drawPercentText(dc, look);
}

}
