#pragma once

// The joystick poll of the run window: on each tick of jeux it reads joystick 0, turns its
// position into one of eight directions and calls the procedures bound to a change of buttons
// and to the direction held. Joystick 0 is the first Linux joystick device; without one, capture
// fails and a read leaves the previous values.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace runwindow {

// Joystick 0 as the extended position call gives it: positions 0 to 65535, centre 32767.
struct JoystickInfo {
    std::uint32_t x = 32767;
    std::uint32_t y = 32767;
    std::uint32_t buttons = 0;      // mask of the pressed buttons
    std::uint32_t buttonNumber = 0; // the lowest pressed button from 1, 0 for none
};

struct JoystickBinding {
    std::int32_t buttons = 0;
    std::int32_t buttonNumber = 0;
    std::int32_t key = 0;
    std::int32_t argument = 0;
    std::int32_t active = 0;
};

// The direction of a position: 0 centre; 1 left, 2 right, 3 up, 4 down, 5 up-left, 6 up-right,
// 7 down-left, 8 down-right. Each axis counts its position in thousands, rounded down: below 20
// is left (or up), above 42 right (above 44 down).
int joystickDirection(std::uint32_t x, std::uint32_t y);

class JoystickDevice {
public:
    explicit JoystickDevice(std::filesystem::path device = "/dev/input/js0");
    ~JoystickDevice();
    JoystickDevice(const JoystickDevice&) = delete;
    JoystickDevice& operator=(const JoystickDevice&) = delete;

    // Opens the device; false when there is none.
    bool open();
    // Takes the device's pending events into info; false (info unchanged) when it cannot be read.
    bool read(JoystickInfo& info);

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    std::array<bool, 32> m_pressed {};
};

struct JoystickState {
    std::int16_t captureOn = 0;
    std::int16_t eventMode = 0;
    JoystickInfo info;
    std::int16_t direction = 0;
    std::uint32_t lastButtons = 0;
    std::uint32_t lastButtonNumber = 0;
    std::array<JoystickBinding, 16> bindings {};
    // Procedure key at index d, argument at index d + 9, for directions 1 to 8.
    std::array<std::int32_t, 18> directionHandlers {};
    bool busy = false;
};

// One tick of the poll; forward calls a procedure (dropped there while one runs).
void pollJoystick(JoystickState& state, JoystickDevice& device, const std::function<void(int key, int argument)>& forward);

}
