#pragma once

// A mouse event sent to a skinned window at a point of its own, as the mouse makes it.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tarvel::test {

inline void Mouse(QWidget* window, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(window->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

}
