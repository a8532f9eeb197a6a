/*
 * Tests how GXMSubclass puts a callback in front of a widget's event handling. Subclass ties a
 * widget to a callback, AddMessage chooses which event types it sees and whether before or after
 * the widget, and UnSubclass, Terminate or the service's destruction ends it. LoggingWidget,
 * Recorder and OlderFilter write to one shared log, so the order of its entries shows the path an
 * event took. Events are sent synchronously, which makes the log complete as soon as Send returns.
 */
#include "tarvel/subclass.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvel {
namespace {

// Types above QEvent::User have no meaning to QWidget, so Qt itself sends none and the log holds
// only what a test caused. Ping is the type the tests subscribe to; Other stands for one nobody
// asked for.
constexpr auto Ping = QEvent::Type(QEvent::User + 1);
constexpr auto Other = QEvent::Type(QEvent::User + 2);

using Log = std::vector<std::string>;

// Logs "widget" when an event gets through to the widget's own handler. It keeps a reference to
// the log, so the log has to be declared first and outlive it.
class LoggingWidget final : public QWidget {
public:
    explicit LoggingWidget(Log& log)
        : log_(log)
    {
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == Ping || e->type() == Other)
            log_.push_back("widget");
        // QWidget does not recognise Ping, so the result is forced to true to report it as
        // handled.
        return QWidget::event(e) || e->type() == Ping;
    }

private:
    Log& log_;
};

// A callback that logs its name and the moment of each call. With consume set it marks the event
// as handled in the before call. onBefore runs after that and can overwrite both the result and
// the flag.
class Recorder final : public _GXISubclass {
public:
    Recorder(Log& log, std::string name)
        : log_(log)
        , name_(std::move(name))
    {
    }
    void* QueryInterface(const QUuid&) override { return nullptr; }
    void WndProc(bool bBefore, bool& bHandled, std::int32_t& lReturn, QWidget*, std::int32_t, QEvent*,
        std::int32_t& lParamUser) override
    {
        log_.push_back(name_ + (bBefore ? ":before" : ":after"));
        lastUser = lParamUser;
        if (bBefore && consume) {
            bHandled = true;
            lReturn = 1;
        }
        if (bBefore && onBefore)
            onBefore(lReturn, bHandled);
    }

    bool consume = false;
    // Starts at -1, a value no test passes, so a callback that never ran cannot be mistaken for
    // one that got 0.
    std::int32_t lastUser = -1;
    std::function<void(std::int32_t&, bool&)> onBefore;

private:
    Log& log_;
    std::string name_;
};

void Send(QWidget& widget, QEvent::Type type = Ping)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&widget, &event);
}

TEST(Subclass, BeforeWidgetThenAfter)
{
    Log log;
    LoggingWidget widget(log);
    Recorder callback(log, "a");
    GXMSubclass service;
    ASSERT_TRUE(service.Subclass(&widget, &callback, 7));
    service.AddMessage(&widget, Ping, MSG_BEFORE_AFTER);
    Send(widget);
    Send(widget, Other); // not asked for
    // The last "widget" comes from Other, which passes straight through without a callback.
    EXPECT_EQ(log, (Log { "a:before", "widget", "a:after", "widget" }));
    EXPECT_EQ(callback.lastUser, 7);
}

TEST(Subclass, ABeforeCallThatHandlesTheEventConsumesIt)
{
    Log log;
    LoggingWidget widget(log);
    Recorder callback(log, "a");
    callback.consume = true;
    GXMSubclass service;
    service.Subclass(&widget, &callback);
    service.AddMessage(&widget, Ping, MSG_BEFORE_AFTER);
    Send(widget);
    // Handling the event in the before call skips both the widget and the after call.
    EXPECT_EQ(log, (Log { "a:before" }));
}

