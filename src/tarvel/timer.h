#pragma once

#include "tarvel/interfaces.h"

#include <QVariant>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvel {

// The error a timer reports to its caller: the result code, "Erreur interface" and the source
// "tarvel.WindowProc".
class TimerError final : public std::runtime_error {
public:
    explicit TimerError(EErrorTimer number);
    EErrorTimer Number() const { return number_; }
    std::uint32_t Result() const { return TimerErrorResult(number_); }
    const std::string& Source() const { return source_; }

private:
    EErrorTimer number_;
    std::string source_;
};

// A periodic event without a window of its own. While running it sits in its thread's timer
// table (100 slots), which makes it raise ThatTime on every tick; it leaves the table when it
// stops or goes.
class Timer final : public _clsTimer {
public:
    Timer() = default;
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void* QueryInterface(const QUuid& interfaceId) override;

    QVariant Item() const override { return item_; }
    void Item(const QVariant& value) override { item_ = value; }
    std::int32_t Interval() const override { return interval_; }
    // Starts, restarts (a new period) or stops (0 or less) the timer; throws TimerError when
    // the table is full or no timer can be made.
    void Interval(std::int32_t milliseconds) override;
    void PulseTimer() override;
    void Advise(__clsTimer* sink) override { sink_ = sink; }

    int TimerId() const { return timerId_; }
    void SetTimerId(int id) { timerId_ = id; }
    void Stopped() { interval_ = 0; }

private:
    QVariant item_;
    std::int32_t interval_ = 0;
    int timerId_ = 0;
    __clsTimer* sink_ = nullptr;
};

// The thread's timer table.
namespace timer_table {
inline constexpr int SlotCount = 100;
// Makes the system timer and enters the timer in the first free slot; false when no system
// timer can be made. Throws TimerError (too many timers) when every slot is taken.
bool Start(Timer& timer);
// Kills the timer's system timer and frees its slot; false when it holds no slot.
bool Stop(Timer& timer);
// The slot (1 to 100) that holds the timer, 0 for none.
int SlotOf(const Timer& timer);
// The highest slot ever filled on this thread.
int HighWaterMark();
}

}
