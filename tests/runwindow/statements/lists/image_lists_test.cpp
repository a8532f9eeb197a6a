#include "kiv_run.h"
#include "window_program.h"

#include "runwindow/image_list_control.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "controls/toolbar.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gfx/picture.h"

#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"

#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::procedureLines;

struct ImageLists : ::testing::Test {
    test::KivRun run;
    std::unique_ptr<RunWindow> window;
    QTemporaryDir dir { QDir::tempPath() + "/qarosimagelists" };
    std::string folder = dir.path().toStdString();

    void SetUp() override { std::filesystem::create_directories(folder + "/temp"); }

    bool start(std::initializer_list<std::string> lines)
    {
        std::vector<std::string> all(lines);
        all.insert(all.begin() + 1, "PAGE(A,640,480)");
        EXPECT_TRUE(run.load({ procedureLines(all) }));
        window = std::make_unique<RunWindow>(run.interpreter, RunWindowSettings { {}, folder });
        run.engine.RunWindow = window.get();
        return window->start();
    }

    std::string picture(const std::string& name, QRgb colour, QSize size = { 8, 6 })
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const std::string path = folder + "/" + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(image.save(QString::fromStdString(path), name.ends_with(".JPG") ? "JPG" : nullptr));
        return path;
    }

    std::string g(const std::string& name) { return run.global(name); }
    ImageListControl* list(int n) { return qobject_cast<ImageListControl*>(window->element(kind::ImageL, n)); }
};

TEST_F(ImageLists, PicturesAreAddedByAcceptedNamesRemovedAndTagged)
{
    const std::string red = picture("red.png", qRgb(255, 0, 0)), blue = picture("BLUE.JPG", qRgb(0, 0, 255));
    const std::string jpeg = picture("green.jpeg", qRgb(0, 255, 0));
    ASSERT_TRUE(start({ "!\tKIV", "OBJET(B,200,4,5000)", "OBJET(L,127,h,w)", "OBJET(B,200,20,30)", "OBJET(C,200,  " + red + "  ,c1)",
        "OBJET(C,200," + blue + ",c2)", "OBJET(C,200," + jpeg + ",c3)", "OBJET(C,200," + folder + "/none.png,c4)",
        "OBJET(I,127,2,  bleu  )", "OBJET(I,127,3,perdu)", "OBJET(J,127,2,t$)", "OBJET(J,127,2,keep$)", "OBJET(J,127,9,keep$)",
        "OBJET(D,127,0,d0)", "OBJET(D,127,3,d3)", "OBJET(H,127,before)", "OBJET(D,127,1,d1)", "OBJET(H,127,after)",
        "OBJET(J,127,1,moved$)", "OBJET(H,5,fresh)" }));
    EXPECT_EQ(g("h") + "x" + g("w"), "8x2048");
    EXPECT_EQ(g("c1") + g("c2") + g("c3") + g("c4"), "1200");
    EXPECT_EQ(g("t$"), "bleu");
    EXPECT_EQ(g("keep$"), "bleu");
    EXPECT_EQ(g("d0") + g("d3") + g("before") + g("d1") + g("after"), "00211");
    // The tag goes with its picture, now number 1.
    EXPECT_EQ(g("moved$"), "bleu");
    EXPECT_EQ(g("fresh"), "0");
    ImageListControl* images = list(127);
    ASSERT_TRUE(images);
    ASSERT_EQ(images->count(), 1);
    EXPECT_EQ(images->picture(1).size(), QSize(30, 20));
    EXPECT_GT(qBlue(images->picture(1).pixel(15, 10)), 240);
}

