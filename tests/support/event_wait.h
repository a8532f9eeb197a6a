#pragma once

// A wait for the web engine's loads. QTest's waits answer the events that have come, then
// sleep ten milliseconds before they look again; a load goes to and fro between the engine's
// processes one event at a time, and took a second under them. This wait looks again after a
// millisecond.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <chrono>
#include <thread>

namespace qaros::test {

// Answers events until predicate() holds or timeoutMs have passed; whether it holds.
// Objects deleted later are deleted on the way.
template<typename Predicate>
bool waitFor(Predicate predicate, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(deadline.remainingTime()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (predicate())
            return true;
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}
