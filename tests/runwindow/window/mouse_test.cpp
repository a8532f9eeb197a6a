/*
 * Checks how mouse events are recorded and how they are matched to zones that run a procedure. The
 * first test asks a bare MouseInput for the zone under a point, with no window; the second sends
 * Qt events to a started window and reads both the record and the globals that the procedure
 * changed.
 */
#include "kiv_run.h"

#include "runwindow/run_window.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

std::string lines(std::vector<const char*> text)
{
    std::string out;
    for (const char* l : text)
        out += std::string(l) + "\r\n";
    return out + "TERMINE(B)\r\n";
}

// The window is declared after run and so destroyed before it, which it needs because it is built
// on run's interpreter.
struct Mouse : ::testing::Test {
    test::KivRun run;
    std::unique_ptr<RunWindow> window;

    void SetUp() override
    {
        ASSERT_TRUE(run.load({ lines({ "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)", "PAGE(L,3)" }),
            lines({ "!\tAppel", "n=V0", "c=c+1" }) }));
        window = std::make_unique<RunWindow>(run.interpreter);
        run.engine.RunWindow = window.get();
        ASSERT_TRUE(window->start());
        window->show();
    }
};

TEST(MouseZones, FirstZoneOfTheButtonStrictlyAroundThePointDecides)
{
    MouseInput mouse;
    auto& zones = mouse.zones[sheetMouseTarget];
    zones[0] = { 2, 0, 0, 100, 100, 20, 1 };
    zones[1] = { 1, 10, 10, 50, 50, 0, 0 }; // no key: hides zone 2 under it
    zones[2] = { 1, 0, 0, 100, 100, 30, 2 };
    struct Case {
        int button;
        double x, y;
        int key; // 0: nothing runs
    };
    // Coordinates are rounded before the test: 99.5 becomes 100, on the edge and so outside, while
    // 98.5 becomes 98 and is inside. At (20, 20) the keyless zone ends the search.
    const Case cases[] = {
        { 2, 50, 50, 20 }, { 1, 20, 20, 0 }, { 1, 70, 70, 30 },
        { 1, 0, 50, 0 }, { 1, 50, 100, 0 }, // on an edge
        { 1, 99.5, 50, 0 }, { 1, 98.5, 50, 30 }, // rounded halves to even
        { 4, 50, 50, 0 }, // middle button
    };
    for (const Case& c : cases) {
        const auto request = mouse.zoneProcedure(sheetMouseTarget, c.button, c.x, c.y);
        EXPECT_EQ(request ? request->key : 0, c.key) << c.button << " " << c.x << "," << c.y;
    }
    mouse.zonesOff[sheetMouseTarget] = 1;
    EXPECT_FALSE(mouse.zoneProcedure(sheetMouseTarget, 2, 50, 50));
}

TEST_F(Mouse, PressesAreRecordedAndRunTheirZone)
{
    MouseInput& mouse = window->mouse();
    // Page 2 starts at x = 640 on the sheet, so a press at 660 is recorded as 20.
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

    // A move updates the record with button 0 but runs no zone, so c stays at 1.
    QTest::mouseMove(window->sheet(), QPoint(640 + 40, 50));
    EXPECT_EQ(mouse.last.x, 40);
    EXPECT_EQ(mouse.last.button, 0);
    EXPECT_EQ(run.global("c"), "1");
}

}
