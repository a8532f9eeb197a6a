/*
 * Runs BOX statements in a shown window and checks the desktop box they produce: its geometry,
 * items, close image and page background. A test passes its statements to start, which puts them
 * in procedure 10 behind a common opening; results are read from the widgets or from globals the
 * statements filled. Procedure 20 is the target of clicks, so a call shows up as a new value of n.
 * Picture files are written to the install folder before start, because the statements name them
 * by path.
 */
#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/desktop_box.h"

#include "common/host_window.h"
#include "controls/cool_list.h"
#include "base/confined_path.h"
#include "base/text_encoding.h"
#include "gfx/picture_path.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// Procedure 10 opens the box with the lines given; 20 records its argument and counts calls.
struct Box : ::testing::Test, test::WindowRun {
    const std::filesystem::path folder = run.engine.InstallFolder;

    Box() { std::filesystem::create_directories(folder / "temp"); }

    // Zeroes n and c ahead of the caller's lines, so a test can tell whether procedure 20 ran.
    // Position in the list gives the number: the first text is procedure 10, the second 20.
    bool start(std::vector<std::string> first)
    {
        first.insert(first.begin(), { "!\tKIV", "n=0", "c=0" });
        return startShown({ procedureLines(first), procedureLines({ "!\tAppel", "n=V0", "c=c+1" }) }, workInInstallFolder());
    }
    QSize screen() const { return QGuiApplication::primaryScreen()->geometry().size(); }
};

TEST_F(Box, OpensAFullScreenBoxWithItsBarAndHiddenViewport)
{
    ASSERT_TRUE(start({ "BOX(A,3,200,255,aucun.png,0,0,0,0,0)", "BOX(B,p)", "BOX(H,h)" }));
    EXPECT_EQ(window->size(), screen());
    const int innerHeight = window->clientHeight();
    EXPECT_EQ(window->viewport()->geometry(), QRect(0, 0, window->clientWidth(), innerHeight - 40));
    EXPECT_FALSE(window->viewport()->isVisibleTo(window.get()));
    EXPECT_EQ(run.global("p"), "3");
    EXPECT_EQ(run.global("h"), "0");
    // One page is as wide as the viewport, so the 3 given to A makes the sheet three viewports
    // wide.
    EXPECT_EQ(window->sheet()->width(), 3 * window->viewport()->width());
    DesktopBox& box = window->desktopBox();
    EXPECT_EQ(box.bar()->y(), innerHeight - 40);
    EXPECT_TRUE(box.bar()->isVisibleTo(window.get()));
    EXPECT_EQ(box.closeImage()->x(), window->clientWidth() - 30);
    // With an inner height of 1080 the bar starts at 1040 and the panel at 839, which leaves one
    // free row under a panel 200 high.
    EXPECT_EQ(box.itemPanel()->y(), innerHeight - 40 - 200 - 1);
}

TEST_F(Box, LayoutModesPlaceTheViewport)
{
    ASSERT_TRUE(start({ "BOX(A,0,100,0,aucun.png,1,10,20,30,40)" }));
    // The last four numbers are the left, right, top and bottom margins. In a client area of 1920
    // by 1080 the viewport is 1890 wide and 970 high, the bar taking 40 of the height.
    EXPECT_EQ(window->viewport()->geometry(),
        QRect(10, 30, window->clientWidth() - 20 - 10, window->clientHeight() - 40 - 40 - 30));
}

