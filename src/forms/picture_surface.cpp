/*
 * Draws lines, boxes, circles, text and pictures into an RGB32 image in memory. Coordinates pass
 * through the current scale to pixels; thin lines and small points are plotted pixel by pixel,
 * while wider or filled shapes go through drawInk(). Drawing reaches the image through canvas(),
 * which tells the change listener. m_picture is the background that cls() restores, and m_image is
 * that background with the drawing on it. The by-name methods at the end return false for an
 * unknown name and describe a bad value or a missing argument in error.
 */
#include "forms/picture_surface.h"

#include "base/text.h"
#include "forms/control.h"
#include "forms/property_bag.h"
#include "gfx/raster_op.h"
#include "gfx/rounding.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace forms {

namespace {

constexpr const char* invalidPictureValue = "Invalid property value";
constexpr int maxSide = 32767;
// 2^26 pixels: at four bytes each, an image takes at most 256 MiB.
constexpr long long maxArea = 1LL << 26;

// Twips per unit of scale modes 1..7 (characters: 120 wide, 240 high).
double twipsPerUnit(int mode, bool horizontal)
{
    switch (mode) {
    case 2: return 20;
    case 3: return twipsPerPixel;
    case 4: return horizontal ? 120 : 240;
    case 5: return 1440;
    // An inch is 1440 twips, so a millimetre is about 56.7 and a centimetre about 566.9.
    case 6: return 1440 / 25.4;
    case 7: return 1440 / 2.54;
    // Mode 1 is twips themselves; unitsPerPixel() deals with mode 0 before calling here.
    default: return 1;
    }
}

int toPixel(double v)
{
    // Clamped first, because casting a double too large for an int is undefined; the limit also
    // leaves room for adding pen widths and margins. Halves go to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    return static_cast<int>(gfx::roundHalfEven(std::clamp(v, -1e7, 1e7)));
}

// On and off runs of the one-pixel dash styles 1..4.
std::vector<int> dashRuns(int style)
{
    switch (style) {
    case 1: return { 18, 6 };
    case 2: return { 3, 3 };
    case 3: return { 9, 6, 3, 6 };
    case 4: return { 9, 3, 3, 3, 3, 3 };
    // No runs means an unbroken line.
    default: return {};
    }
}

QImage blankImage(int width, int height, gfx::Rgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, so they have to be filled before use.
    image.fill(gfx::toQRgb(color));
    return image;
}

std::uint32_t pixelOf(gfx::Rgb color)
{
    return gfx::toQRgb(color);
}

}

PictureSurface::PictureSurface()
{
    m_image = blankImage(0, 0, m_backColor);
}

void PictureSurface::countImages()
{
    // The bytes of both images together, so resize() and setPicture() call this after replacing
    // either one.
    m_share.track(static_cast<std::size_t>(m_image.sizeInBytes()) + static_cast<std::size_t>(m_picture.sizeInBytes()));
}

QImage& PictureSurface::canvas()
{
    // The listener hears of the first change only, until m_changeTold is cleared again. Setting
    // the flag before the call keeps a listener that draws from being called again from within
    // itself.
    if (!m_changeTold && m_changeListener) {
        m_changeTold = true;
        m_changeListener();
    }
    return m_image;
}

void PictureSurface::resize(int width, int height)
{
    width = std::clamp(width, 0, maxSide);
    height = std::clamp(height, 0, maxSide);
    // The product is taken in 64 bits, as two clamped sides together could come close to an int's
    // limit once more is added. The height gives way, not the width: 32767 x 32767 becomes 32767 x
    // 2048.
    if (width > 0 && static_cast<long long>(width) * height > maxArea)
        height = static_cast<int>(maxArea / width);
    if (width == m_image.width() && height == m_image.height())
        return;
    QImage next = blankImage(width, height, m_backColor);
    QPainter p(&next);
    // The old image goes over the picture, so a drawing survives resizing. Newly gained space
    // shows the picture where it reaches and the back colour elsewhere.
    p.drawImage(0, 0, m_picture);
    p.drawImage(0, 0, m_image);
    // The painter has to let go of the image before it is moved away.
    p.end();
    canvas() = std::move(next);
    countImages();
}

