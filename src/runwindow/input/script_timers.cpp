/*
 * Creates the timers on the window and gives the rest of the program checked access to the script
 * timers by index. The window's add makes each timer, and the pointers kept here are used without
 * a null test by stopAll and reset. A run goes through open, which resets before switching on, and
 * ends with stopAll.
 */
#include "runwindow/input/script_timers.h"

#include "forms/form.h"
#include "forms/timer.h"

namespace runwindow {

namespace {

constexpr int joystickPollInterval = 100;
constexpr int interruptionInterval = 200;
constexpr int longestInterval = 65535;

}

RunTimers::RunTimers(forms::Form& window)
{
    for (int n = 0; n < scriptTimerCount; ++n)
        m_script[static_cast<std::size_t>(n)] = window.add<forms::Timer>("Timer", n);
    m_joystick = window.add<forms::Timer>("jeux");
    m_interrupts = window.add<forms::Timer>("Jeux2");
    // Must come last, since it writes through all the pointers set above.
    reset();
}

forms::Timer* RunTimers::script(int n) const
{
    return n >= 0 && n < scriptTimerCount ? m_script[static_cast<std::size_t>(n)] : nullptr;
}

int RunTimers::indexOf(const forms::Timer& timer) const
{
    // Compares addresses, so the joystick and interruption timers give -1.
    for (int n = 0; n < scriptTimerCount; ++n)
        if (m_script[static_cast<std::size_t>(n)] == &timer)
            return n;
    return -1;
}

std::optional<int> RunTimers::interval(int n) const
{
    if (forms::Timer* t = script(n))
        return t->interval();
    return std::nullopt;
}

bool RunTimers::setInterval(int n, int milliseconds)
{
    forms::Timer* t = script(n);
    // Zero is refused, so a script timer is halted through setOn; only reset puts the interval
    // back to 0.
    if (!t || milliseconds < 1 || milliseconds > longestInterval)
        return false;
    t->setProperty("Interval", milliseconds);
    return true;
}

std::optional<bool> RunTimers::on(int n) const
{
    if (forms::Timer* t = script(n))
        return t->property("Enabled").toBool();
    return std::nullopt;
}

bool RunTimers::setOn(int n, bool on)
{
    forms::Timer* t = script(n);
    // False for an index outside the range, otherwise whatever setProperty reports.
    return t && t->setProperty("Enabled", on);
}

std::optional<std::string> RunTimers::tag(int n) const
{
    if (forms::Timer* t = script(n))
        return t->tag().bytes();
    return std::nullopt;
}

bool RunTimers::setTag(int n, std::string_view tag)
{
    forms::Timer* t = script(n);
    if (!t)
        return false;
    t->setTag(tag);
    return true;
}

void RunTimers::stopAll()
{
    m_interrupts->setProperty("Enabled", false);
    m_joystick->setProperty("Enabled", false);
    for (forms::Timer* t : m_script)
        t->setProperty("Enabled", false);
}

void RunTimers::reset()
{
    // Switching off first keeps a timer from ticking with its interval or tag half reset.
    stopAll();
    for (forms::Timer* t : m_script) {
        t->setProperty("Interval", 0);
        t->setTag("0:0");
    }
    m_joystick->setProperty("Interval", joystickPollInterval);
    m_interrupts->setProperty("Interval", interruptionInterval);
}

void RunTimers::open()
{
    reset();
    // The joystick and interruption timers stay off here but already have their intervals of 100
    // and 200, so enabling them is enough.
    for (forms::Timer* t : m_script)
        t->setProperty("Enabled", true);
}

}
