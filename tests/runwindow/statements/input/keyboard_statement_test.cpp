/*
 * Feeds key and mouse button events to a host program and checks what CLAVIER scripts read from
 * them. Events arrive between two runs of runLines(), either straight into the host's KeyInput or
 * as QTest presses on the sheet, and the next script reads the result. Key states, bindings and
 * the mode therefore have to outlive a script's end, and the order of runs and events within a
 * test matters.
 */
#include "host_program.h"
#include "support/test_output.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

constexpr int keyQ = 0x51;

struct KeyboardProgram : ::testing::Test {
    test::HostProgram program { qaros::test::installFolderOfThisTest() };

    KeyboardProgram() { program.host.windowControl().show(); }

    // May be called several times in a test, each time starting a new script on the same host. A
    // failed ASSERT_TRUE leaves only this helper, so the test goes on to its own checks.
    void runLines(std::initializer_list<std::string> lines)
    {
        std::string text = "!\tTouches\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        ASSERT_TRUE(program.start({ text + "TERMINE(B)\r\n" }));
    }
    // A key released in the window, as the window's KeyUp hands it on.
    void release(int virtualKey)
    {
        KeyInput& keys = program.host.keys();
        keys.keyLifted(virtualKey);
        // The callback is reached only when the mode and a binding ask for a call; the host then
        // notes it in procedures as "key:argument".
        keys.keyReleased(virtualKey, [this](int key, int argument) { program.host.runEventProcedure(key, argument); });
    }
    std::string global(const std::string& name) { return program.run.global(name); }
    QWidget* sheet() { return program.host.sheet(); }
};

TEST_F(KeyboardProgram, KeyStatesTheValueTableAndBindings)
{
    runLines({ "CLAVIER(A,none)", "CLAVIER(B,300,b300)" });
    EXPECT_EQ(global("none"), "0");
    EXPECT_EQ(global("b300"), "0");

    program.host.keys().keyPressed(keyQ);
    // Numbers out of range land on the last slot: 300 is read back as 256, and 150 as 100. Mode 5
    // reads back as 2, and the closing O sets mode 1 for the release below.
    runLines({ "CLAVIER(C,q,s)", "CLAVIER(A,a)", "CLAVIER(M,q,m)", "CLAVIER(H,a,5)", "CLAVIER(J,A,ja)", "CLAVIER(J,a,jb)",
        "CLAVIER(G,300,7.5)", "CLAVIER(I,256,i)", "CLAVIER(R,150,20,3)", "CLAVIER(S,100,sk,sa)", "CLAVIER(O,5)", "CLAVIER(P,p)",
        "CLAVIER(O,1)", "CLAVIER(L,65,l$)" });
    // -32767 is 0x8001 as a signed 16-bit number: the top bit for down, the lowest for pressed.
    EXPECT_EQ(global("s"), "-32767"); // down, and pressed since the last read
    EXPECT_EQ(global("a"), "81");
    EXPECT_EQ(global("m"), "113");
    EXPECT_EQ(global("ja") + "," + global("jb"), "0,5");
    EXPECT_EQ(global("i"), "7.5");
    EXPECT_EQ(global("sk") + "," + global("sa"), "20,3");
    EXPECT_EQ(global("p"), "2");
    EXPECT_EQ(global("l$"), "A");

    release(keyQ);
    // T stands between two reads of Q, and K comes before the read of slot 256 that gave 7.5
    // earlier, so both later reads must give 0.
    runLines({ "CLAVIER(Q,last)", "CLAVIER(B,81,up)", "CLAVIER(T)", "CLAVIER(Q,cleared)", "CLAVIER(K)", "CLAVIER(I,256,i)",
        "CLAVIER(U)", "CLAVIER(F,)" });
    EXPECT_EQ(global("last"), "54"); // key number of Q
    EXPECT_EQ(global("up"), "0");
    EXPECT_EQ(global("cleared"), "0");
    EXPECT_EQ(global("i"), "0");
    EXPECT_TRUE(program.host.procedures.empty()) << "mode 1 records the key and calls nothing";
}

TEST_F(KeyboardProgram, AReleasedKeyCallsItsBoundProcedureInModeTwo)
{
    // The binding goes by key number 54, not by the virtual key 81 that release() passes.
    runLines({ "CLAVIER(R,54,30,7)", "CLAVIER(O,2)" });
    release(keyQ);
    runLines({ "CLAVIER(Q,last)" });
    EXPECT_EQ(global("last"), "54");
    EXPECT_EQ(program.host.procedures, (std::vector<std::string> { "30:7" }));
}

TEST_F(KeyboardProgram, MouseButtonsReadAsTheirKeyCodes)
{
    // The left button has a state of its own but is left out of a scan.
    QTest::mousePress(sheet(), Qt::LeftButton, {}, QPoint(50, 50));
    runLines({ "CLAVIER(A,scan)", "CLAVIER(B,1,left)" });
    EXPECT_EQ(global("scan"), "0");
    EXPECT_EQ(global("left"), "-32767");
    QTest::mouseRelease(sheet(), Qt::LeftButton, {}, QPoint(50, 50));

    QTest::mousePress(sheet(), Qt::RightButton, {}, QPoint(50, 50));
    runLines({ "CLAVIER(A,scan)", "CLAVIER(B,4,middle)" });
    EXPECT_EQ(global("scan"), "2");
    EXPECT_EQ(global("middle"), "0");
    QTest::mouseRelease(sheet(), Qt::RightButton, {}, QPoint(50, 50));
    // The scan above has already seen the press, so after the release nothing of it is left to
    // read.
    runLines({ "CLAVIER(B,2,right)" });
    EXPECT_EQ(global("right"), "0");
}

}
