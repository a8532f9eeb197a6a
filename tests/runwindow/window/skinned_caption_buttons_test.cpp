#include "fake_interpreter.h"
#include "scripted_io.h"

#include "runwindow/run_window.h"
#include "runwindow/statements/window/page_statement.h"

#include "support/test_output.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

const std::filesystem::path SkinPictures = std::filesystem::path(QAROS_SOURCE_DIR) / "resources" / "tarvel";

// Where each frame style places its caption buttons: the close button's right edge lies
// offsetX from the window's right edge, offsetY below its top; the buttons follow leftwards,
// one pixel apart.
struct Style {
    int pageF;
    int buttons;
    int offsetX;
    int offsetY;
};
constexpr std::array<Style, 4> Styles { { { 1, 87, -8, 6 }, { 2, 86, -3, 0 }, { 3, 108, -9, 4 }, { 4, 108, -7, 7 } } };

enum Button { Close, Maximise, Minimise };

// How long the X server and the window manager may take to show a change on a busy machine, in ms.
constexpr int ScreenWait = 10000;

QImage ButtonPicture(int number, const char* role)
{
    return QImage(QString::fromStdString((SkinPictures / (std::to_string(number) + role + ".bmp")).string()))
        .convertToFormat(QImage::Format_RGB32);
}

// One state of a three-state picture.
QImage StateOf(const QImage& picture, int state)
{
    const int w = picture.width() / 3;
    return picture.copy(state * w, 0, w, picture.height());
}

