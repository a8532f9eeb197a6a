#include "kiv_run.h"
#include "procedure_lines.h"
#include "pixel_colours.h"

#include "runwindow/run_window.h"
#include "runwindow/statements/surfaces/memory_dcs.h"
#include "runwindow/statements/pictures/image_objects.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "forms/picture_box.h"
#include "gfx/picture.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct ImageObjects : ::testing::Test {
    test::KivRun run;
    std::unique_ptr<RunWindow> window;
    QTemporaryDir dir { QDir::tempPath() + "/qarosobjects" };
    std::string folder = dir.path().toStdString();

    // The window is made first, so that a test can prepare its memory bitmaps.
    void make(const std::vector<std::string>& blocks)
    {
        std::filesystem::create_directories(folder + "/temp");
        ASSERT_TRUE(run.load(blocks));
        window = std::make_unique<RunWindow>(run.interpreter, RunWindowSettings { {}, folder });
        run.engine.RunWindow = window.get();
    }

    QRgb objectPixel(int n, int x, int y) { return imageObject(*window, n)->surface().image().pixel(x, y) | 0xFF000000; }
    QRgb targetPixel(int t, int x, int y) { return pictureTarget(*window, t)->surface().image().pixel(x, y) | 0xFF000000; }
};

TEST_F(ImageObjects, ArePlacedAndQueried)
{
    make({ procedureLines({ "!\tKIV", "PAGE(A,640,480)", "PAGE(L,3)", "OBJETX(A,200,5,10,20,30,40,255)", "OBJETX(C,127,x,y,w,h)",
               "OBJETX(E,3,e3)", "OBJETX(D,3,-1)", "OBJETX(E,3,e3b)", "OBJETX(G,3,65280)", "OBJETX(H,3,h3)",
               "OBJETX(O,3,bonjour)", "OBJETX(P,3,t$)", "OBJETX(P,4,u$)", "OBJETX(U,25,7)", "OBJETX(V,k,a)",
               "OBJETX(Z,z)", "OBJETX(Y,0)", "OBJETX(Z,z0)", "OBJETX(U,-25,3)", "OBJETX(V,k2,a2)", "OBJETX(F,3,7)" }),
        procedureLines({ "!\tPage", "OBJETX(A,13,0,10,5,20,20,0)", "OBJETX(C,13,cx,cy,cw,ch)", "OBJETX(B,13,12,5,20,20)",
            "OBJETX(C,13,bx,by,bw,bh)" }) });
    ASSERT_TRUE(window->start());
    // 200 works on element 127; an auto-size flag of 5 counts as 1.
    EXPECT_EQ(run.global("x"), "10");
    EXPECT_EQ(run.global("y"), "20");
    EXPECT_EQ(run.global("w"), "30");
    EXPECT_EQ(run.global("h"), "40");
    EXPECT_TRUE(imageObject(*window, 127)->property("AutoSize").toBool());
    EXPECT_TRUE(imageObject(*window, 127)->isShownFlag());
    // A reading option makes the element, hidden; D with -1 shows it.
    EXPECT_EQ(run.global("e3"), "0");
    EXPECT_EQ(run.global("e3b"), "1");
    EXPECT_EQ(run.global("h3"), "65280");
    EXPECT_EQ(run.global("t$"), "bonjour");
    EXPECT_EQ(run.global("k"), "20");
    EXPECT_EQ(run.global("a"), "7");
    EXPECT_EQ(run.global("z"), "1");
    EXPECT_EQ(run.global("z0"), "0");
    EXPECT_EQ(run.global("k2"), "-20");
    EXPECT_EQ(run.global("a2"), "3");
    // A new element is a black copy of element 0, 855 twips a side.
    EXPECT_EQ(imageObject(*window, 4)->backColor(), 0u);
    EXPECT_EQ(imageObject(*window, 4)->width(), 57);

    window->showPage(2);
    const int offset = window->pages().pageOffset;
    ASSERT_GT(offset, 0);
    window->runProcedure(20, 0);
    EXPECT_EQ(imageObject(*window, 13)->property("Left").toNumber(), offset + 12);
    EXPECT_EQ(run.global("cx"), "10");
    EXPECT_EQ(run.global("bx"), "12");
    EXPECT_EQ(run.global("cw"), "20");
}

