#include "host_program.h"
#include "procedure_lines.h"
#include "support/test_output.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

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

struct MouseStatement : ::testing::Test {
    std::unique_ptr<test::HostProgram> program;

    // Procedure 10 runs the lines given (the sheet in three pages, the second shown, when
    // paged), 20 records its argument in n and 30 reads the last press.
    bool start(std::vector<std::string> lines, bool paged = false)
    {
        program = std::make_unique<test::HostProgram>(qaros::test::installFolderOfThisTest());
        if (paged)
            program->host.showPage(2, 3);
        lines.insert(lines.begin(), "!\tKIV");
        return program->start({ procedureLines(lines), procedureLines({ "!\tAppel", "n=V0" }),
            procedureLines({ "!\tLire", "SOURIS(L,ls,lb,lx,ly)" }) });
    }
    std::string global(const std::string& name) { return program->run.global(name); }
};

TEST_F(MouseStatement, ZonesAreWrittenClampedReadBackAndCalled)
{
    ASSERT_TRUE(start({ "n=0", "SOURIS(B,25,0,1,10,10,50,50,20,7)", "SOURIS(G,25,0,g1,g2,g3,g4)", "SOURIS(H,25,0,hk,ha)",
                          "SOURIS(C,-1,25,5)", "SOURIS(J,0,20,j)", "SOURIS(B,3,1,1,1,2,3,4,20,9)", "SOURIS(E,3,1,30,40000)",
                          "SOURIS(H,3,1,k3,a3)", "SOURIS(D,3,1,5,6,70000,8)", "SOURIS(G,3,1,x1,y1,x2,y2)", "SOURIS(F,3,1)",
                          "SOURIS(J,3,1,jf)", "SOURIS(H,3,1,kf,af)", "SOURIS(I,3,1)", "SOURIS(I,25,0)", "n=n+100",
                          "SOURIS(B,26,0,2,0,0,2000,2000,30,0)", "SOURIS(K,25,1)", "SOURIS(L,s0,b0,x0,y0)" },
        true));
    // On the sheet the page offset of page 2 is added to the stored x and taken off the read one.
    MouseInput& mouse = program->host.mouse();
    EXPECT_EQ(mouse.zones[sheetMouseTarget][0].left, 650);
    EXPECT_EQ(mouse.zones[sheetMouseTarget][0].right, 690);
    EXPECT_EQ(global("g1"), "10");
    EXPECT_EQ(global("g2"), "10");
    EXPECT_EQ(global("g3"), "50");
    EXPECT_EQ(global("g4"), "50");
    EXPECT_EQ(global("hk"), "20");
    EXPECT_EQ(global("ha"), "7");
    // Target -1 is frame 0, zone 25 is zone 20, button 5 is 2.
    EXPECT_EQ(mouse.zones[0][20].button, 2);
    EXPECT_EQ(global("j"), "2");
    // An argument past 16 bits leaves the field as it was; so does a coordinate.
    EXPECT_EQ(global("k3"), "30");
    EXPECT_EQ(global("a3"), "9");
    EXPECT_EQ(global("x1"), "5");
    EXPECT_EQ(global("x2"), "3");
    EXPECT_EQ(global("y2"), "8");
    EXPECT_EQ(global("jf"), "0");
    EXPECT_EQ(global("kf"), "0");
    // I on the cleared zone runs nothing; on the sheet's zone the procedure runs before the next line.
    EXPECT_EQ(global("n"), "107");
    EXPECT_EQ(global("s0"), "0");
    EXPECT_EQ(global("x0"), "0");
    EXPECT_EQ(mouse.zonesOff[sheetMouseTarget], 1);
    EXPECT_EQ(mouse.zones[windowMouseTarget][0].key, 30);

    // The window's zone answered the right button: its procedure reads the press back.
    mouse.last = { 12, 34, 2, windowMouseTarget };
    ASSERT_TRUE(program->runProcedure(30, 0));
    EXPECT_EQ(global("ls"), "26");
    EXPECT_EQ(global("lb"), "2");
    EXPECT_EQ(global("lx"), "12");
    EXPECT_EQ(global("ly"), "34");
}

TEST_F(MouseStatement, AZoneWithAKeyOfNoProcedureFails)
{
    // The call fails as GROUPE's call of the same key does, and the run ends there.
    EXPECT_FALSE(start({ "GROUPE(A,40)" }));
    const int groupeError = program->run.interpreter.scriptError();
    EXPECT_NE(groupeError, 0);
    EXPECT_FALSE(start({ "n=0", "SOURIS(E,4,0,40,0)", "SOURIS(I,4,0)", "n=1" }));
    EXPECT_EQ(program->run.interpreter.scriptError(), groupeError);
    EXPECT_NE(global("n"), "1");
}

TEST_F(MouseStatement, ThePointerIsTheRunsUntilItsWindowGoes)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(start({ "SOURIS(A,1)" }));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    program.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Two hidings need two showings; hidden wins over the hourglass.
    ASSERT_TRUE(start({ "SOURIS(A,1)", "SOURIS(O,0)", "SOURIS(O,0)", "SOURIS(O,1)" }));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    program.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(start({ "SOURIS(O,0)", "SOURIS(O,1)", "SOURIS(A,7)", "SOURIS(A,0)" }));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MouseStatement, TheCursorIsMovedAndReadWithinTheWindow)
{
    ASSERT_TRUE(start({ "SOURIS(M,-50,10)", "SOURIS(N,ax,ay)", "SOURIS(M,100000,20)", "SOURIS(N,bx,by)" }));
    EXPECT_EQ(global("ax"), "0");
    EXPECT_EQ(global("ay"), "10");
    const QWidget* inner = program->host.clientArea();
    EXPECT_EQ(global("bx"), std::to_string(inner->width()));
    EXPECT_EQ(global("by"), "20");
    const QRect edges = program->host.windowControl().frameGeometry();
    EXPECT_EQ(QCursor::pos(), QPoint(edges.left() + inner->width(), edges.top() + 20));
}

}
