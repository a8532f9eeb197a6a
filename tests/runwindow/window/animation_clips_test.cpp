/*
 * Runs ANIMATION and FANIMATION statements in a run window on AVI clips made by ffmpeg, and checks
 * placing, opening, playing, closing, stacking and the memory the clips hold. A test makes its
 * clip first and is skipped when ffmpeg fails. The first list given to start runs at once; the
 * second runs when the test calls procedure 30, so a test can look at the clips before and after
 * it. Results come from script globals and from the clip objects.
 */
#include "window_program.h"

#include "runwindow/animation_clip.h"

#include "base/text_encoding.h"
#include "support/folder_swapper.h"
#include "support/memory_budget_limit.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

// The kinds under which the window files its elements: ANIMATION works on the first, FANIMATION on
// the second.
constexpr int sheetClips = 5;
constexpr int fixedClips = 6;

struct AnimationClips : test::WindowProgram {
    // The install folder as a program writes it.
    std::string folder = base::fileNameText(install).bytes();

    std::string g(const char* name) { return run.global(name); }
    AnimationClip* clip(int kind, int n) { return qobject_cast<AnimationClip*>(window->element(kind, n)); }

    // Four frames of ffmpeg's test picture, ten a second, stored uncompressed in the install
    // folder; its path as a program writes it.
    std::string avi(const char* pixelFormat)
    {
        // The file is named after the pixel format, as in bgr24.avi; a test below spells that name
        // in its script.
        const std::filesystem::path path = install / (std::string(pixelFormat) + ".avi");
        const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=40x30:rate=10 -frames:v 4 -c:v rawvideo -pix_fmt "
            + std::string(pixelFormat) + " '" + path.string() + "'";
        // The command goes through a shell, where a missing ffmpeg also gives a status other than
        // zero and so the empty string. At ten frames a second the clip lasts 0.4 s.
        return std::system(command.c_str()) == 0 ? base::fileNameText(path).bytes() : std::string();
    }
};