TEST_F(ImageObjects, CopyToAndFromFramesTheSheetAndMemoryBitmaps)
{
    make({ procedureLines({ "!\tKIV", "PAGE(A,640,480)", "IMAGE(A,1,0,0,10,10,0,0,0,16711680,0,0)",
        "OBJETX(A,4,0,0,0,4,3,255)", "OBJETX(Q,1,4,2,2,0)", "OBJETX(A,5,0,0,0,2,2,16777215)", "OBJETX(Q,1,5,0,0,1)",
        "OBJETX(Q,26,4,0,0,0)", "OBJETX(Q,40000,4,0,0,0)", "OBJETX(A,6,0,0,0,3,3,0)", "OBJETX(R,6,1,4,3,0)",
        "OBJETX(A,7,0,0,0,5,5,0)", "OBJETX(S,7,1,2,2,3,1,0,0,0)", "OBJETX(A,8,0,0,0,100,60,0)",
        "OBJETX(S,8,27,0,0,100,80,0,0,0)", "OBJETX(A,9,1,0,0,5,5,0)", "OBJETX(M,9,1)", "OBJETX(A,10,1,0,0,5,5,0)",
        "OBJETX(N,10,9)", "OBJETX(A,11,0,0,0,30,30,0)", "OBJETX(Q,25,4,100,50,0)" }) });
    MemoryDcs& dcs = memoryDcs(*window);
    QImage greenBitmap(100, 40, QImage::Format_RGB32);
    greenBitmap.fill(green);
    dcs.entries.push_back(std::make_unique<gfx::GrowingBitmap>());
    dcs.entries.back()->createFromPicture(greenBitmap);
    ASSERT_TRUE(window->start());

    // Q: the red object onto the blue frame at (2, 2); the white one left out entirely.
    EXPECT_EQ(targetPixel(1, 1, 1), blue);
    EXPECT_EQ(targetPixel(1, 0, 0), blue);
    EXPECT_EQ(targetPixel(1, 2, 2), red);
    EXPECT_EQ(targetPixel(1, 5, 4), red);
    EXPECT_EQ(targetPixel(1, 6, 4), blue);
    EXPECT_EQ(targetPixel(1, 5, 5), blue);
    // R: from the frame at (4, 3) into the object's top-left corner.
    EXPECT_EQ(objectPixel(6, 0, 0), red);
    EXPECT_EQ(objectPixel(6, 1, 1), red);
    EXPECT_EQ(objectPixel(6, 2, 2), blue);
    // S: a 3 x 1 rectangle; from a memory bitmap 40 high, 40 rows of 80.
    EXPECT_EQ(objectPixel(7, 2, 0), red);
    EXPECT_EQ(objectPixel(7, 0, 1), black);
    EXPECT_EQ(objectPixel(8, 99, 39), green);
    EXPECT_EQ(objectPixel(8, 0, 40), black);
    // M commits the frame's drawing as its picture and hands it on; N copies another object's.
    EXPECT_EQ(pictureTarget(*window, 1)->picture().pixel(2, 2) | 0xFF000000, red);
    EXPECT_EQ(imageObject(*window, 9)->picture().pixel(2, 2) | 0xFF000000, red);
    EXPECT_EQ(imageObject(*window, 10)->picture().pixel(0, 0) | 0xFF000000, blue);
    // Onto the sheet with the page offset (page 1 here).
    EXPECT_EQ(targetPixel(sheetTarget, 100, 50), red);
    EXPECT_EQ(targetPixel(sheetTarget, 103, 52), red);
}

TEST_F(ImageObjects, LoadDrawAndCommitPictureFiles)
{
    QImage redFile(8, 6, QImage::Format_RGB32);
    redFile.fill(red);
    const std::string png = folder + "/red.png";
    ASSERT_TRUE(gfx::savePicture(redFile, png, gfx::Png));
    make({ procedureLines({ "!\tKIV", "PAGE(A,640,480)", "OBJETX(A,1,1,0,0,5,5,0)", "OBJETX(J,1, " + png + " )",
        "OBJETX(C,1,x,y,w,h)", "OBJETX(J,1," + folder + "/none.png)", "OBJETX(A,2,0,0,0,30,30,0)",
        "OBJETX(K,2,15,15,0,0,150,-10," + png + ")", "OBJETX(K,2,0,0,0,0,100,0," + folder + "/none.png)",
        "OBJETX(A,3,0,0,0,4,4,0)", "OBJETX(J,3," + png + ")", "OBJETX(J,3,)", "OBJETX(B,1,0,0,8,6)",
        "OBJETX(B,1,0,0,9,6)" }) });
    ASSERT_TRUE(window->start());
    // Auto-size takes the picture's size; a missing file keeps it; the same size keeps it, another empties it.
    EXPECT_EQ(run.global("w"), "8");
    EXPECT_EQ(run.global("h"), "6");
    EXPECT_TRUE(imageObject(*window, 1)->picture().isNull());
    // Drawn at its own size centred on (15, 15), opacity 150 as 100; not yet the picture.
    EXPECT_EQ(objectPixel(2, 15, 15), red);
    EXPECT_EQ(objectPixel(2, 11, 12), red);
    EXPECT_EQ(objectPixel(2, 10, 15), black);
    EXPECT_TRUE(imageObject(*window, 2)->picture().isNull());
    // An empty path empties the picture.
    EXPECT_TRUE(imageObject(*window, 3)->picture().isNull());
}

TEST_F(ImageObjects, ReleasesRunTheSharedClickProcedure)
{
    make({ procedureLines({ "!\tKIV", "n=0", "w=-1", "PAGE(A,640,480)", "OBJETX(A,3,0,50,50,20,20,255)", "OBJETX(U,25,7)" }),
        procedureLines({ "!\tClic", "n=n+V0", "OBJETX(W,w)" }) });
    ASSERT_TRUE(window->start());
    window->show();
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
