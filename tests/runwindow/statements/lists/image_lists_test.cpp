/*
 * Runs short scripts that fill numbered picture lists through OBJET statements, then checks script
 * globals and the host's elements. The pictures are first saved under the install folder and their
 * paths are spliced into the statements, so the files must exist before the program starts. The
 * scripts store counts, sizes and tags in globals, while the tests read pixels and sizes straight
 * from the list or from the frames, thumbnails, boxes and toolbars that took pictures from it.
 */
#include "host_program.h"
#include "procedure_lines.h"

#include "runwindow/control_kind.h"
#include "runwindow/image_list_control.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "base/text.h"
#include "base/text_encoding.h"

#include "controls/toolbar.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gfx/picture.h"
#include "qttext/qt_text.h"

#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::procedureLines;

struct ImageLists : ::testing::Test {
    std::filesystem::path install = qaros::test::installFolder("image_lists");
    // The members are initialised in the order they are declared: program needs install, and the
    // two references below point into program.
    test::HostProgram program { install };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;
    // The install folder as a program writes it.
    std::string folder = base::fileNameText(install).bytes();

    void SetUp() override { std::filesystem::create_directories(install / "temp"); }

    // Joins the lines into a single procedure and runs it. The result is false when the script
    // stops on an error, as the text literal test expects.
    bool start(std::initializer_list<std::string> lines) { return program.start({ procedureLines(lines) }); }

    // A picture of one colour saved under the install folder; its path as a program writes it.
    std::string picture(const std::string& name, QRgb colour, QSize size = { 8, 6 })
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const std::filesystem::path path = install / std::filesystem::path(name);
        std::filesystem::create_directories(path.parent_path());
        // Qt picks the format from the file's ending when given null. Only names ending in exactly
        // ".JPG" have the format passed explicitly.
        EXPECT_TRUE(image.save(qttext::pathToQString(path), name.ends_with(".JPG") ? "JPG" : nullptr));
        return base::fileNameText(path).bytes();
    }

    std::string g(const std::string& name) { return run.global(name); }
    // Gives null when the host has no such list or the element is of another type, so tests assert
    // on it before relying on the control.
    ImageListControl* list(int n) { return qobject_cast<ImageListControl*>(host.element(kind::ImageL, n)); }
};

TEST_F(ImageLists, PicturesAreAddedByAcceptedNamesRemovedAndTagged)
{
    const std::string red = picture("red.png", qRgb(255, 0, 0)), blue = picture("BLUE.JPG", qRgb(0, 0, 255));
    const std::string jpeg = picture("green.jpeg", qRgb(0, 255, 0));
    // 200 and 127 name the same list, since numbers above 127 are brought down to it. B takes
    // height before width and keeps both within limits: 4 and 5000 become 8 and 2048.
    ASSERT_TRUE(start({ "!\tKIV", "OBJET(B,200,4,5000)", "OBJET(L,127,h,w)", "OBJET(B,200,20,30)", "OBJET(C,200,  " + red + "  ,c1)",
        "OBJET(C,200," + blue + ",c2)", "OBJET(C,200," + jpeg + ",c3)", "OBJET(C,200," + folder + "/none.png,c4)",
        "OBJET(I,127,2,  bleu  )", "OBJET(I,127,3,perdu)", "OBJET(J,127,2,t$)", "OBJET(J,127,2,keep$)", "OBJET(J,127,9,keep$)",
        "OBJET(D,127,0,d0)", "OBJET(D,127,3,d3)", "OBJET(H,127,before)", "OBJET(D,127,1,d1)", "OBJET(H,127,after)",
        "OBJET(J,127,1,moved$)", "OBJET(H,5,fresh)" }));
    EXPECT_EQ(g("h") + "x" + g("w"), "8x2048");
    // C returns the new picture's number, or 0 when nothing was added: the padded red path gives
    // 1, the .JPG gives 2, and both the .jpeg and the absent file give 0.
    EXPECT_EQ(g("c1") + g("c2") + g("c3") + g("c4"), "1200");
    EXPECT_EQ(g("t$"), "bleu");
    // Asking for the tag of picture 9, which does not exist, leaves the variable as it was.
    EXPECT_EQ(g("keep$"), "bleu");
    // Removing pictures 0 and 3 yields 0 and the count stays 2. Removing picture 1 yields 1 and
    // the count drops to 1.
    EXPECT_EQ(g("d0") + g("d3") + g("before") + g("d1") + g("after"), "00211");
    // The tag goes with its picture, now number 1.
    EXPECT_EQ(g("moved$"), "bleu");
    EXPECT_EQ(g("fresh"), "0");
    ImageListControl* images = list(127);
    ASSERT_TRUE(images);
    ASSERT_EQ(images->count(), 1);
    EXPECT_EQ(images->picture(1).size(), QSize(30, 20));
    // JPEG is lossy, so the blue is compared with a threshold. The pixel is the middle of the 30
    // by 20 picture.
    EXPECT_GT(qBlue(images->picture(1).pixel(15, 10)), 240);
}

