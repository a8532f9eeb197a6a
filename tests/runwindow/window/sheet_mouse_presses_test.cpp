// Mouse presses on a run window's sheet, as the window hands them to the mouse zones: recorded
// relative to the page shown, and running their zone's procedure unless the sheet's zones are off.

#include "procedure_lines.h"
#include "window_run.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct SheetMouse : ::testing::Test, test::WindowRun {
    void start(std::vector<std::string> lines)
    {
        lines.insert(lines.begin(), { "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)", "PAGE(L,3)" });
        ASSERT_TRUE(startShown({ procedureLines(lines), procedureLines({ "!\tAppel", "n=V0", "c=c+1" }) }));
    }
};

TEST_F(SheetMouse, PressesAreRecordedAndRunTheirZone)
{
    ASSERT_NO_FATAL_FAILURE(start({}));
    MouseInput& mouse = window->mouse();
    mouse.zones[sheetMouseTarget][0] = { 1, 640 + 10, 10, 640 + 100, 100, 20, 7 }; // on page 2
    mouse.zones[windowMouseTarget][0] = { 2, 0, 0, 1000, 1000, 20, 9 };
    window->showPage(2);
    QTest::mousePress(window->sheet(), Qt::LeftButton, {}, QPoint(640 + 20, 30));
    EXPECT_EQ(mouse.last.source, sheetMouseTarget);
    EXPECT_EQ(mouse.last.x, 20); // relative to the page shown
    EXPECT_EQ(mouse.last.y, 30);
    EXPECT_EQ(mouse.last.button, 1);
    EXPECT_EQ(run.global("n"), "7");
    QTest::mouseRelease(window->sheet(), Qt::LeftButton, {}, QPoint(640 + 20, 30));

    QTest::mouseMove(window->sheet(), QPoint(640 + 40, 50));
    EXPECT_EQ(mouse.last.x, 40);
    EXPECT_EQ(mouse.last.button, 0);
    EXPECT_EQ(run.global("c"), "1");
}

TEST_F(SheetMouse, WithTheSheetsZonesOffAPressIsRecordedAndRunsNothing)
{
    ASSERT_NO_FATAL_FAILURE(start({ "PAGE(M,2,1)", "SOURIS(B,25,0,1,10,10,50,50,20,7)", "SOURIS(K,25,1)" }));
    QTest::mousePress(window->sheet(), Qt::LeftButton, {}, QPoint(640 + 20, 30));
    QTest::mouseRelease(window->sheet(), Qt::LeftButton, {}, QPoint(640 + 20, 30));
    EXPECT_EQ(run.global("n"), "0");
    EXPECT_EQ(window->mouse().last.source, sheetMouseTarget);
    EXPECT_EQ(window->mouse().last.x, 20);
}

}
