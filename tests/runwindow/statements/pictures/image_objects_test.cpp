#include "host_program.h"
#include "procedure_lines.h"
#include "pixel_colours.h"

#include "runwindow/statements/surfaces/memory_dcs.h"
#include "runwindow/statements/pictures/image_objects.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "forms/picture_box.h"
#include "gfx/picture.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct ImageObjects : ::testing::Test {
    std::filesystem::path folder = qaros::test::installFolder("image_objects");
    test::HostProgram program { folder };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    // A path inside the install folder, as a program writes it.
    std::string path(const std::string& name) const { return base::fileNameText(folder).bytes() + "/" + name; }
    void start(const std::vector<std::string>& blocks) { ASSERT_TRUE(program.start(blocks)); }

    QRgb objectPixel(int n, int x, int y) { return imageObject(host, n)->surface().image().pixel(x, y) | 0xFF000000; }
    QRgb targetPixel(int t, int x, int y) { return pictureTarget(host, t)->surface().image().pixel(x, y) | 0xFF000000; }
};

TEST_F(ImageObjects, ArePlacedAndQueried)
{
    start({ procedureLines({ "!\tKIV", "OBJETX(A,200,5,10,20,30,40,255)", "OBJETX(C,127,x,y,w,h)",
               "OBJETX(E,3,e3)", "OBJETX(D,3,-1)", "OBJETX(E,3,e3b)", "OBJETX(G,3,65280)", "OBJETX(H,3,h3)",
               "OBJETX(O,3,bonjour)", "OBJETX(P,3,t$)", "OBJETX(P,4,u$)", "OBJETX(U,25,7)", "OBJETX(V,k,a)",
               "OBJETX(Z,z)", "OBJETX(Y,0)", "OBJETX(Z,z0)", "OBJETX(U,-25,3)", "OBJETX(V,k2,a2)", "OBJETX(F,3,7)" }),
        procedureLines({ "!\tPage", "OBJETX(A,13,0,10,5,20,20,0)", "OBJETX(C,13,cx,cy,cw,ch)", "OBJETX(B,13,12,5,20,20)",
            "OBJETX(C,13,bx,by,bw,bh)" }) });
    // 200 works on element 127; an auto-size flag of 5 counts as 1.
    EXPECT_EQ(run.global("x"), "10");
    EXPECT_EQ(run.global("y"), "20");
    EXPECT_EQ(run.global("w"), "30");
    EXPECT_EQ(run.global("h"), "40");
    EXPECT_TRUE(imageObject(host, 127)->property("AutoSize").toBool());
    EXPECT_TRUE(imageObject(host, 127)->isShownFlag());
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
    EXPECT_EQ(imageObject(host, 4)->backColor(), 0u);
    EXPECT_EQ(imageObject(host, 4)->width(), 57);

    host.showPage(2, 3);
    const int offset = host.pages().pageOffset;
    ASSERT_GT(offset, 0);
    ASSERT_TRUE(program.runProcedure(20, 0));
    EXPECT_EQ(imageObject(host, 13)->property("Left").toNumber(), offset + 12);
    EXPECT_EQ(run.global("cx"), "10");
    EXPECT_EQ(run.global("bx"), "12");
    EXPECT_EQ(run.global("cw"), "20");
}

