/*
 * Sends a mouse press and release to a widget as a test, waits for the popup that Qt then reports
 * as active, and copies its entries.
 */
#include "support/right_click_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace qaros::test {

QStringList rightClickMenu(QWidget& view, const QPoint& at)
{
    QWidget* page = view.focusProxy() ? view.focusProxy() : &view;
    QTest::mousePress(page, Qt::RightButton, {}, at);
    QTest::mouseRelease(page, Qt::RightButton, {}, at);
    QStringList texts;
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, 10000))
        return texts;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (const QAction* entry : menu->actions())
        texts << entry->text();
    // Left open, this menu would still be the active popup at the next call.
    menu->close();
    return texts;
}

}
