#pragma once

// The run window's timers: the five script timers Timer(0) to Timer(4), which run the
// procedure of their tag on every tick, the joystick poll timer jeux and the interruption
// timer Jeux2. All are made switched off, with the tag "0:0" and no interval; a run starts
// with the five script timers switched on, so that an interval alone starts one.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace forms {
class Form;
class Timer;
}

namespace runwindow {

constexpr int scriptTimerCount = 5;

class RunTimers {
public:
    explicit RunTimers(forms::Form& window);

    // Script timer n, or nullptr outside 0..4.
    forms::Timer* script(int n) const;
    forms::Timer& joystickPoll() const { return *m_joystick; }
    forms::Timer& interruptions() const { return *m_interrupts; }
    // The index of a script timer, or -1.
    int indexOf(const forms::Timer& timer) const;

    std::optional<int> interval(int n) const;
    bool setInterval(int n, int milliseconds);
    std::optional<bool> on(int n) const;
    bool setOn(int n, bool on);
    std::optional<std::string> tag(int n) const;
    bool setTag(int n, std::string_view tag);

    // Every timer switched off (the end of a run).
    void stopAll();
    // The state a run starts with: made afresh, the five script timers switched on.
    void open();

private:
    // The state the timers are made with: every one off, no interval, the tag "0:0".
    void reset();

    std::array<forms::Timer*, scriptTimerCount> m_script {};
    forms::Timer* m_joystick = nullptr;
    forms::Timer* m_interrupts = nullptr;
};

}
