/*
 * Draws figures at pixel coordinates, untouched by the scale, into the persistent image. Outlined
 * figures are reduced to a box or path and handed as a callback to gdiFigure, which sets pen and
 * brush and leaves the draw mode to drawInk. Pixels, flood fills and polygons write through
 * canvas() instead, so the change listener is still told. gdiMoveTo, gdiLineTo and gdiArc share
 * one position, so the order of these calls decides where a line begins.
 */
#include "forms/picture_surface.h"

#include "gfx/flood_fill.h"
#include "gfx/raster_op.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace forms {

namespace {

// Degrees counter-clockwise on the screen from the positive x axis to (x, y) seen from the centre.
double screenAngle(double cx, double cy, double x, double y)
{
    // Screen y grows downwards, hence cy - y: from centre (10, 10) the point (10, 0) gives 90. The
    // result lies between -180 and 180.
    return std::atan2(cy - y, x - cx) * 180 / std::numbers::pi;
}

// The box of a GDI figure: right and bottom lie outside it, and the corners may come in any order.
QRectF figureBox(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // A one-pixel outline adds a pixel to the width, so 10 to 20 gives width 9 and paints columns
    // 10 to 19. Equal edges give 0, not -1.
    return QRectF(left, top, std::max(right - left - 1, 0), std::max(bottom - top - 1, 0));
}

}

std::optional<QPen> PictureSurface::gdiPen() const
{
    if (m_drawStyle == 5)
        return std::nullopt;
    QPen p(gfx::toQColor(m_foreColor));
    p.setWidth(m_drawWidth);
    p.setJoinStyle(Qt::MiterJoin);
    // Only a one-pixel pen takes a dash pattern; wider pens stay solid whatever DrawStyle says.
    if (m_drawWidth == 1) {
        static constexpr Qt::PenStyle styles[] { Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine };
        if (m_drawStyle >= 1 && m_drawStyle <= 4)
            p.setStyle(styles[m_drawStyle]);
    }
    return p;
}

void PictureSurface::gdiFigure(const QRect& bounds, const std::function<void(QPainter&)>& draw, bool withBrush)
{
    const std::optional<QPen> p = gdiPen();
    // The ink layer covers only these bounds, so they grow by the pen's width and one more: 6
    // pixels on each side for DrawWidth 5.
    const int margin = m_drawWidth + 1;
    drawInk(bounds.adjusted(-margin, -margin, margin, margin), [&](QPainter& painter) {
        // A new QPainter starts with a black pen, so having no outline must be set explicitly.
        painter.setPen(p ? *p : QPen(Qt::NoPen));
        painter.setBrush(withBrush ? fillBrush() : QBrush());
        draw(painter);
    });
}

void PictureSurface::gdiSetPixel(int x, int y, gfx::Rgb color)
{
    // Tested before canvas(), so a pixel outside the surface does not count as a change.
    if (x >= 0 && y >= 0 && x < width() && y < height())
        canvas().setPixel(x, y, gfx::toQRgb(color));
}

QPoint PictureSurface::gdiMoveTo(int x, int y)
{
    const QPoint previous = m_gdiPosition;
    m_gdiPosition = QPoint(x, y);
    return previous;
}

void PictureSurface::gdiLineTo(int x, int y)
{
    const QPoint from = m_gdiPosition;
    m_gdiPosition = QPoint(x, y);
    if (m_drawWidth == 1) {
        const gfx::Rgb saved = m_foreColor;
        plotLine(from.x(), from.y(), x, y, saved);
        return;
    }
    // A line drawn up or to the left would give a rectangle of negative size, hence normalized().
    gdiFigure(QRect(from, m_gdiPosition).normalized(), [&](QPainter& painter) { painter.drawLine(from, m_gdiPosition); }, false);
}

void PictureSurface::gdiRectangle(int left, int top, int right, int bottom)
{
    const QRectF box = figureBox(left, top, right, bottom);
    gdiFigure(box.toAlignedRect(), [&](QPainter& painter) { painter.drawRect(box); }, true);
}