TEST(Subclass, AWidgetIsSubclassedOncePerServiceAndTheNewestServiceSeesEventsFirst)
{
    Log log;
    LoggingWidget widget(log);
    Recorder first(log, "first");
    Recorder second(log, "second");
    GXMSubclass older;
    GXMSubclass newer;
    ASSERT_TRUE(older.Subclass(&widget, &first));
    // The refusal is per service: the same widget is accepted by the second service on the next
    // line.
    EXPECT_FALSE(older.Subclass(&widget, &second));
    ASSERT_TRUE(newer.Subclass(&widget, &second));
    older.AddMessage(&widget, Ping, MSG_BEFORE);
    newer.AddMessage(&widget, Ping, MSG_BEFORE_AFTER);
    Send(widget);
    // Before calls run from the newest service to the oldest, then the widget. The older service
    // asked only for the before call, so no "first:after" follows.
    EXPECT_EQ(log, (Log { "second:before", "first:before", "widget", "second:after" }));
}

TEST(Subclass, CallOldWndProcRunsTheWidgetFromInsideTheCallback)
{
    Log log;
    LoggingWidget widget(log);
    Recorder callback(log, "a");
    GXMSubclass service;
    service.Subclass(&widget, &callback);
    service.AddMessage(&widget, Ping, MSG_BEFORE);
    // The way a skin draws over a control: let the widget do its work first, then add to it. The
    // inner call does not enter the callback again, as the single "a:before" shows, and bHandled
    // keeps the outer event from reaching the widget a second time.
    callback.onBefore = [&](std::int32_t& lReturn, bool& bHandled) {
        QEvent again(Ping);
        lReturn = service.CallOldWndProc(&widget, &again);
        bHandled = true;
        log.push_back("drawn over");
    };
    Send(widget);
    EXPECT_EQ(log, (Log { "a:before", "widget", "drawn over" }));

    LoggingWidget plain(log);
    QEvent event(Ping);
    // A widget this service does not hold gives 0.
    EXPECT_EQ(service.CallOldWndProc(&plain, &event), 0);
}

TEST(Subclass, MessagesNeedAMomentToBeAdded)
{
    Log log;
    LoggingWidget widget(log);
    Recorder callback(log, "a");
    GXMSubclass service;
    service.Subclass(&widget, &callback);
    // Without a moment argument nothing is registered, so the callback stays silent.
    service.AddMessage(&widget, Ping);
    Send(widget);
    EXPECT_EQ(log, (Log { "widget" }));
    service.AddMessage(&widget, Ping, MSG_AFTER);
    service.DeleteMessage(&widget, Ping, MSG_AFTER);
    Send(widget);
    EXPECT_EQ(log, (Log { "widget", "widget" }));
}

TEST(Subclass, UnsubclassingInsideTheCallbackEndsAfterTheCurrentEvent)
{
    Log log;
    LoggingWidget widget(log);
    const auto childrenBefore = widget.children().size();
    Recorder callback(log, "a");
    GXMSubclass service;
    service.Subclass(&widget, &callback);
    service.AddMessage(&widget, Ping, MSG_BEFORE_AFTER);
    // Releasing the widget from inside its own callback must not destroy the hook while it is
    // still running. The current event goes on to the widget without its after call, and the
    // second Send meets no callback at all.
    callback.onBefore = [&](std::int32_t&, bool&) { EXPECT_TRUE(service.UnSubclass(&widget)); };
    Send(widget);
    Send(widget);
    EXPECT_EQ(log, (Log { "a:before", "widget", "widget" }));
    // The hook is a child object of the widget and is deleted later. No event loop runs here, so
    // the pending deletion is carried out by hand before the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(widget.children().size(), childrenBefore);
}

TEST(Subclass, UnsubclassingAWidgetNotHeldFails)
{
    Log log;
    LoggingWidget held(log);
    LoggingWidget other(log);
    Recorder callback(log, "a");
    GXMSubclass service;
    EXPECT_TRUE(service.UnSubclass(&other)); // no window was ever held: nothing to refuse
    service.Subclass(&held, &callback);
    EXPECT_FALSE(service.UnSubclass(&other));
    EXPECT_TRUE(service.UnSubclass(&held));
    // A second release fails because the service has held a widget before and no longer holds this
    // one, unlike the first call above, made before anything was held.
    EXPECT_FALSE(service.UnSubclass(&held));
}

