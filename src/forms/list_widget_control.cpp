/*
 * Creates the list widget as a child of the control, which therefore deletes it, and registers it
 * and its viewport with Control.
 */
#include "forms/list_widget_control.h"

#include <QListWidget>

namespace forms {

ListWidgetControl::ListWidgetControl(QWidget* parent)
    : Control(parent)
    , m_list(new QListWidget(this))
{
    setBackColor(gfx::systemColorValue(gfx::Window));
    setForeColor(gfx::systemColorValue(gfx::WindowText));
    resize(120, 97);
    setClickOnRelease(false);
    setInner(m_list);
    setInnerViewport(m_list->viewport());
}

}