TEST_F(ImageLists, AFolderFillsTheListInOneSizeAndMissingFoldersLeaveItAlone)
{
    picture("icons/a.png", qRgb(255, 0, 0));
    picture("icons/b.PNG", qRgb(0, 255, 0));
    picture("icons/c.bmp", qRgb(0, 0, 255));
    std::filesystem::create_directories(folder + "/empty");
    std::ofstream(folder + "/empty/x.txt") << "x";
    ASSERT_TRUE(start({ "!\tKIV", "OBJET(K,1,40,3," + folder + "/icons/,k)", "OBJET(H,1,n)", "OBJET(L,1,h,w)",
        "OBJET(K,1,40,3," + folder + "/missing,km)", "OBJET(H,1,nm)", "OBJET(K,1,8,9," + folder + "/empty,ke)",
        "OBJET(H,1,ne)", "OBJET(L,1,he,we)", "OBJET(K,2,16,1," + folder + "/icons,kb)", "OBJET(H,2,nb)" }));
    EXPECT_EQ(g("k") + " " + g("n") + " " + g("h") + "x" + g("w"), "2 2 40x40");
    EXPECT_EQ(g("km") + " " + g("nm"), "0 2");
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
    const std::filesystem::path outside = folder + "-dehors";
    std::filesystem::rename(folder + "/dehors", outside);
    run.engine.InstallFolder = folder;
    bool listed = false;
    {
        const qaros::test::FolderSwapper swapper(folder + "/bascule", outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            window.reset();
            ASSERT_TRUE(start({ "!\tKIV", "t=0", "d=0", "REPETE(I,300)", "\tOBJET(K,1,16,3,bascule,k)", "\tSI(T,k=3)", "\t\tt=t+1",
                "\tSI(F)", "\tSI(T,k=1)", "\t\td=d+1", "\tSI(F)", "REPETE(B)" }));
            EXPECT_EQ(g("t"), "0") << "the folder outside was listed";
            listed = listed || g("d") != "0";
        }, [&] { return listed; });
    }
    std::filesystem::remove_all(outside);
    EXPECT_TRUE(listed) << "the folder inside was never listed";
}

TEST_F(ImageLists, IconSetsAreFoundByTheirSize)
{
    std::filesystem::create_directories(folder + "/ressources/icones/128");
    ASSERT_TRUE(start({ "!\tKIV", "a$=x", "OBJET(M,9,a$)", "b$=x", "OBJET(M,0,b$)" }));
    EXPECT_EQ(std::filesystem::path(g("a$")), std::filesystem::path(folder) / "ressources" / "icones" / "128");
    EXPECT_EQ(g("b$"), "");
}

TEST_F(ImageLists, ATextLiteralWhereATagIsStoredIsError1)
{
    const std::string red = picture("red.png", qRgb(255, 0, 0));
    EXPECT_FALSE(start({ "!\tKIV", "OBJET(C,0," + red + ",c)", "OBJET(J,0,1,texte)", "after=1" }));
    EXPECT_EQ(window->session().endError(), 1);
    EXPECT_EQ(g("after"), "0");
}

TEST_F(ImageLists, PicturesAreCopiedIntoTheHolders)
{
    const std::string red = picture("red.png", qRgb(255, 0, 0), { 4, 4 });
    ASSERT_TRUE(start({ "!\tKIV", "OBJET(B,0,10,12)", "OBJET(C,0," + red + ",c)", "OBJET(E,0,1,99)", "OBJET(F,0,1,3)",
        "OBJET(G,0,1,50)", "OBJET(E,0,2,5)" }));
    const QImage frame = pictureFrame(*window, 24)->picture();
    ASSERT_EQ(frame.size(), QSize(12, 10));
    EXPECT_EQ(frame.pixel(5, 5) | 0xFF000000, qRgb(255, 0, 0));
    EXPECT_TRUE(pictureFrame(*window, 5)->picture().isNull());
    const auto* thumbnail = dynamic_cast<forms::Image*>(window->element(kind::Vignette, 3));
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->picture().size(), QSize(12, 10));
    const auto* box = dynamic_cast<forms::PictureBox*>(window->element(kind::Obimage, 0));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->picture().size(), QSize(12, 10));
}

TEST_F(ImageLists, AToolbarShowsThePicturesOfItsList)
{
    const std::string red = picture("red.png", qRgb(255, 0, 0)), blue = picture("blue.png", qRgb(0, 0, 255));
    ASSERT_TRUE(start({ "!\tKIV", "OBJET(B,0,24,24)", "OBJET(C,0," + red + ",c)", "OBJET(C,0," + blue + ",c)",
        "ICONE(A,1,10,20,300,1,0,0,2,0,2)", "ICONE(L,1,1,2,1,,bleu,0,0)", "ICONE(L,1,2,1,1,,rouge,0,0)" }));
    auto* bar = dynamic_cast<controls::Toolbar*>(window->element(kind::Toolb, 1));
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
