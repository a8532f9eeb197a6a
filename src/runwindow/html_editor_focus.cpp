/*
 * Acts only on the GotFocus and MouseDown events of a DHTMLEdit control and returns false for the
 * rest, leaving them to the caller.
 */
#include "runwindow/html_editor_focus.h"

#include "runwindow/run_window.h"

#include <QApplication>
#include <QKeyEvent>

namespace runwindow {

bool keepFocusOffHtmlEditor(RunWindow& window, forms::Control& source, const forms::Event& event)
{
    if (source.typeName() != "DHTMLEdit" || (event.name != "GotFocus" && event.name != "MouseDown"))
        return false;
    // Tab is posted, not sent, so it is handled after the current focus event has finished.
    QWidget* focused = QApplication::focusWidget();
    if (event.name == "GotFocus") {
        if (focused && (focused == &source || source.isAncestorOf(focused)))
            QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")));
    } else if (!focused || !window.isAncestorOf(focused)) {
        window.setFocus();
    }
    return true;
}

}
