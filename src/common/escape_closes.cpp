#include "common/escape_closes.h"

#include "controls/flat_button.h"
#include "forms/control.h"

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

}

void closeOnEscape(QWidget& window, forms::Control& closeButton)
{
    new EscapeKeeper(window);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &closeButton, [button = QPointer<forms::Control>(&closeButton)] {
        if (!button || !button->isEnabled() || !button->isVisible())
            return;
        if (const auto* flat = dynamic_cast<const controls::FlatBtn*>(button.data()); flat && !flat->buttonEnabled())
            return;
        button->raiseEvent("Click");
    });
}

}
