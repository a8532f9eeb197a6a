// What a program draws in its event procedures, read back from the X server's screen: the run
// window is started and shown on a real display, clicked through XTest (xdotool), and the screen
// under each surface must show that surface's pixels once the procedure has returned. The
// dialogs a program opens are driven and read back the same way.

#include "procedure_lines.h"
#include "window_run.h"

#include "kiv/statements/clock/horloge.h"

#include "runwindow/control_kind.h"
#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/scene3d/scene3d_state.h"

#include "common/colour_chooser.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "gfx/color.h"
#include "support/test_output.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace runwindow;
using runwindow::test::procedureLines;

// The window 640 x 480 with its viewport from y 120 down, so the window's own surface shows
// above it; frame 1 on the sheet; a button whose click runs procedure 20. The window's colour
// at (5, 5) is read before the window shows.
const std::string startProcedure = procedureLines({ "!\tKIV", "PAGE(A,640,480)", "PAGE(G,0,0,0,120,640,360)",
    "DESSINE(P,26,5,5,fond)", "IMAGE(A,1,300,10,200,120,0,0,0,16777215,0,0)",
    "COMMANDE(A,1,20,200,120,28,0,12632256,16777215,Arial,0,255,9,Dessiner,20,1)" });

// A disc, a text and a gradient on target t.
std::vector<std::string> discTextGradient(const std::string& t)
{
    return { "DESSINE(B," + t + ",0,40,40,25,255)", "ECRIRE(A," + t + ",80,20,16711680,0,0,Bonjour)",
        "DEGRADE(A," + t + ",0,80,50,100,40,65280,16776960)" };
}

struct OnScreen : ::testing::Test, test::WindowRun {

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X server";
        kiv::registerClockStatements(run.engine);
    }

    void start(const std::vector<std::string>& blocks)
    {
        ASSERT_TRUE(WindowRun::start(blocks));
        window->move(0, 0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 5000));
        QTest::qWait(100);
    }

    // The screen's pixels under area of widget, as the X server holds them.
    static QImage onScreen(const QWidget& widget, const QRect& area)
    {
        const QPoint at = widget.mapToGlobal(area.topLeft());
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A left click inside widget, sent to the X server; the pointer comes from the screen's far
    // corner, as a user's hand does. Clicks alternate left and right of the middle, so that two
    // tests' clicks in a row never make a double click.
    static void clickOn(const QWidget& widget)
    {
        static int clicks = 0;
        const int side = clicks++ % 2 == 0 ? -1 : 1;
        const QPoint at = widget.mapToGlobal(widget.rect().center() + QPoint(side * widget.width() / 4, 0));
        const std::string command = "xdotool mousemove 1000 700 sleep 0.05 mousemove " + std::to_string(at.x()) + " "
            + std::to_string(at.y()) + " click 1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // The milliseconds on clock when the screen under area of widget shows that area of drawn;
    // -1 when it has not within two seconds (both pictures are then left in the test output).
    static qint64 shownAt(const QElapsedTimer& clock, const QWidget& widget, const QRect& area, const QImage& drawn)
    {
        const QImage expected = drawn.copy(area).convertToFormat(QImage::Format_RGB32);
        while (clock.elapsed() < 2000) {
            if (onScreen(widget, area) == expected)
                return clock.elapsed();
            QTest::qWait(2);
        }
        const std::filesystem::path folder = qaros::test::outputFolder();
        onScreen(widget, area).save(QString::fromStdString((folder / "screen-drawing-seen.png").string()));
        expected.save(QString::fromStdString((folder / "screen-drawing-drawn.png").string()));
        return -1;
    }

    forms::PictureBox& frame(int n) const { return *pictureFrame(*window, n); }
};

TEST_F(OnScreen, ADiscATextAndAGradientDrawnInAClickProcedureShowOnTheWindowAndOnAFrame)
{
    std::vector<std::string> click = discTextGradient("26");
    const std::vector<std::string> onFrame = discTextGradient("1");
    click.insert(click.end(), onFrame.begin(), onFrame.end());
    click.insert(click.begin(), "!\tDessin");
    click.push_back("fait=1");
    ASSERT_NO_FATAL_FAILURE(start({ startProcedure, procedureLines(click) }));

    clickOn(*window->element(kind::comm, 1));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.global("fait") == "1"; }, 2000));
    struct Shown {
        const char* name;
        QWidget* widget;
        const QImage& drawn;
        QRect area;
    };
    // The window's own surface shows above the viewport.
    const Shown surfaces[] = { { "frame", &frame(1), frame(1).surface().image(), frame(1).rect() },
        { "window", window->client(), window->surface().image(), QRect(0, 0, 640, 120) } };
    for (const Shown& s : surfaces) {
        SCOPED_TRACE(s.name);
        // The program's figures are in the surface: the red disc, the blue text, the gradient.
        ASSERT_GE(s.drawn.width(), 200);
        ASSERT_GE(s.drawn.height(), 100);
        EXPECT_EQ(s.drawn.pixel(40, 40) & 0xFFFFFF, 0xFF0000u);
        EXPECT_NE(s.drawn.pixel(120, 70) & 0xFFFFFF, 0xFFFFFFu);
        const qint64 shownAfter = shownAt(clock, *s.widget, s.area, s.drawn);
        EXPECT_GE(shownAfter, 0) << "never on screen";
        EXPECT_LT(shownAfter, 100);
    }
}

