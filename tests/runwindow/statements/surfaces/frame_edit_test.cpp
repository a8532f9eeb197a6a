#include "kiv_run.h"
#include "procedure_lines.h"

#include "runwindow/run_window.h"
#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "forms/picture_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct FrameEdit : ::testing::Test {
    test::KivRun run;
    std::unique_ptr<RunWindow> window;

    bool start(const std::vector<std::string>& blocks)
    {
        EXPECT_TRUE(run.load(blocks));
        window = std::make_unique<RunWindow>(run.interpreter);
        run.engine.RunWindow = window.get();
        return window->start();
    }

    double shape(int f, const char* name) { return selectionShape(*window, f)->property(name).toNumber(); }
    double line(int k, int f, const char* name) { return frameLine(*window, k, f)->property(name).toNumber(); }

    void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
    {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Press, move through the points and release, with one button.
    void drag(QWidget* target, Qt::MouseButton button, std::initializer_list<QPoint> points)
    {
        QPoint last = *points.begin();
        mouse(target, QEvent::MouseButtonPress, button, button, last);
        for (const QPoint p : points) {
            mouse(target, QEvent::MouseMove, Qt::NoButton, button, p);
            last = p;
        }
        mouse(target, QEvent::MouseButtonRelease, button, Qt::NoButton, last);
    }
};

TEST_F(FrameEdit, SelectionsAreSizedAndPlacedWithinTheirRoom)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "PAGE(A,640,480)", "IMAGE(A,3,0,0,101,51,0,0,0,255,0,0)", "IMAGEX(A,30,1)",
        "IMAGEX(B,25,b25)", "IMAGEX(B,3,b3)", "IMAGEX(C,25,1,1)", "IMAGEX(D,25,w25,h25)", "IMAGEX(C,3,-5,20)",
        "IMAGEX(D,3,w3,h3)", "IMAGEX(E,3,500,-7)", "IMAGEX(F,3,x3,y3)", "IMAGEX(I,5)", "IMAGEX(J,mode)", "IMAGEX(L,1)",
        "IMAGEX(M,off)", "IMAGEX(N,30,645,7)", "IMAGEX(O,25,key,arg)", "IMAGEX(N,4,15,3)", "IMAGEX(O,4,key4,arg4)",
        "IMAGEX(G,3,1)", "IMAGEX(H,3,fill)", "IMAGEX(G,3,0)", "IMAGEX(H,3,fill0)", "IMAGEX(R,30,1)",
        "IMAGEX(R,3,1)", "IMAGEX(S,4,500,7)", "IMAGEX(X,2.7,3.9,10.5,1,2.25,3)", "IMAGEX(Y,2,3,gx1,gy1,gx2,gy2)",
        "IMAGEX(Q,3,65280)", "IMAGEX(T,3,9)", "IMAGEX(V,3,255)", "IMAGEX(W,3,2)" }) }));
    EXPECT_EQ(run.global("b25"), "1");
    EXPECT_EQ(run.global("b3"), "0");
    // The sheet's selection is at least 4 wide, a frame's may shrink to nothing.
    EXPECT_EQ(run.global("w25"), "4");
    EXPECT_EQ(run.global("h25"), "4");
    EXPECT_EQ(run.global("w3"), "0");
    EXPECT_EQ(run.global("h3"), "20");
    EXPECT_EQ(run.global("x3"), "101");
    EXPECT_EQ(run.global("y3"), "0");
    EXPECT_EQ(run.global("mode"), "2");
    EXPECT_EQ(run.global("off"), "1");
    // The key is clamped before it is rounded down.
    EXPECT_EQ(run.global("key"), "640");
    EXPECT_EQ(run.global("arg"), "7");
    EXPECT_EQ(run.global("key4"), "10");
    EXPECT_EQ(run.global("arg4"), "3");
    EXPECT_EQ(run.global("fill"), "1");
    EXPECT_EQ(run.global("fill0"), "0");
    // Cross-hair of frame 3 (101 x 51) at its middle; R with 30 works on frame 24.
    EXPECT_EQ(line(1, 3, "Y1"), 25);
    EXPECT_EQ(line(1, 3, "X2"), 101);
    EXPECT_EQ(line(2, 3, "X1"), 50);
    EXPECT_EQ(line(2, 3, "Y2"), 51);
    EXPECT_TRUE(frameLine(*window, 1, 24)->isShownFlag());
    EXPECT_TRUE(frameLine(*window, 2, 3)->isShownFlag());
    // S beyond the frame's width puts the vertical line on its right edge; its visibility stays.
    EXPECT_EQ(line(2, 4, "X1"), pictureFrame(*window, 4)->property("Width").toNumber());
    EXPECT_EQ(line(1, 4, "Y1"), 7);
    EXPECT_FALSE(frameLine(*window, 1, 4)->isShownFlag());
    // X keeps fractions; f and k are truncated.
    EXPECT_EQ(run.global("gx1"), "10.5");
    EXPECT_EQ(run.global("gy1"), "1");
    EXPECT_EQ(run.global("gx2"), "2.25");
    EXPECT_EQ(run.global("gy2"), "3");
    EXPECT_EQ(line(2, 3, "BorderColor"), 65280);
    EXPECT_EQ(shape(3, "BorderColor"), 65280);
    EXPECT_EQ(shape(3, "BorderStyle"), 6);
    EXPECT_EQ(line(6, 3, "BorderColor"), 255);
    EXPECT_EQ(line(3, 3, "BorderStyle"), 2);
}

