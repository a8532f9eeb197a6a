/*
 * Draws lines, boxes, edges, pictures and text into a QImage owned by the canvas, in 32-bit RGB
 * once resize has made it. Single pixels and lines are clipped by hand and written directly, while
 * fills, rounded rectangles, pictures and text go through a short-lived QPainter. Frames and 3D
 * edges are built from line, and so depend on its leaving out the end point. Text is measured
 * first, and both measuring and drawing translate their flags through qtTextFlags.
 */
#include "gfx/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace gfx {

namespace {

// Translates TextFlag bits to Qt's alignment and text flags. TextLeft is zero and cannot be
// tested, so left is what remains when neither other bit is set; centre wins over right if both
// are.
int qtTextFlags(unsigned flags)
{
    int f = 0;
    if (flags & TextCenter)
        f |= Qt::AlignHCenter;
    else if (flags & TextRight)
        f |= Qt::AlignRight;
    else
        f |= Qt::AlignLeft;
    // Vertical placement applies to single-line text only, as DrawText does.
    if ((flags & TextSingleLine) && (flags & TextVCenter))
        f |= Qt::AlignVCenter;
    else if ((flags & TextSingleLine) && (flags & TextBottom))
        f |= Qt::AlignBottom;
    else
        f |= Qt::AlignTop;
    // A single line is not wrapped, even when the caller also asks for word breaks.
    if ((flags & TextWordBreak) && !(flags & TextSingleLine))
        f |= Qt::TextWordWrap;
    // Unless prefixes are turned off, an ampersand marks the next letter: "&File" shows as File
    // with the F underlined.
    if (!(flags & TextNoPrefix))
        f |= Qt::TextShowMnemonic;
    if (flags & TextSingleLine)
        f |= Qt::TextSingleLine;
    return f;
}

QString normaliseBreaks(QString text)
{
    // The pairs must go first; replacing lone carriage returns before them would turn each "\r\n"
    // into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}

Canvas::Canvas(int width, int height, Rgb fill)
{
    resize(width, height, fill);
}

void Canvas::resize(int width, int height, Rgb fill)
{
    // At most 32767 pixels a side and 64 M pixels in all; drawing beyond is clipped.
    width = std::clamp(width, 0, maxSide);
    height = std::clamp(height, 0, maxSide);
    // Only the height gives way to the area limit: 32767 × 32767 becomes 32767 × 2048, since
    // 67108864 / 32767 rounds down to 2048.
    if (width > 0 && static_cast<long long>(width) * height > maxArea)
        height = static_cast<int>(maxArea / width);
    // The comparison uses the clamped size. At an unchanged size the pixels stay and fill is
    // ignored.
    if (width == m_image.width() && height == m_image.height())
        return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(toQRgb(fill));
    // The inner block ends the painter before next is moved from. The old picture goes over the
    // fill at the top left, and a smaller canvas cuts it off.
    if (!m_image.isNull() && width > 0 && height > 0) {
        QPainter p(&next);
        p.drawImage(0, 0, m_image);
    }
    m_image = std::move(next);
}

void Canvas::clear(Rgb color)
{
    m_image.fill(toQRgb(color));
}

Rgb Canvas::pixel(int x, int y) const
{
    // Outside the canvas the result is 0, which a caller cannot tell from a black pixel.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    return fromQRgb(m_image.pixel(x, y));
}

void Canvas::setPixel(int x, int y, Rgb color)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    m_image.setPixel(x, y, toQRgb(color));
}

// Draws a one-pixel line without its last point, so joined lines paint a shared point once.
// Horizontal lines are clipped up front; others are walked step by step, with each point tested
// against the canvas.
void Canvas::line(int x1, int y1, int x2, int y2, Rgb color)
{
    const unsigned value = toQRgb(color);
    const int w = width();
    const int h = height();
    // Pixels of the usual format are written in place; the line's last point is left out.
    const bool direct = m_image.format() == QImage::Format_RGB32 && w > 0 && h > 0;
    // bits() detaches the image if its data is shared, so it is called once here and not for each
    // pixel.
    uchar* const bits = direct ? m_image.bits() : nullptr;
    const qsizetype stride = m_image.bytesPerLine();
    auto put = [&](int x, int y) {
        if (direct)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = value;
        else
            m_image.setPixel(x, y, value);
    };
    if (y1 == y2) {
        if (y1 < 0 || y1 >= h)
            return;
        // Leaving out the end point depends on direction: from x = 2 to 6 paints columns 2 to 5,
        // from 6 to 2 paints columns 3 to 6. Equal ends give an empty range.
        const int from = std::max(x1 < x2 ? x1 : x2 + 1, 0);
        const int to = std::min(x1 < x2 ? x2 - 1 : x1, w - 1);
        for (int x = from; x <= to; ++x)
            put(x, y1);
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // Bresenham's error term, with dy held negative so one loop serves all slopes. From (0, 0) to
    // (3, 1) err starts at 2 and the points painted are (0, 0), (1, 0) and (2, 1).
    int err = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            put(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Canvas::fillBox(const Box& box, Rgb color)
{
    // On a null image the intersection is empty, so no painter is opened on it.
    const QRect r = box.toQRect().intersected(m_image.rect());
    if (r.isEmpty())
        return;
    QPainter p(&m_image);
    p.fillRect(r, toQColor(color));
}

void Canvas::frameInclusive(int left, int top, int right, int bottom, Rgb color)
{
    // The sides run round in one direction, so the corner each line leaves out is the start of the
    // next. Reversing one side would leave a gap.
    line(left, top, right, top, color);
    line(right, top, right, bottom, color);
    line(right, bottom, left, bottom, color);
    line(left, bottom, left, top, color);
}

void Canvas::roundRect(const Box& box, int cornerWidth, int cornerHeight, Rgb pen, int penWidth, bool fill, Rgb fillColor)
{
    if (box.width() <= 0 || box.height() <= 0 || m_image.isNull())
        return;
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing, cornerWidth > 2 || cornerHeight > 2);
    // The half-pixel shift puts the outline on pixel centres: for a box from 0 to 10 it runs from
    // 0.5 to 9.5, and a pen one pixel wide covers exactly 0 to 10.
    const QRectF outline(box.left + 0.5, box.top + 0.5, box.width() - 1.0, box.height() - 1.0);
    const double rx = cornerWidth / 2.0;
    const double ry = cornerHeight / 2.0;
    if (fill) {
        QPainterPath path;
        path.addRoundedRect(outline, rx, ry);
        p.fillPath(path, toQColor(fillColor));
    }
    // The outline comes after the fill so that it stays on top. Width 0 is skipped because Qt
    // would draw it as a one-pixel cosmetic pen.
    if (penWidth > 0) {
        QPen qpen(toQColor(pen));
        qpen.setWidth(penWidth);
        p.setPen(qpen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outline, rx, ry);
    }
}

void Canvas::drawEdge(const Box& box, unsigned edge)
{
    // Outer ring on the rectangle, inner ring one pixel inside; top and left
    // sides in the first colour, bottom and right in the second.
    auto ring = [this](const Box& b, Rgb topLeft, Rgb bottomRight) {
        // The order settles the corners: the bottom line comes last and repaints the bottom-left
        // pixel, and the top line stops short of the top-right one, so both take the second
        // colour.
        line(b.left, b.bottom - 1, b.left, b.top, topLeft);
        line(b.left, b.top, b.right - 1, b.top, topLeft);
        line(b.right - 1, b.top, b.right - 1, b.bottom - 1, bottomRight);
        line(b.left, b.bottom - 1, b.right, b.bottom - 1, bottomRight);
    };
    if (edge & RaisedOuter)
        ring(box, systemColor(Light3D), systemColor(DarkShadow3D));
    else if (edge & SunkenOuter)
        ring(box, systemColor(ButtonShadow), systemColor(ButtonHighlight));
    const Box inner { box.left + 1, box.top + 1, box.right - 1, box.bottom - 1 };
    if (edge & RaisedInner)
        ring(inner, systemColor(ButtonHighlight), systemColor(ButtonShadow));
    else if (edge & SunkenInner)
        ring(inner, systemColor(DarkShadow3D), systemColor(Light3D));
}

void Canvas::drawImage(const QImage& image, const QRect& target)
{
    if (image.isNull() || target.isEmpty() || m_image.isNull())
        return;
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(target, image);
}

void Canvas::drawImage(const QImage& image, int x, int y)
{
    if (image.isNull() || m_image.isNull())
        return;
    QPainter p(&m_image);
    p.drawImage(x, y, image);
}

int Canvas::drawText(const QString& text, Box& box, unsigned flags, const QFont& font, Rgb color)
{
    const Box measured = measureText(text, box, flags, font);
    if (flags & TextCalcRect) {
        box = measured;
        return measured.height();
    }
    if (m_image.isNull())
        return measured.height();
    QPainter p(&m_image);
    p.setFont(font);
    p.setPen(toQColor(color));
    // Text is laid out from the box's top-left corner without clipping, as DrawText does.
    QRect r = box.toQRect();
    // Qt may cut text off at the rectangle, so it grows to the measured height for text set from
    // the top. Centred and bottom-aligned single lines keep the box's height, which decides their
    // place.
    if (!(flags & TextSingleLine) || !(flags & (TextVCenter | TextBottom)))
        r.setHeight(std::max(r.height(), measured.height()));
    p.drawText(r, qtTextFlags(flags & ~TextCalcRect), normaliseBreaks(text));
    return measured.height();
}

Box measureText(const QString& text, const Box& box, unsigned flags, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString t = normaliseBreaks(text);
    // Wrapped text is measured at the box's width, at least 1; other text gets a width of 1 << 20
    // so that only its own line breaks count.
    const int width = (flags & TextWordBreak) && !(flags & TextSingleLine) ? std::max(box.width(), 1) : 1 << 20;
    const QRect r = metrics.boundingRect(QRect(0, 0, width, 1 << 20), qtTextFlags(flags & ~(TextCenter | TextRight)) & ~Qt::AlignVertical_Mask, t);
    // Empty text still measures one line high, with no width.
    const int height = t.isEmpty() ? metrics.height() : r.height();
    return Box { box.left, box.top, box.left + (t.isEmpty() ? 0 : r.width()), box.top + height };
}

}