TEST_F(ImageObjects, CopyToAndFromFramesTheSheetAndMemoryBitmaps)
{
    MemoryDcs& dcs = memoryDcs(host);
    QImage greenBitmap(100, 40, QImage::Format_RGB32);
    greenBitmap.fill(green);
    dcs.entries.push_back(std::make_unique<gfx::GrowingBitmap>());
    dcs.entries.back()->createFromPicture(greenBitmap);
    start({ procedureLines({ "!\tKIV", "IMAGE(A,1,0,0,10,10,0,0,0,16711680,0,0)",
        "OBJETX(A,4,0,0,0,4,3,255)", "OBJETX(Q,1,4,2,2,0)", "OBJETX(A,5,0,0,0,2,2,16777215)", "OBJETX(Q,1,5,0,0,1)",
        "OBJETX(Q,26,4,0,0,0)", "OBJETX(Q,40000,4,0,0,0)", "OBJETX(A,6,0,0,0,3,3,0)", "OBJETX(R,6,1,4,3,0)",
        "OBJETX(A,7,0,0,0,5,5,0)", "OBJETX(S,7,1,2,2,3,1,0,0,0)", "OBJETX(A,8,0,0,0,100,60,0)",
        "OBJETX(S,8,27,0,0,100,80,0,0,0)", "OBJETX(A,9,1,0,0,5,5,0)", "OBJETX(M,9,1)", "OBJETX(A,10,1,0,0,5,5,0)",
        "OBJETX(N,10,9)", "OBJETX(A,11,0,0,0,30,30,0)", "OBJETX(Q,25,4,100,50,0)" }) });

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
    EXPECT_EQ(pictureTarget(host, 1)->picture().pixel(2, 2) | 0xFF000000, red);
    EXPECT_EQ(imageObject(host, 9)->picture().pixel(2, 2) | 0xFF000000, red);
    EXPECT_EQ(imageObject(host, 10)->picture().pixel(0, 0) | 0xFF000000, blue);
    // Onto the sheet with the page offset (page 1 here).
    EXPECT_EQ(targetPixel(sheetTarget, 100, 50), red);
    EXPECT_EQ(targetPixel(sheetTarget, 103, 52), red);
}

TEST_F(ImageObjects, LoadDrawAndCommitPictureFiles)
{
    QImage redFile(8, 6, QImage::Format_RGB32);
    redFile.fill(red);
    ASSERT_TRUE(gfx::savePicture(redFile, folder / "Rouge \u00c9t\u00e9.png", gfx::Png));
    const std::string png = path("Rouge \xC9t\xE9.png");
    start({ procedureLines({ "!\tKIV", "OBJETX(A,1,1,0,0,5,5,0)", "OBJETX(J,1, " + png + " )",
        "OBJETX(C,1,x,y,w,h)", "OBJETX(J,1," + path("none.png") + ")", "OBJETX(A,2,0,0,0,30,30,0)",
        "OBJETX(K,2,15,15,0,0,150,-10," + png + ")", "OBJETX(K,2,0,0,0,0,100,0," + path("none.png") + ")",
        "OBJETX(A,3,0,0,0,4,4,0)", "OBJETX(J,3," + png + ")", "OBJETX(J,3,)", "OBJETX(B,1,0,0,8,6)",
        "OBJETX(B,1,0,0,9,6)" }) });
    // Auto-size takes the picture's size; a missing file keeps it; the same size keeps it, another empties it.
    EXPECT_EQ(run.global("w"), "8");
    EXPECT_EQ(run.global("h"), "6");
    EXPECT_TRUE(imageObject(host, 1)->picture().isNull());
    // Drawn at its own size centred on (15, 15), opacity 150 as 100; not yet the picture.
    EXPECT_EQ(objectPixel(2, 15, 15), red);
    EXPECT_EQ(objectPixel(2, 11, 12), red);
    EXPECT_EQ(objectPixel(2, 10, 15), black);
    EXPECT_TRUE(imageObject(host, 2)->picture().isNull());
    // An empty path empties the picture.
    EXPECT_TRUE(imageObject(host, 3)->picture().isNull());
}

TEST_F(ImageObjects, APictureIsLoadedThroughTheInstallFolderWrittenInAnyCase)
{
    QImage redFile(8, 6, QImage::Format_RGB32);
    redFile.fill(red);
    ASSERT_TRUE(gfx::savePicture(redFile, folder / "Rouge \u00c9t\u00e9.png", gfx::Png));
    const std::string install = base::fileNameText(folder).bytes();
    for (const std::string& written : { base::lowerCase(install), base::upperCase(install) }) {
        start({ procedureLines({ "!\tKIV", "OBJETX(A,1,1,0,0,5,5,0)", "OBJETX(J,1," + written + "/Rouge \xC9t\xE9.png)",
            "OBJETX(C,1,x,y,w,h)" }) });
        EXPECT_EQ(run.global("w") + "," + run.global("h"), "8,6") << written;
        EXPECT_EQ(imageObject(host, 1)->picture().pixel(2, 2) | 0xFF000000, red) << written;
    }
}

}