TEST_F(FrameEdit, SheetSelectionFollowsTheShownPage)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "PAGE(A,640,480)", "PAGE(L,3)" }),
        procedureLines({ "!\tPage", "IMAGEX(A,25,1)", "IMAGEX(C,25,30,20)", "IMAGEX(E,25,10,5)", "IMAGEX(F,25,x,y)", "IMAGEX(K,1)",
            "IMAGEX(F,25,kx,ky)", "IMAGEX(D,25,kw,kh)", "IMAGEX(K,0)", "IMAGEX(D,25,k0w,k0h)" }) }));
    window->showPage(2);
    const int offset = window->pages().pageOffset;
    ASSERT_GT(offset, 0);
    window->runProcedure(20, 0);
    EXPECT_EQ(run.global("x"), "10");
    EXPECT_EQ(run.global("y"), "5");
    EXPECT_EQ(shape(25, "Left"), offset);
    EXPECT_EQ(run.global("kx"), "0");
    EXPECT_EQ(run.global("ky"), "0");
    EXPECT_EQ(run.global("kw"), "30");
    EXPECT_EQ(run.global("kh"), "20");
    EXPECT_EQ(run.global("k0w"), "8");
    EXPECT_EQ(run.global("k0h"), "8");
}

TEST_F(FrameEdit, GuidesFollowTheSelectionAndTheEndProcedureRuns)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)", "IMAGE(A,3,0,0,200,100,0,0,0,255,0,0)",
                            "IMAGEX(A,3,1)", "IMAGEX(C,3,50,20)", "IMAGEX(E,3,10,10)", "IMAGEX(U,3,2)", "IMAGEX(N,3,20,9)",
                            "IMAGEX(I,1)", "IMAGEX(P,3)", "IMAGEX(P,5)" }),
        procedureLines({ "!\tFin", "n=V0", "c=c+1" }) }));
    // P ran the end procedure once; a frame without one runs nothing.
    EXPECT_EQ(run.global("n"), "9");
    EXPECT_EQ(run.global("c"), "1");
    EXPECT_EQ(line(3, 3, "Y1"), 10);
    EXPECT_EQ(line(4, 3, "Y1"), 30);
    EXPECT_EQ(line(5, 3, "X1"), 10);
    EXPECT_EQ(line(6, 3, "X1"), 60);
    EXPECT_EQ(line(6, 3, "Y2"), 100);
    window->show();
    QWidget* frame = pictureFrame(*window, 3);

    // Mode 1: the top-left corner follows the pointer, held inside the frame.
    drag(frame, Qt::LeftButton, { { 20, 20 }, { 190, 95 } });
    EXPECT_EQ(shape(3, "Left"), 150);
    EXPECT_EQ(shape(3, "Top"), 80);
    EXPECT_EQ(line(5, 3, "X1"), 150);
    EXPECT_EQ(line(4, 3, "Y1"), 100);
    EXPECT_EQ(run.global("c"), "2");
    drag(frame, Qt::LeftButton, { { 20, 20 }, { -10, 3 } });
    EXPECT_EQ(shape(3, "Left"), 0);
    EXPECT_EQ(shape(3, "Top"), 3);

    // The right button moves the bottom-right corner, at least 4 wide; its release runs nothing.
    drag(frame, Qt::RightButton, { { 20, 20 }, { 40, 50 } });
    EXPECT_EQ(shape(3, "Width"), 40);
    EXPECT_EQ(shape(3, "Height"), 47);
    drag(frame, Qt::RightButton, { { 20, 20 }, { -5, 500 } });
    EXPECT_EQ(shape(3, "Width"), 4);
    EXPECT_EQ(shape(3, "Height"), 97);
    EXPECT_EQ(run.global("c"), "3");

    // Mode 2: the centre follows the pointer (9 div 2 = 4).
    frameEditState(*window).mode = 2;
    selectionShape(*window, 3)->setProperty("Width", 9);
    selectionShape(*window, 3)->setProperty("Height", 20);
    drag(frame, Qt::LeftButton, { { 20, 20 }, { 100, 50 } });
    EXPECT_EQ(shape(3, "Left"), 96);
    EXPECT_EQ(shape(3, "Top"), 40);

    // Right-button resizing switched off: nothing changes, but the guides are laid again.
    frameEditState(*window).rightResizeOff = 1;
    frameLine(*window, 5, 3)->setProperty("X1", 0);
    drag(frame, Qt::RightButton, { { 20, 20 }, { 150, 90 } });
    EXPECT_EQ(shape(3, "Width"), 9);
    EXPECT_EQ(line(5, 3, "X1"), 96);

    // A hidden selection is not edited and its release runs nothing.
    selectionShape(*window, 3)->setProperty("Visible", false);
    drag(frame, Qt::LeftButton, { { 20, 20 }, { 0, 0 } });
    EXPECT_EQ(shape(3, "Left"), 96);
    EXPECT_EQ(run.global("c"), "4");

    // With editing off, presses run the zones again and moves change nothing.
    selectionShape(*window, 3)->setProperty("Visible", true);
    frameEditState(*window).mode = 0;
    drag(frame, Qt::LeftButton, { { 20, 20 }, { 0, 0 } });
    EXPECT_EQ(shape(3, "Left"), 96);
    EXPECT_EQ(run.global("c"), "4");
}