void PictureSurface::setPicture(const QImage& picture)
{
    // An image already in RGB32 is shared, not copied, and keeps its cacheKey, which cls()
    // compares to recognise it.
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    countImages();
    cls();
}

QImage& PictureSurface::imageBecomingPicture()
{
    // While the two share their pixels, the next write to the image would first copy them all.
    // Letting go of m_picture avoids that copy; until a picture is set again, cls() then clears to
    // the back colour alone.
    if (m_picture.cacheKey() == m_image.cacheKey())
        m_picture = QImage();
    return canvas();
}

void PictureSurface::setBackColor(gfx::Rgb color)
{
    // A change of colour wipes the drawing, and PictureBox::colorsChanged() passes the back colour
    // each time it runs, so an unchanged one has to stop here.
    if (color == m_backColor)
        return;
    m_backColor = color;
    cls();
}

void PictureSurface::cls()
{
    QImage& image = canvas();
    // An image whose bytes are an opaque picture's shows that picture already.
    const bool showsPicture = !m_picture.isNull() && m_picture.cacheKey() == image.cacheKey()
        && m_picture.format() == QImage::Format_RGB32;
    if (!showsPicture) {
        image.fill(gfx::toQRgb(m_backColor));
        if (!m_picture.isNull()) {
            QPainter p(&image);
            p.drawImage(0, 0, m_picture);
        }
    }
    // The current point returns to the scale's origin, which need not be 0, 0.
    m_currentX = m_scaleLeft;
    m_currentY = m_scaleTop;
}

// Scale.

double PictureSurface::unitsPerPixel(bool horizontal) const
{
    if (m_scaleMode == 0) {
        // At least 1, so that an empty surface doesn't divide by zero. A user width of 10 over 200
        // pixels gives 0.05 units per pixel; a negative one turns the axis round.
        const int side = std::max(horizontal ? width() : height(), 1);
        return (horizontal ? m_userWidth : m_userHeight) / side;
    }
    return twipsPerPixel / twipsPerUnit(m_scaleMode, horizontal);
}

double PictureSurface::scaleWidth() const
{
    return m_scaleMode == 0 ? m_userWidth : width() * unitsPerPixel(true);
}

double PictureSurface::scaleHeight() const
{
    return m_scaleMode == 0 ? m_userHeight : height() * unitsPerPixel(false);
}

void PictureSurface::setScale(double x1, double y1, double x2, double y2)
{
    // A side of zero units would make toPixelX() or toPixelY() divide by zero, so such a scale is
    // ignored.
    if (x1 == x2 || y1 == y2)
        return;
    m_scaleMode = 0;
    m_scaleLeft = x1;
    m_scaleTop = y1;
    m_userWidth = x2 - x1;
    // Negative when y2 lies below y1, which makes y grow upwards: from 100 to 0 over 200 pixels is
    // -0.5 units per pixel, so y = 100 falls on pixel row 0 and y = 0 on 200.
    m_userHeight = y2 - y1;
}

void PictureSurface::resetScale()
{
    m_scaleMode = 1;
    m_scaleLeft = 0;
    m_scaleTop = 0;
}

double PictureSurface::toPixelX(double x) const { return (x - m_scaleLeft) / unitsPerPixel(true); }
double PictureSurface::toPixelY(double y) const { return (y - m_scaleTop) / unitsPerPixel(false); }
double PictureSurface::fromPixelX(double px) const { return px * unitsPerPixel(true) + m_scaleLeft; }
double PictureSurface::fromPixelY(double py) const { return py * unitsPerPixel(false) + m_scaleTop; }
// Lengths leave out the scale's origin, unlike positions, and keep their sign, so on a reversed
// axis a positive length comes out negative.
double PictureSurface::toPixelsWide(double units) const { return units / unitsPerPixel(true); }
double PictureSurface::toPixelsHigh(double units) const { return units / unitsPerPixel(false); }

// Drawing.