TEST(Subclass, TheUserValueIsKeptPerWidget)
{
    Log log;
    LoggingWidget widget(log);
    Recorder callback(log, "a");
    GXMSubclass service;
    service.Subclass(&widget, &callback, 3);
    EXPECT_EQ(service.p_ParamUser(&widget), 3);
    // The new value takes effect with the next event; the widget need not be subclassed again.
    service.p_ParamUser(&widget, 11);
    service.AddMessage(&widget, Ping, MSG_BEFORE);
    Send(widget);
    EXPECT_EQ(callback.lastUser, 11);
    LoggingWidget other(log);
    EXPECT_EQ(service.p_ParamUser(&other), 0);
}

TEST(Subclass, ReleasingTheServiceLeavesNoFilterBehind)
{
    Log log;
    LoggingWidget widget(log);
    const auto childrenBefore = widget.children().size();
    Recorder callback(log, "a");
    {
        // The block ends the service while the widget lives on. Its destructor must remove the
        // child object at once, since the count below is checked without running deferred
        // deletions.
        GXMSubclass service;
        service.Subclass(&widget, &callback);
        service.AddMessage(&widget, Ping, MSG_BEFORE);
        EXPECT_GT(widget.children().size(), childrenBefore);
    }
    Send(widget);
    EXPECT_EQ(log, (Log { "widget" }));
    EXPECT_EQ(widget.children().size(), childrenBefore);
}

// Stands for a filter that was there before the subclassing. It returns false, so it observes Ping
// without stopping it.
class OlderFilter final : public QObject {
public:
    explicit OlderFilter(Log& log)
        : log_(log)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == Ping)
            log_.push_back("older filter");
        return false;
    }

private:
    Log& log_;
};

TEST(Subclass, EventFiltersInstalledBeforeStillSeeWhatIsPassedOn)
{
    Log log;
    LoggingWidget widget(log);
    OlderFilter older(log);
    widget.installEventFilter(&older);
    Recorder callback(log, "a");
    GXMSubclass service;
    service.Subclass(&widget, &callback);
    service.AddMessage(&widget, Ping, MSG_BEFORE);
    Send(widget);
    // Qt calls the filter installed last first, so the callback precedes the older filter.
    EXPECT_EQ(log, (Log { "a:before", "older filter", "widget" }));

    log.clear();
    // Adds to the moments already registered: the before call from the first AddMessage stays in
    // force.
    service.AddMessage(&widget, Ping, MSG_AFTER);
    Send(widget);
    EXPECT_EQ(log, (Log { "a:before", "older filter", "widget", "a:after" }));

    log.clear();
    // Removes only the after call; the before call remains and is used for the last part.
    service.DeleteMessage(&widget, Ping, MSG_AFTER);
    callback.onBefore = [&](std::int32_t& lReturn, bool& bHandled) {
        QEvent again(Ping);
        // The event sent on from inside the callback also passes the older filter, not just the
        // widget, so earlier watchers miss nothing when a callback takes over the event.
        lReturn = service.CallOldWndProc(&widget, &again);
        bHandled = true;
    };
    Send(widget);
    EXPECT_EQ(log, (Log { "a:before", "older filter", "widget" }));
}

TEST(Subclass, AWidgetMayBeDestroyedWhileSubclassed)
{
    Log log;
    Recorder callback(log, "a");
    GXMSubclass service;
    auto widget = std::make_unique<LoggingWidget>(log);
    QWidget* address = widget.get();
    service.Subclass(address, &callback, 5);
    service.AddMessage(address, Ping, MSG_BEFORE);
    // The widget dies while the service still has an entry for it; Terminate must then clear that
    // entry without using the dead widget.
    widget.reset();
    service.Terminate();

    // A new widget at the same address can be subclassed again.
    LoggingWidget next(log);
    EXPECT_TRUE(service.Subclass(&next, &callback));
}

}
}
