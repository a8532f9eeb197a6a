/*
 * Runs the popups of a bar's items one after another. TrackBarPopup blocks in the menu's exec
 * while an application-wide event filter watches keys and mouse; a wish to move to another item is
 * left in next_ and the popup is closed, which ends exec and lets the loop open that item. The
 * filter acts only in state 2, which is entered before a popup opens.
 */
#include "tarvel/toolbar_menu.h"

#include "tarvel/menu_skin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace tarvel {

ToolbarMenu::~ToolbarMenu()
{
    DetachBarTracker();
}

void* ToolbarMenu::QueryInterface(const QUuid& interfaceId)
{
    return interfaceId == _clsToolbarMenu::IID ? static_cast<_clsToolbarMenu*>(this) : nullptr;
}

void ToolbarMenu::AttachBarTracker(QWidget* window, MenuSkin* skin)
{
    DetachBarTracker();
    if (!window)
        return;
    window_ = window;
    skin_ = skin;
}

void ToolbarMenu::DetachBarTracker()
{
    if (popup_)
        CloseOpenPopups();
    qApp->removeEventFilter(this);
    window_ = nullptr;
    skin_ = nullptr;
}

QAction* ToolbarMenu::TrackBarPopup(int item)
{
    if (busy_)
        return nullptr;
    busy_ = true;
    // Only lets the loop start; the body resets it to -1 at once. If Right is pressed with item 2
    // open, next_ becomes 3, exec ends without an action and the loop goes round with n = 3. A
    // chosen command leaves next_ at -1, so the loop ends with that action.
    next_ = item;
    QAction* result = nullptr;
    for (int n = item; skin_ && next_ >= 0; n = next_) {
        next_ = -1;
        const int count = skin_->GetBarItemCount();
        if (n >= 1 && n <= count)
            skin_->SetBarItemPressed(n, true);
        SetTrackingState(2, n);
        QRect r;
        skin_->GetBarItemScreenRect(n, r);
        result = nullptr;
        if (QMenu* menu = skin_->GetBarItemSubMenu(n)) {
            popup_ = menu;
            skin_->OwnerDrawMenu(menu);
            qApp->installEventFilter(this);
            // The tracker can be destroyed while the menu loop runs; after that no member may be
            // touched.
            const QPointer<ToolbarMenu> alive(this);
            result = menu->exec(QPoint(r.left(), r.top() + r.height()));
            if (!alive)
                return nullptr;
            qApp->removeEventFilter(this);
            popup_ = nullptr;
        }
        // The tracker may have been detached during the menu loop, which clears the skin.
        if (!skin_)
            break;
        if (n >= 1 && n <= skin_->GetBarItemCount())
            skin_->SetBarItemPressed(n, false);
        SetTrackingState(0, n);
    }
    busy_ = false;
    return result;
}

void ToolbarMenu::SetTrackingState(int state, int item)
{
    if (state == state_)
        return;
    if (state == 0)
        item = -1;
    skin_->SetHotBarItem(item);
    if (state == 2) {
        escape_ = false;
        pressed_ = item;
    }
    state_ = state;
}

int ToolbarMenu::GetNextBarItem(int from, bool forwards) const
{
    const int count = skin_ ? skin_->GetBarItemCount() : 0;
    // Wraps at both ends: with 5 items, forwards from 5 gives 1 and backwards from 1 gives 5.
    int item = forwards ? from + 1 : from - 1;
    if (item < 1)
        item = count;
    if (item > count)
        item = 1;
    return item;
}

void ToolbarMenu::SwitchToBarItem(int item)
{
    // An item without a submenu is refused, so the open popup stays as it is.
    if (item < 1 || item == pressed_ || !skin_ || !skin_->GetBarItemSubMenu(item))
        return;
    next_ = item;
    CloseOpenPopups();
}

void ToolbarMenu::CloseOpenPopups()
{
    // Closes the submenus first, then the bar item's own popup.
    for (int guard = 0; guard < 32; ++guard) {
        QWidget* open = QApplication::activePopupWidget();
        if (!open)
            break;
        open->close();
        if (open == popup_)
            break;
    }
    if (popup_)
        popup_->close();
}

bool ToolbarMenu::eventFilter(QObject* watched, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu || state_ != 2 || !skin_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* active = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!active)
            return false;
        const bool topPopup = active == popup_;
        const bool noSubmenu = !active->activeAction() || !active->activeAction()->menu();
        // Left inside a submenu, and Right on an entry that has one, are left to Qt, which closes
        // or opens the submenu.
        if (key->key() == Qt::Key_Left && topPopup) {
            SwitchToBarItem(GetNextBarItem(pressed_, false));
            return true;
        }
        if (key->key() == Qt::Key_Right && noSubmenu) {
            SwitchToBarItem(GetNextBarItem(pressed_, true));
            return true;
        }
        // Only noted here; the key goes on to the menu, which closes itself.
        if (key->key() == Qt::Key_Escape)
            escape_ = true;
        return false;
    }
    case QEvent::MouseMove: {
        const int item = skin_->HitTestBarItem(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        if (item >= 1 && item != pressed_)
            SwitchToBarItem(item);
        return false;
    }
    case QEvent::MouseButtonPress: {
        // A press on the open item closes its popup and ends the tracking.
        const int item = skin_->HitTestBarItem(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        if (item != pressed_)
            return false;
        CloseOpenPopups();
        return true;
    }
    default:
        return false;
    }
}

}