std::optional<QPen> PictureSurface::pen(gfx::Rgb color) const
{
    // Style 5 draws no outline. Dash styles 1 to 4 have no effect on this pen; plotLine() applies
    // them to thin lines.
    if (m_drawStyle == 5)
        return std::nullopt;
    QPen p(gfx::toQColor(color));
    p.setWidth(m_drawWidth);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QBrush PictureSurface::fillBrush() const
{
    static constexpr std::array<Qt::BrushStyle, 8> styles { Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
        Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern };
    // The style is used as an index unchecked; setProperty() admits only 0 to 7.
    return QBrush(gfx::toQColor(m_fillColor), styles[static_cast<std::size_t>(m_fillStyle)]);
}

// Runs paint straight on the image for CopyPen. For other modes it paints on a transparent layer
// and then combines the touched pixels with the image by the raster operation. The layer is no
// larger than bounds, so bounds must take in everything that paint draws.
void PictureSurface::drawInk(const QRect& bounds, const std::function<void(QPainter&)>& paint)
{
    const QRect area = bounds.intersected(m_image.rect());
    if (area.isEmpty())
        return;
    if (m_drawMode == gfx::CopyPen) {
        QPainter p(&canvas());
        paint(p);
        return;
    }
    // Nop changes no pixel, so the listener isn't told either.
    if (m_drawMode == gfx::Nop)
        return;
    QImage ink(area.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    {
        QPainter p(&ink);
        // Lets paint use surface coordinates: with area starting at 30, 40, that point lands on
        // the layer's 0, 0.
        p.translate(-area.topLeft());
        paint(p);
    }
    for (int y = 0; y < ink.height(); ++y) {
        auto* dst = reinterpret_cast<std::uint32_t*>(canvas().scanLine(area.top() + y)) + area.left();
        const auto* src = reinterpret_cast<const std::uint32_t*>(ink.constScanLine(y));
        // The top byte is the layer's alpha: zero means paint left that pixel alone, and the image
        // keeps its own.
        for (int x = 0; x < ink.width(); ++x)
            if (src[x] >> 24)
                dst[x] = gfx::rop2(m_drawMode, src[x], dst[x]);
    }
}

void PictureSurface::plot(int x, int y, gfx::Rgb color)
{
    // scanLine() doesn't clip, so a point outside the image has to be dropped before the pointer
    // is formed.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    auto* pixel = reinterpret_cast<std::uint32_t*>(canvas().scanLine(y)) + x;
    *pixel = gfx::rop2(m_drawMode, pixelOf(color), *pixel);
}

// Steps from the first point towards the second by Bresenham's method and leaves out the last
// pixel. Lines joined end to end thus don't plot their shared point twice, which would undo it in
// an XOR mode, and a line whose ends fall on one pixel draws nothing.
void PictureSurface::plotLine(int x1, int y1, int x2, int y2, gfx::Rgb color)
{
    if (m_drawStyle == 5)
        return;
    const std::vector<int> runs = dashRuns(m_drawStyle);
    std::size_t run = 0;
    int left = runs.empty() ? 0 : runs[0];
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // For 0, 0 to 4, 2 this starts at 4 - 2 = 2, and the loop plots 0,0 then 1,1 then 2,1 then 3,2
    // before it reaches the end.
    int err = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        // Even runs are drawn and odd ones skipped. Pixels off the surface use up their run too,
        // so the pattern doesn't shift at the edge.
        if (runs.empty() || run % 2 == 0)
            plot(x, y, color);
        if (!runs.empty() && --left == 0) {
            run = (run + 1) % runs.size();
            left = runs[run];
        }
        // Taken once for both tests, as the first changes err; one step may move in x and y
        // together.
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

void PictureSurface::line(double x1, double y1, double x2, double y2, gfx::Rgb color)
{
    const int px1 = toPixel(toPixelX(x1)), py1 = toPixel(toPixelY(y1));
    const int px2 = toPixel(toPixelX(x2)), py2 = toPixel(toPixelY(y2));
    if (thinPen()) {
        plotLine(px1, py1, px2, py2, color);
    } else {
        // Widened by the full pen width on each side, so that the round caps fit inside.
        const QRect bounds = QRect(QPoint(std::min(px1, px2), std::min(py1, py2)), QPoint(std::max(px1, px2), std::max(py1, py2)))
                                 .adjusted(-m_drawWidth, -m_drawWidth, m_drawWidth, m_drawWidth);
        const QPen p = *pen(color);
        drawInk(bounds, [&](QPainter& painter) {
            painter.setPen(p);
            painter.drawLine(px1, py1, px2, py2);
        });
    }
    // Kept in the caller's units and unrounded, so a chain of lines gathers no rounding error.
    m_currentX = x2;
    m_currentY = y2;
}

void PictureSurface::box(double x1, double y1, double x2, double y2, gfx::Rgb color, bool filled)
{
    int left = toPixel(toPixelX(x1)), top = toPixel(toPixelY(y1));
    int right = toPixel(toPixelX(x2)), bottom = toPixel(toPixelY(y2));
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const QRect inner(QPoint(left, top), QPoint(right, bottom));
    // A filled box takes the line's colour and gets no separate border. Otherwise the fill colour
    // and style apply, and style 1 means no fill.
    if (filled || m_fillStyle != 1) {
        const QBrush brush = filled ? QBrush(gfx::toQColor(color)) : fillBrush();
        drawInk(inner, [&](QPainter& painter) { painter.fillRect(inner, brush); });
    }
    if (!filled) {
        if (thinPen()) {
            // Each border pixel once, so an XOR box shows whole.
            plotLine(left, top, right, top, color);
            plotLine(right, top, right, bottom, color);
            plotLine(right, bottom, left, bottom, color);
            plotLine(left, bottom, left, top, color);
            if (left == right || top == bottom)
                plot(right, bottom, color);
        } else {
            const QPen p = *pen(color);
            drawInk(inner.adjusted(-m_drawWidth, -m_drawWidth, m_drawWidth, m_drawWidth), [&](QPainter& painter) {
                QPen square = p;
                // pen() rounds its joins; a mitred join gives the box square corners.
                square.setJoinStyle(Qt::MiterJoin);
                painter.setPen(square);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(inner);
            });
        }
    }
    m_currentX = x2;
    m_currentY = y2;
}

void PictureSurface::pset(double x, double y, gfx::Rgb color)
{
    const int px = toPixel(toPixelX(x)), py = toPixel(toPixelY(y));
    if (m_drawWidth <= 1) {
        plot(px, py, color);
    } else {
        const int w = m_drawWidth;
        // A wide point is a disc w pixels across, and this square of 2w + 1 leaves room around it.
        drawInk(QRect(px - w, py - w, 2 * w + 1, 2 * w + 1), [&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(gfx::toQColor(color));
            painter.drawEllipse(QPointF(px, py), w / 2.0, w / 2.0);
        });
    }
    m_currentX = x;
    m_currentY = y;
}

std::optional<gfx::Rgb> PictureSurface::point(double x, double y) const
{
    // Rounding down makes 2.9 read column 2, and keeps -0.3 outside the surface instead of turning
    // it into column 0.
    const int px = toPixel(std::floor(toPixelX(x))), py = toPixel(std::floor(toPixelY(y)));
    if (px < 0 || py < 0 || px >= width() || py >= height())
        return std::nullopt;
    return gfx::fromQRgb(m_image.pixel(px, py));
}

void PictureSurface::circle(double x, double y, double radius, gfx::Rgb color, std::optional<double> start,
    std::optional<double> end, double aspect)
{
    const double cx = toPixelX(x), cy = toPixelY(y);
    // The radius is measured on the horizontal scale, for both directions.
    double rx = std::abs(toPixelsWide(radius));
    double ry = rx;
    // The longer radius keeps the given length: 100 pixels at aspect 0.5 gives 100 across by 50
    // down, and at 2 gives 50 by 100. Zero or a negative aspect leaves a true circle.
    if (aspect > 0 && aspect <= 1)
        ry = rx * aspect;
    else if (aspect > 1)
        rx = ry / aspect;
    const QRectF rect(cx - rx, cy - ry, 2 * rx, 2 * ry);
    const bool whole = !start && !end;
    QPainterPath path;
    bool closed = whole;
    if (whole) {
        path.addEllipse(rect);
    } else {
        // A minus sign only asks for a line to the centre; the angle is the value without it. An
        // angle of 0 therefore can't ask for that line.
        const double a = std::abs(start.value_or(0));
        const double b = std::abs(end.value_or(2 * std::numbers::pi));
        const double startDegrees = a * 180 / std::numbers::pi;
        double spanDegrees = (b - a) * 180 / std::numbers::pi;
        // An end at or before the start runs on through zero: from 270 to 90 degrees is -180,
        // which becomes 180.
        if (spanDegrees <= 0)
            spanDegrees += 360;
        const bool startRadius = start && *start < 0;
        const bool endRadius = end && *end < 0;
        // arcTo() joins the current point to the arc's start, so beginning at the centre draws the
        // first radius. arcMoveTo() starts on the arc itself and draws none.
        if (startRadius) {
            path.moveTo(cx, cy);
            path.arcTo(rect, startDegrees, spanDegrees);
        } else {
            path.arcMoveTo(rect, startDegrees);
            path.arcTo(rect, startDegrees, spanDegrees);
        }
        if (endRadius)
            path.lineTo(cx, cy);
        closed = startRadius && endRadius;
        if (closed)
            path.closeSubpath();
    }
    const std::optional<QPen> p = pen(color);
    // Only a whole ellipse or a slice with both radii is filled; an open arc gets an empty brush.
    const QBrush brush = closed ? fillBrush() : QBrush();
    const int margin = m_drawWidth + 1;
    drawInk(rect.toAlignedRect().adjusted(-margin, -margin, margin, margin), [&](QPainter& painter) {
        painter.setPen(p ? *p : QPen(Qt::NoPen));
        painter.setBrush(brush);
        painter.drawPath(path);
    });
    m_currentX = x;
    m_currentY = y;
}

void PictureSurface::paintPicture(const QImage& picture, double x, double y, std::optional<double> width,
    std::optional<double> height, double sx, double sy, std::optional<double> sw, std::optional<double> sh,
    std::uint32_t rasterOp)
{
    if (picture.isNull())
        return;
    const int srcX = toPixel(toPixelsWide(sx)), srcY = toPixel(toPixelsHigh(sy));
    // Without a source size, the rest of the picture from the source corner is taken; without a
    // target size, the part keeps its size in pixels whatever the scale.
    const int srcW = sw ? toPixel(toPixelsWide(*sw)) : picture.width() - srcX;
    const int srcH = sh ? toPixel(toPixelsHigh(*sh)) : picture.height() - srcY;
    const int dstW = width ? toPixel(toPixelsWide(*width)) : std::abs(srcW);
    const int dstH = height ? toPixel(toPixelsHigh(*height)) : std::abs(srcH);
    if (srcW == 0 || srcH == 0 || dstW == 0 || dstH == 0)
        return;
    // A negative size reaches back from the corner: srcX 50 with srcW -20 takes columns 30 to 49.
    const int left = std::min(srcX, srcX + srcW), top = std::min(srcY, srcY + srcH);
    QImage part = picture.copy(left, top, std::abs(srcW), std::abs(srcH)).convertToFormat(QImage::Format_RGB32);
    // Tested before scaling, so that a huge target is never allocated.
    if (std::abs(dstW) > maxSide || std::abs(dstH) > maxSide)
        return;
    if (part.size() != QSize(std::abs(dstW), std::abs(dstH)))
        part = part.scaled(std::abs(dstW), std::abs(dstH), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Two negative sizes cancel out; the part is mirrored only when exactly one of them is
    // negative.
    const bool flipX = (srcW < 0) != (dstW < 0);
    const bool flipY = (srcH < 0) != (dstH < 0);
    if (flipX || flipY)
        part = part.mirrored(flipX, flipY);
    // A negative target width also reaches back: pixel 100 with a width of -40 starts at 60.
    const int dx = toPixel(toPixelX(x)) + std::min(dstW, 0);
    const int dy = toPixel(toPixelY(y)) + std::min(dstH, 0);
    gfx::bitBlt(canvas(), dx, dy, part.width(), part.height(), part, 0, 0, rasterOp, pixelOf(m_fillColor));
}

namespace {

std::vector<QString> linesOf(base::TextView text)
{
    QString t = qttext::toQString(text);
    // Pairs go first, or the next replacement would make two line breaks of each. Empty text still
    // gives one empty line, so textHeight() then returns the height of one line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::vector<QString> lines;
    for (const QString& l : t.split(QLatin1Char('\n')))
        lines.push_back(l);
    return lines;
}

}

void PictureSurface::print(base::TextView text, bool newline)
{
    const QFontMetrics metrics(m_font);
    const std::vector<QString> lines = linesOf(text);
    QPainter p(&canvas());
    p.setFont(m_font);
    p.setPen(gfx::toQColor(m_foreColor));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double px = toPixelX(m_currentX), py = toPixelY(m_currentY);
        // drawText() takes the baseline, so the ascent is added to put the top of the line at the
        // current point.
        p.drawText(QPointF(px, py + metrics.ascent()), lines[i]);
        // A finished line moves to the scale's left edge, not to where printing began. Without a
        // newline, the last line leaves the current point just after its text, so the next print
        // carries on there.
        if (i + 1 < lines.size() || newline) {
            m_currentX = m_scaleLeft;
            m_currentY = fromPixelY(py + metrics.height());
        } else {
            m_currentX = fromPixelX(px + metrics.horizontalAdvance(lines[i]));
        }
    }
}

double PictureSurface::textWidth(base::TextView text) const
{
    const QFontMetrics metrics(m_font);
    int widest = 0;
    for (const QString& l : linesOf(text))
        widest = std::max(widest, metrics.horizontalAdvance(l));
    return widest * unitsPerPixel(true);
}

double PictureSurface::textHeight(base::TextView text) const
{
    const QFontMetrics metrics(m_font);
    return static_cast<double>(linesOf(text).size()) * metrics.height() * unitsPerPixel(false);
}

// By name.

bool PictureSurface::getProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("AutoRedraw")) out = m_autoRedraw;
    else if (is("ScaleMode")) out = m_scaleMode;
    else if (is("ScaleLeft")) out = m_scaleLeft;
    else if (is("ScaleTop")) out = m_scaleTop;
    else if (is("ScaleWidth")) out = scaleWidth();
    else if (is("ScaleHeight")) out = scaleHeight();
    else if (is("CurrentX")) out = m_currentX;
    else if (is("CurrentY")) out = m_currentY;
    else if (is("FillColor")) out = static_cast<double>(m_fillColor);
    else if (is("FillStyle")) out = m_fillStyle;
    else if (is("DrawWidth")) out = m_drawWidth;
    else if (is("DrawStyle")) out = m_drawStyle;
    else if (is("DrawMode")) out = m_drawMode;
    else return false;
    return true;
}

bool PictureSurface::setProperty(std::string_view name, const Value& v, base::Text& error)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    auto ranged = [&](int& field, int low, int high) {
        // A number out of range leaves the field as it was and sets error.
        const double n = v.toNumber();
        if (n < low || n > high)
            error = base::Text(invalidPictureValue);
        else
            field = v.toInt();
    };
    // Setting one side of the user scale keeps the others as they stand.
    auto toUser = [&] {
        // Freezes the present size in units. The mode changes last, because scaleWidth() and
        // scaleHeight() still need the old one. With pixels as units and 200 of them across,
        // setting ScaleLeft to 50 gives a scale from 50 to 250.
        if (m_scaleMode != 0) {
            m_userWidth = scaleWidth();
            m_userHeight = scaleHeight();
            m_scaleMode = 0;
        }
    };
    if (is("AutoRedraw")) m_autoRedraw = v.toBool();
    else if (is("ScaleMode")) {
        int mode = m_scaleMode;
        ranged(mode, 0, 7);
        // error shows whether ranged() took the value, so the caller has to pass it in empty.
        // Setting the mode already in force keeps the origin.
        if (error.empty() && mode != m_scaleMode) {
            if (mode == 0) {
                toUser();
            } else {
                m_scaleMode = mode;
                m_scaleLeft = m_scaleTop = 0;
            }
        }
    } else if (is("ScaleLeft")) { toUser(); m_scaleLeft = v.toNumber(); }
    else if (is("ScaleTop")) { toUser(); m_scaleTop = v.toNumber(); }
    else if (is("ScaleWidth") || is("ScaleHeight")) {
        // A zero side would bring a division by zero into the conversion to pixels.
        if (v.toNumber() == 0) {
            error = base::Text(invalidPictureValue);
        } else {
            // Has to come before the assignment, or it would overwrite the new side with the old
            // one.
            toUser();
            (is("ScaleWidth") ? m_userWidth : m_userHeight) = v.toNumber();
        }
    } else if (is("CurrentX")) m_currentX = v.toNumber();
    else if (is("CurrentY")) m_currentY = v.toNumber();
    else if (is("FillColor")) m_fillColor = v.toColor();
    else if (is("FillStyle")) ranged(m_fillStyle, 0, 7);
    else if (is("DrawWidth")) ranged(m_drawWidth, 1, 32767);
    else if (is("DrawStyle")) ranged(m_drawStyle, 0, 6);
    else if (is("DrawMode")) ranged(m_drawMode, 1, 16);
    else return false;
    return true;
}