TEST_F(ImageLists, AFolderFillsTheListInOneSizeAndMissingFoldersLeaveItAlone)
{
    picture("icons/a.png", qRgb(255, 0, 0));
    picture("icons/b.PNG", qRgb(0, 255, 0));
    picture("icons/c.bmp", qRgb(0, 0, 255));
    std::filesystem::create_directories(install / "empty");
    std::ofstream(install / "empty/x.txt") << "x";
    // The folder is written once with a closing slash and once without, and both forms must be
    // found.
    ASSERT_TRUE(start({ "!\tKIV", "OBJET(K,1,40,3," + folder + "/icons/,k)", "OBJET(H,1,n)", "OBJET(L,1,h,w)",
        "OBJET(K,1,40,3," + folder + "/missing,km)", "OBJET(H,1,nm)", "OBJET(K,1,8,9," + folder + "/empty,ke)",
        "OBJET(H,1,ne)", "OBJET(L,1,he,we)", "OBJET(K,2,16,1," + folder + "/icons,kb)", "OBJET(H,2,nb)" }));
    EXPECT_EQ(g("k") + " " + g("n") + " " + g("h") + "x" + g("w"), "2 2 40x40");
    // A missing folder returns 0 and the list keeps its 2 pictures.
    EXPECT_EQ(g("km") + " " + g("nm"), "0 2");
    // A folder that exists but holds no picture also returns 0, yet it empties the list and sets
    // its size, with 8 raised to 16.
    EXPECT_EQ(g("ke") + " " + g("ne") + " " + g("he") + "x" + g("we"), "0 0 16x16");
    EXPECT_EQ(g("kb") + " " + g("nb"), "1 1");
    EXPECT_EQ(list(2)->picture(1).size(), QSize(16, 16));
}

// A folder listed while it is swapped again and again with a link to a folder outside: its one
// picture is counted, never the three outside.
TEST_F(ImageLists, AFolderIsNeverListedThroughAFolderLinkSwappedIn)
{
    picture("bascule/Photo \u00c9t\u00e9.png", qRgb(0, 0, 255));
    for (const char* name : { "Dehors 1.png", "Dehors 2.png", "Dehors 3.png" })
        picture(std::string("dehors/") + name, qRgb(255, 0, 0));
    const std::filesystem::path outside = install.string() + "-dehors";
    // The picture helper writes only below the install folder, so the three decoys are made there
    // and then moved beside it.
    std::filesystem::rename(install / "dehors", outside);
    bool listed = false;
    {
        // The inner block ends the swapper's life before the outside folder is deleted.
        const qaros::test::FolderSwapper swapper(install / "bascule", outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            // The script resets both counters at each start. In its 300 listings t counts those
            // that found three pictures, the folder outside, and d those that found one, the
            // folder inside. A failed assertion here leaves only the lambda, not the whole test.
            ASSERT_TRUE(start({ "!\tKIV", "t=0", "d=0", "REPETE(I,300)", "\tOBJET(K,1,16,3,bascule,k)", "\tSI(T,k=3)", "\t\tt=t+1",
                "\tSI(F)", "\tSI(T,k=1)", "\t\td=d+1", "\tSI(F)", "REPETE(B)" }));
            EXPECT_EQ(g("t"), "0") << "the folder outside was listed";
            // Kept across rounds, because one round may never meet the real folder in place.
            // Without this, a run in which every listing found nothing would pass.
            listed = listed || g("d") != "0";
        }, [&] { return listed; });
    }
    std::filesystem::remove_all(outside);
    EXPECT_TRUE(listed) << "the folder inside was never listed";
}

// A picture and a folder of pictures named by an absolute path that writes the install folder in
// lower or upper case are found.
TEST_F(ImageLists, PicturesAreFoundThoughThePathWritesTheInstallFolderInAnotherCase)
{
    picture("Photos \u00c9t\u00e9/Rouge.png", qRgb(255, 0, 0));
    picture("Photos \u00c9t\u00e9/Vert.png", qRgb(0, 255, 0));
    const std::string written[] = { base::lowerCase(folder), base::upperCase(folder) };
    for (int n = 1; n <= 2; ++n) {
        // Script text holds accented letters as single bytes, unlike the UTF-8 names used to save
        // the files. Only the install folder part changes case; the part added here is spelled as
        // it was saved.
        const std::string photos = written[n - 1] + "/Photos \xC9t\xE9";
        // A picture into list n, the folder into list 10 + n.
        const std::string pictures = std::to_string(n), folderList = std::to_string(10 + n);
        ASSERT_TRUE(start({ "!\tKIV", "OBJET(C," + pictures + "," + photos + "/Rouge.png,c)",
            "OBJET(K," + folderList + ",16,3," + photos + ",k)", "OBJET(H," + folderList + ",m)" }));
        EXPECT_EQ(g("c") + " " + g("k") + " " + g("m"), "1 2 2") << photos;
        ASSERT_TRUE(list(n));
        EXPECT_GT(qRed(list(n)->picture(1).pixel(2, 2)), 240) << photos;
    }
}

