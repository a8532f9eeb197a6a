/*
 * Checks how a stick position becomes a direction and how each poll turns buttons and directions
 * into procedure calls. The device path does not exist, so the positions and buttons set in the
 * state stay as they are, and a recording callback takes the calls.
 */
#include "runwindow/input/joystick_poll.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace runwindow;

TEST(JoystickPoll, EachPositionInThousandsGivesTheDirection)
{
    struct Case {
        std::uint32_t x, y;
        int direction;
    };
    // Low x is below 20000 and high x starts at 43000, while high y starts only at 45000.
    // Directions 5 to 8 are the corners, such as 5 for low x with low y.
    const Case cases[] = {
        { 32767, 32767, 0 }, { 19999, 32767, 1 }, { 20000, 32767, 0 }, { 43000, 32767, 2 }, { 42999, 32767, 0 },
        { 32767, 0, 3 }, { 32767, 45000, 4 }, { 32767, 44999, 0 }, { 0, 0, 5 }, { 65535, 0, 6 }, { 0, 65535, 7 },
        { 65535, 65535, 8 }, { 65535, 32767, 2 }, { 32767, 65535, 4 },
        // Small positions read low: 5000 reads 5, 2500 reads 2, 500 and 7 read 0.
        { 5000, 32767, 1 }, { 2500, 32767, 1 }, { 32767, 4500, 3 }, { 1999, 32767, 1 }, { 7, 7, 5 }, { 500, 32767, 1 },
        { 32767, 500, 3 }, { 500, 65535, 7 },
    };
    for (const Case& k : cases)
        EXPECT_EQ(joystickDirection(k.x, k.y), k.direction) << k.x << "," << k.y;
}

struct Poll : ::testing::Test {
    JoystickState state;
    JoystickDevice none { "/nonexistent/js0" };
    std::vector<std::pair<int, int>> calls;

    void tick()
    {
        pollJoystick(state, none, [this](int key, int argument) { calls.emplace_back(key, argument); });
    }
};

TEST_F(Poll, WithoutAJoystickCaptureFailsAndTheValuesStay)
{
    EXPECT_FALSE(none.open());
    JoystickInfo info;
    // A value other than zero shows that a failed read leaves the caller's data alone.
    info.x = 100;
    EXPECT_FALSE(none.read(info));
    EXPECT_EQ(info.x, 100u);
    state.captureOn = 1;
    state.eventMode = 1;
    state.directionHandlers[1] = 20;
    state.directionHandlers[10] = 4;
    tick();
    EXPECT_EQ(state.direction, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Poll, ButtonChangesAndAHeldDirectionCallTheirProcedures)
{
    state.captureOn = 1;
    state.eventMode = 1;
    state.info = { 1000, 32767, 0b10, 2 };
    // Both bindings match the pressed button, but only the one with the lower index is called. Its
    // key 47 is rounded down to procedure 40.
    state.bindings[3] = { 0b10, 2, 47, 9, 1 };
    state.bindings[5] = { 0b10, 2, 60, 1, 1 };
    state.directionHandlers[1] = 30;
    // The procedure for direction d is at index d, its argument at d + 9.
    state.directionHandlers[10] = 5;
    tick();
    EXPECT_EQ(state.direction, 1);
    // The button's call comes before the direction's.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>> { { 40, 9 }, { 30, 5 } }));
    calls.clear();
    tick(); // the buttons did not change; the direction is still held
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>> { { 30, 5 } }));
    calls.clear();
    state.eventMode = 0;
    tick();
    EXPECT_TRUE(calls.empty());
    // Event mode is on again, so only busy can hold the calls back.
    state.eventMode = 1;
    state.busy = true;
    tick();
    EXPECT_TRUE(calls.empty());
}

// A stick held almost fully left runs the left procedure, tick after tick.
TEST_F(Poll, AStickAlmostFullyLeftRunsTheLeftProcedure)
{
    state.captureOn = 1;
    state.eventMode = 1;
    state.info = { 500, 32767, 0, 0 };
    state.directionHandlers[1] = 30; // left
    state.directionHandlers[10] = 1;
    state.directionHandlers[2] = 40; // right
    state.directionHandlers[11] = 2;
    tick();
    // The second tick has to call again although the direction did not change.
    tick();
    EXPECT_EQ(state.direction, 1);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>> { { 30, 1 }, { 30, 1 } }));
}

}
