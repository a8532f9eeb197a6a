#include "host_program.h"
#include "procedure_lines.h"

#include "runwindow/statements/surfaces/picture_frames.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "forms/picture_box.h"
#include "gfx/picture.h"
#include "support/folder_swapper.h"
#include "support/memory_budget_limit.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <fstream>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct Pictures : ::testing::Test {
    std::filesystem::path folder = qaros::test::installFolder("picture_statements");
    test::HostProgram program { folder };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    Pictures() { std::filesystem::create_directories(folder / "temp"); }
    bool start(const std::vector<std::string>& blocks) { return program.start(blocks); }
    // A path inside the install folder, as a program writes it.
    std::string path(const std::string& name) const { return base::fileNameText(folder).bytes() + "/" + name; }

    QRgb pixel(int frame, int x, int y) { return pictureTarget(host, frame)->surface().image().pixel(x, y) | 0xFF000000; }
};

TEST_F(Pictures, FramesArePlacedLoadedDrawnOnAndSaved)
{
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(gfx::savePicture(red, folder / "red.png", gfx::Png));
    const std::string png = path("red.png");
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,3,10,20,60,40,0,0,0,16777215,30,7)",
        "IMAGE(C,3,x,y,w,h)", "IMAGE(E,3,v)", "IMAGE(E,4,cache)", "IMAGE(O,0,1,f)", "IMAGE(O,30,1,g)", "IMAGE(S,3,k,a)",
        "IMAGE(W,5,1)", "IMAGE(M,5," + png + ")", "IMAGE(C,5,x5,y5,w5,h5)", "IMAGE(X,5,s5)",
        "IMAGE(P,3,30,20,0,0,100,0," + png + ")", "IMAGE(L,3,5," + path("out.CBM") + ")", "IMAGE(L,3,5," + path("out.jpeg") + ")",
        "IMAGE(Z,3,z)", "IMAGE(Y,3,0)", "IMAGE(Z,3,z0)" }) }));
    EXPECT_EQ(run.global("x"), "10");
    EXPECT_EQ(run.global("y"), "20");
    EXPECT_EQ(run.global("w"), "60");
    EXPECT_EQ(run.global("h"), "40");
    EXPECT_EQ(run.global("v"), "1");
    EXPECT_EQ(run.global("cache"), "0");
    EXPECT_EQ(run.global("f"), "3");
    EXPECT_EQ(run.global("g"), "-1");
    EXPECT_EQ(run.global("k"), "30");
    EXPECT_EQ(run.global("a"), "7");
    // AutoSize: the frame takes its picture's size.
    EXPECT_EQ(run.global("w5"), "8");
    EXPECT_EQ(run.global("h5"), "6");
    EXPECT_EQ(run.global("s5"), "1");
    EXPECT_EQ(run.global("z"), "1");
    EXPECT_EQ(run.global("z0"), "0");
    // The picture drawn centred on (30, 20); the rest keeps the back colour.
    EXPECT_EQ(pixel(3, 30, 20), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(3, 27, 18), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(3, 2, 2), qRgb(255, 255, 255));
    // Saved as a compressed picture by its extension in capitals; ".jpeg" names no format.
    const QImage saved = gfx::loadPicture(folder / "out.CBM");
    ASSERT_EQ(saved.size(), QSize(60, 40));
    EXPECT_EQ(saved.pixel(30, 20), qRgb(255, 0, 0));
    EXPECT_FALSE(std::filesystem::exists(folder / "out.jpeg"));
}

TEST_F(Pictures, PicturesAreLoadedAndSavedThroughTheInstallFolderWrittenInAnyCase)
{
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(gfx::savePicture(red, folder / "Rouge \u00c9t\u00e9.png", gfx::Png));
    const std::string install = base::fileNameText(folder).bytes();
    for (const std::string& written : { base::lowerCase(install), base::upperCase(install) }) {
        ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,3,0,0,60,40,0,0,0,16777215,0,0)", "IMAGE(W,5,1)",
            "IMAGE(M,5," + written + "/Rouge \xC9t\xE9.png)", "IMAGE(C,5,x,y,w,h)",
            "IMAGE(L,3,5," + written + "/Sortie \xC9t\xE9.CBM)" }) }));
        EXPECT_EQ(run.global("w") + "," + run.global("h"), "8,6") << written;
        EXPECT_EQ(gfx::loadPicture(folder / "Sortie \u00c9t\u00e9.CBM").size(), QSize(60, 40)) << written;
        std::filesystem::remove(folder / "Sortie \u00c9t\u00e9.CBM");
    }
}

