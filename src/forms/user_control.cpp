#include "forms/user_control.h"

#include "forms/form.h"

#include <QPainter>

namespace forms {

UserControl::UserControl(QWidget* parent)
    : Control(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool UserControl::ambientUserMode() const
{
    const Form* f = form();
    return !f || f->userMode();
}

gfx::Canvas& UserControl::surface()
{
    m_surface.resize(width(), height(), surfaceFill());
    return m_surface;
}

void UserControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_surface.image());
}

void UserControl::resizeEvent(QResizeEvent* event)
{
    surface();
    Control::resizeEvent(event);
    resized();
}

}