// Returns true for a known method even when error is set, so PictureBox::call() reports the error
// and looks no further.
bool PictureSurface::call(std::string_view method, const std::vector<Value>& a, Value& result, base::Text& error)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(method, n); };
    auto num = [&](std::size_t i) { return a[i].toNumber(); };
    auto opt = [&](std::size_t i) { return a.size() > i ? std::optional<double>(num(i)) : std::nullopt; };
    auto colour = [&](std::size_t i) { return a.size() > i ? a[i].toColor() : m_foreColor; };
    auto need = [&](std::size_t n) {
        if (a.size() < n)
            error = base::Text("Argument not optional");
        return a.size() >= n;
    };
    if (is("Cls")) {
        cls();
    } else if (is("Line")) {
        if (!need(2))
            return true;
        // Two points, or only the end (from CurrentX, CurrentY).
        const bool fromCurrent = a.size() < 4;
        const double x1 = fromCurrent ? m_currentX : num(0), y1 = fromCurrent ? m_currentY : num(1);
        const double x2 = fromCurrent ? num(0) : num(2), y2 = fromCurrent ? num(1) : num(3);
        const std::size_t rest = fromCurrent ? 2 : 4;
        const gfx::Rgb c = colour(rest);
        const base::Text flags = a.size() > rest + 1 ? a[rest + 1].toText() : base::Text();
        if (base::equalsIgnoringCase(flags, "B") || base::equalsIgnoringCase(flags, "BF"))
            box(x1, y1, x2, y2, c, base::equalsIgnoringCase(flags, "BF"));
        else
            line(x1, y1, x2, y2, c);
    } else if (is("PSet")) {
        if (need(2))
            pset(num(0), num(1), colour(2));
    } else if (is("Point")) {
        if (need(2)) {
            const auto c = point(num(0), num(1));
            // -1 stands for a point outside the surface.
            result = c ? static_cast<double>(*c) : -1.0;
        }
    } else if (is("Circle")) {
        if (need(3))
            circle(num(0), num(1), num(2), colour(3), opt(4), opt(5), a.size() > 6 ? num(6) : 1.0);
    } else if (is("Scale")) {
        // Fewer than four arguments return to twips with the origin at 0, 0.
        if (a.size() >= 4)
            setScale(num(0), num(1), num(2), num(3));
        else
            resetScale();
    } else if (is("Print")) {
        // A second argument that is true holds back the newline.
        print(a.empty() ? base::Text() : a[0].toText(), a.size() < 2 || !a[1].toBool());
    } else if (is("TextWidth")) {
        result = textWidth(a.empty() ? base::Text() : a[0].toText());
    } else if (is("TextHeight")) {
        result = textHeight(a.empty() ? base::Text() : a[0].toText());
    } else {
        return false;
    }
    return true;
}

}
