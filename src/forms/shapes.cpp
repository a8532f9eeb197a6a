/*
 * Paints four controls directly with QPainter: a captioned frame, a geometric figure, a line and a
 * picture. Property writes store a field, numeric styles being clamped to their range, and
 * schedule a repaint. Line also derives its own geometry from its end points. In most raster modes
 * Shape draws its figure into a separate image, combines that with a rendering of what lies under
 * it, and paints only the pixels the figure covers.
 */
#include "forms/shapes.h"

#include "gfx/picture.h"
#include "gfx/raster_op.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// Styles 1 and 6 both fall to the default and draw a plain solid line.
Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// Style 1, transparent, falls to the default and gives no brush.
Qt::BrushStyle fillPattern(int fillStyle)
{
    switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

}

Frame::Frame(QWidget* parent)
    : Control(parent)
{
    resize(120, 80);
}

bool Frame::getOwnProperty(std::string_view name, Value& out) const
{
    if (equalsIgnoringCase(name, "Caption")) out = m_caption;
    else if (equalsIgnoringCase(name, "BorderStyle")) out = m_borderStyle;
    else if (equalsIgnoringCase(name, "Appearance")) out = m_appearance;
    else return false;
    return true;
}

bool Frame::setOwnProperty(std::string_view name, const Value& v)
{
    if (equalsIgnoringCase(name, "Caption")) m_caption = v.toText();
    else if (equalsIgnoringCase(name, "BorderStyle")) m_borderStyle = std::clamp(v.toInt(), 0, 1);
    else if (equalsIgnoringCase(name, "Appearance")) m_appearance = std::clamp(v.toInt(), 0, 1);
    else return false;
    update();
    return true;
}

std::vector<std::string_view> Frame::ownPropertyNames() const
{
    return { "Appearance", "BorderStyle", "Caption" };
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), gfx::toQColor(backColor()));
    const QFontMetrics metrics(font());
    const QString caption = qttext::toQString(m_caption);
    // The border starts half a text line down, so the caption, drawn from the top, sits across its
    // upper edge. A text height of 16 puts the border at 8.
    const int top = metrics.height() / 2;
    if (m_borderStyle == 1 && m_appearance == 0) {
        // Flat: one line in the text colour.
        p.setPen(gfx::toQColor(foreColor()));
        // A one-pixel pen makes drawRect() cover one pixel more than the rectangle's size, hence
        // the - 1: a width of 120 draws columns 0 to 119.
        p.drawRect(QRect(0, top, width() - 1, height() - top - 1));
    } else if (m_borderStyle == 1) {
        // The three-dimensional look is a dark rectangle and a light one shifted by a pixel right
        // and down. Both are a pixel smaller than the flat one, so at width 120 the right edges
        // fall on columns 118 and 119.
        p.setPen(gfx::toQColor(gfx::systemColor(gfx::ButtonShadow)));
        p.drawRect(QRect(0, top, width() - 2, height() - top - 2));
        p.setPen(gfx::toQColor(gfx::systemColor(gfx::ButtonHighlight)));
        p.drawRect(QRect(1, top + 1, width() - 2, height() - top - 2));
    }
    if (!caption.isEmpty()) {
        const QRect text(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
        // Wipes the border behind the caption, so the caption must come after the border.
        p.fillRect(text, gfx::toQColor(backColor()));
        p.setPen(gfx::toQColor(foreColor()));
        // An ampersand in the caption is not drawn but underlines the letter after it.
        p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    }
}

Shape::Shape(QWidget* parent)
    : Control(parent)
{
    // Mouse events go to whatever widget lies under the figure.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setBackColor(gfx::systemColorValue(gfx::Window));
    resize(65, 65);
}

bool Shape::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Shape")) out = m_shape;
    else if (is("BorderColor")) out = static_cast<double>(m_borderColor);
    else if (is("BorderWidth")) out = m_borderWidth;
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("FillColor")) out = static_cast<double>(m_fillColor);
    else if (is("FillStyle")) out = m_fillStyle;
    else if (is("BackStyle")) out = m_backStyle;
    else if (is("DrawMode")) out = m_drawMode;
    else return false;
    return true;
}

bool Shape::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    // Clamping here matters to paintFigure(), which picks the outline and the equal-sided figures
    // by comparing this number.
    if (is("Shape")) m_shape = std::clamp(v.toInt(), 0, 5);
    else if (is("BorderColor")) m_borderColor = v.toColor();
    else if (is("BorderWidth")) m_borderWidth = std::clamp(v.toInt(), 1, 8192);
    else if (is("BorderStyle")) m_borderStyle = std::clamp(v.toInt(), 0, 6);
    else if (is("FillColor")) m_fillColor = v.toColor();
    else if (is("FillStyle")) m_fillStyle = std::clamp(v.toInt(), 0, 7);
    else if (is("BackStyle")) m_backStyle = std::clamp(v.toInt(), 0, 1);
    else if (is("DrawMode")) m_drawMode = std::clamp(v.toInt(), 1, 16);
    else return false;
    update();
    return true;
}

