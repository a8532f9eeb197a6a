#include "kiv_run.h"
#include "procedure_lines.h"

#include "runwindow/run_window.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct Mouse : ::testing::Test {
    test::KivRun run;
    std::unique_ptr<RunWindow> window;

    void SetUp() override
    {
        ASSERT_TRUE(run.load({ procedureLines({ "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)", "PAGE(L,3)" }),
            procedureLines({ "!\tAppel", "n=V0", "c=c+1" }) }));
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

struct MouseStatement : ::testing::Test {
    test::KivRun run;
    std::unique_ptr<RunWindow> window;

    bool start(std::vector<std::string> program)
    {
        program.insert(program.begin(), { "!\tKIV", "PAGE(A,640,480)" });
        EXPECT_TRUE(run.load({ procedureLines(program), procedureLines({ "!\tAppel", "n=V0" }),
            procedureLines({ "!\tLire", "SOURIS(L,ls,lb,lx,ly)" }) }));
        window = std::make_unique<RunWindow>(run.interpreter);
        run.engine.RunWindow = window.get();
        return window->start();
    }
};

TEST_F(MouseStatement, ZonesAreWrittenClampedReadBackAndCalled)
{
    ASSERT_TRUE(start({ "n=0", "PAGE(L,3)", "PAGE(M,2,1)", "SOURIS(B,25,0,1,10,10,50,50,20,7)",
        "SOURIS(G,25,0,g1,g2,g3,g4)", "SOURIS(H,25,0,hk,ha)", "SOURIS(C,-1,25,5)", "SOURIS(J,0,20,j)",
        "SOURIS(B,3,1,1,1,2,3,4,20,9)", "SOURIS(E,3,1,30,40000)", "SOURIS(H,3,1,k3,a3)", "SOURIS(D,3,1,5,6,70000,8)",
        "SOURIS(G,3,1,x1,y1,x2,y2)", "SOURIS(F,3,1)", "SOURIS(J,3,1,jf)", "SOURIS(H,3,1,kf,af)", "SOURIS(I,3,1)",
        "SOURIS(I,25,0)", "n=n+100", "SOURIS(B,26,0,2,0,0,2000,2000,30,0)", "SOURIS(K,25,1)", "SOURIS(L,s0,b0,x0,y0)" }));
    // On the sheet the page offset of page 2 is added to the stored x and taken off the read one.
    const MouseInput& mouse = window->mouse();
    EXPECT_EQ(mouse.zones[sheetMouseTarget][0].left, 650);
    EXPECT_EQ(mouse.zones[sheetMouseTarget][0].right, 690);
    EXPECT_EQ(run.global("g1"), "10");
    EXPECT_EQ(run.global("g2"), "10");
    EXPECT_EQ(run.global("g3"), "50");
    EXPECT_EQ(run.global("g4"), "50");
    EXPECT_EQ(run.global("hk"), "20");
    EXPECT_EQ(run.global("ha"), "7");
    // Target -1 is frame 0, zone 25 is zone 20, button 5 is 2.
    EXPECT_EQ(mouse.zones[0][20].button, 2);
    EXPECT_EQ(run.global("j"), "2");
    // An argument past 16 bits leaves the field as it was; so does a coordinate.
    EXPECT_EQ(run.global("k3"), "30");
    EXPECT_EQ(run.global("a3"), "9");
    EXPECT_EQ(run.global("x1"), "5");
    EXPECT_EQ(run.global("x2"), "3");
    EXPECT_EQ(run.global("y2"), "8");
    EXPECT_EQ(run.global("jf"), "0");
    EXPECT_EQ(run.global("kf"), "0");
    // I on the cleared zone runs nothing; on the sheet's zone the procedure runs before the next line.
    EXPECT_EQ(run.global("n"), "107");
    EXPECT_EQ(run.global("s0"), "0");
    EXPECT_EQ(run.global("x0"), "0");

    // With the sheet's zones off a press is recorded but runs nothing; the window's zone answers
    // the right button, and its procedure reads the press back.
    window->show();
    QTest::mousePress(window->sheet(), Qt::LeftButton, {}, QPoint(640 + 20, 30));
    QTest::mouseRelease(window->sheet(), Qt::LeftButton, {}, QPoint(640 + 20, 30));
    EXPECT_EQ(run.global("n"), "107");
    EXPECT_EQ(window->mouse().last.source, sheetMouseTarget);
    window->mouse().last = { 12, 34, 2, windowMouseTarget };
    window->session().forward(30, 0);
    EXPECT_EQ(run.global("ls"), "26");
    EXPECT_EQ(run.global("lb"), "2");
    EXPECT_EQ(run.global("lx"), "12");
    EXPECT_EQ(run.global("ly"), "34");
}

TEST_F(MouseStatement, AZoneWithAKeyOfNoProcedureFails)
{
    // The call fails as GROUPE's call of the same key does, and the run ends there.
    EXPECT_FALSE(start({ "GROUPE(A,40)" }));
    const int groupeError = window->session().endError();
    EXPECT_NE(groupeError, 0);
    EXPECT_FALSE(start({ "n=0", "SOURIS(E,4,0,40,0)", "SOURIS(I,4,0)", "n=1" }));
    EXPECT_EQ(window->session().endError(), groupeError);
    EXPECT_NE(run.global("n"), "1");
}

TEST_F(MouseStatement, ThePointerIsTheRunsUntilItsWindowGoes)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(start({ "SOURIS(A,1)" }));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Two hidings need two showings; hidden wins over the hourglass.
    ASSERT_TRUE(start({ "SOURIS(A,1)", "SOURIS(O,0)", "SOURIS(O,0)", "SOURIS(O,1)" }));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    window.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(start({ "SOURIS(O,0)", "SOURIS(O,1)", "SOURIS(A,7)", "SOURIS(A,0)" }));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MouseStatement, TheCursorIsMovedAndReadWithinTheWindow)
{
    ASSERT_TRUE(start({ "SOURIS(M,-50,10)", "SOURIS(N,ax,ay)", "SOURIS(M,100000,20)", "SOURIS(N,bx,by)" }));
    EXPECT_EQ(run.global("ax"), "0");
    EXPECT_EQ(run.global("ay"), "10");
    const QWidget* inner = window->client() ? window->client() : window.get();
    EXPECT_EQ(run.global("bx"), std::to_string(inner->width()));
    EXPECT_EQ(run.global("by"), "20");
    const QRect edges = window->frameGeometry();
    EXPECT_EQ(QCursor::pos(), QPoint(edges.left() + inner->width(), edges.top() + 20));
}

}