// Each drawing family alone in a click procedure, on a frame and on the sheet: the screen shows
// it once the procedure has returned, with no other statement to repaint the surface.
struct OnScreenFamily : OnScreen, ::testing::WithParamInterface<const char*> {};

TEST_P(OnScreenFamily, ShowsFromAClickProcedureOnAFrameAndOnTheSheet)
{
    auto on = [](const char* target) {
        std::string line = GetParam();
        line.replace(line.find(",T,"), 3, std::string(",") + target + ",");
        return line;
    };
    ASSERT_NO_FATAL_FAILURE(start({ startProcedure, procedureLines({ "!\tDessin", on("1"), on("25"), "fait=1" }) }));
    auto* sheet = static_cast<forms::PictureBox*>(window->sheet());
    // The sheet's part above the button, left of frame 1.
    const QRect sheetArea(0, 0, 200, 100);
    const QImage frameBefore = frame(1).surface().image();
    const QImage sheetBefore = sheet->surface().image().copy(sheetArea);
    clickOn(*window->element(kind::comm, 1));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.global("fait") == "1"; }, 2000));
    EXPECT_NE(frame(1).surface().image(), frameBefore) << "nothing drawn on the frame";
    EXPECT_NE(sheet->surface().image().copy(sheetArea), sheetBefore) << "nothing drawn on the sheet";
    const qint64 frameShown = shownAt(clock, frame(1), frame(1).rect(), frame(1).surface().image());
    EXPECT_GE(frameShown, 0) << "frame never on screen";
    EXPECT_LT(frameShown, 100);
    const qint64 sheetShown = shownAt(clock, *sheet, sheetArea, sheet->surface().image());
    EXPECT_GE(sheetShown, 0) << "sheet never on screen";
    EXPECT_LT(sheetShown, 100);
}

INSTANTIATE_TEST_SUITE_P(Statements, OnScreenFamily,
    ::testing::Values("DESSINE(A,T,0,20,20,60,40,255)", "DESSINE(B,T,0,60,50,30,255)", "DESSINE(C,T,0,60,50,30,20,255)",
        "DESSINE(D,T,10,10,150,90,255)", "DESSINE(G,T,0,10,10,120,90,255)", "DESSINE(N,T,50,50,255)",
        "DESSINE(E,T,50,50,0,255)", "DESSINE(L,T,10,10,90,70)", "ECRIRE(A,T,20,20,255,0,0,Bonjour)",
        "DEGRADE(A,T,0,10,10,100,50,255,16711680)", "FILTRE(A,T,7,0,0,0,0)"));

