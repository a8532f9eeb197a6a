/*
 * Presses a key and a mouse button with xdotool and checks how they are seen: as held on the
 * desktop and, for the key, through readKeyState(). The server handles the input in its own time,
 * so changes are awaited for up to two seconds.
 */
#include "runwindow/input/desktop_keys.h"
#include "runwindow/input/key_input.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using runwindow::keyDownOnDesktop;

// Keys and buttons held on the X server, as another program's window would get them.
TEST(DesktopKeys, KeysAndButtonsHeldOnTheXServerAreSeenWhateverWindowHasTheFocus)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server";
    runwindow::KeyInput keys;
    EXPECT_FALSE(keyDownOnDesktop(0x41));
    ASSERT_EQ(std::system("xdotool keydown a"), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return keyDownOnDesktop(0x41); }, 2000));
    EXPECT_FALSE(keyDownOnDesktop(0x42));
    EXPECT_EQ(keys.readKeyState(0x41), -32767); // down, and pressed since the last read
    // The first read used up the low bit, so 0x8001 (-32767) becomes 0x8000 (-32768) while the key
    // stays down.
    EXPECT_EQ(keys.readKeyState(0x41), -32768);
    ASSERT_EQ(std::system("xdotool keyup a"), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return !keyDownOnDesktop(0x41); }, 2000));
    EXPECT_EQ(keys.readKeyState(0x41), 0);

    ASSERT_EQ(std::system("xdotool mousedown 3"), 0);
    // Button 3 is the right one, code 0x02; the left one, 0x01, must stay up.
    EXPECT_TRUE(QTest::qWaitFor([] { return keyDownOnDesktop(0x02); }, 2000));
    EXPECT_FALSE(keyDownOnDesktop(0x01));
    ASSERT_EQ(std::system("xdotool mouseup 3"), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return !keyDownOnDesktop(0x02); }, 2000));
}

}