std::vector<std::string_view> Shape::ownPropertyNames() const
{
    return { "Shape", "BorderColor", "BorderWidth", "BorderStyle", "FillColor", "FillStyle", "BackStyle", "DrawMode" };
}

void Shape::paintFigure(QPainter& p, bool smooth) const
{
    // Rectangles and squares keep hard edges even when smoothing is asked for; only the curved
    // figures are smoothed.
    p.setRenderHint(QPainter::Antialiasing, smooth && m_shape >= 2);
    // The pen straddles the outline, so the figure is inset by half the border width to keep the
    // border inside the control: a width of 4 takes 2 pixels off each side.
    QRectF r = QRectF(rect()).adjusted(m_borderWidth / 2.0, m_borderWidth / 2.0, -m_borderWidth / 2.0, -m_borderWidth / 2.0);
    // Square, circle and rounded square use the shorter side and stay centred: in 100 by 60 the
    // figure is 60 by 60, starting 20 pixels from the left.
    if (m_shape == 1 || m_shape == 3 || m_shape == 5) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    auto outline = [&](QPainter& painter) {
        if (m_shape == 2 || m_shape == 3)
            painter.drawEllipse(r);
        else if (m_shape == 4 || m_shape == 5)
            painter.drawRoundedRect(r, std::min(r.width(), r.height()) / 6, std::min(r.width(), r.height()) / 6);
        else
            painter.drawRect(r);
    };
    // Back, fill and border are three layers painted in this order. The first two have no pen, so
    // the border is drawn once, on top. The back colour shows through the gaps of a hatched fill.
    p.setPen(Qt::NoPen);
    if (m_backStyle == 1) {
        p.setBrush(gfx::toQColor(backColor()));
        outline(p);
    }
    if (m_fillStyle != 1) {
        p.setBrush(QBrush(gfx::toQColor(m_fillColor), fillPattern(m_fillStyle)));
        outline(p);
    }
    QPen pen(gfx::toQColor(m_borderColor), m_borderWidth, penStyle(m_borderStyle));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    outline(p);
}

// Returns an image of this control's size, in its own coordinates. Without a parent it is plain
// white.
QImage Shape::grabBeneath()
{
    QImage beneath(size(), QImage::Format_RGB32);
    QWidget* const parent = parentWidget();
    beneath.fill(parent ? parent->palette().color(parent->backgroundRole()) : Qt::white);
    if (!parent)
        return beneath;
    // A lower sibling in a raster mode grabs in turn; this shape skips its own paint meanwhile.
    m_grabbing = true;
    QPainter p(&beneath);
    // Draws only the parent's background. DrawChildren is left out because it would also bring in
    // this shape and the siblings above it.
    parent->render(&p, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    // Qt keeps children in stacking order, lowest first, so the loop stops at this shape: the ones
    // after it lie on top.
    for (QObject* child : parent->children()) {
        if (child == this)
            break;
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling->isWindow() || sibling->isHidden() || !sibling->geometry().intersects(geometry()))
            continue;
        // The offset moves the sibling into this shape's coordinates: a sibling at (30, 20) under
        // a shape at (10, 10) is drawn at (20, 10).
        sibling->render(&p, sibling->pos() - pos(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // Must be cleared on the way out, or paintEvent() would go on skipping this shape.
    m_grabbing = false;
    return beneath;
}

void Shape::paintEvent(QPaintEvent*)
{
    // While m_grabbing is set this shape is being rendered as part of a grab for itself, and
    // painting would start another grab.
    if (m_grabbing || m_drawMode == gfx::Nop)
        return;
    QPainter p(this);
    // This mode simply covers what is beneath, so no grab is needed and the edges can be smooth.
    if (m_drawMode == gfx::CopyPen) {
        paintFigure(p, true);
        return;
    }
    // Other modes combine each inked pixel with what lies beneath; edges stay hard so
    // every pixel is either inked or not.
    QImage ink(size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is read below.
        QPainter inkPainter(&ink);
        paintFigure(inkPainter, false);
    }
    QImage result = grabBeneath();
    gfx::composeInk(result, ink, m_drawMode);
    // The grabbed format has no alpha channel, and the loop below needs one to leave pixels
    // transparent.
    result = result.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* mask = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < result.width(); ++x)
            out[x] = qAlpha(mask[x]) ? (out[x] | 0xFF000000u) : 0;
    }
    p.drawImage(0, 0, result);
}

Line::Line(QWidget* parent)
    : Control(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

// Fits the control around both end points, which may come in either order, plus room for the pen.
// A one-pixel line from (0, 0) to (100, 0) has margin 1 and gets a box at (-1, -1), 104 by 4. The
// explicit update() covers changes that leave the box as it was, such as a new colour.
void Line::place()
{
    const int margin = (m_borderWidth + 1) / 2;
    const QRect box = QRect(from(), to()).normalized().adjusted(-margin, -margin, margin + 1, margin + 1);
    setGeometry(box);
    update();
}

double Line::pixelsOf(double units) const
{
    // toScale(1.0) is the number of units in a pixel: at 15 units, 300 become 20 pixels. A
    // quotient that is not finite, as from a zero scale, becomes 0, and the clamp keeps the later
    // rounding to whole pixels within int.
    const double px = units / toScale(1.0);
    return std::isfinite(px) ? std::clamp(px, -1e6, 1e6) : 0;
}

bool Line::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("X1")) out = toScale(m_from.x());
    else if (is("Y1")) out = toScale(m_from.y());
    else if (is("X2")) out = toScale(m_to.x());
    else if (is("Y2")) out = toScale(m_to.y());
    else if (is("BorderColor")) out = static_cast<double>(m_borderColor);
    else if (is("BorderWidth")) out = m_borderWidth;
    else if (is("BorderStyle")) out = m_borderStyle;
    else return false;
    return true;
}

