/*
 * Drives timers that have no window of their own: one QObject per thread starts a Qt timer for
 * each running Timer and, on a tick, searches its slots for the matching id and pulses the timer
 * found there. A positive interval leads through Start, which takes a slot; zero, a negative value
 * or destruction leads through Stop, which frees it. The table is thread-local, so a timer must be
 * stopped and destroyed on the thread that started it, as Stop finds no slot for it elsewhere.
 */
#include "tarvel/timer.h"

#include <QObject>
#include <QTimerEvent>

#include <array>

namespace tarvel {

namespace {

// Receives the ticks of every system timer of the thread and hands each to its timer.
class TimerTable final : public QObject {
public:
    std::array<Timer*, timer_table::SlotCount + 1> entries {}; // slot 0 unused; not owned
    // Never falls: freed slots below it stay inside every search and are filled again by Start.
    int highWaterMark = 0;

    static TimerTable& OfThread()
    {
        thread_local TimerTable table;
        return table;
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        for (int i = 1; i <= highWaterMark; ++i) {
            if (entries[std::size_t(i)] && entries[std::size_t(i)]->TimerId() == event->timerId()) {
                // Nothing of the table is read after the pulse, since the sink's handler may start
                // or stop timers.
                entries[std::size_t(i)]->PulseTimer();
                return;
            }
        }
        if (highWaterMark == 0)
            killTimer(event->timerId());
    }
};

}

TimerError::TimerError(EErrorTimer number)
    : std::runtime_error(TimerErrorDescription)
    , number_(number)
    , source_("tarvel.WindowProc")
{
}

Timer::~Timer()
{
    if (interval_ > 0) {
        interval_ = 0;
        timer_table::Stop(*this);
    }
}

void* Timer::QueryInterface(const QUuid& interfaceId)
{
    return interfaceId == _clsTimer::IID ? static_cast<_clsTimer*>(this) : nullptr;
}

void Timer::Interval(std::int32_t milliseconds)
{
    if (milliseconds > 0) {
        // Setting the same period again leaves the running tick undisturbed. A new period gives up
        // the slot first, so the timer may come back in another one.
        if (milliseconds == interval_)
            return;
        if (interval_ != 0)
            timer_table::Stop(*this);
        // Start reads the period back through Interval(), so it has to be stored first.
        interval_ = milliseconds;
        if (!timer_table::Start(*this))
            throw TimerError(eeCantCreateTimer);
        return;
    }
    if (interval_ > 0) {
        interval_ = 0;
        timer_table::Stop(*this);
    }
}

void Timer::PulseTimer()
{
    if (sink_)
        sink_->ThatTime();
}

namespace timer_table {

bool Start(Timer& timer)
{
    TimerTable& table = TimerTable::OfThread();
    const int id = table.startTimer(timer.Interval());
    timer.SetTimerId(id);
    if (id == 0) {
        timer.Stopped();
        return false;
    }
    for (int i = 1; i <= SlotCount; ++i) {
        // With slots 1 and 3 taken, the next timer goes into slot 2 and the mark stays at 3.
        if (!table.entries[std::size_t(i)]) {
            table.entries[std::size_t(i)] = &timer;
            table.highWaterMark = std::max(table.highWaterMark, i);
            return true;
        }
    }
    // A timer that no slot holds would never pulse: its system timer goes at once.
    table.killTimer(id);
    throw TimerError(eeTooManyTimers);
}

bool Stop(Timer& timer)
{
    TimerTable& table = TimerTable::OfThread();
    for (int i = 1; i <= table.highWaterMark; ++i) {
        Timer*& slot = table.entries[std::size_t(i)];
        if (slot == &timer) {
            table.killTimer(timer.TimerId());
            slot = nullptr;
            return true;
        }
    }
    return false;
}

int SlotOf(const Timer& timer)
{
    const TimerTable& table = TimerTable::OfThread();
    for (int i = 1; i <= table.highWaterMark; ++i) {
        if (table.entries[std::size_t(i)] == &timer)
            return i;
    }
    return 0;
}

int HighWaterMark()
{
    return TimerTable::OfThread().highWaterMark;
}

}

}
