#include "procedure_lines.h"
#include "window_run.h"

#include "kiv/statements/clock/horloge.h"

#include "forms/timer.h"
#include "support/test_output.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct Input : ::testing::Test, test::WindowRun {
    void SetUp() override
    {
        ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)" }), procedureLines({ "!\tAppel", "n=V0", "c=c+1" }),
            procedureLines({ "!\tFin", "FIN(A)" }) }));
    }
};

TEST_F(Input, ScriptTimersRunTheProcedureOfTheirTag)
{
    kiv::ScriptWindow& w = *window;
    for (int n = 0; n < scriptTimerCount; ++n) {
        EXPECT_EQ(w.timerOn(n), true);
        EXPECT_EQ(w.timerInterval(n), 0);
        EXPECT_EQ(w.timerTag(n), "0:0");
    }
    EXPECT_EQ(w.timerOn(5), std::nullopt);
    EXPECT_FALSE(w.setTimerInterval(0, 0));
    EXPECT_FALSE(w.setTimerInterval(0, 65536));
    EXPECT_EQ(w.timerInterval(0), 0);

    // A "0:0" timer ticks and calls nothing; a timer switched off does not tick.
    ASSERT_TRUE(w.setTimerInterval(1, 5));
    ASSERT_TRUE(w.setTimerOn(0, false));
    ASSERT_TRUE(w.setTimerInterval(0, 5));
    ASSERT_TRUE(w.setTimerTag(0, " 27:7 "));
    QTest::qWait(40);
    EXPECT_EQ(run.global("c"), "0"); // switched off
    ASSERT_TRUE(w.setTimerOn(0, true));
    QTRY_VERIFY(std::stoi(run.global("c")) >= 3);
    EXPECT_EQ(run.global("n"), "7");
    EXPECT_EQ(w.timerOn(0), true); // a tick leaves the timer on

    w.setTimerTag(0, "30:1"); // procedure 30 ends the run: every timer stops
    QTRY_VERIFY(!window->session().loaded());
    for (int n = 0; n < scriptTimerCount; ++n)
        EXPECT_EQ(w.timerOn(n), false) << n;
    EXPECT_FALSE(window->timers().joystickPoll().running());
}

// A program's timers are made switched off and switched on when its window opens, with no
// interval: an interval alone starts one, and one the program has not touched reads as on.
TEST(ProgramTimers, StartSwitchedOnWithNoInterval)
{
    test::WindowRun program { qaros::test::installFolder("program_timers") };
    test::KivRun& run = program.run;
    kiv::registerClockStatements(run.engine);
    ASSERT_TRUE(program.open({ procedureLines({ "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)", "HORLOGE(H,3,h)", "HORLOGE(I,3,i)",
                                   "HORLOGE(G,4,20,9)", "HORLOGE(D,2,500,20,7)" }),
        procedureLines({ "!\tAppel", "n=V0", "c=c+1" }) }));
    kiv::ScriptWindow& w = *program.window;
    for (int n = 0; n < scriptTimerCount; ++n)
        EXPECT_EQ(w.timerOn(n), false) << n;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(program.startWindow());
    program.window->show();
    EXPECT_EQ(run.global("h"), "1");
    EXPECT_EQ(run.global("i"), "0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.global("c") == "2"; }, 3000)) << "calls: " << run.global("c");
    EXPECT_GE(clock.elapsed(), 900) << "every 500 ms";
    // Timer 4, tagged but given no interval, never calls.
    EXPECT_EQ(run.global("n"), "7");
    EXPECT_EQ(w.timerInterval(2), 500);
}

TEST_F(Input, KeyReleasesOfTheWindowRecordAndCall)
{
    KeyInput& keys = window->keys();
    keys.bindings[8] = { 27, 4 }; // main digit 7
    keys.bindings[34] = { 20, 9 }; // keypad 7
    QTest::keyRelease(window.get(), Qt::Key_7);
    EXPECT_EQ(keys.lastKeyNumber, 0);
    keys.mode = 1;
    QTest::keyRelease(window.get(), Qt::Key_7);
    EXPECT_EQ(keys.lastKeyNumber, 8);
    EXPECT_EQ(run.global("c"), "0");
    keys.mode = 2;
    QTest::keyRelease(window.get(), Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(keys.lastKeyNumber, 34);
    EXPECT_EQ(run.global("n"), "9");
    QTest::keyRelease(window.get(), Qt::Key_7);
    EXPECT_EQ(run.global("n"), "4");
    QTest::keyRelease(window.get(), Qt::Key_Tab);
    EXPECT_EQ(keys.lastKeyNumber, 100);
    EXPECT_EQ(run.global("c"), "2");

    // Releases in a control count only while key preview is on: the window then hears them
    // before the control.
    forms::Control* sheet = window->sheet();
    sheet->setFocus();
    ASSERT_EQ(window->focusWidget(), sheet);
    QTest::keyRelease(window->windowHandle(), Qt::Key_F16);
    EXPECT_EQ(keys.lastKeyNumber, 100);
    window->setKeyPreview(true);
    QTest::keyRelease(window->windowHandle(), Qt::Key_F16);
    EXPECT_EQ(keys.lastKeyNumber, 26);
}

TEST_F(Input, ResizingTheViewportRefitsTheBars)
{
    forms::Control* visual = window->viewport();
    window->sheet()->resize(visual->width() + 1, visual->height());
    window->pages().layoutPending = 1;
    visual->resize(visual->width() - 40, visual->height());
    EXPECT_EQ(window->pages().layoutPending, 0);
    EXPECT_TRUE(window->horizontalBar()->isVisibleTo(window.get()));
    EXPECT_EQ(window->horizontalBar()->property("Max").toInt(), window->sheet()->width() - visual->width());
}

}
