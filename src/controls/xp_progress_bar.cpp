#include "controls/xp_progress_bar.h"

#include "controls/xp_progress_bar_drawing.h"

#include <QPainter>

namespace controls {

namespace {

using forms::equalsIgnoringCase;
using forms::Value;

// The system highlight colour, the colour a new bar takes and the stored default.
constexpr gfx::Rgb highlight = gfx::systemColorValue(gfx::Highlight);

Value colourValue(gfx::Rgb colour)
{
    return static_cast<std::int32_t>(colour);
}

}

XpProgressBar::XpProgressBar(QWidget* parent)
    : forms::UserControl(parent)
{
    setBackColor(0xFFFFFF);
    ensureBackBuffer();
    m_color = gfx::resolveColor(highlight);
    drawProgressBar();
}

void XpProgressBar::readProperties(const forms::PropertyBag& bag)
{
    setFont(bag.readFont("Font", font()));
    m_brushStyle = bag.read("BrushStyle", 4).toInt();
    setColor(bag.read("Color", colourValue(highlight)).toColor());
    m_image = bag.readPicture("Image");
    setMax(bag.read("Max", 100).toNumber());
    setMin(bag.read("Min", 0).toNumber());
    setOrientation(bag.read("Orientation", 0).toInt());
    setScrolling(bag.read("Scrolling", 0).toInt());
    setShowText(bag.read("ShowText", false).toBool());
    setValue(bag.read("Value", 0).toNumber());
}

void XpProgressBar::writeProperties(forms::PropertyBag& bag) const
{
    bag.writeFont("Font", font());
    bag.write("BrushStyle", m_brushStyle, 4);
    bag.write("Color", colourValue(m_color), colourValue(highlight));
    if (!m_image.isNull())
        bag.writePicture("Image", m_image);
    bag.write("Max", m_max, 100);
    bag.write("Min", m_min, 0);
    bag.write("Orientation", m_orientation, 0);
    bag.write("Scrolling", m_scrolling, 0);
    bag.write("ShowText", m_showText, false);
    bag.write("Value", m_percent, 0);
}

void XpProgressBar::changed(const char* name, bool redraw)
{
    if (name)
        notifyPropertyChanged(name);
    if (redraw)
        drawProgressBar();
}

void XpProgressBar::setColor(gfx::Rgb color)
{
    m_color = gfx::resolveColor(color);
    changed(nullptr, true);
}

void XpProgressBar::setBrushStyle(int style)
{
    m_brushStyle = style;
    changed("BrushStyle", false);
}

void XpProgressBar::setImage(const QImage& image)
{
    m_image = image;
    changed("Image", true);
}

void XpProgressBar::setMin(double min)
{
    m_min = min;
    changed("Min", false);
}

void XpProgressBar::setMax(double max)
{
    m_max = max;
    changed("Max", false);
}

void XpProgressBar::setOrientation(int orientation)
{
    m_orientation = orientation;
    changed("Orientation", true);
}

void XpProgressBar::setScrolling(int look)
{
    m_scrolling = look;
    changed("Scrolling", true);
}

void XpProgressBar::setShowText(bool show)
{
    m_showText = show;
    changed("ShowText", true);
}

double XpProgressBar::value() const
{
    const double v = m_percent * m_max / 100;
    return m_min > 0 ? v / m_min : v;
}

bool XpProgressBar::setValue(double value)
{
    if (m_max == 0)
        return false;
    m_percent = value * 100 / m_max + m_min;
    changed(nullptr, true);
    return true;
}

void XpProgressBar::ensureBackBuffer()
{
    const int w = width();
    const int h = height();
    const bool make = m_buffer.width() == 0 ? w > 0 && h > 0 : w > m_buffer.width() || h > m_buffer.height();
    if (make)
        m_buffer = gfx::Canvas(w, h, 0);
    if (m_buffer.width() > 0)
        m_bufferReady = true;
}

gfx::Canvas& XpProgressBar::drawTarget()
{
    return m_buffer.width() > 0 ? m_buffer : surface();
}

void XpProgressBar::drawProgressBar()
{
    if (m_percent > 100)
        m_percent = 100;
    xpbar::BarLook look;
    look.percent = m_percent;
    look.color = m_color;
    look.scrolling = m_scrolling;
    look.orientation = m_orientation;
    look.brushStyle = m_brushStyle;
    look.showText = m_showText;
    look.font = font();
    look.image = m_image;
    look.width = width();
    look.height = height();
    xpbar::drawBar(drawTarget(), look);
    if (m_bufferReady)
        pDraw(surface(), 0, 0, width(), height(), 0, 0);
    update();
}

void XpProgressBar::pDraw(gfx::Canvas& target, int xSrc, int ySrc, int width, int height, int xDst, int yDst) const
{
    if (m_buffer.width() == 0 || target.width() == 0 || target.height() == 0)
        return;
    const int w = width > 0 ? width : m_buffer.width();
    const int h = height > 0 ? height : m_buffer.height();
    QPainter p(&target.image());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(xDst, yDst), m_buffer.image(), QRect(xSrc, ySrc, w, h));
}

void XpProgressBar::resized()
{
    ensureBackBuffer();
    // The repaint that follows a resize.
    drawProgressBar();
}

bool XpProgressBar::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Color")) out = static_cast<double>(m_color);
    else if (is("min")) out = m_min;
    else if (is("max")) out = m_max;
    else if (is("Orientation")) out = m_orientation;
    else if (is("Scrolling")) out = m_scrolling;
    else if (is("ShowText")) out = m_showText;
    else if (is("Value")) out = value();
    else return false;
    return true;
}

bool XpProgressBar::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Color")) setColor(v.toColor());
    else if (is("BrushStyle")) setBrushStyle(v.toInt());
    else if (is("min")) setMin(v.toNumber());
    else if (is("max")) setMax(v.toNumber());
    else if (is("Orientation")) setOrientation(v.toInt());
    else if (is("Scrolling")) setScrolling(v.toInt());
    else if (is("ShowText")) setShowText(v.toBool());
    else if (is("Value")) {
        if (!setValue(v.toNumber()))
            reportError("Division par z\xE9ro");
    } else return false;
    return true;
}

bool XpProgressBar::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    if (equalsIgnoringCase(method, "DrawProgressBar")) {
        drawProgressBar();
        return true;
    }
    return forms::UserControl::call(method, args, result);
}

}
