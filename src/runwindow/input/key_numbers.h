#pragma once

// The key numbers 1 to 100 of the keyboard statements and events, from virtual-key codes.

namespace runwindow {

constexpr int keyNumberCount = 100;

// The key number of a virtual-key code; 0 for a code that has none.
int keyNumberOf(int virtualKey);

// The virtual-key code of key number 1 to 100; 0 for any other number.
int virtualKeyOf(int keyNumber);

}