void PictureSurface::gdiEllipse(int left, int top, int right, int bottom)
{
    const QRectF box = figureBox(left, top, right, bottom);
    gdiFigure(box.toAlignedRect(), [&](QPainter& painter) { painter.drawEllipse(box); }, true);
}

void PictureSurface::gdiRoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    const QRectF box = figureBox(left, top, right, bottom);
    gdiFigure(box.toAlignedRect(), [&](QPainter& painter) {
        painter.drawRoundedRect(box, std::abs(cornerWidth) / 2.0, std::abs(cornerHeight) / 2.0);
    }, true);
}

void PictureSurface::gdiArc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye, bool fromPosition)
{
    const QRectF box = figureBox(left, top, right, bottom);
    const QPointF c = box.center();
    const double start = screenAngle(c.x(), c.y(), xs, ys);
    double span = screenAngle(c.x(), c.y(), xe, ye) - start;
    // Keeps the sweep counter-clockwise: from 90 to 0 the span is -90 and becomes 270. Two equal
    // radials give the whole ellipse.
    if (span <= 0)
        span += 360;
    QPainterPath path;
    path.arcMoveTo(box, start);
    const QPointF arcStart = path.currentPosition();
    if (fromPosition) {
        // The first path served only to find the arc's start; this one begins at the position and
        // runs there by a line.
        path = QPainterPath(m_gdiPosition);
        path.lineTo(arcStart);
    }
    path.arcTo(box, start, span);
    const QPointF arcEnd = path.currentPosition();
    QRect bounds = box.toAlignedRect();
    if (fromPosition)
        bounds = bounds.united(QRect(m_gdiPosition, m_gdiPosition));
    gdiFigure(bounds, [&](QPainter& painter) { painter.drawPath(path); }, false);
    // Set only after drawing, since path and bounds start from the old position.
    if (fromPosition)
        m_gdiPosition = QPoint(static_cast<int>(std::lround(arcEnd.x())), static_cast<int>(std::lround(arcEnd.y())));
}

void PictureSurface::gdiFloodFill(int x, int y, gfx::Rgb seed)
{
    if (m_fillStyle == 1 || m_drawMode == gfx::Nop)
        return;
    const gfx::FloodArea area = gfx::floodArea(reinterpret_cast<const std::uint32_t*>(m_image.constBits()), width(), height(),
        m_image.bytesPerLine() / 4, x, y, gfx::toQRgb(seed));
    if (area.empty())
        return;
    const QRect bounds(QPoint(area.left, area.top), QPoint(area.right, area.bottom));
    QImage ink(bounds.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        // Ties the brush pattern to the surface's origin, not the area's corner: for an area at
        // (30, 20), ink pixel (0, 0) gets the pattern of (30, 20), so neighbouring fills line up.
        painter.setBrushOrigin(-bounds.topLeft());
        painter.fillRect(ink.rect(), fillBrush());
    }
    for (int row = bounds.top(); row <= bounds.bottom(); ++row) {
        auto* dst = reinterpret_cast<std::uint32_t*>(canvas().scanLine(row));
        const auto* src = reinterpret_cast<const std::uint32_t*>(ink.constScanLine(row - bounds.top()));
        for (int col = bounds.left(); col <= bounds.right(); ++col) {
            const std::uint32_t pen = src[col - bounds.left()];
            // Ink with zero alpha is a gap in the brush pattern; the image keeps its pixel there.
            if (area.contains(col, row) && pen >> 24)
                dst[col] = gfx::rop2(m_drawMode, pen, dst[col]);
        }
    }
}

void PictureSurface::gdiFillPolygon(const std::vector<QPoint>& points, gfx::Rgb color)
{
    if (points.size() < 2 || m_image.isNull())
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(points.begin(), points.end()))));
    // Paints straight onto the image, so draw mode, ForeColor and the fill settings have no effect
    // here.
    QPainter painter(&canvas());
    painter.setPen(Qt::NoPen);
    painter.setBrush(gfx::toQColor(color));
    painter.drawPath(path);
}

}
