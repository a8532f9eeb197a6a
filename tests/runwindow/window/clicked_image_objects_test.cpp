// Clicks on an image object, routed by the run window: a release runs the objects' shared click
// procedure with the element's number.

#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/statements/pictures/image_objects.h"

#include "forms/picture_box.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct ClickedImageObjects : ::testing::Test, test::WindowRun { };

TEST_F(ClickedImageObjects, ReleasesRunTheSharedClickProcedure)
{
    ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "n=0", "w=-1", "PAGE(A,640,480)", "OBJETX(A,3,0,50,50,20,20,255)", "OBJETX(U,25,7)" }),
        procedureLines({ "!\tClic", "n=n+V0", "OBJETX(W,w)" }) }));
    QWidget* object = imageObject(*window, 3);
    QTest::mouseClick(object, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(run.global("n"), "7");
    EXPECT_EQ(run.global("w"), "3");
    EXPECT_EQ(imageObjectClicks(*window).lastClicked, 3);
    imageObjectClicks(*window).enabled = 0;
    QTest::mouseClick(object, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(run.global("n"), "7");
    EXPECT_EQ(imageObjectClicks(*window).lastClicked, 0);
}

}
