/*
 * Calls a function whenever a widget is resized or shown, by means of an event filter that the
 * widget owns as its child.
 */
#include "forms/size_watch.h"

#include <QEvent>
#include <QWidget>

namespace forms {

namespace {

class SizeWatch : public QObject {
public:
    SizeWatch(QWidget& measured, std::function<void()> apply)
        : QObject(&measured)
        , m_apply(std::move(apply))
    {
        measured.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_apply();
        // The base class returns false, so the widget still receives the event.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_apply;
};

}

void whenSized(QWidget& measured, std::function<void()> apply)
{
    // Not a leak: measured deletes its child.
    new SizeWatch(measured, std::move(apply));
}

}