// A timer's procedure draws as a click's does.
TEST_F(OnScreen, DrawingFromATimerProcedureShows)
{
    ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "PAGE(A,640,480)", "IMAGE(A,1,300,10,200,120,0,0,0,16777215,0,0)",
                "HORLOGE(D,0,30,20,1)", "HORLOGE(E,0,1)" }),
        procedureLines({ "!\tTop", "HORLOGE(E,0,0)", "DESSINE(B,1,0,60,50,30,255)", "fait=1" }) }));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.global("fait") == "1"; }, 2000));
    clock.restart();
    EXPECT_EQ(frame(1).surface().image().pixel(60, 50) & 0xFFFFFF, 0xFF0000u);
    const qint64 shown = shownAt(clock, frame(1), frame(1).rect(), frame(1).surface().image());
    EXPECT_GE(shown, 0) << "never on screen";
    EXPECT_LT(shown, 100);
}

// A scene's label keeps its own colour over the frame in every render mode, on the screen too.
TEST_F(OnScreen, ASceneLabelKeepsItsColourInEveryRenderMode)
{
    // Pixels of the label's red, its smoothed edges left aside: neither merged with the blue
    // nor inverted to yellow.
    auto redPixels = [](const QImage& picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                count += qRed(c) > 180 && qGreen(c) < 60 && qBlue(c) < 110;
            }
        return count;
    };
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        // A red label on a blue frame and on a white one.
        ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "PAGE(A,640,480)", "IMAGE(A,1,10,10,200,150,0,0,0,16711680,0,0)",
            "IMAGE(A,2,220,10,200,150,0,0,0,16777215,0,0)", "SCENE3D(A,1)", "OBJET3D(M,Nord,0,0,0,255,n)",
            "SCENE3D(G," + std::to_string(mode) + ")", "SCENE3D(C)", "SCENE3D(B)", "SCENE3D(A,2)",
            "OBJET3D(M,Sud,0,0,0,255,s)", "SCENE3D(G," + std::to_string(mode) + ")", "SCENE3D(C)", "SCENE3D(B)" }) }));
        QElapsedTimer clock;
        clock.start();
        const QImage& onBlue = frame(1).surface().image();
        EXPECT_GT(redPixels(onBlue), 10);
        EXPECT_GE(shownAt(clock, frame(1), frame(1).rect(), onBlue), 0);
        EXPECT_GT(redPixels(onScreen(frame(1), frame(1).rect())), 10);
        EXPECT_GT(redPixels(frame(2).surface().image()), 10) << "the label vanished on white";
        if (scene3DState().open())
            scene3DState().close();
        scene3DState().resetForRun();
        window.reset();
    }
}

// A scene rendered in a click procedure shows as the other drawings do.
TEST_F(OnScreen, ASceneRenderedInAClickProcedureShows)
{
    ASSERT_NO_FATAL_FAILURE(start({ startProcedure,
        procedureLines({ "!\tScene", "SCENE3D(A,1)", "OBJET3D(M,Nord,0,0,0,255,n)", "SCENE3D(C)", "SCENE3D(B)", "fait=1" }) }));
    const QImage before = frame(1).surface().image();
    clickOn(*window->element(kind::comm, 1));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.global("fait") == "1"; }, 2000));
    EXPECT_NE(frame(1).surface().image(), before) << "nothing rendered";
    const qint64 shown = shownAt(clock, frame(1), frame(1).rect(), frame(1).surface().image());
    EXPECT_GE(shown, 0) << "never on screen";
    EXPECT_LT(shown, 100);
    if (scene3DState().open())
        scene3DState().close();
    scene3DState().resetForRun();
}