TEST_F(Box, ItemsAndTheCloseImageCallTheirProcedures)
{
    // Out-of-range input is adjusted when stored: key 15 becomes 10, key 27 becomes 20, argument
    // 7000 becomes 6535 and icon 9999 becomes the image count. The caption loses its outer blanks
    // and gains a capital.
    ASSERT_TRUE(start({ "BOX(A,0,200,0,aucun.png,2,0,0,0,0)", "BOX(C,  fichiers ,7,15,7000)",
        "BOX(C,outils,9999,20,4)", "BOX(D,27,2)", "BOX(G,1)", "BOX(G,1)", "BOX(H,h)" }));
    EXPECT_EQ(run.global("h"), "1");
    DesktopBox& box = window->desktopBox();
    controls::CoolList& items = *box.items();
    ASSERT_EQ(items.listCount(), 2);
    EXPECT_EQ(items.item(0).text, "Fichiers");
    EXPECT_EQ(items.item(0).icon, 7);
    EXPECT_EQ(items.item(0).iconSelected, 7);
    EXPECT_EQ(items.item(1).icon, common::frmTol::instance().ImageList3.count());
    EXPECT_FALSE(items.imageList().at(7).isNull());
    EXPECT_EQ(box.handler(0).key, 10);
    EXPECT_EQ(box.handler(0).argument, 6535);
    EXPECT_EQ(box.closeImage()->tag(), "20:2");
    EXPECT_FALSE(box.addItem("", 0, 20, 1));
    // Two items are already there, so these 38 attempts ask for 40 in all; the list must stop at
    // boxItemLimit.
    for (int i = 2; i < 40; ++i)
        box.addItem("x", 0, 20, static_cast<std::int16_t>(i));
    EXPECT_EQ(items.listCount(), boxItemLimit);

    QTest::mouseClick(box.listButton(), Qt::LeftButton);
    EXPECT_TRUE(box.itemPanel()->isVisibleTo(window.get()));
    EXPECT_EQ(items.rowHeight(), 38);
    QWidget* surface = items.listSurface();
    // With rows of 38 pixels this clicks at y = 57, the middle of the second row, whose item
    // passes 4 to procedure 20.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, items.rowHeight() + items.rowHeight() / 2));
    EXPECT_EQ(run.global("n"), "4");
    EXPECT_FALSE(box.itemPanel()->isVisibleTo(window.get()));

    QTest::mouseClick(box.closeImage(), Qt::LeftButton);
    EXPECT_EQ(run.global("n"), "2"); // key and argument set: the procedure runs, the window stays
    EXPECT_TRUE(window->session().loaded());
    // With an argument of 0 the same click unloads the session, although the key still names
    // procedure 20.
    box.closeImage()->setTag("20:0");
    QTest::mouseClick(box.closeImage(), Qt::LeftButton);
    EXPECT_FALSE(window->session().loaded());
}

TEST_F(Box, BackgroundIsCopiedOntoEveryPageAndCaptured)
{
    const std::filesystem::path picture = folder / "fond.png";
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(picture.string())));
    ASSERT_TRUE(start({ "BOX(A,2,100,0," + base::fileNameText(picture).bytes() + ",2,0,0,0,0)", "BOX(G,1)" }));
    auto* sheet = window->sheet();
    const int pageWidth = window->pages().pageWidth;
    const int pageHeight = window->viewport()->height();
    // Grabbing the sheet rather than the viewport also renders the second page, which lies outside
    // the visible part.
    const QImage sheetImage = sheet->grab().toImage();
    // The picture is stretched over the whole box above the bar, on every page.
    for (const QPoint at : { QPoint(5, 5), QPoint(pageWidth - 5, pageHeight - 5), QPoint(pageWidth / 2, pageHeight / 2),
             QPoint(pageWidth + 5, 5), QPoint(2 * pageWidth - 5, pageHeight - 5) })
        EXPECT_EQ(QColor(sheetImage.pixel(at)), QColor(Qt::red)) << at.x() << "," << at.y();

    const QString capture = QString::fromStdString((folder / "boite.png").string());
    ASSERT_TRUE(window->grab().save(capture));
    const QImage shot(capture);
    ASSERT_EQ(shot.size(), window->size());
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(Qt::red));
    // 45 rows up from the bottom edge is just above the 40-pixel bar, so the picture is probed
    // there and not the bar.
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 5, shot.height() - 45)), QColor(Qt::red));
}

// A compressed picture is expanded before it is drawn.
TEST_F(Box, CompressedBackgroundPicturesAreExpanded)
{
    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(Qt::green);
    const std::filesystem::path bmp = folder / "vert.bmp";
    const std::filesystem::path cbm = folder / "fond.cbm";
    ASSERT_TRUE(green.save(QString::fromStdString(bmp.string())));
    // The bitmap must be on disk by now, and the temp folder passed last is the one the fixture's
    // constructor made.
    ASSERT_TRUE(gfx::saveCbmFile(base::ConfinedFolder(folder), bmp, cbm, folder / "temp"));
    ASSERT_TRUE(start({ "BOX(A,0,100,0," + base::fileNameText(cbm).bytes() + ",2,0,0,0,0)", "BOX(G,1)" }));
    const QImage sheetImage = window->sheet()->grab().toImage();
    EXPECT_EQ(QColor(sheetImage.pixel(window->viewport()->width() / 2, 10)), QColor(Qt::green));
}

}