// A picture loaded into a frame counts with the others in the pictures' budget: one that would
// pass it ends the run with the capacity error.
TEST_F(Pictures, APictureThatWouldPassTheBudgetEndsTheRun)
{
    const qaros::test::MemoryBudgetLimit limit(base::MemoryFamily::Pictures, 8 << 20);
    QImage small(100, 100, QImage::Format_RGB32), big(1200, 1000, QImage::Format_RGB32);
    small.fill(qRgb(0, 0, 255));
    big.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(gfx::savePicture(small, folder / "petit.png", gfx::Png));
    ASSERT_TRUE(gfx::savePicture(big, folder / "grand.png", gfx::Png));
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(M,5," + path("petit.png") + ")" }),
        procedureLines({ "!\tGrand", "IMAGE(M,6," + path("grand.png") + ")", "apres=1" }) }));
    EXPECT_EQ(pictureTarget(host, 5)->picture().width(), 100);
    program.runProcedure(20, 0);
    EXPECT_EQ(run.engine.ScriptError, kiv::error::Capacity);
    EXPECT_LE(base::memoryBudget(base::MemoryFamily::Pictures).used(), std::size_t { 8 } << 20);
}

TEST_F(Pictures, AFailedSaveKeepsTheOldFile)
{
    const std::filesystem::path old = folder / "old.png";
    {
        std::ofstream(old, std::ios::binary) << "earlier picture";
    }
    // A frame of no size has no image to write.
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,5,0,0,0,0,0,0,0,255,0,0)",
        "IMAGE(L,5,2," + path("old.png") + ")", "IMAGE(L,5,5," + path("new.gif") + ")" }) }));
    std::ifstream in(old, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "earlier picture");
    EXPECT_FALSE(std::filesystem::exists(folder / "new.gif"));
}

TEST_F(Pictures, FramesFollowTheShownPageAndCopyTheirImages)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,-3,10,0,20,20,0,0,0,255,0,0)",
        "IMAGE(A,25,0,0,20,20,0,0,0,65280,0,0)", "IMAGE(G,25,16711680)", "IMAGE(H,25,sheet)", "IMAGE(Q,0,19)",
        "IMAGE(B,19,0,0,20,20)", "IMAGE(B,0,0,0,21,20)", "IMAGE(N,20)", "IMAGE(E,20,e20)" }) }));
    // A with n = -3 places frame 0, with 25 frame 19.
    EXPECT_TRUE(pictureFrame(host, 0)->isShownFlag());
    EXPECT_TRUE(pictureFrame(host, 19)->isShownFlag());
    EXPECT_EQ(run.global("sheet"), "16711680");
    // Q: frame 19's picture is frame 0's image (red); B with the same size keeps it, a new size empties frame 0's.
    EXPECT_EQ(pixel(19, 5, 5), qRgb(255, 0, 0));
    EXPECT_FALSE(pictureFrame(host, 19)->picture().isNull());
    EXPECT_TRUE(pictureFrame(host, 0)->picture().isNull());
    EXPECT_EQ(run.global("e20"), "0");
}

}

