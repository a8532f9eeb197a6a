/*
 * Shows a PictureSurface as a control and keeps a border line above the child controls. Drawing
 * changes the surface, whose listener queues a repaint, and painting copies the surface's image to
 * the screen. Picture, AutoSize and BorderStyle are handled here and other property names go to
 * the surface; a method the surface doesn't know goes on to Control. The surface follows the
 * control's size, font and colours.
 */
#include "forms/picture_box.h"

#include "gfx/picture.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

namespace forms {

namespace {

// The single-line border, above every control the box holds.
class BorderLine : public QWidget {
public:
    explicit BorderLine(QWidget* parent)
        : QWidget(parent)
    {
        // The line's widget covers the entire box, so mouse events have to pass through it to what
        // lies below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(gfx::toQColor(gfx::systemColor(gfx::ButtonShadow)));
        // A one-pixel outline reaches one pixel beyond the rectangle's size, so a 100 x 100 box
        // needs a 99 x 99 rectangle to show its right and bottom edges.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}

PictureBox::PictureBox(QWidget* parent)
    : Control(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(100, 100);
    // A hidden widget gets its resize event only when it is about to be shown, so the surface is
    // sized by hand.
    m_surface.resize(100, 100);
    m_surface.setChangeListener([this] { update(); });
    m_surface.setFont(font());
    colorsChanged();
    // Constructing the line sends this box a ChildAdded event while m_border is still null, which
    // is why event() tests it.
    m_border = new BorderLine(this);
    applyBorder();
}

void PictureBox::applyBorder()
{
    m_border->setGeometry(rect());
    m_border->setVisible(m_borderStyle == 1);
    m_border->raise();
}

bool PictureBox::event(QEvent* event)
{
    if (event->type() == QEvent::ChildAdded && m_border) {
        // The child may still be under construction here, so it is asked for nothing beyond
        // isWidgetType().
        auto* child = static_cast<QChildEvent*>(event)->child();
        if (child != m_border && child->isWidgetType()) {
            // A later raise of the child arrives as the child's own ZOrderChange event, which
            // eventFilter() answers.
            child->installEventFilter(this);
            m_border->raise();
        }
    }
    return Control::event(event);
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ZOrderChange && watched != m_border && watched->parent() == this)
        m_border->raise();
    return Control::eventFilter(watched, event);
}

void PictureBox::setPicture(const QImage& picture)
{
    m_surface.setPicture(picture);
    // A null picture leaves the box at its present size.
    if (m_autoSize && !picture.isNull())
        resizeNow(picture.size());
}

void PictureBox::cls()
{
    m_surface.cls();
}

bool PictureBox::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    base::Text error;
    if (m_surface.call(method, args, result, error)) {
        // An error still means that the surface knew the method, so Control isn't tried.
        if (!error.empty())
            reportError(base::TextView(error));
        return true;
    }
    return Control::call(method, args, result);
}

bool PictureBox::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Picture")) out = m_picturePath;
    else if (is("AutoSize")) out = m_autoSize;
    else if (is("BorderStyle")) out = m_borderStyle;
    else return m_surface.getProperty(name, out);
    return true;
}

bool PictureBox::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Picture")) {
        m_picturePath = v.toText();
        setPicture(m_picturePath.empty() ? QImage() : gfx::loadPicture(base::fileNamePath(m_picturePath)));
    } else if (is("AutoSize")) {
        m_autoSize = v.toBool();
        if (m_autoSize && !picture().isNull())
            resizeNow(picture().size());
    } else if (is("BorderStyle")) {
        // Values out of range are clamped, not refused: 5 becomes 1.
        m_borderStyle = std::clamp(v.toInt(), 0, 1);
        applyBorder();
    } else {
        base::Text error;
        if (!m_surface.setProperty(name, v, error))
            return false;
        if (!error.empty())
            reportError(base::TextView(error));
    }
    return true;
}

std::vector<std::string_view> PictureBox::ownPropertyNames() const
{
    return { "AutoRedraw", "AutoSize", "BorderStyle", "ScaleMode", "Picture", "FillColor", "FillStyle", "DrawWidth",
        "DrawStyle", "DrawMode" };
}

void PictureBox::colorsChanged()
{
    m_surface.setForeColor(foreColor());
    m_surface.setBackColor(backColor());
    update();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    m_surface.resize(width(), height());
    m_border->setGeometry(rect());
    Control::resizeEvent(event);
}

void PictureBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_surface.setFont(font());
    Control::changeEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    m_surface.markShown();
    QPainter p(this);
    // As a const call, image() can't go through canvas(), whose listener would ask for another
    // repaint.
    p.drawImage(0, 0, std::as_const(m_surface).image());
}

}
