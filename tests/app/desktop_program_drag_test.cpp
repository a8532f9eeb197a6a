// A program started from a desktop icon of the real desktop, driven with the real mouse through
// the X server: a layout frame selected for a move shows its dotted guides on the screen, a left
// drag over it moves the selection, and the moved frame is drawn where it was dropped.

#include "base/keyword_table.h"
#include "desktop/desktop_icons.h"
#include "desktop/desktop_window.h"
#include "forms/control.h"
#include "forms/picture_box.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "runwindow/control_kind.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "support/started_desktop.h"
#include "support/test_output.h"
#include "desktop_user.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using qaros::test::writeProgram;
using qaros::test::shownRunWindow;
using qaros::test::xdotool;
using qaros::test::clickOn;

namespace fs = std::filesystem;

// Frame 0 with a layout frame at 20, 20 (50 x 40 pixels); the button "Choisir" selects it for a
// move, the button "Garder" keeps the moved rectangle.
const std::vector<std::string> GuidesProgram = {
    "!\tGuides\r\nPAGE(A,640,480)\r\nIMAGE(A,0,0,0,300,200,0,0,0,16777215,0,0)\r\n"
    "PAO(C,p,cadre,1,1,20,20,50,40,x)\r\nPAO(I,1,1,255)\r\nACTIVEPAO(E,1,1,3)\r\nPAO(V,0,1,3,v)\r\n"
    "COMMANDE(A,1,400,20,120,28,0,12632256,16777215,Arial,0,255,9,Choisir,20,1)\r\n"
    "COMMANDE(A,2,400,60,120,28,0,12632256,16777215,Arial,0,255,9,Garder,30,1)\r\nTERMINE(B)\r\n",
    "!\tChoisir\r\nDIRECTPAO(G,0,1,1,1)\r\nTERMINE(B)\r\n",
    "!\tGarder\r\nDIRECTPAO(G,0,1,1,2)\r\nTERMINE(B)\r\n",
};

QImage onScreen(const QWidget& widget)
{
    const QPoint at = widget.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

std::string at(const QPoint& p)
{
    return std::to_string(p.x()) + " " + std::to_string(p.y());
}

// What the screen and the selection showed the user.
struct Seen {
    int darkOnGuide = -1;
    int frameWidth = 0;
    QPoint selectionAfterDrag { -1, -1 };
    QRgb atOldPlace = 0;
    QRgb atNewPlace = 0;
};

void save(const QImage& picture, const char* name)
{
    picture.save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
}

// The user clicks "Choisir", sees the guides, drags the frame with the left button, clicks
// "Garder" and sees the frame drawn where it was dropped.
void moveTheFrame(runwindow::RunWindow& run, Seen& seen)
{
    forms::PictureBox& frame = *runwindow::pictureFrame(run, 0);
    const forms::Control* selection = runwindow::selectionShape(run, 0);
    clickOn(*run.element(runwindow::kind::comm, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return selection->isVisible(); }, 2000)) << "the guides show on \"Choisir\"";
    QTest::qWait(200);
    const QImage guides = onScreen(frame);
    save(guides, "desktop-program-guides.png");
    seen.frameWidth = frame.width();
    // The top guide runs dotted across the frame at the selection's top (y 20).
    seen.darkOnGuide = 0;
    for (int x = 0; x < guides.width(); ++x)
        seen.darkOnGuide += qGray(guides.pixel(x, 20)) < 100;
    const QPoint from = frame.mapToGlobal(QPoint(25, 25));
    const QPoint to = frame.mapToGlobal(QPoint(100, 80));
    EXPECT_TRUE(xdotool("mousemove " + at(from) + " mousedown 1 mousemove " + at((from + to) / 2) + " mousemove " + at(to)
        + " mouseup 1"));
    // A bounded wait: the test checks where the selection ended.
    (void)QTest::qWaitFor([&] { return selection->pos() == QPoint(100, 80); }, 2000);
    seen.selectionAfterDrag = selection->pos();
    clickOn(*run.element(runwindow::kind::comm, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !selection->isVisible(); }, 2000)) << "the guides go on \"Garder\"";
    QTest::qWait(200);
    const QImage kept = onScreen(frame);
    save(kept, "desktop-program-kept.png");
    seen.atOldPlace = kept.pixel(40, 35) & 0xFFFFFF;
    seen.atNewPlace = kept.pixel(120, 95) & 0xFFFFFF;
}

TEST(DesktopProgram, ALayoutFrameSelectedShowsItsGuidesAndIsMovedWithTheMouse)
{
    const fs::path folder = qaros::test::scratchFolder("desktop-program-drag") / "qaros";
    qaros::test::StartedDesktop started(folder);
    ASSERT_TRUE(started.start());
    writeProgram(folder / "projets" / "Bank-A" / "guides.bin", GuidesProgram);
    desktop::DesktopWindow& desk = started.showDesktop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desk, 10000));
    desktop::DesktopIcon* icon = qaros::test::desktopIconCaptioned(desk, "Guides");
    ASSERT_NE(icon, nullptr);

    Seen seen;
    bool ran = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        runwindow::RunWindow* run = shownRunWindow();
        if (!run || ran)
            return;
        ran = true;
        user.stop();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(run, 5000)) << "the run window is on the screen";
        moveTheFrame(*run, seen);
        run->close();
    });
    user.start(50);
    clickOn(*icon->caption());
    const bool closed = QTest::qWaitFor([&] { return ran && !shownRunWindow(); }, 20000);
    ASSERT_TRUE(ran) << "the program's run window shows";
    EXPECT_TRUE(closed) << "the run window closes";
    EXPECT_GT(seen.darkOnGuide, 40) << "no guide on the screen";
    EXPECT_LT(seen.darkOnGuide, seen.frameWidth - 40) << "the guide is not dotted";
    EXPECT_EQ(seen.selectionAfterDrag, QPoint(100, 80)) << "the selection follows the drag";
    EXPECT_EQ(seen.atOldPlace, 0xFFFFFFu) << "the frame left its old place";
    EXPECT_EQ(seen.atNewPlace, 0xFF0000u) << "the frame is drawn where it was dropped";
}

}