TEST_F(ImageLists, IconSetsAreFoundByTheirSize)
{
    std::filesystem::create_directories(install / "ressources/icones/128");
    // Both variables start as x, so reading an empty b$ shows that M stored an empty text and did
    // not just leave the variable alone. For a$ an empty folder is enough, as M hands back its
    // path.
    ASSERT_TRUE(start({ "!\tKIV", "a$=x", "OBJET(M,9,a$)", "b$=x", "OBJET(M,0,b$)" }));
    EXPECT_EQ(g("a$"), base::fileNameText(install / "ressources" / "icones" / "128").bytes());
    EXPECT_EQ(g("b$"), "");
}

TEST_F(ImageLists, ATextLiteralWhereATagIsStoredIsError1)
{
    const std::string red = picture("red.png", qRgb(255, 0, 0));
    // A picture has to be in the list before J asks for its tag. The error stops the program
    // there, so after is never set and reads 0.
    EXPECT_FALSE(start({ "!\tKIV", "OBJET(C,0," + red + ",c)", "OBJET(J,0,1,texte)", "after=1" }));
    EXPECT_EQ(run.interpreter.scriptError(), 1);
    EXPECT_EQ(g("after"), "0");
}

TEST_F(ImageLists, PicturesAreCopiedIntoTheHolders)
{
    const std::string red = picture("red.png", qRgb(255, 0, 0), { 4, 4 });
    // Holder numbers out of range are adjusted: frame 99 becomes 24 and box 50 becomes 0. The last
    // E asks for picture 2, which does not exist, and must leave frame 5 empty.
    ASSERT_TRUE(start({ "!\tKIV", "OBJET(B,0,10,12)", "OBJET(C,0," + red + ",c)", "OBJET(E,0,1,99)", "OBJET(F,0,1,3)",
        "OBJET(G,0,1,50)", "OBJET(E,0,2,5)" }));
    const QImage frame = pictureFrame(host, 24)->picture();
    // The holders receive the picture at the list's size, 12 wide and 10 high, not at the 4 by 4
    // of the file.
    ASSERT_EQ(frame.size(), QSize(12, 10));
    // Setting the alpha bits on the pixel makes the comparison depend on the colour alone.
    EXPECT_EQ(frame.pixel(5, 5) | 0xFF000000, qRgb(255, 0, 0));
    EXPECT_TRUE(pictureFrame(host, 5)->picture().isNull());
    const auto* thumbnail = dynamic_cast<forms::Image*>(host.element(kind::Vignette, 3));
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->picture().size(), QSize(12, 10));
    const auto* box = dynamic_cast<forms::PictureBox*>(host.element(kind::Obimage, 0));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->picture().size(), QSize(12, 10));
}

TEST_F(ImageLists, AToolbarShowsThePicturesOfItsList)
{
    const std::string red = picture("red.png", qRgb(255, 0, 0)), blue = picture("blue.png", qRgb(0, 0, 255));
    // The pictures are crossed on purpose: button 1 takes picture 2, blue, and button 2 takes
    // picture 1, red. A toolbar that used the button's own number would fail.
    ASSERT_TRUE(start({ "!\tKIV", "OBJET(B,0,24,24)", "OBJET(C,0," + red + ",c)", "OBJET(C,0," + blue + ",c)",
        "ICONE(A,1,10,20,300,1,0,0,2,0,2)", "ICONE(L,1,1,2,1,,bleu,0,0)", "ICONE(L,1,2,1,1,,rouge,0,0)" }));
    auto* bar = dynamic_cast<controls::Toolbar*>(host.element(kind::Toolb, 1));
    ASSERT_TRUE(bar);
    const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    const QImage first = buttons[0]->icon().pixmap(QSize(24, 24)).toImage();
    const QImage second = buttons[1]->icon().pixmap(QSize(24, 24)).toImage();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.pixel(12, 12) | 0xFF000000, qRgb(0, 0, 255));
    EXPECT_EQ(second.pixel(12, 12) | 0xFF000000, qRgb(255, 0, 0));
    EXPECT_EQ(buttons[0]->iconSize(), QSize(24, 24));
}

}
