// Clicks on a thumbnail and its drop, routed by the run window: each hands the thumbnail's tag on
// to its procedure.

#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/control_kind.h"

#include "forms/control.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct ClickedThumbnails : ::testing::Test, test::WindowRun {
    bool start(const std::vector<std::string>& blocks) { return WindowRun::start(blocks, workInInstallFolder()); }
};

// Procedure 20 counts its calls in c and keeps its argument in n; procedure 30 switches dragging on.
TEST_F(ClickedThumbnails, HandTheirTagOnAtAClickOrAtTheirDrop)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)", "VIGNETTE(A,1,10,10,40,30,0,0,1)",
                            "VIGNETTE(A,2,100,10,40,30,0,0,1)", "VIGNETTE(Q,1,20,4)" }),
        procedureLines({ "!\tAppel", "n=V0", "c=c+1" }), procedureLines({ "!\tGlisser", "DEPLACEX(A,1)" }) }));
    window->show();
    forms::Control* thumbnail = window->element(kind::Vignette, 1);
    ASSERT_TRUE(thumbnail);
    QTest::mouseClick(thumbnail, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(run.global("c"), "1");
    EXPECT_EQ(run.global("n"), "4");
    QTest::mouseClick(window->element(kind::Vignette, 2), Qt::LeftButton, {}, QPoint(5, 5)); // no tag: nothing
    EXPECT_EQ(run.global("c"), "1");

    window->session().forward(30, 0);
    QTest::mouseClick(thumbnail, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(run.global("c"), "2") << "while dragging is on the release hands the tag on, the click does not";
    QTest::mousePress(thumbnail, Qt::LeftButton, {}, QPoint(5, 5));
    for (const QPoint to : { QPoint(5, 5), QPoint(25, 15) }) {
        QMouseEvent move(QEvent::MouseMove, to, thumbnail->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(thumbnail, &move);
    }
    QTest::mouseRelease(thumbnail, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(thumbnail->pos(), QPoint(30, 20));
    EXPECT_EQ(run.global("c"), "3") << "the drop hands the tag on";
    EXPECT_EQ(run.global("n"), "4");
}

}
