/*
 * Runs short JOYSTICK scripts in a host program, then checks what they left behind. start() joins
 * the lines into one procedure text, and the tests read either the host's joystick state or the
 * globals the script filled. Each test gets a fresh program, so no binding carries over.
 */
#include "host_program.h"

#include "forms/timer.h"
#include "runwindow/input/script_timers.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace runwindow;

struct JoystickProgram : ::testing::Test {
    test::HostProgram program { qaros::test::installFolderOfThisTest() };

    bool start(std::initializer_list<std::string> lines)
    {
        std::string text = "!\tKIV\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        return program.start({ text + "TERMINE(B)\r\n" });
    }
    std::string global(const std::string& name) { return program.run.global(name); }
};

TEST_F(JoystickProgram, WithoutAJoystickNothingIsCapturedAndEveryReadingIsZero)
{
    // The zeros below hold only with no device to open, so a machine that has one skips the test.
    if (std::filesystem::exists("/dev/input/js0"))
        GTEST_SKIP() << "this machine has a joystick";
    ASSERT_TRUE(start({ "JOYSTICK(A,20000)", "JOYSTICK(B,1)", "JOYSTICK(C,c)", "JOYSTICK(D,d)", "JOYSTICK(F,b,n)",
        "JOYSTICK(H,lb,ln)" }));
    EXPECT_EQ(program.host.joystick().captureOn, 0);
    EXPECT_EQ(program.host.joystick().eventMode, 0);
    EXPECT_FALSE(program.host.timers().joystickPoll().running());
    EXPECT_EQ(global("c") + global("d") + global("b") + global("n") + global("lb") + global("ln"), "000000");
}

TEST_F(JoystickProgram, DirectionsAndButtonCombinationsAreBound)
{
    ASSERT_TRUE(start({ "JOYSTICK(E,8,20,4)", "JOYSTICK(E,-1,30,5)", "JOYSTICK(G,20,1,1,40,6)", "JOYSTICK(G,2,0,0,0,0)" }));
    const JoystickState& s = program.host.joystick();
    // The procedure sits at the direction's number and its argument nine slots further: direction
    // 8 puts 20 in slot 8 and 4 in slot 17. Direction -1 lands on 1, hence slots 1 and 10.
    EXPECT_EQ(s.directionHandlers[8], 20);
    EXPECT_EQ(s.directionHandlers[17], 4);
    EXPECT_EQ(s.directionHandlers[1], 30);
    EXPECT_EQ(s.directionHandlers[10], 5);
    // Combination number 20 ends in slot 15.
    EXPECT_EQ(s.bindings[15].buttons, 1);
    EXPECT_EQ(s.bindings[15].key, 40);
    EXPECT_EQ(s.bindings[15].active, 1);
    EXPECT_EQ(s.bindings[2].active, 0);
}

}
