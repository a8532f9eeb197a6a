#include "forms/picture_box.h"

#include "gfx/picture.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace forms {

PictureBox::PictureBox(QWidget* parent)
    : Control(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(100, 100);
    m_canvas.resize(100, 100, backColor());
}

void PictureBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
    cls();
}

void PictureBox::cls()
{
    m_canvas.clear(backColor());
    m_canvas.drawImage(m_picture, 0, 0);
    update();
}

bool PictureBox::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    if (equalsIgnoringCase(method, "Cls")) {
        cls();
        return true;
    }
    return Control::call(method, args, result);
}

double PictureBox::ownScale(int pixels) const
{
    return m_scaleMode == 1 ? pixels * twipsPerPixel : pixels;
}

bool PictureBox::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Picture")) out = m_picturePath;
    else if (is("AutoRedraw")) out = m_autoRedraw;
    else if (is("AutoSize")) out = m_autoSize;
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("ScaleMode")) out = m_scaleMode;
    else if (is("ScaleWidth")) out = ownScale(width());
    else if (is("ScaleHeight")) out = ownScale(height());
    else return false;
    return true;
}

bool PictureBox::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Picture")) {
        m_picturePath = v.toText();
        setPicture(m_picturePath.empty() ? QImage() : gfx::loadPicture(m_picturePath));
    } else if (is("AutoRedraw")) m_autoRedraw = v.toBool();
    else if (is("AutoSize")) { m_autoSize = v.toBool(); if (m_autoSize && !m_picture.isNull()) resize(m_picture.size()); }
    else if (is("BorderStyle")) { m_borderStyle = std::clamp(v.toInt(), 0, 1); update(); }
    else if (is("ScaleMode")) { if (v.toInt() == 1 || v.toInt() == 3) m_scaleMode = v.toInt(); }
    else if (is("ScaleWidth") || is("ScaleHeight")) { } // follow the size
    else return false;
    return true;
}

std::vector<std::string_view> PictureBox::ownPropertyNames() const
{
    return { "AutoRedraw", "AutoSize", "BorderStyle", "ScaleMode", "Picture" };
}

void PictureBox::colorsChanged()
{
    cls();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    m_canvas.resize(width(), height(), backColor());
    Control::resizeEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_canvas.image());
    if (m_borderStyle == 1) {
        p.setPen(gfx::toQColor(gfx::systemColor(gfx::ButtonShadow)));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}