namespace {

TEST_F(Pictures, PixelBuffersAreCombinedLevelledAndKeyed)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,1,0,0,3,2,0,0,0,255,0,0)",
        "IMAGE(A,2,0,0,4,2,0,0,0,0,0,0)", "IMAGE(A,3,0,0,3,2,0,0,0,0,0,0)", "IMAGEDX(A,0,1,r)", "IMAGEDX(J,0,65280)",
        "IMAGEDX(K,9)", "IMAGEDX(H,0,1,1,c9)", "IMAGEDX(K,3)", "IMAGEDX(H,0,2,2,c3)", "IMAGEDX(L,1.9,0,3,300)",
        "IMAGEDX(H,1,1,1,l)", "IMAGEDX(Q,1,250,16711680)", "IMAGEDX(H,1,3,2,q)", "IMAGEDX(R,0,2,1,1,1,255)",
        "IMAGEDX(H,0,1,1,r1)", "IMAGEDX(H,0,2,1,r2)", "IMAGEDX(S,1,sr,sg,sb)", "x1=9", "IMAGEDX(S,2,x1,x2,x3)",
        "IMAGEDX(T,0,1,-100)", "IMAGEDX(H,0,1,1,t)", "IMAGEDX(A,1,2,b2)", "IMAGEDX(U,6,-1)", "IMAGEDX(H,0,1,1,u0)",
        "IMAGEDX(A,1,3,b3)", "IMAGEDX(U,6,-1)", "IMAGEDX(H,0,2,1,u)", "IMAGEDX(P,0,0,-1)", "IMAGEDX(H,0,3,2,p)",
        "IMAGEDX(E)" }) }));
    // (P1 + 2 C) div 3 of green over red; a kind that needs buffer 2 does nothing without it.
    EXPECT_EQ(run.global("c9"), "21930");
    EXPECT_EQ(run.global("c3"), "21930");
    // Selector 1.9 is the copy; a level of 300 steps by 10.
    EXPECT_EQ(run.global("l"), "250");
    EXPECT_EQ(run.global("q"), "16711680");
    EXPECT_EQ(run.global("r1"), "21930");
    EXPECT_EQ(run.global("r2"), "255");
    EXPECT_EQ(run.global("sr"), "0");
    EXPECT_EQ(run.global("sb"), "100");
    EXPECT_EQ(run.global("x1"), "0");
    EXPECT_EQ(run.global("x3"), "0");
    EXPECT_EQ(run.global("t"), "170");
    // Buffer 2 of another size takes no part; of the same size it is laid over buffer 1.
    EXPECT_EQ(run.global("u0"), "170");
    EXPECT_EQ(run.global("u"), "0");
    EXPECT_EQ(run.global("p"), "16711680");
    EXPECT_EQ(pixel(1, 0, 0), qRgb(0, 0, 255));
}

TEST_F(Pictures, PixelBuffersReadWriteAndWriteBackPixels)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,1,0,0,3,2,0,0,0,255,0,0)", "IMAGEDX(B,0,w0,h0)",
        "IMAGEDX(A,0,1,r)", "IMAGEDX(B,0,w,h)", "IMAGEDX(C,1,c1)", "IMAGEDX(F,0,0,0,fr,fg,fb)", "IMAGEDX(G,0,1,2,1,2,3)",
        "IMAGEDX(H,0,1,2,hc)", "IMAGEDX(I,0,9,9,65280)", "IMAGEDX(G,0,2,1,300,0,-5)", "IMAGEDX(I,0,3,1,-1)", "IMAGEDX(E)",
        "IMAGEDX(O,0,1,o1)", "IMAGEDX(O,0,2,o2)", "IMAGE(A,2,0,0,3,2,0,0,0,0,0,0)", "IMAGE(A,3,0,0,4,2,0,0,0,0,0,0)",
        "IMAGEDX(M,0,3,m3)", "IMAGEDX(M,0,2,m2)", "IMAGEDX(J,1,16711680)", "IMAGEDX(N,1,1)", "IMAGEDX(D,0)", "IMAGEDX(C,0,c0)",
        "IMAGEDX(F,0,1,1,z1,z2,z3)" }) }));
    EXPECT_EQ(run.global("w0"), "0");
    EXPECT_EQ(run.global("r"), "1");
    EXPECT_EQ(run.global("w"), "3");
    EXPECT_EQ(run.global("h"), "2");
    EXPECT_EQ(run.global("c1"), "0");
    EXPECT_EQ(run.global("fr"), "255");
    EXPECT_EQ(run.global("fg"), "0");
    EXPECT_EQ(run.global("hc"), "197121");
    EXPECT_EQ(run.global("o1"), "1");
    EXPECT_EQ(run.global("o2"), "0");
    EXPECT_EQ(run.global("m3"), "0");
    EXPECT_EQ(run.global("m2"), "1");
    EXPECT_EQ(run.global("c0"), "0");
    EXPECT_EQ(run.global("z1"), "0");
    // Written back into frame 1: (1, 2) is 1, 2, 3; the bottom-right pixel green; G clamps 300 and -5.
    EXPECT_EQ(pixel(1, 0, 1), qRgb(1, 2, 3));
    EXPECT_EQ(pixel(1, 2, 1), qRgb(0, 255, 0));
    EXPECT_EQ(pixel(1, 1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(1, 2, 0), qRgb(255, 0, 0));
    // The copy, filled blue, went to frame 2 through the new binding.
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(pixel(2, x, 1), qRgb(0, 0, 255));
}

}