bool Line::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("X1")) m_from.setX(pixelsOf(v.toNumber()));
    else if (is("Y1")) m_from.setY(pixelsOf(v.toNumber()));
    else if (is("X2")) m_to.setX(pixelsOf(v.toNumber()));
    else if (is("Y2")) m_to.setY(pixelsOf(v.toNumber()));
    else if (is("BorderColor")) m_borderColor = v.toColor();
    else if (is("BorderWidth")) m_borderWidth = std::clamp(v.toInt(), 1, 8192);
    else if (is("BorderStyle")) m_borderStyle = std::clamp(v.toInt(), 0, 6);
    else return false;
    // Needed for the border width as well as the end points, since the margin depends on it.
    place();
    return true;
}

std::vector<std::string_view> Line::ownPropertyNames() const
{
    return { "BorderColor", "BorderWidth", "BorderStyle", "X1", "Y1", "X2", "Y2" };
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(gfx::toQColor(m_borderColor), m_borderWidth, penStyle(m_borderStyle)));
    // The end points are in the container's pixels, so the control's own position is subtracted:
    // with the box at (-1, -1), the point (0, 0) is drawn at (1, 1).
    p.drawLine(from() - pos(), to() - pos());
}

Image::Image(QWidget* parent)
    : Control(parent)
{
    resize(32, 32);
}

// Without Stretch the control takes the picture's size; a null picture leaves the size alone.
void Image::setPicture(const QImage& picture)
{
    m_picture = picture;
    if (!m_stretch && !m_picture.isNull())
        resize(m_picture.size());
    update();
}

bool Image::getOwnProperty(std::string_view name, Value& out) const
{
    if (equalsIgnoringCase(name, "Picture")) out = m_picturePath;
    else if (equalsIgnoringCase(name, "Stretch")) out = m_stretch;
    else if (equalsIgnoringCase(name, "BorderStyle")) out = m_borderStyle;
    else return false;
    return true;
}

bool Image::setOwnProperty(std::string_view name, const Value& v)
{
    if (equalsIgnoringCase(name, "Picture")) {
        m_picturePath = v.toText();
        // An empty path clears the picture without trying to load a file.
        setPicture(m_picturePath.empty() ? QImage() : gfx::loadPicture(base::fileNamePath(m_picturePath)));
    } else if (equalsIgnoringCase(name, "Stretch")) {
        m_stretch = v.toBool();
        // Passing the same picture again applies the size rule: turning Stretch off snaps the
        // control back to the picture's size.
        setPicture(m_picture);
    } else if (equalsIgnoringCase(name, "BorderStyle")) {
        m_borderStyle = std::clamp(v.toInt(), 0, 1);
        update();
    } else return false;
    return true;
}

std::vector<std::string_view> Image::ownPropertyNames() const
{
    return { "Stretch", "BorderStyle", "Picture" };
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_stretch)
        p.drawImage(rect(), m_picture);
    else
        p.drawImage(0, 0, m_picture);
    if (m_borderStyle == 1) {
        p.setPen(Qt::black);
        // Drawn after the picture, over its outermost pixels; the - 1 keeps the right and bottom
        // edges inside the control.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}
