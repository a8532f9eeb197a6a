#pragma once

#include <QObject>
#include <QPointer>

class QMenu;
class QWidget;

namespace tarvel {

class MenuSkin;

// Has the menu skin draw the context menus of a skinned window: every popup whose owner lies in
// the window and is neither a menu nor a menu bar is prepared just before it opens and gets its
// own look back when it closes. Submenus follow their parent; the bar's popups are the tracker's.
class ContextMenus final : public QObject {
public:
    ContextMenus(QWidget* window, MenuSkin& skin);
    ~ContextMenus() override;

    static bool IsContextMenuOf(const QMenu* menu, const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QMenu* menu);
    void Prepare();
    void Restore();

    QPointer<QWidget> window_;
    MenuSkin& skin_;
};

}