namespace {

TEST_F(Pictures, SpritesMoveOverTheStageAndMeetEachOther)
{
    // Two cells of 16 x 16: the first red with a magenta (transparent) left half, the second green.
    QImage sheet(32, 16, QImage::Format_RGB32);
    sheet.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            if (x < 8)
                sheet.setPixel(x, y, qRgb(255, 0, 255));
            else if (x >= 16)
                sheet.setPixel(x, y, qRgb(0, 255, 0));
    const std::string file = path("balle.bmp");
    ASSERT_TRUE(gfx::savePicture(sheet, folder / "balle.bmp", gfx::Bmp));
    ASSERT_TRUE(gfx::saveCompressedPicture(sheet, folder / "balle.cbm"));
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,0,0,0,100,80,0,0,0,16777215,0,0)", "SPRITE(C,1,2,1,16711935," + file + ",early)",
        "SPRITE(A,0)", "SPRITE(C,1,2,1,16711935," + file + ",ok1)", "SPRITE(C,2,2,1,16711935," + path("balle.cbm") + ",ok2)",
        "SPRITE(C,3,2,1,16711935," + path("none.bmp") + ",ok3)", "SPRITE(F,1,1)", "SPRITE(F,2,1)", "SPRITE(E,1,1)", "SPRITE(E,2,9)",
        "SPRITE(K,1,1,10,10)", "SPRITE(K,2,1,60,10)", "SPRITE(N,2,w,h,cell)", "SPRITE(V,1,50,5,hit)", "SPRITE(V,1,44,10,touch)",
        "SPRITE(L,1,5,0)", "SPRITE(W,1,next)", "SPRITE(M,1)", "SPRITE(O,1,x,y)", "SPRITE(S,1,px,py)", "SPRITE(T,1,1,42)", "SPRITE(U,1,1,tag)",
        "SPRITE(R,2,cells)", "SPRITE(Q,3,q3)", "SPRITE(B,1)" }) }));
    EXPECT_EQ(run.global("early"), "0");
    EXPECT_EQ(run.global("ok1"), "1");
    EXPECT_EQ(run.global("ok2"), "1");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "temp")) << "the compressed sheet leaves no work file";
    EXPECT_EQ(run.global("ok3"), "0");
    EXPECT_EQ(run.global("w"), "16");
    EXPECT_EQ(run.global("cell"), "2"); // 9 clamped to the 2 cells
    EXPECT_EQ(run.global("hit"), "2");
    EXPECT_EQ(run.global("touch"), "0"); // 44 + 16 = 60 only touches
    EXPECT_EQ(run.global("next"), "0");
    EXPECT_EQ(run.global("x"), "15");
    EXPECT_EQ(run.global("px"), "10");
    EXPECT_EQ(run.global("tag"), "42");
    EXPECT_EQ(run.global("cells"), "2");
    EXPECT_EQ(run.global("q3"), "0");
    // The stage reached frame 0: sprite 1 at 15 (red right half from 23), its old place given back, sprite 2 green.
    EXPECT_EQ(pixel(0, 25, 15), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(0, 20, 15), pixel(0, 2, 2));
    EXPECT_EQ(pixel(0, 65, 15), qRgb(0, 255, 0));
}

}

