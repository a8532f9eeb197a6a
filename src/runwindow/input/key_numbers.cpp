#include "runwindow/input/key_numbers.h"

#include <array>

namespace runwindow {

namespace {

// Virtual-key code of each key number, from 1.
constexpr std::array<unsigned char, keyNumberCount> virtualKeys = [] {
    std::array<unsigned char, keyNumberCount> codes {};
    int n = 0;
    for (int c = 48; c <= 57; ++c) // digits 0 to 9
        codes[n++] = static_cast<unsigned char>(c);
    for (int c = 112; c <= 127; ++c) // F1 to F16
        codes[n++] = static_cast<unsigned char>(c);
    for (int c = 96; c <= 105; ++c) // keypad digits
        codes[n++] = static_cast<unsigned char>(c);
    codes[n++] = 107; // keypad add
    for (int c = 65; c <= 90; ++c) // letters
        codes[n++] = static_cast<unsigned char>(c);
    for (int c : { 37, 39, 40, 38, // arrows: left, right, down, up
             1, 2, 4, // mouse buttons: left, right, middle
             32, 8, 3, 20, 12, 17, 110, 46, 111, 27, 35, 43, 47, 36, 45, 18, 106, 144, 34, 33, 19, 42, 13, 145,
             41, 108, 16, 44, 109, 9 })
        codes[n++] = static_cast<unsigned char>(c);
    return codes;
}();

}

int keyNumberOf(int virtualKey)
{
    for (int n = 0; n < keyNumberCount; ++n)
        if (virtualKeys[n] == virtualKey && virtualKey != 0)
            return n + 1;
    return 0;
}

int virtualKeyOf(int keyNumber)
{
    return keyNumber >= 1 && keyNumber <= keyNumberCount ? virtualKeys[keyNumber - 1] : 0;
}

}