TEST_F(FrameEdit, SheetEditsStayOnTheShownPageAndEndOnAnyButton)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "c=0", "PAGE(A,640,480)", "PAGE(L,3)", "IMAGEX(A,25,1)", "IMAGEX(C,25,40,30)",
                            "IMAGEX(N,25,20,4)", "IMAGEX(I,1)" }),
        procedureLines({ "!\tFin", "c=c+V0" }) }));
    window->show();
    window->showPage(2);
    const int offset = window->pages().pageOffset;
    QWidget* sheet = window->sheet();
    // The selection lies on page 1: moves do nothing, the release still ends the edit.
    drag(sheet, Qt::LeftButton, { { offset + 50, 50 }, { offset + 60, 60 } });
    EXPECT_EQ(shape(25, "Left"), 0);
    EXPECT_EQ(run.global("c"), "4");
    selectionShape(*window, 25)->setProperty("Left", offset);
    drag(sheet, Qt::LeftButton, { { offset + 50, 50 }, { offset + 70, 60 } });
    EXPECT_EQ(shape(25, "Left"), offset + 70);
    EXPECT_EQ(shape(25, "Top"), 60);
    drag(sheet, Qt::RightButton, { { offset + 80, 70 }, { offset + 100, 100 } });
    EXPECT_EQ(shape(25, "Width"), 30);
    EXPECT_EQ(shape(25, "Height"), 40);
    EXPECT_EQ(run.global("c"), "12");
}

}