namespace {

TEST_F(Pictures, ThumbnailsArePlacedFittedAndCopied)
{
    QImage wide(800, 600, QImage::Format_RGB32);
    wide.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(gfx::savePicture(wide, folder / "wide.bmp", gfx::Bmp));
    const std::string file = path("wide.bmp");
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "VIGNETTE(A,200,5,6,40,30,0,0,1)", "VIGNETTE(C,127,x,y,w,h)",
        "VIGNETTE(M,10,0,hidden)", "VIGNETTE(M,0,1,shown)", "VIGNETTE(P,127,k,a)", "VIGNETTE(Q,127,30,4)", "VIGNETTE(P,127,k2,a2)",
        "VIGNETTE(R,3,200,200," + file + ",fw,fh)", "VIGNETTE(R,4,1000,1000," + file + ",nw,nh)",
        "VIGNETTE(R,5,200,200," + path("none.bmp") + ",mw,mh)", "VIGNETTE(N,3,6)", "IMAGE(K,2,6)" }) }));
    EXPECT_EQ(run.global("x"), "5");
    EXPECT_EQ(run.global("w"), "40");
    EXPECT_EQ(run.global("hidden"), "10");
    EXPECT_EQ(run.global("shown"), "127");
    EXPECT_EQ(run.global("k"), "0");
    EXPECT_EQ(run.global("k2"), "30");
    EXPECT_EQ(run.global("a2"), "4");
    EXPECT_EQ(run.global("fw"), "200");
    EXPECT_EQ(run.global("fh"), "150");
    EXPECT_EQ(run.global("nw"), "800");
    EXPECT_EQ(run.global("nh"), "600");
    EXPECT_EQ(run.global("mw"), "0");
    // N copied thumbnail 3's picture to 6, and IMAGE K put it into frame 2.
    EXPECT_EQ(pictureFrame(host, 2)->picture().size(), QSize(800, 600));
}

}

namespace {

// A picture of a folder swapped again and again with a link to a folder outside: every
// picture measured is the one inside (2 by 2), never the one outside (3 by 3).
TEST_F(Pictures, APictureIsNeverLoadedThroughAFolderLinkSwappedIn)
{
    const std::filesystem::path outside = folder.string() + "-dehors";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder / "bascule");
    for (const char* name : { "Photo \u00c9t\u00e9.png", "Photo \u00c9t\u00e9.cbm" }) {
        QImage inside(2, 2, QImage::Format_RGB32);
        inside.fill(Qt::blue);
        QImage beyond(3, 3, QImage::Format_RGB32);
        beyond.fill(Qt::red);
        const bool compressed = std::string_view(name).ends_with(".cbm");
        ASSERT_TRUE(compressed ? gfx::saveCompressedPicture(inside, folder / "bascule" / name)
                               : gfx::savePicture(inside, folder / "bascule" / name, gfx::Png));
        ASSERT_TRUE(compressed ? gfx::saveCompressedPicture(beyond, outside / name) : gfx::savePicture(beyond, outside / name, gfx::Png));
    }
    bool readInside = false;
    {
        const qaros::test::FolderSwapper swapper(folder / "bascule", outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "t=0", "d=0", "REPETE(I,1500)", "\tBITMAP(H,bascule/photo \xE9t\xE9.png,w,h)", "\tSI(T,w=3)", "\t\tt=t+1",
                "\tSI(F)", "\tBITMAP(H,BASCULE/PHOTO \xC9T\xC9.cbm,w,h)", "\tSI(T,w=3)", "\t\tt=t+1", "\tSI(F)", "\tSI(T,w=2)", "\t\td=d+1",
                "\tSI(F)", "REPETE(B)" }) }));
            EXPECT_EQ(run.global("t"), "0") << "a picture outside was read";
            readInside = readInside || run.global("d") != "0";
        }, [&] { return readInside; });
    }
    std::filesystem::remove_all(outside);
    EXPECT_TRUE(readInside) << "the picture inside was never read";
}

// The files of a folder, each name with its bytes.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

