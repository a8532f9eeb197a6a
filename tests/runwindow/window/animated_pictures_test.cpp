/*
 * Runs ANIMEGIF and FANIMEGIF statements in a run window and checks the pictures they place:
 * position, loading, speed, play state and painted pixels. The first list given to start runs at
 * once, while the second waits until a test runs procedure 30. Statements answer through script
 * globals, and the rest is read from the picture objects themselves. Each test first has
 * ImageMagick make its GIF and is skipped when that fails.
 */
#include "window_program.h"

#include "runwindow/animated_picture.h"

#include "base/text_encoding.h"
#include "qttext/qt_text.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

// The kinds under which the window files its elements: ANIMEGIF works on the first, FANIMEGIF on
// the second.
constexpr int sheetPictures = 3;
constexpr int fixedPictures = 4;

struct AnimatedPictures : test::WindowProgram {
    // The install folder as a program writes it.
    std::string folder = base::fileNameText(install).bytes();

    std::string g(const char* name) { return run.global(name); }
    // Gives null when the element is missing or is no AnimatedPicture.
    AnimatedPicture* picture(int kind, int n) { return qobject_cast<AnimatedPicture*>(window->element(kind, n)); }

    // A two-frame GIF, red then blue, 20 by 10, made by ImageMagick; its path as a program writes it.
    std::string gif()
    {
        const std::filesystem::path path = install / "anim.gif";
        // Waits for the program to end and passes the arguments as a list, so the path needs no
        // quoting. A program that cannot be started gives a negative code, which ends in the empty
        // string that makes the tests skip. Each frame lasts 4/100 s and the loop is endless, so
        // both colours keep coming back.
        const int code = QProcess::execute("convert",
            { "-delay", "4", "-size", "20x10", "xc:red", "xc:blue", "-loop", "0", qttext::pathToQString(path) });
        return code == 0 ? base::fileNameText(path).bytes() : std::string();
    }
};

TEST_F(AnimatedPictures, PicturesArePlacedLoadedAndUnloaded)
{
    const std::string path = gif();
    if (path.empty())
        GTEST_SKIP() << "ImageMagick convert is not installed";
    // Out-of-range values are held to their limits: element 200 is placed as 127, and speed 5000
    // becomes 1000. The spaces around the path in b1 are dropped before the file is opened and the
    // path stored. Mode 7 unloads element 0, so u$ is empty and ANIMEGIF(F) answers as it did at
    // the start.
    std::vector<std::string> lines { "ANIMEGIF(F,f0,e0)", "ANIMEGIF(A,200,10,20,50,40,0)", "ANIMEGIF(G,127,x,y,w,h)",
        "ANIMEGIF(D,127,5000)", "ANIMEGIF(B,3.7," + folder + "/none.gif,b0)", "ANIMEGIF(E,3,0)",
        "ANIMEGIF(B,0,  " + path + "  ,b1)", "ANIMEGIF(I,0,t$)", "ANIMEGIF(F,f1,e1)", "ANIMEGIF(C,0,7)", "ANIMEGIF(I,0,u$)",
        "ANIMEGIF(F,f2,e2)", "FANIMEGIF(A,2,100,30,20,10,1)", "FANIMEGIF(B,2," + path + ",fb)", "FANIMEGIF(G,2,fx,fy,fw,fh)",
        "FANIMEGIF(D,2,-5)" };
    ASSERT_TRUE(start(lines, { "ANIMEGIF(I,-3,texte)", "after=1" }));
    EXPECT_EQ(g("f0") + g("e0"), "10");
    EXPECT_EQ(g("x") + "," + g("y") + "," + g("w") + "," + g("h"), "10,20,50,40");
    EXPECT_EQ(picture(sheetPictures, 127)->property("speed").toInt(), 1000);
    EXPECT_FALSE(picture(sheetPictures, 3)->isShownFlag());
    EXPECT_EQ(g("b0") + g("b1"), "01");
    EXPECT_EQ(g("t$"), path);
    // Element 0 shows a picture, and the others up to the highest are all free: 1 then 1.
    EXPECT_EQ(g("f1") + g("e1"), "11");
    EXPECT_EQ(g("u$"), "");
    EXPECT_EQ(g("f2") + g("e2"), "10");
    EXPECT_EQ(g("fb"), "1");
    // AutoSize: the fixed picture takes its GIF's size.
    EXPECT_EQ(g("fx") + "," + g("fy") + "," + g("fw") + "," + g("fh"), "100,30,20,10");
    EXPECT_EQ(picture(fixedPictures, 2)->property("speed").toInt(), 0);
    // A text literal where the path is stored is error 1.
    window->runProcedure(30, 0);
    EXPECT_EQ(run.engine.ScriptError, 1);
    // The line after the failing statement has not run.
    EXPECT_EQ(g("after"), "0");
}

TEST_F(AnimatedPictures, ModesPlayStopAndUnloadAndSpeedIsHeld)
{
    const std::string path = gif();
    if (path.empty())
        GTEST_SKIP() << "ImageMagick convert is not installed";
    const std::string load = "ANIMEGIF(B,1," + path + ",b)";
    // Mode 1 is set while the picture is still empty and must take effect once the GIF is loaded.
    ASSERT_TRUE(start({ "ANIMEGIF(A,1,0,0,40,40,0)", "ANIMEGIF(C,1,1)", load.c_str(), "ANIMEGIF(D,1,5000)" },
        { "ANIMEGIF(C,1,-1)" }));
    AnimatedPicture* p = picture(sheetPictures, 1);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isShownFlag());
    EXPECT_EQ(p->property("speed").toInt(), 1000);
    EXPECT_TRUE(p->running());
    window->runProcedure(30, 0);
    // Mode -1 only stops the picture: its path stays, whereas unloading empties it.
    EXPECT_FALSE(p->running());
    EXPECT_EQ(p->tag().bytes(), path);
}

// Under an X server the frames are taken from the screen, as a person sees the window.
TEST_F(AnimatedPictures, AGifMadeByImageMagickShowsFramesThatDiffer)
{
    const std::string path = gif();
    if (path.empty())
        GTEST_SKIP() << "ImageMagick convert is not installed";
    const std::string load = "FANIMEGIF(B,0," + path + ",b)";
    ASSERT_TRUE(start({ "FANIMEGIF(A,0,10,10,20,10,1)", load.c_str() }));
    AnimatedPicture* p = picture(fixedPictures, 0);
    ASSERT_TRUE(p);
    const bool onScreen = QGuiApplication::platformName() == "xcb";
    if (onScreen) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Reads the middle of the 20 by 10 picture. The image is in device pixels, so the point is
    // scaled: at ratio 2, window point (20,15) is read at (40,30).
    auto shot = [&] {
        const QPoint at = p->mapTo(window.get(), QPoint(10, 5));
        const QImage image = onScreen ? window->screen()->grabWindow(window->winId()).toImage() : window->grab().toImage();
        return image.pixel(at * image.devicePixelRatio()) | 0xFF000000;
    };
    const auto isRed = [](QRgb c) { return qRed(c) > 200 && qBlue(c) < 60; };
    const auto isBlue = [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; };
    // qWaitFor keeps events running while it polls, so the animation can advance. Seeing red a
    // second time shows that the GIF starts over after its last frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return isRed(shot()); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isBlue(shot()); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isRed(shot()); }, 5000));
    const QString out = qEnvironmentVariable("QAROS_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(out);
    window->grab().save(out + "/animated_picture.png");
}

}
