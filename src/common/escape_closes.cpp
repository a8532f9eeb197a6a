#include "common/escape_closes.h"

#include "controls/flat_button.h"
#include "forms/control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>

namespace common {

namespace {

// Keeps an Escape that no control took from the window's own handling (a dialog's reject),
// which would close it without the close button's steps.
class EscapeKeeper : public QObject {
public:
    explicit EscapeKeeper(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return watched == parent() && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    }
};

// While a pop-up (a drop-down list, a menu) is open, Escape is the pop-up's: it closes the pop-up,
// and no window's Escape shortcut runs. A drop-down list closes already on the check that comes
// before the shortcuts, and then lets the key go on to them, so the key is claimed at that check.
class PopupKeepsEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !QApplication::activePopupWidget())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape)
            return false;
        key->accept();
        return true;
    }
};

void keepEscapeForPopups()
{
    static QPointer<PopupKeepsEscape> filter;
    if (!filter && qApp) {
        filter = new PopupKeepsEscape(qApp);
        qApp->installEventFilter(filter);
    }
}

}

QShortcut* escapeShortcut(QWidget& window)
{
    keepEscapeForPopups();
    return new QShortcut(QKeySequence(Qt::Key_Escape), &window);
}

void closeOnEscape(QWidget& window, forms::Control& closeButton)
{
    new EscapeKeeper(window);
    auto* escape = escapeShortcut(window);
    QObject::connect(escape, &QShortcut::activated, &closeButton, [button = QPointer<forms::Control>(&closeButton)] {
        if (!button || !button->isEnabled() || !button->isVisible())
            return;
        if (const auto* flat = dynamic_cast<const controls::FlatBtn*>(button.data()); flat && !flat->buttonEnabled())
            return;
        button->raiseEvent("Click");
    });
}

}
