#include "kiv_run.h"

#include "runwindow/run_window.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

struct KeyboardProgram : ::testing::Test {
    test::KivRun run;
    std::unique_ptr<RunWindow> window;

    bool start()
    {
        EXPECT_TRUE(run.load({ "!\tKIV\r\nPAGE(A,640,480)\r\nTERMINE(B)\r\n" }));
        window = std::make_unique<RunWindow>(run.interpreter);
        run.engine.RunWindow = window.get();
        if (!window->start())
            return false;
        window->show();
        return true;
    }
    void runLines(std::initializer_list<std::string> lines)
    {
        std::string text = "!\tTouches\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        ASSERT_TRUE(run.load({ text + "TERMINE(B)\r\n" }));
        run.interpreter.runProcedure(10, 0);
        EXPECT_EQ(run.engine.ScriptError, 0);
    }
    std::string global(const std::string& name) { return run.global(name); }
};

TEST_F(KeyboardProgram, KeyStatesTheValueTableAndBindings)
{
    ASSERT_TRUE(start());
    runLines({ "CLAVIER(A,none)", "CLAVIER(B,300,b300)" });
    EXPECT_EQ(global("none"), "0");
    EXPECT_EQ(global("b300"), "0");

    QTest::keyPress(window.get(), Qt::Key_Q);
    runLines({ "CLAVIER(C,q,s)", "CLAVIER(A,a)", "CLAVIER(M,q,m)", "CLAVIER(H,a,5)", "CLAVIER(J,A,ja)", "CLAVIER(J,a,jb)",
        "CLAVIER(G,300,7.5)", "CLAVIER(I,256,i)", "CLAVIER(R,150,20,3)", "CLAVIER(S,100,sk,sa)", "CLAVIER(O,5)", "CLAVIER(P,p)",
        "CLAVIER(O,1)", "CLAVIER(L,65,l$)" });
    EXPECT_EQ(global("s"), "-32767"); // down, and pressed since the last read
    EXPECT_EQ(global("a"), "81");
    EXPECT_EQ(global("m"), "113");
    EXPECT_EQ(global("ja") + "," + global("jb"), "0,5");
    EXPECT_EQ(global("i"), "7.5");
    EXPECT_EQ(global("sk") + "," + global("sa"), "20,3");
    EXPECT_EQ(global("p"), "2");
    EXPECT_EQ(global("l$"), "A");

    QTest::keyRelease(window.get(), Qt::Key_Q);
    runLines({ "CLAVIER(Q,last)", "CLAVIER(B,81,up)", "CLAVIER(T)", "CLAVIER(Q,cleared)", "CLAVIER(K)", "CLAVIER(I,256,i)",
        "CLAVIER(U)", "CLAVIER(F,)" });
    EXPECT_EQ(global("last"), "54"); // key number of Q
    EXPECT_EQ(global("up"), "0");
    EXPECT_EQ(global("cleared"), "0");
    EXPECT_EQ(global("i"), "0");
}

TEST_F(KeyboardProgram, MouseButtonsReadAsTheirKeyCodes)
{
    ASSERT_TRUE(start());
    // The left button has a state of its own but is left out of a scan.
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(50, 50));
    runLines({ "CLAVIER(A,scan)", "CLAVIER(B,1,left)" });
    EXPECT_EQ(global("scan"), "0");
    EXPECT_EQ(global("left"), "-32767");
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(50, 50));

    QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(50, 50));
    runLines({ "CLAVIER(A,scan)", "CLAVIER(B,4,middle)" });
    EXPECT_EQ(global("scan"), "2");
    EXPECT_EQ(global("middle"), "0");
    QTest::mouseRelease(window.get(), Qt::RightButton, {}, QPoint(50, 50));
    runLines({ "CLAVIER(B,2,right)" });
    EXPECT_EQ(global("right"), "0");
}

TEST_F(KeyboardProgram, AWaitEndsWithTheKeyTheUserPresses)
{
    ASSERT_TRUE(start());
    QTimer::singleShot(20, window.get(), [this] { QTest::keyClick(window.get(), Qt::Key_Space); });
    runLines({ "CLAVIER(D,code)" });
    EXPECT_EQ(global("code"), "32");
}

}
