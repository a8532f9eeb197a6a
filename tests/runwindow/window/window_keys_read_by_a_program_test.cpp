// Keys pressed in a run window, as its key events hand them to the keyboard statement.

#include "window_run.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

struct WindowKeys : ::testing::Test, test::WindowRun {
    void SetUp() override { ASSERT_TRUE(startShown({ "!\tKIV\r\nPAGE(A,640,480)\r\nTERMINE(B)\r\n" })); }
    void runLines(std::initializer_list<std::string> lines)
    {
        std::string text = "!\tTouches\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        ASSERT_TRUE(run.load({ text + "TERMINE(B)\r\n" }));
        run.interpreter.runProcedure(10, 0);
        EXPECT_EQ(run.engine.ScriptError, 0);
    }
};

TEST_F(WindowKeys, AKeyPressedAndReleasedInTheWindowIsRead)
{
    QTest::keyPress(window.get(), Qt::Key_Q);
    runLines({ "CLAVIER(C,q,s)", "CLAVIER(A,a)", "CLAVIER(O,1)" });
    EXPECT_EQ(run.global("s"), "-32767"); // down, and pressed since the last read
    EXPECT_EQ(run.global("a"), "81");
    QTest::keyRelease(window.get(), Qt::Key_Q);
    runLines({ "CLAVIER(Q,last)", "CLAVIER(B,81,up)" });
    EXPECT_EQ(run.global("last"), "54"); // key number of Q
    EXPECT_EQ(run.global("up"), "0");
}

TEST_F(WindowKeys, AWaitEndsWithTheKeyTheUserPresses)
{
    QTimer::singleShot(20, window.get(), [this] { QTest::keyClick(window.get(), Qt::Key_Space); });
    runLines({ "CLAVIER(D,code)" });
    EXPECT_EQ(run.global("code"), "32");
}

}