// The screen matches the picture where the picture is not the transparent magenta.
bool Shows(const QImage& screen, const QImage& picture)
{
    if (picture.isNull() || screen.size() != picture.size())
        return false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y) & 0xFFFFFF;
            if (p != 0xFF00FF && p != (screen.pixel(x, y) & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

struct SkinnedWindow {
    runwindow::test::FakeInterpreter interpreter;
    runwindow::RunWindow window { interpreter, { SkinPictures, {} } };
    std::filesystem::path install = qaros::test::installFolderOfThisTest();
    Style style;
    QSize button;

    explicit SkinnedWindow(const Style& s)
        : style(s)
        , button(StateOf(ButtonPicture(s.buttons, ""), 0).size())
    {
        interpreter.procedures[10] = [this](int) {
            runwindow::test::ScriptedIo open(install, 'A', { 400.0, 300.0 });
            runwindow::execPage(open, window);
            runwindow::test::ScriptedIo frame(install, 'F', { double(style.pageF) });
            runwindow::execPage(frame, window);
        };
    }

    // The button's place in the window.
    QRect ButtonRect(Button b) const
    {
        const int right = window.width() + style.offsetX - b * (button.width() + 1);
        return { right - button.width() - 1, style.offsetY, button.width(), button.height() };
    }
    QPoint Centre(Button b) const { return ButtonRect(b).center(); }

    // The part of the button on the screen (a maximised window reaches above the screen's top),
    // in button coordinates.
    QRect ShownPart(Button b) const
    {
        const QRect r = ButtonRect(b).translated(window.mapToGlobal(QPoint(0, 0)));
        return r.intersected(window.screen()->geometry()).translated(-r.topLeft());
    }

    QImage OnScreen(Button b) const
    {
        const QRect part = ShownPart(b).translated(window.mapToGlobal(ButtonRect(b).topLeft()));
        return window.screen()->grabWindow(0, part.x(), part.y(), part.width(), part.height()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    // Waits until the screen shows the state of the picture on the button. The part shown is
    // taken again each time: the window manager may still be moving the window.
    bool ShowsSoon(Button b, const char* role, int state) const
    {
        const QImage picture = StateOf(ButtonPicture(style.buttons, role), state);
        const bool shown = QTest::qWaitFor([&] { return Shows(OnScreen(b), picture.copy(ShownPart(b))); }, ScreenWait);
        if (!shown)
            OnScreen(b).save(QString::fromStdString((qaros::test::outputFolder()
                / ("skinned-button-" + std::to_string(style.pageF) + role + std::to_string(state) + ".png"))
                    .string()));
        return shown;
    }
};

constexpr int Normal = 0;
constexpr int Hover = 1;
constexpr int Pressed = 2;

TEST(SkinnedCaptionButtons, EachButtonShowsWhatItDoesInEveryStateAndDoesIt)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "read from the screen of an X server";
    for (const Style& style : Styles) {
        SCOPED_TRACE("PAGE F " + std::to_string(style.pageF));
        SkinnedWindow s(style);
        runwindow::RunWindow& window = s.window;
        ASSERT_TRUE(window.start());
        window.move(60, 60);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
        window.activateWindow();

        // Three different pictures, each its own.
        EXPECT_TRUE(s.ShowsSoon(Close, "", Normal));
        EXPECT_TRUE(s.ShowsSoon(Maximise, "-agrandir", Normal));
        EXPECT_TRUE(s.ShowsSoon(Minimise, "-reduire", Normal));
        EXPECT_NE(s.OnScreen(Close), s.OnScreen(Maximise));
        EXPECT_NE(s.OnScreen(Maximise), s.OnScreen(Minimise));
        EXPECT_NE(s.OnScreen(Close), s.OnScreen(Minimise));

        // Under the mouse and pressed, each takes its picture's state; a press let go off the
        // button does nothing. The maximise button takes no pressed look.
        const struct {
            Button button;
            const char* role;
            int pressedState;
        } buttons[] = { { Close, "", Pressed }, { Maximise, "-agrandir", Hover }, { Minimise, "-reduire", Pressed } };
        for (const auto& b : buttons) {
            QTest::mouseMove(&window, s.Centre(b.button));
            EXPECT_TRUE(s.ShowsSoon(b.button, b.role, Hover)) << b.role;
            QTest::mousePress(&window, Qt::LeftButton, {}, s.Centre(b.button));
            EXPECT_TRUE(s.ShowsSoon(b.button, b.role, b.pressedState)) << b.role;
            QTest::mouseMove(&window, QPoint(40, 150));
            QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(40, 150));
            EXPECT_TRUE(s.ShowsSoon(b.button, b.role, Normal)) << b.role;
        }
        EXPECT_TRUE(window.isVisible());

        // Maximise fills the screen and becomes restore, which brings the window back.
        const QRect before = window.geometry();
        QTest::mouseClick(&window, Qt::LeftButton, {}, s.Centre(Maximise));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.width() > before.width() + 300; }, ScreenWait));
        QTest::mouseMove(&window, QPoint(40, 150));
        EXPECT_TRUE(s.ShowsSoon(Maximise, "-restaurer", Normal));
        QTest::mouseMove(&window, s.Centre(Maximise));
        EXPECT_TRUE(s.ShowsSoon(Maximise, "-restaurer", Hover));
        QTest::mousePress(&window, Qt::LeftButton, {}, s.Centre(Maximise));
        EXPECT_TRUE(s.ShowsSoon(Maximise, "-restaurer", Pressed));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, s.Centre(Maximise));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == before; }, ScreenWait));
        QTest::mouseMove(&window, QPoint(40, 150));
        EXPECT_TRUE(s.ShowsSoon(Maximise, "-agrandir", Normal));

        // Minimise takes the window off the screen. The window is minimised as soon as it asks,
        // but off the screen only once the window manager has unmapped it; shown again before
        // that, it would be taken off after.
        QTest::mouseClick(&window, Qt::LeftButton, {}, s.Centre(Minimise));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMinimized() && !window.windowHandle()->isExposed(); }, ScreenWait));
        window.showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
        EXPECT_TRUE(s.ShowsSoon(Close, "", Normal));

        // Close ends the run.
        QSignalSpy unloaded(&window, &runwindow::RunWindow::unloaded);
        QTest::mouseClick(&window, Qt::LeftButton, {}, s.Centre(Close));
        EXPECT_TRUE(QTest::qWaitFor([&] { return unloaded.count() == 1; }, ScreenWait));
        EXPECT_FALSE(window.isVisible());
    }
}

}
