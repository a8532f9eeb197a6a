/*
 * Reads pending joystick events into a JoystickInfo, derives a direction from it and forwards the
 * bound procedures. JoystickDevice remembers the pressed buttons between reads, because the driver
 * reports changes only. In pollJoystick a button binding runs once per change, while a direction
 * handler runs again on each tick the direction is held.
 */
#include "runwindow/input/joystick_poll.h"

#include "runwindow/handler_tag.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

namespace runwindow {

namespace {

// The position in thousands, rounded down: 32767 gives 32, 5000 gives 5, 500 gives 0.
std::uint32_t coarseValue(std::uint32_t position)
{
    return position / 1000;
}

}

int joystickDirection(std::uint32_t x, std::uint32_t y)
{
    const std::uint32_t tx = coarseValue(x);
    const std::uint32_t ty = coarseValue(y);
    // On x, 19999 still counts as left and 20000 as centre; right begins at 43000, down at 45000.
    const bool left = tx < 20, right = tx > 42, up = ty < 20, down = ty > 44;
    if (up)
        return left ? 5 : right ? 6 : 3;
    if (down)
        return left ? 7 : right ? 8 : 4;
    return left ? 1 : right ? 2 : 0;
}

JoystickDevice::JoystickDevice(std::filesystem::path device)
    : m_path(std::move(device))
{
}

JoystickDevice::~JoystickDevice()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool JoystickDevice::open()
{
    // O_NONBLOCK lets the loop in read end when no event is waiting; without it a tick would hang
    // until the stick moves.
    if (m_fd < 0)
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return m_fd >= 0;
}

bool JoystickDevice::read(JoystickInfo& info)
{
    if (m_fd < 0)
        return false;
    // Works on a copy, so that a failed read leaves info untouched.
    JoystickInfo next = info;
    js_event event {};
    ssize_t got = 0;
    while ((got = ::read(m_fd, &event, sizeof event)) == static_cast<ssize_t>(sizeof event)) {
        // The driver marks the starting state it reports after opening with JS_EVENT_INIT;
        // dropping the bit lets those events set positions and buttons like later ones.
        const int type = event.type & ~JS_EVENT_INIT;
        if (type == JS_EVENT_AXIS && event.number < 2) {
            // Shifts the driver's -32767..32767 to 0..65534, so a centred 0 becomes 32767.
            const auto position = static_cast<std::uint32_t>(event.value + 32767);
            (event.number == 0 ? next.x : next.y) = position;
        } else if (type == JS_EVENT_BUTTON && event.number < m_pressed.size()) {
            m_pressed[event.number] = event.value != 0;
        }
    }
    // EAGAIN only means the queue is empty. Another error closes the device, and reads then fail
    // until open succeeds again.
    if (got < 0 && errno != EAGAIN) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    next.buttons = 0;
    next.buttonNumber = 0;
    // Runs from the highest button down, so the lowest is written last: buttons 1 and 4 give mask
    // 9 and number 1.
    for (std::size_t b = m_pressed.size(); b-- > 0;)
        if (m_pressed[b]) {
            next.buttons |= 1u << b;
            next.buttonNumber = static_cast<std::uint32_t>(b + 1);
        }
    info = next;
    return true;
}

void pollJoystick(JoystickState& state, JoystickDevice& device, const std::function<void(int key, int argument)>& forward)
{
    // A tick that arrives while forward is still running is dropped here.
    if (state.busy)
        return;
    state.busy = true;
    if (state.captureOn == 1 && state.eventMode == 1) {
        // The result is ignored: after a failed read the previous position and buttons go on
        // counting.
        device.read(state.info);
        state.direction = static_cast<std::int16_t>(joystickDirection(state.info.x, state.info.y));
        if (state.info.buttons != state.lastButtons || state.info.buttonNumber != state.lastButtonNumber) {
            state.lastButtons = state.info.buttons;
            state.lastButtonNumber = state.info.buttonNumber;
            for (const JoystickBinding& b : state.bindings) {
                if (b.active != 1 || static_cast<std::uint32_t>(b.buttons) != state.info.buttons
                    || static_cast<std::uint32_t>(b.buttonNumber) != state.info.buttonNumber)
                    continue;
                if (const int key = procedureKey(b.key); key > 0)
                    forward(key, b.argument);
                // The first active match decides, even when its key rounds to no procedure.
                break;
            }
        }
        const int d = state.direction;
        if (d > 0) {
            // Direction 3 takes its key from index 3 and its argument from index 12.
            const std::int32_t key = state.directionHandlers[static_cast<std::size_t>(d)];
            const std::int32_t argument = state.directionHandlers[static_cast<std::size_t>(d + 9)];
            if (key != 0 && argument != 0)
                if (const int k = procedureKey(key); k > 0)
                    forward(k, argument);
        }
    }
    state.busy = false;
}

}
