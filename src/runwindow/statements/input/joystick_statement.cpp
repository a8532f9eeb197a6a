/*
 * Works on the joystick state kept by the host: it opens the device, switches the poll timer,
 * reports readings and binds handlers to directions and buttons. A capture has to succeed before
 * polling can be switched on or a reading other than 0 is reported, but bindings can be made
 * without one.
 */
#include "runwindow/statements/input/joystick_statement.h"

#include "base/number_text.h"
#include "forms/timer.h"
#include "forms/value.h"
#include "runwindow/input/script_timers.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/input/joystick_poll.h"
#include "runwindow/statements/sheet_protocol.h"

namespace runwindow {

namespace {

struct Joystick {
    StatementIo& io;
    StatementHost& host;
    JoystickState& s = host.joystick();

    forms::Timer& timer() { return host.timers().joystickPoll(); }

    void store(double a, double b)
    {
        if (io.storeNumber(a))
            io.storeNumber(b);
    }

    void capture()
    {
        const auto v = io.numbers(1, true);
        if (!v)
            return;
        // Polling stops before the device is opened, so a failed open leaves the timer off and the
        // recorded state as it was.
        setProperty(&timer(), "Enabled", forms::Value(false));
        const int interval = kiv::wholeInRange((*v)[0], 1, 10000);
        JoystickDevice& device = host.joystickDevice();
        if (!device.open())
            return;
        device.read(s.info);
        s.captureOn = 1;
        s.eventMode = 0;
        s.direction = 0;
        s.lastButtons = 0;
        s.lastButtonNumber = 0;
        // Sets only the interval; the timer stays off until option B enables it.
        setProperty(&timer(), "Interval", forms::Value(double(interval)));
    }

    void poll()
    {
        const auto v = io.numbers(1, true);
        // The operand is read before the capture test, so it is used up even without a joystick.
        if (!v || s.captureOn != 1)
            return;
        const int on = kiv::wholeInRange((*v)[0], 0, 1);
        s.eventMode = std::int16_t(on);
        setProperty(&timer(), "Enabled", forms::Value(on == 1));
    }

    void bindDirection()
    {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        // Directions 0 to 7 become 1 to 8, and the second number goes nine slots further:
        // direction 7 fills slots 8 and 17.
        const int d = kiv::wholeInRange((*v)[0], 0, 7) + 1;
        s.directionHandlers[d] = toInt32((*v)[1]);
        s.directionHandlers[d + 9] = toInt32((*v)[2]);
    }

    void bindButtons()
    {
        const auto v = io.numbers(5, true);
        if (!v)
            return;
        const auto& a = *v;
        JoystickBinding& b = s.bindings[kiv::wholeInRange(a[0], 0, 15)];
        b = { toInt32(a[1]), toInt32(a[2]), toInt32(a[3]), toInt32(a[4]), 0 };
        // Four zeros switch the binding off. Adding as double keeps large 32-bit values from
        // overflowing.
        b.active = double(b.buttons) + b.buttonNumber + b.key + b.argument != 0 ? 1 : 0;
    }
};

}

void execJoystick(StatementIo& io, StatementHost& host)
{
    Joystick j { io, host };
    const bool captured = j.s.captureOn == 1;
    switch (io.option()) {
    case 'A': j.capture(); break;
    case 'B': j.poll(); break;
    case 'C': io.storeNumber(captured ? j.s.eventMode : 0); break;
    case 'D': io.storeNumber(captured ? j.s.direction : 0); break;
    case 'E': j.bindDirection(); break;
    case 'F': j.store(captured ? j.s.info.buttons : 0, captured ? j.s.info.buttonNumber : 0); break;
    case 'G': j.bindButtons(); break;
    case 'H': j.store(captured ? j.s.lastButtons : 0, captured ? j.s.lastButtonNumber : 0); break;
    default: break;
    }
}

}
