#pragma once

// The keys of a run: what a key release records and which procedure it calls. The keyboard
// statement writes the mode and the table; the window's KeyUp feeds keyReleased (under the
// window's key preview, the releases in its controls too).

#include "runwindow/input/key_numbers.h"

#include <array>
#include <cstdint>
#include <functional>

namespace runwindow {

struct KeyBinding {
    std::int16_t key = 0;
    std::int16_t argument = 0;
};

struct KeyInput {
    // 0 releases ignored; 1 the number of each released key recorded; 2 recorded and its
    // procedure called.
    std::int16_t mode = 0;
    // The key released last, 1 to 100; 0 when none.
    std::int16_t lastKeyNumber = 0;
    // Indexed by key number 0 to 100.
    std::array<KeyBinding, keyNumberCount + 1> bindings {};
    // Keys held down in the window by virtual-key code (0 to 256), and keys pressed since
    // their state was last read; keys and mouse buttons seen down on the desktop at the last read.
    std::array<bool, 257> held {};
    std::array<bool, 257> pressedSinceRead {};
    std::array<bool, 257> downOnDesktopAtRead {};
    void keyPressed(int virtualKey);
    void keyLifted(int virtualKey);
    // The state of a key as the keyboard statement reads it, from the window's keys and the
    // desktop's keys and mouse buttons: negative while the key is down, bit 0 set when it was
    // pressed since the last read; 0 for a key not pressed since.
    std::int16_t readKeyState(int virtualKey);

    // Escape is the program's once it reads it, wherever the focus is: the released keys kept
    // for the program to read (mode 1), a procedure bound to Escape (mode 2), or Escape's state
    // read by the keyboard statement. Otherwise Escape closes the window.
    bool takesEscape() const;
    bool escapeStateRead = false;

    using Forward = std::function<void(int key, int argument)>;
    // A key released with that virtual-key code.
    void keyReleased(int virtualKey, const Forward& forward);
};

}
