#pragma once

#include "tarvel/interfaces.h"

#include <QObject>
#include <QPointer>

class QAction;

namespace tarvel {

class MenuSkin;

// Opens the popup of a pressed bar item below it and, while it is open, makes the arrow keys
// and the mouse move along the bar as on a real menu bar.
class ToolbarMenu final : public QObject, public _clsToolbarMenu {
public:
    ToolbarMenu() = default;
    ~ToolbarMenu() override;

    void* QueryInterface(const QUuid& interfaceId) override;

    void AttachBarTracker(QWidget* window, MenuSkin* skin);
    void DetachBarTracker();
    // Shows the item's popup and tracks until no other popup is to open; the command chosen in
    // the last popup, null for none.
    QAction* TrackBarPopup(int item);

    int TrackingState() const { return state_; }
    bool EscapePressed() const { return escape_; }

protected:
    // The menu loop's input, seen while a popup of the bar is open.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetTrackingState(int state, int item);
    int GetNextBarItem(int from, bool forwards) const;
    void SwitchToBarItem(int item);
    void CloseOpenPopups();

    QPointer<QWidget> window_;
    MenuSkin* skin_ = nullptr; // not owned; the skin detaches the tracker before it goes
    int state_ = 0;
    int pressed_ = 0;
    int next_ = -1;
    QPointer<QMenu> popup_;
    bool busy_ = false;
    bool escape_ = false;
};

}