QImage square(int side, Qt::GlobalColor colour)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Conversions, copies, saves and removals in a folder swapped again and again with a link to a
// folder outside: nothing outside is read, written or removed, and the work is done inside.
TEST_F(Pictures, PictureConversionsNeverGoThroughAFolderLinkSwappedIn)
{
    const std::filesystem::path outside = folder.string() + "-dehors";
    const std::filesystem::path inside = folder / "bascule";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(inside);
    for (const char* name : { "Photo \u00c9t\u00e9.png", "Vieux \u00c9t\u00e9.bmp", "Texte \u00c9t\u00e9.txt" }) {
        const bool png = std::string_view(name).ends_with(".png");
        ASSERT_TRUE(gfx::savePicture(square(2, Qt::blue), inside / name, png ? gfx::Png : gfx::Bmp));
        ASSERT_TRUE(gfx::savePicture(square(3, Qt::red), outside / name, png ? gfx::Png : gfx::Bmp));
    }
    const auto before = filesIn(outside);
    // Each kind of work done inside at least once: d, sk, sz and sc.
    std::set<std::string> done;
    {
        const qaros::test::FolderSwapper swapper(inside, outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,1,0,0,40,30,0,0,0,16777215,0,0)", "t=0", "d=0",
                "sk=0", "sz=0", "sc=0", "REPETE(I,300)", "\tTRANSIMG(E,bascule/Photo \xC9t\xE9.png,bascule/Copie \xC9t\xE9.gif,e)",
                "\tBITMAP(H,bascule/Copie \xC9t\xE9.gif,w,h)", "\tSI(T,w=3)", "\t\tt=t+1", "\tSI(F)", "\tSI(T,w=2)", "\t\td=d+1", "\tSI(F)",
                "\tTRANSIMG(E,bascule/Texte \xC9t\xE9.txt,bascule/Copie \xC9t\xE9.txt,k)", "\tsk=sk+k",
                "\tTRANSIMG(B,18,bascule/Photo \xC9t\xE9.png,bascule/Photo \xC9t\xE9.cbm,0,z)", "\tsz=sz+z",
                "\tTRANSIMG(C,1,bascule/Sortie \xC9t\xE9.bmp,c)", "\tsc=sc+c", "\tIMAGE(L,1,5,bascule/Sortie \xC9t\xE9.png)",
                "\tTRANSIMG(B,16,bascule/Vieux \xC9t\xE9.bmp,bascule/Vieux \xC9t\xE9.cbm,1,b)", "REPETE(B)" }) }));
            EXPECT_EQ(run.global("t"), "0") << "a picture outside was converted";
            for (const char* name : { "d", "sk", "sz", "sc" }) {
                if (run.global(name) != "0")
                    done.insert(name);
            }
        }, [&] { return done.size() == 4; });
    }
    const auto after = filesIn(outside);
    std::filesystem::remove_all(outside);
    // The swapper may stop with the folder under the link's name.
    const std::filesystem::path real = std::filesystem::is_symlink(inside) ? std::filesystem::path(inside.string() + "-lien") : inside;
    EXPECT_TRUE(done.contains("d")) << "the picture inside was never converted";
    EXPECT_TRUE(after == before) << "a file outside was written or removed";
    // A target is removed before each conversion, so the last one may have met the link: the
    // answers tell that each kind of work was done.
    for (const char* name : { "sk", "sz", "sc" })
        EXPECT_TRUE(done.contains(name)) << name;
    EXPECT_EQ(gfx::loadPicture(real / "Vieux \u00c9t\u00e9.cbm").size(), QSize(2, 2));
    EXPECT_FALSE(std::filesystem::exists(real / "Vieux \u00c9t\u00e9.bmp")) << "the source asked to be removed stays";
}

// Compressed saves in a run whose "temp" folder is swapped again and again with a link to a
// folder outside: the work picture is never made, read or removed there.
TEST_F(Pictures, TheWorkPictureIsNeverMadeOrRemovedThroughATempFolderLinkSwappedIn)
{
    const std::filesystem::path outside = folder.string() + "-dehors";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "image.bmp", std::ios::binary) << "t\xc3\xa9moin";
    ASSERT_TRUE(gfx::savePicture(square(2, Qt::blue), folder / "Photo \u00c9t\u00e9.png", gfx::Png));
    std::filesystem::create_directories(folder / "temp");
    bool saved = false;
    {
        const qaros::test::FolderSwapper swapper(folder / "temp", outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,1,0,0,40,30,0,0,0,16777215,0,0)", "s=0",
                "REPETE(I,300)", "\tTRANSIMG(F,1,Vue \xC9t\xE9.cbm,f)", "\ts=s+f", "\tIMAGE(L,1,5,Image \xC9t\xE9.cbm)",
                "\tTRANSIMG(B,18,Photo \xC9t\xE9.png,Photo \xC9t\xE9.cbm,0,b)", "REPETE(B)" }) }));
            saved = saved || run.global("s") != "0";
        }, [&] { return saved; });
    }
    const auto after = filesIn(outside);
    std::filesystem::remove_all(outside);
    EXPECT_EQ(after, (std::map<std::string, std::string> { { "image.bmp", "t\xc3\xa9moin" } }))
        << "a work picture was made or removed outside";
    EXPECT_TRUE(saved) << "no compressed picture was ever saved";
    EXPECT_EQ(gfx::loadPicture(folder / "Vue \u00c9t\u00e9.cbm").size(), QSize(40, 30));
}

}
