/*
 * Draws the scene's faces, lines, labels and pixels onto a picture surface's image. Settings go to
 * the surface, and a QPainter is created on demand and brought into line with them before it
 * draws. Gradient triangles and single pixels write to the image directly, so they end that
 * painter first and the next figure starts a new one. The m_settled flag lets runs of faces skip
 * comparing settings again.
 */
#include "runwindow/statements/scene3d/scene_painter.h"

#include "qttext/qt_text.h"
#include "render3d/gradient_fill.h"

#include "forms/picture_surface.h"
#include "gfx/color.h"
#include "gfx/raster_op.h"

#include <QPainterPath>

namespace runwindow {

namespace {

QPoint toQPoint(render3d::ScreenPoint p) { return { p.x, p.y }; }

// Keeps the low 24 bits, so a negative colour such as -1 becomes 0xFFFFFF.
gfx::Rgb rgbOf(std::int32_t colour) { return static_cast<gfx::Rgb>(colour) & 0xFFFFFFu; }

QPainter::CompositionMode compositionFor(int drawMode)
{
    switch (drawMode) {
    case gfx::MergePen:
        return QPainter::RasterOp_SourceOrDestination;
    case gfx::Invert:
        return QPainter::RasterOp_NotDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

Qt::PenStyle penStyleFor(int drawStyle)
{
    switch (drawStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

}

ScenePainter::ScenePainter(forms::PictureSurface& surface)
    : m_surface(surface)
{
}

ScenePainter::~ScenePainter()
{
    // The painter is ended before the surface is touched again. FillColor is written once here
    // rather than for each face, and stays untouched if no polygon was drawn.
    endPainting();
    if (m_fill)
        setSetting("FillColor", rgbOf(*m_fill));
}

int ScenePainter::width() const { return m_surface.width(); }
int ScenePainter::height() const { return m_surface.height(); }

void ScenePainter::setSetting(const char* name, double value)
{
    base::Text error;
    // Any changed setting must clear this flag, or the painter would go on drawing with the old
    // mode, pen or fill.
    m_settled = false;
    m_surface.setProperty(name, forms::Value(value), error);
}

void ScenePainter::setDrawMode(int mode) { setSetting("DrawMode", mode); }
void ScenePainter::setDrawStyle(int style) { setSetting("DrawStyle", style); }
void ScenePainter::setFillStyle(int style) { setSetting("FillStyle", style); }

void ScenePainter::setForeColor(std::int32_t colour)
{
    m_settled = false;
    m_surface.setForeColor(rgbOf(colour));
}

// A settled state implies a live painter: painterForSettings sets the flag after creating one, and
// endPainting clears it when it drops one.
QPainter& ScenePainter::painter() { return m_settled ? *m_painter : painterForSettings(); }

QPainter& ScenePainter::painterForSettings()
{
    if (!m_painter) {
        m_painter.emplace(&m_surface.image());
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        // A new painter starts with Qt's own composition mode, so -1 forces the surface's mode to
        // be applied below.
        m_paintMode = -1;
    }
    if (m_paintMode != m_surface.drawMode()) {
        m_paintMode = m_surface.drawMode();
        m_painter->setCompositionMode(compositionFor(m_paintMode));
    }
    const std::array<std::uint32_t, 3> penOf { static_cast<std::uint32_t>(m_surface.drawStyle()),
        static_cast<std::uint32_t>(m_surface.drawWidth()), m_surface.foreColor() };
    // Building a pen costs more than comparing three numbers, so it is remade when style, width or
    // colour differs.
    if (m_penOf != penOf) {
        m_penOf = penOf;
        m_painter->setPen(outlinePen());
    }
    m_solidFill = m_surface.fillStyle() == 0;
    m_settled = true;
    return *m_painter;
}

void ScenePainter::endPainting()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
        // The remembered pen belonged to the painter just dropped; keeping it would leave the next
        // painter with Qt's default pen.
        m_penOf.reset();
        m_settled = false;
    }
}

QPen ScenePainter::outlinePen() const
{
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
    QPen pen(gfx::toQColor(m_surface.foreColor()), m_surface.drawWidth() > 1 ? m_surface.drawWidth() : 0);
    pen.setStyle(penStyleFor(m_surface.drawStyle()));
    return pen;
}

void ScenePainter::polygon(const std::array<render3d::ScreenPoint, 3>& corners, std::int32_t fill)
{
    m_fill = fill;
    QPainter& p = painter();
    if (m_solidFill)
        p.setBrush(gfx::toQColor(rgbOf(fill)));
    else
        p.setBrush(Qt::NoBrush);
    const QPoint points[] = { toQPoint(corners[0]), toQPoint(corners[1]), toQPoint(corners[2]) };
    p.drawPolygon(points, 3);
}

void ScenePainter::gradientTriangle(const std::array<render3d::GradientVertex, 3>& corners)
{
    // The image's memory is written directly below, so no painter may still be active on it.
    endPainting();
    QImage& image = m_surface.image();
    if (image.isNull())
        return;
    // The last number is the row stride in 32-bit pixels: 400 bytes per line give 100.
    render3d::FillGradientTriangle(
        { reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / 4) },
        corners);
}

void ScenePainter::pixel(render3d::ScreenPoint at, std::int32_t colour)
{
    endPainting();
    QImage& image = m_surface.image();
    if (image.valid(at.x, at.y))
        image.setPixel(at.x, at.y, gfx::toQRgb(rgbOf(colour)));
}

void ScenePainter::text(render3d::ScreenPoint at, base::TextView text)
{
    QPainter& p = painter();
    // A label keeps its own colour whatever the draw mode; the next figure takes the mode again.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Both cached values are dropped because the label changed the painter's mode and pen behind
    // them; the next figure then restores its own.
    m_paintMode = -1;
    p.setFont(m_surface.font());
    p.setPen(gfx::toQColor(m_surface.foreColor()));
    m_penOf.reset();
    m_settled = false;
    const QString shown = qttext::toQString(text);
    // drawText places the baseline, so the ascent is added to make at.y the top of the label: y 20
    // with ascent 12 draws at 32.
    p.drawText(QPoint(at.x, at.y + p.fontMetrics().ascent()), shown);
}

void ScenePainter::line(render3d::ScreenPoint from, render3d::ScreenPoint to)
{
    QPainter& p = painter();
    p.drawLine(toQPoint(from), toQPoint(to));
}

void ScenePainter::bezier(const std::array<render3d::ScreenPoint, 4>& points)
{
    QPainterPath path(toQPoint(points[0]));
    path.cubicTo(toQPoint(points[1]), toQPoint(points[2]), toQPoint(points[3]));
    QPainter& p = painter();
    // Without this, drawPath would fill the area under the curve with the last face's brush.
    // Polygons set their own brush, so nothing needs restoring.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

}