// A layout frame selected for a move shows its dotted guides, and a left drag with the real
// mouse over it moves the selection, the guides following.
TEST_F(OnScreen, ASelectedLayoutFrameShowsItsGuidesAndFollowsTheMouse)
{
    ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "PAGE(A,640,480)", "IMAGE(A,0,0,0,300,200,0,0,0,16777215,0,0)",
        "PAO(C,p,cadre,1,1,20,20,50,40,x)", "PAO(I,1,1,255)", "ACTIVEPAO(E,1,1,3)", "PAO(V,0,1,3,v)",
        "DIRECTPAO(G,0,1,1,1)" }) }));
    QWidget& surface = frame(0);
    const QImage shown = onScreen(surface, surface.rect());
    // The top guide runs dotted across the frame at the selection's top (y 20).
    int dark = 0;
    for (int x = 0; x < surface.width(); ++x)
        dark += qGray(shown.pixel(x, 20)) < 100;
    EXPECT_GT(dark, 40) << "no guide on the screen";
    EXPECT_LT(dark, surface.width() - 40) << "the guide is not dotted";
    const QPoint from = surface.mapToGlobal(QPoint(25, 25));
    const QPoint to = surface.mapToGlobal(QPoint(100, 80));
    const std::string command = "xdotool mousemove " + std::to_string(from.x()) + " " + std::to_string(from.y())
        + " mousedown 1 mousemove " + std::to_string((from.x() + to.x()) / 2) + " " + std::to_string((from.y() + to.y()) / 2)
        + " mousemove " + std::to_string(to.x()) + " " + std::to_string(to.y()) + " mouseup 1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const forms::Control* selection = selectionShape(*window, 0);
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return selection->x() == 100 && selection->y() == 80; }, 2000))
        << selection->x() << "," << selection->y();
    EXPECT_EQ(frameLine(*window, 5, 0)->property("X1").toNumber(), selection->x());
}

}

namespace {

// The colour chooser a program opens from a button: the user clicks the red box, types a level
// and presses Tab; the preview takes the colour and the red bar moves, on the screen.
TEST_F(OnScreen, TheColourChooserTakesALevelTypedInItsBox)
{
    common::Frmcoul::instance().installFolder = qaros::test::installFolder("screen-colour");
    ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "PAGE(A,640,480)",
                                        "COMMANDE(A,1,20,20,120,28,0,12632256,16777215,Arial,0,255,9,Couleur,20,1)" }),
        procedureLines({ "!\tCouleur", "QAROS(G,8421504,ok,c)", "fait=1" }) }));
    QImage barBefore, barAfter, preview;
    std::string typed;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
        if (!chooser || chooser->objectName() != "Frmcoul" || !chooser->isActiveWindow())
            return;
        user.stop();
        QTest::qWait(100);
        const QWidget& bar = *chooser->control("VScroll", 0);
        barBefore = onScreen(bar, bar.rect());
        const QWidget& box = *chooser->control("Exlbl", 0);
        const QPoint at = box.mapToGlobal(box.rect().center());
        const std::string command = "xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        QTest::qWait(100);
        ASSERT_EQ(std::system("xdotool type 200"), 0);
        ASSERT_EQ(std::system("xdotool key Tab"), 0);
        QTest::qWait(200);
        typed = static_cast<const forms::TextBox&>(box).text().bytes();
        barAfter = onScreen(bar, bar.rect());
        const QWidget& swatch = *chooser->control("Picture1");
        preview = onScreen(swatch, swatch.rect());
        chooser->control("FlatBtn1")->raiseEvent("Click");
    });
    user.start(20);
    clickOn(*window->element(kind::comm, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.global("fait") == "1"; }, 10000));
    EXPECT_EQ(typed, "200") << "the typed level replaces the one shown";
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.pixel(preview.width() / 2, preview.height() / 2) & 0xFFFFFF, qRgb(200, 128, 128) & 0xFFFFFFu);
    EXPECT_NE(barAfter, barBefore) << "the red bar did not move";
}

}