TEST_F(AnimationClips, ClipsArePlacedOpenedPlayedStoppedAndClosed)
{
    const std::string path = avi("bgr24");
    if (path.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    std::ofstream(install / "notes.txt") << "no clip";
    // Element 200 is placed as 127 and element -3 is opened as 0. The last argument of
    // ANIMATION(A) is held to 0 or 1: 5 gives BackStyle 1 and -1 gives 0.
    ASSERT_TRUE(start({ "ANIMATION(A,200,10,20,50,40,255,5)", "ANIMATION(E,127,x,y,w,h)", "ANIMATION(A,3.7,0,0,50,40,0,-1)",
        "ANIMATION(B,-3," + folder + "/none.avi,b0)", "ANIMATION(B,-3,  " + path + "  ,b1)", "ANIMATION(C,0,1)",
        "ANIMATION(B,1," + folder + "/notes.txt,b2)", "ANIMATION(C,1,1)", "FANIMATION(A,2,100,30,50,40,0,1)",
        "FANIMATION(E,2,fx,fy,fw,fh)", "FANIMATION(H,2,0)" },
        { "ANIMATION(C,0,-1)" }));
    EXPECT_EQ(g("x") + "," + g("y") + "," + g("w") + "," + g("h"), "10,20,50,40");
    EXPECT_EQ(clip(sheetClips, 127)->property("BackStyle").toInt(), 1);
    EXPECT_EQ(clip(sheetClips, 127)->property("BackColor").toInt(), 255);
    EXPECT_EQ(clip(sheetClips, 3)->property("BackStyle").toInt(), 0);
    // b0 is 0 because the file does not exist. b2 is 1 although notes.txt is no clip: the answer
    // tells that the file was found, not that it can play.
    EXPECT_EQ(g("b0") + g("b1") + g("b2"), "011");
    EXPECT_EQ(g("fx") + "," + g("fy"), "100,30");
    EXPECT_FALSE(clip(fixedClips, 2)->property("Center").toBool());
    AnimationClip* played = clip(sheetClips, 0);
    EXPECT_EQ(played->tag().bytes(), path);
    EXPECT_TRUE(played->playing());
    // A file that is no clip keeps its path, though nothing is open or plays.
    EXPECT_EQ(clip(sheetClips, 1)->tag().bytes(), folder + "/notes.txt");
    EXPECT_FALSE(clip(sheetClips, 1)->isOpen());
    EXPECT_FALSE(clip(sheetClips, 1)->playing());
    // Frame by frame, then stopped where it is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return played->frameNumber() == 1; }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return played->frameNumber() == 2; }, 3000));
    // Mode -1 stops the clip but neither closes it nor forgets its path.
    window->runProcedure(30, 0);
    EXPECT_FALSE(played->playing());
    EXPECT_EQ(played->tag().bytes(), path);
    EXPECT_TRUE(played->isOpen());
}

TEST_F(AnimationClips, ARelativePathOpensTheClipOfTheInstallFolderWhateverTheWorkingFolder)
{
    const std::string path = avi("bgr24");
    if (path.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    const auto previous = std::filesystem::current_path();
    // The working folder belongs to the whole process. It is moved to a place where the relative
    // name does not lead to the clip, and put back before the first assertion, so that a failed
    // start does not leave later tests in another folder.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    // The file on disk is bgr24.avi, so the capitals also show that the name is matched without
    // regard to case.
    const bool started = start({ "ANIMATION(A,0,0,0,50,40,0,0)", "ANIMATION(B,0,BGR24.AVI,b)" });
    std::filesystem::current_path(previous);
    ASSERT_TRUE(started);
    EXPECT_EQ(g("b"), "1");
    // The tag keeps the path as the program wrote it, not the full path it was found under.
    EXPECT_EQ(clip(sheetClips, 0)->tag(), "BGR24.AVI");
    EXPECT_TRUE(clip(sheetClips, 0)->isOpen());
}

// A clip opened again and again from a folder swapped with a link to a folder outside, where a clip
// of the same name waits, while inside that name holds no clip: the clip outside is never opened.
TEST_F(AnimationClips, AClipIsNeverOpenedThroughAFolderLinkSwappedIn)
{
    if (avi("bgr24").empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    const std::filesystem::path outside = install.parent_path() / "dehors";
    std::filesystem::create_directories(install / "bascule");
    std::filesystem::create_directories(outside);
    // The clip is moved, not copied, so the install folder itself no longer holds one that could
    // be opened.
    std::filesystem::rename(install / "bgr24.avi", outside / "Clip \u00c9t\u00e9.avi");
    std::ofstream(install / "bascule" / "Clip \u00c9t\u00e9.avi") << "no clip";
    // Placing runs once in start; the opening is left to procedure 30, which the loop repeats.
    ASSERT_TRUE(start({ "ANIMATION(A,0,0,0,50,40,0,0)" }, { "ANIMATION(B,0,bascule/clip \xC9t\xE9.avi,b)" }));
    int openedOutside = 0;
    {
        // The swapper lives for this inner block only, so it is gone before the count is checked.
        const qaros::test::FolderSwapper swapper(install / "bascule", outside);
        for (int round = 0; round < 300; ++round) {
            window->runProcedure(30, 0);
            // Adds 1 for each round in which the clip is open. The file inside is no clip, so an
            // open one can only come from the outside folder.
            openedOutside += clip(sheetClips, 0)->isOpen();
        }
    }
    EXPECT_EQ(openedOutside, 0) << "the clip outside was opened";
}

TEST_F(AnimationClips, ModeTwoClosesOnlyAnOpenClipAndOrderFollowsTheFlag)
{
    const std::string path = avi("pal8");
    if (path.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    // Mode 7 acts like mode 2 and closes clip 0, which empties its tag. Clip 1 was never opened,
    // so the same mode finds nothing to close there. ANIMATION(J,0,1) then brings clip 0 to the
    // front.
    ASSERT_TRUE(start({ "ANIMATION(A,0,0,0,50,40,0,0)", "ANIMATION(A,1,0,0,50,40,0,0)", "ANIMATION(B,0," + path + ",b)",
        "ANIMATION(C,0,1)", "ANIMATION(C,0,7)", "ANIMATION(C,1,7)", "ANIMATION(J,0,1)" }));
    EXPECT_EQ(clip(sheetClips, 0)->tag(), "");
    EXPECT_FALSE(clip(sheetClips, 0)->isOpen());
    EXPECT_FALSE(clip(sheetClips, 0)->playing());
    const auto siblings = clip(sheetClips, 0)->parentWidget()->children();
    // Qt draws later children over earlier ones. Clip 0 was placed first, so only the J statement
    // can give it the higher index.
    EXPECT_GT(siblings.indexOf(clip(sheetClips, 0)), siblings.indexOf(clip(sheetClips, 1)));
}

// The clips open together stay within their budget: the clip that would pass it ends the run with
// the capacity error; a clip closed gives its frames back.
TEST_F(AnimationClips, ClipsStopAtTheirMemoryBudget)
{
    const std::string path = avi("bgr24");
    if (path.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    // Four frames of 40 x 30 pixels: 19200 bytes a clip, two clips within the limit.
    const qaros::test::MemoryBudgetLimit limit(base::MemoryFamily::AnimationClips, 50000);
    const std::vector<std::string> places { "ANIMATION(A,0,0,0,50,40,0,0)", "ANIMATION(A,1,0,0,50,40,0,0)",
        "ANIMATION(A,2,0,0,50,40,0,0)" };
    const std::string open0 = "ANIMATION(B,0," + path + ",b0)", open1 = "ANIMATION(B,1," + path + ",b1)",
                      open2 = "ANIMATION(B,2," + path + ",b2)";

    // Clips 0 and 1 take 38400 bytes; closing clip 1 brings this down to 19200, so clip 2 fits
    // again at 38400. Without the close it would need 57600, over the 50000 allowed.
    ASSERT_TRUE(start(places, { open0.c_str(), open1.c_str(), "ANIMATION(C,1,2)", open2.c_str() }));
    window->runProcedure(30, 0);
    EXPECT_TRUE(clip(sheetClips, 0)->isOpen());
    EXPECT_FALSE(clip(sheetClips, 1)->isOpen());
    EXPECT_TRUE(clip(sheetClips, 2)->isOpen());
    EXPECT_EQ(g("b2"), "1");

    // Here nothing is closed before the third clip, so its opening must end procedure 30 with the
    // error. The openings are in that procedure because start itself has to succeed.
    ASSERT_TRUE(start(places, { open0.c_str(), open1.c_str(), open2.c_str(), "apres=1" }));
    window->runProcedure(30, 0);
    EXPECT_EQ(run.engine.ScriptError, kiv::error::Capacity);
    // The refused clip must not be counted as used.
    EXPECT_LE(base::memoryBudget(base::MemoryFamily::AnimationClips).used(), 50000u);
}

// Under an X server the frames are taken from the screen, as a person sees the window.
TEST_F(AnimationClips, AClipMadeByFfmpegPlaysFrameByFrameOnScreen)
{
    const std::string path = avi("bgr24");
    if (path.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    // The clip is opened but not played, so the first picture is taken before it moves.
    ASSERT_TRUE(start({ "FANIMATION(A,0,10,10,40,30,0,1)", "FANIMATION(B,0," + path + ",b)" }));
    AnimationClip* c = clip(fixedClips, 0);
    const bool onScreen = QGuiApplication::platformName() == "xcb";
    if (onScreen) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    auto shot = [&] {
        // Lets pending painting finish, so that the capture shows the current frame.
        QApplication::processEvents();
        const QImage image = onScreen ? window->screen()->grabWindow(window->winId()).toImage() : window->grab().toImage();
        // Cuts out the clip alone, so a change elsewhere in the window does not count. Position
        // and size are scaled to device pixels: at ratio 2 the 40 by 30 clip covers 80 by 60.
        const QRect area(c->mapTo(window.get(), QPoint(0, 0)) * image.devicePixelRatio(), c->size() * image.devicePixelRatio());
        return image.copy(area);
    };
    const QImage first = shot();
    forms::Value result;
    std::vector<forms::Value> none;
    // Play is called on the control itself, with no arguments; its result is not used.
    c->call("Play", none, result);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->frameNumber() == 1; }, 3000));
    const QImage second = shot();
    EXPECT_NE(first, second);
    const QString out = qEnvironmentVariable("QAROS_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(out);
    second.save(out + "/animation_clip.png");
}

}
