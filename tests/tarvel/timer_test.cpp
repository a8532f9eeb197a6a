#include "tarvel/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvel {
namespace {

// Counts the pulses of one timer and notes the order in which several timers pulse.
struct Sink final : __clsTimer {
    int pulses = 0;
    std::vector<int>* order = nullptr;
    int name = 0;
    void ThatTime() override
    {
        ++pulses;
        if (order)
            order->push_back(name);
    }
};

void RunEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(Timer, PulsesWhileRunningAndStopsWhenStoppedOrGone)
{
    Sink sink;
    auto timer = std::make_unique<Timer>();
    timer->Advise(&sink);
    EXPECT_EQ(timer->Interval(), 0);
    timer->Interval(20);
    EXPECT_EQ(timer->Interval(), 20);
    EXPECT_GT(timer_table::SlotOf(*timer), 0);
    RunEventsFor(150);
    EXPECT_GE(sink.pulses, 3);

    const int id = timer->TimerId();
    timer->Interval(20); // the same period: not restarted
    EXPECT_EQ(timer->TimerId(), id);
    timer->Interval(30); // a new period: a new system timer
    EXPECT_EQ(timer->Interval(), 30);

    timer->Interval(-5);
    EXPECT_EQ(timer->Interval(), 0);
    EXPECT_EQ(timer_table::SlotOf(*timer), 0);
    const int stoppedAt = sink.pulses;
    RunEventsFor(80);
    EXPECT_EQ(sink.pulses, stoppedAt);

    // A running timer that goes leaves the table; nothing pulses into it afterwards.
    timer->Interval(10);
    const int slot = timer_table::SlotOf(*timer);
    const Timer* gone = timer.get();
    timer.reset();
    Timer other;
    other.Interval(10);
    EXPECT_EQ(timer_table::SlotOf(other), slot);
    EXPECT_NE(&other, gone);
    RunEventsFor(40);
}

TEST(Timer, SlotsAreReusedInOrderAndTimersFireInTheirOrder)
{
    std::vector<int> order;
    Sink a, b, c;
    a.order = b.order = c.order = &order;
    a.name = 1, b.name = 2, c.name = 3;
    Timer first, second, third;
    first.Advise(&a), second.Advise(&b), third.Advise(&c);
    first.Interval(15);
    second.Interval(45);
    const int firstSlot = timer_table::SlotOf(first);
    EXPECT_EQ(timer_table::SlotOf(second), firstSlot + 1);
    first.Interval(0);
    third.Interval(15);
    EXPECT_EQ(timer_table::SlotOf(third), firstSlot);
    RunEventsFor(100);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), 3); // the 15 ms timer fires before the 45 ms one
    EXPECT_GE(c.pulses, b.pulses);
    EXPECT_EQ(a.pulses, 0);
}

TEST(Timer, The101stTimerIsRefusedAndNeverPulses)
{
    std::vector<std::unique_ptr<Timer>> timers;
    while (int(timers.size()) < timer_table::SlotCount) {
        timers.push_back(std::make_unique<Timer>());
        timers.back()->Interval(10000);
    }
    Sink sink;
    Timer extra;
    extra.Advise(&sink);
    try {
        extra.Interval(5);
        FAIL() << "a 101st timer was accepted";
    } catch (const TimerError& error) {
        EXPECT_EQ(error.Number(), eeTooManyTimers);
        EXPECT_EQ(error.Result(), 0x80043553u);
        EXPECT_STREQ(error.what(), "Erreur interface");
        EXPECT_EQ(error.Source(), "tarvel.WindowProc");
    }
    EXPECT_EQ(extra.Interval(), 5);
    EXPECT_EQ(timer_table::SlotOf(extra), 0);
    RunEventsFor(40);
    EXPECT_EQ(sink.pulses, 0);
    EXPECT_EQ(timer_table::HighWaterMark(), timer_table::SlotCount);
    timers.clear();
    extra.Interval(7); // a slot is free again
    EXPECT_GT(timer_table::SlotOf(extra), 0);
}

TEST(Timer, PulseTimerRaisesOnceEvenWhenStoppedAndItemKeepsItsValue)
{
    Sink sink;
    Timer timer;
    timer.Advise(&sink);
    timer.PulseTimer();
    EXPECT_EQ(sink.pulses, 1);
    timer.Item(QStringLiteral("barre"));
    EXPECT_EQ(timer.Item().toString(), QStringLiteral("barre"));
    EXPECT_EQ(timer.QueryInterface(_clsTimer::IID), static_cast<_clsTimer*>(&timer));
}

}
}
