// Selections edited with the mouse on a frame and on the sheet: the run window routes presses,
// moves and releases to the edit, and its release runs the end procedure.

#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "forms/picture_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct FrameEditByMouse : ::testing::Test, test::WindowRun {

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

TEST_F(FrameEditByMouse, TheSelectionAndItsGuidesFollowThePointerOnAFrame)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)", "IMAGE(A,3,0,0,200,100,0,0,0,255,0,0)",
                            "IMAGEX(A,3,1)", "IMAGEX(C,3,50,20)", "IMAGEX(E,3,10,10)", "IMAGEX(U,3,2)", "IMAGEX(N,3,20,9)",
                            "IMAGEX(I,1)", "IMAGEX(P,3)", "IMAGEX(P,5)" }),
        procedureLines({ "!\tFin", "n=V0", "c=c+1" }) }));
    EXPECT_EQ(run.global("c"), "1");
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

TEST_F(FrameEditByMouse, SheetEditsStayOnTheShownPageAndEndOnAnyButton)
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
