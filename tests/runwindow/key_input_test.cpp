/*
 * Checks the translation between virtual key codes and key numbers in both directions, then the
 * path of a released key through KeyInput. The number of the key is stored in lastKeyNumber, and
 * mode 2 also uses it as the index of the binding to call. One KeyInput goes through modes 0, 1
 * and 2 in turn, so each expectation builds on the state left by the steps before it.
 */
#include "runwindow/input/key_input.h"
#include "runwindow/input/key_numbers.h"

#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

TEST(KeyNumbers, VirtualKeysGiveTheirNumbers)
{
    const std::pair<int, int> cases[] = {
        { 48, 1 }, { 55, 8 }, { 57, 10 }, // main digits 0, 7, 9
        { 112, 11 }, { 127, 26 }, // F1, F16
        { 96, 27 }, { 103, 34 }, { 107, 37 }, // keypad 0, 7, add
        { 65, 38 }, { 90, 63 }, // A, Z
        { 37, 64 }, { 39, 65 }, { 40, 66 }, { 38, 67 }, // arrows
        { 1, 68 }, { 4, 70 }, { 32, 71 }, { 13, 93 }, { 16, 97 }, { 9, 100 },
        { 0, 0 }, { 128, 0 }, { 91, 0 }, { 255, 0 }, // F17, the system key and beyond: no number
    };
    for (const auto& [virtualKey, number] : cases) {
        EXPECT_EQ(keyNumberOf(virtualKey), number) << virtualKey;
        // Number 0 is shared by several codes, such as 128 and 255, so it cannot be turned back
        // into one of them.
        if (number != 0) {
            EXPECT_EQ(virtualKeyOf(number), virtualKey) << number;
        }
    }
    EXPECT_EQ(virtualKeyOf(0), 0);
    // Code 9 has number 100; the number after it already has no key.
    EXPECT_EQ(virtualKeyOf(101), 0);
}

TEST(KeyInput, ModesRecordAndCall)
{
    KeyInput keys;
    std::vector<std::pair<int, int>> calls;
    const KeyInput::Forward forward = [&](int key, int argument) { calls.emplace_back(key, argument); };
    keys.bindings[8] = { 27, 4 }; // main digit 7: 27 calls procedure 20
    keys.bindings[38] = { 5, 1 }; // A: 5 rounds down to 0

    keys.keyReleased(55, forward);
    EXPECT_EQ(keys.lastKeyNumber, 0); // mode 0 records nothing

    keys.mode = 1;
    keys.keyReleased(55, forward);
    EXPECT_EQ(keys.lastKeyNumber, 8);
    EXPECT_TRUE(calls.empty());

    keys.mode = 2;
    keys.keyReleased(65, forward);
    EXPECT_EQ(keys.lastKeyNumber, 38);
    EXPECT_TRUE(calls.empty());
    keys.keyReleased(91, forward); // no number: the last key stays
    EXPECT_EQ(keys.lastKeyNumber, 38);
    keys.keyReleased(55, forward);
    // Key 27 rounds down to 20 and the argument 4 passes unchanged. Comparing the full list also
    // shows that A called nothing.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>> { { 20, 4 } }));
}

}
