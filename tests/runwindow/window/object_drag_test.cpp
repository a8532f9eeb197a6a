#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/object_drag.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sprites/mover.h"

#include "forms/picture_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// A move with buttons held, as the mouse sends it.
void dragTo(QWidget* widget, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

struct Drag : ::testing::Test, test::WindowRun {
    void SetUp() override
    {
        ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)" }), procedureLines({ "!\tAppel", "n=V0", "c=c+1" }) }));
    }

    forms::PictureBox* frame(int n, QRect place)
    {
        forms::PictureBox* f = pictureFrame(*window, n);
        f->setGeometry(place);
        f->setVisible(true);
        return f;
    }
};

TEST_F(Drag, DraggedFramesFollowTheMouseFromTheirSecondMove)
{
    forms::PictureBox* f = frame(1, QRect(100, 100, 40, 40));
    frame(2, QRect(200, 100, 40, 40));
    f->setTag("20:8");
    MoveSettings& m = moveSettings(*window);
    m.dragEnabled = 1;
    dragTo(f, QPoint(10, 10), Qt::LeftButton); // grabs
    EXPECT_EQ(f->pos(), QPoint(100, 100));
    dragTo(f, QPoint(15, 12), Qt::LeftButton);
    EXPECT_EQ(f->pos(), QPoint(105, 102));
    EXPECT_EQ(m.values[LastMovedCode], 2);
    EXPECT_EQ(m.values[LastMovedIndex], 1);
    // A collision with frame 2 keeps it in place and says what was hit; touching is no hit.
    m.values[CollisionMode] = 1;
    dragTo(f, QPoint(65, 12), Qt::LeftButton);
    EXPECT_EQ(f->pos(), QPoint(160, 104)); // its right edge meets frame 2's left edge
    EXPECT_EQ(m.values[HitCode], 0);
    dragTo(f, QPoint(75, 12), Qt::LeftButton);
    EXPECT_EQ(f->pos(), QPoint(160, 104));
    EXPECT_EQ(m.values[HitCode], 2);
    EXPECT_EQ(m.values[HitIndex], 2);
    // Grid and the horizontal lock.
    m.values[CollisionMode] = 0;
    m.values[SnapX] = 10;
    m.dragMode = 1;
    dragTo(f, QPoint(7, 50), Qt::LeftButton);
    EXPECT_EQ(f->pos(), QPoint(150, 104)); // 157 on the grid of 10, the top locked
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(run.global("n"), "8");
    // The right button does not drag a frame and drops its grip: the next move grabs again.
    dragTo(f, QPoint(1, 1), Qt::RightButton);
    dragTo(f, QPoint(20, 20), Qt::LeftButton);
    EXPECT_EQ(f->pos(), QPoint(150, 104));
    dragTo(f, QPoint(30, 20), Qt::LeftButton);
    EXPECT_EQ(f->pos(), QPoint(160, 104));
}

}
