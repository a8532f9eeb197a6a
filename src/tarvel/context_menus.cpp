/*
 * Finds the context menus of one window and brackets their showing with calls to the menu skin.
 * Menus that exist at construction are connected at once; later ones are caught by a filter on the
 * application, which sees the Polish event of any widget. From then on aboutToShow leads to
 * OwnerDrawMenu and aboutToHide to RestoreMenuItems.
 */
#include "tarvel/context_menus.h"

#include "tarvel/menu_skin.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace tarvel {

ContextMenus::ContextMenus(QWidget* window, MenuSkin& skin)
    : window_(window)
    , skin_(skin)
{
    if (!window_)
        return;
    for (QMenu* menu : window_->findChildren<QMenu*>()) {
        if (IsContextMenuOf(menu, window_))
            Watch(menu);
    }
    qApp->installEventFilter(this);
}

ContextMenus::~ContextMenus()
{
    qApp->removeEventFilter(this);
}

bool ContextMenus::IsContextMenuOf(const QMenu* menu, const QWidget* window)
{
    // Climbs the parent chain and stops at the first menu, menu bar or the window, so a submenu is
    // refused even though the window is further up.
    for (const QWidget* owner = menu->parentWidget(); owner; owner = owner->parentWidget()) {
        if (qobject_cast<const QMenu*>(owner) || qobject_cast<const QMenuBar*>(owner))
            return false;
        if (owner == window)
            return true;
    }
    return false;
}

void ContextMenus::Watch(QMenu* menu)
{
    // The menu is measured after aboutToShow, so the skin's sizes hold from the first opening.
    connect(menu, &QMenu::aboutToShow, this, &ContextMenus::Prepare, Qt::UniqueConnection);
    // UniqueConnection makes a second Watch of the same menu harmless.
    connect(menu, &QMenu::aboutToHide, this, &ContextMenus::Restore, Qt::UniqueConnection);
}

void ContextMenus::Prepare()
{
    // sender() is set only while a signal is being delivered, so this slot cannot be called
    // directly.
    if (auto* menu = qobject_cast<QMenu*>(sender()))
        skin_.OwnerDrawMenu(menu);
}

void ContextMenus::Restore()
{
    skin_.RestoreMenuItems();
}

bool ContextMenus::eventFilter(QObject* watched, QEvent* event)
{
    // A menu is polished once, just before its first opening and its aboutToShow.
    if (event->type() == QEvent::Polish && window_) {
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && IsContextMenuOf(menu, window_))
            Watch(menu);
    }
    return false;
}

}
