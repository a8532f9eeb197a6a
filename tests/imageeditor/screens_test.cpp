/*
 * Drives the editor's windows with simulated clicks and compares pixels of a capture with the
 * pixels the widgets, source pictures or saved file hold. The captures come from screenOf, and
 * screenWhen repeats them until a given pixel test holds. Points inside widgets become capture
 * coordinates by subtracting the editor's global origin, which is why the editor is placed at 0, 0
 * before a capture. Modal windows block the call that opens them, so the code that inspects and
 * closes them is registered beforehand. The last test goes through the desktop's start bar and
 * reads the editor's fields instead of pixels.
 */
#include "kiv/engine/engine.h"

#include "editor_fixture.h"

#include "../common/dialog_driver.h"

#include "imageeditor/canvas_widget.h"
#include "imageeditor/magnifier.h"
#include "imageeditor/opener.h"
#include "imageeditor/picture_library.h"

#include "base/keyword_table.h"
#include "desktop/desktop_window.h"
#include "editor/editor_dialogs.h"
#include "editor/program_engine.h"
#include "support/test_output.h"
#include "textart/text_art_crop.h"
#include "textart/text_art_designer.h"
#include "forms/picture_box.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace imageeditor;
namespace fs = std::filesystem;

// On xcb, window 0 is the root window, so the capture also holds separate top-level windows such
// as menus and dialogs. Elsewhere grab() paints just this widget and its children, and a popup is
// missing from the image. RGB32 gives both routes the same opaque alpha.
QImage screenOf(QWidget& window)
{
    if (QGuiApplication::platformName() == "xcb")
        return window.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Gives up silently after 200 rounds, so a caller has to check the condition itself. The 10 is an
// upper limit in milliseconds for one round; processEvents returns sooner when no event is
// pending.
void waitUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 200 && !done(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The screen as soon as shown(screen) holds, at the latest after 4 s: a loaded X server shows a
// window some time after it was painted.
QImage screenWhen(QWidget& window, const std::function<bool(const QImage&)>& shown)
{
    QImage shot = screenOf(window);
    // 80 rounds of 50 ms make the 4 s. When shown does not hold in that time, the last capture is
    // returned all the same, so callers repeat the comparison as an expectation and a failure
    // reports the actual pixel.
    for (int i = 0; i < 80 && !shown(shot); ++i) {
        // The sleep gives the X server time to work; the events handled after it let this process
        // repaint before the next capture.
        QThread::msleep(50);
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        shot = screenOf(window);
    }
    return shot;
}

TEST(EditorScreens, TheEditorWithAPictureAndAnOpenMenu)
{
    test::EditorFixture f("editor-screen");
    auto& w = f.openPicture(f.writePicture("paysage.png", test::patternPicture(320, 200)));
    // With the window at the screen's origin, a point relative to the window and a point on the
    // root capture are the same.
    w.setGeometry(0, 0, 1920, 1040);
    w.show();
    waitUntil([&] { return w.isVisible() && w.canvasWidget()->isVisible(); });
    QMenu* menu = w.toolMenu(5);
    // popup() returns at once, unlike exec(), so the test goes on with the menu open. The menu is
    // placed at the button's lower left corner.
    menu->popup(w.toolButton(5)->mapToGlobal(QPoint(0, w.toolButton(5)->height())));
    waitUntil([&] { return menu->isVisible(); });
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(menu->isVisible());
    // The picture shows in the canvas, at its place on the screen.
    const QPoint corner = w.canvasWidget()->mapToGlobal(QPoint(0, 0)) - w.mapToGlobal(QPoint(0, 0));
    const QImage picture = test::patternPicture(320, 200);
    const QImage menuShot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A global position, 12 lines below the menu's top edge and halfway across. It indexes the
    // root capture directly, so it is used on xcb alone.
    const QPoint at = menu->geometry().topLeft() + QPoint(menu->width() / 2, 12);
    const bool onScreen = QGuiApplication::platformName() == "xcb";
    // Waits for the picture and, on xcb, the menu as well. The picture pixels are masked to 24
    // bits because their alpha may differ, while the menu's two pixels are both RGB32 and compare
    // whole.
    const QImage shot = screenWhen(w, [&](const QImage& screen) {
        return (screen.pixel(corner + QPoint(101, 57)) & 0xFFFFFF) == (picture.pixel(101, 57) & 0xFFFFFF)
            && (!onScreen || screen.pixel(at) == menuShot.pixel(menu->width() / 2, 12));
    });
    shot.save(QString::fromStdString((qaros::test::outputFolder() / "image_editor.png").string()));
    EXPECT_EQ(shot.pixel(corner + QPoint(101, 57)) & 0xFFFFFF, picture.pixel(101, 57) & 0xFFFFFF);
    // The open menu covers what lies under it.
    if (onScreen) {
        EXPECT_EQ(shot.pixel(at), menuShot.pixel(menu->width() / 2, 12));
    }
    menu->hide();
    w.fileMenuClick("fermer");
}

TEST(EditorScreens, APictureDrawnWithSeveralToolsIsSavedAndReadsBackWithItsPixels)
{
    test::EditorFixture f("editor-drawn-screen");
    auto& w = f.openNewSheet();
    w.setGeometry(0, 0, 1920, 1040);
    w.show();
    waitUntil([&] { return w.isVisible() && w.canvasWidget()->isVisible(); });
    QWidget* canvas = w.canvasWidget();
    // Plays a whole stroke with a move halfway, so the tool sees motion between the ends. From
    // (20, 20) to (101, 61) the halfway point is (61, 41), as QPoint division rounds to the
    // nearest whole number.
    auto drag = [&](Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(canvas, button, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, button, {}, to);
    };
    auto& state = ImageEditorWindow::state();
    // A black box, filled blue inside, crossed by a red line, and a green freehand stroke.
    f.dialogs.choices = { 6 };
    w.toolMenuClick("rectangle");
    // Released at (101, 61), the box is checked at (100, 60), one pixel short in both directions.
    drag(Qt::LeftButton, { 20, 20 }, { 101, 61 });
    w.toolMenuClick("remplir");
    // The state keeps colours with red in the low byte, the reverse of qRgb: 0xFF0000 here is read
    // back from the file as qRgb(0, 0, 255), and 0x0000FF below as qRgb(255, 0, 0).
    state.ForegroundColour = 0xFF0000;
    QTest::mouseClick(canvas, Qt::LeftButton, {}, { 50, 40 });
    w.toolMenuClick("ligne");
    state.BackgroundColour = 0x0000FF;
    // The right button draws with BackgroundColour, so the line comes out red although
    // ForegroundColour is still blue.
    drag(Qt::RightButton, { 10, 100 }, { 200, 100 });
    w.toolMenuClick("tracer");
    state.ForegroundColour = 0x00FF00;
    drag(Qt::LeftButton, { 150, 10 }, { 150, 80 });

    f.dialogs.choices = { 6 };
    f.dialogs.files = { ChosenFile { base::Text(f.install.string()), base::Text("dessin.bmp") } };
    w.fileMenuClick("stocke");
    // Reading the file back tests what was written to disk and not the editor's memory. A file
    // that failed to load would give an empty image, which the size check stops before any pixel
    // is read.
    const QImage saved = QImage(QString::fromStdString((f.install / "dessin.bmp").string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), QSize(640, 480));
    EXPECT_EQ(saved.pixel(20, 20), qRgb(0, 0, 0));
    EXPECT_EQ(saved.pixel(100, 60), qRgb(0, 0, 0));
    EXPECT_EQ(saved.pixel(50, 40), qRgb(0, 0, 255));
    EXPECT_EQ(saved.pixel(10, 100), qRgb(255, 0, 0));
    EXPECT_EQ(saved.pixel(200, 100), qRgb(255, 0, 0));
    EXPECT_EQ(saved.pixel(150, 10), qRgb(0, 255, 0));
    EXPECT_EQ(saved.pixel(150, 80), qRgb(0, 255, 0));
    // A point outside the box: the fill has to stop at the black outline.
    EXPECT_EQ(saved.pixel(300, 300), qRgb(255, 255, 255));
    // What the canvas shows on the screen is the picture drawn.
    const QPoint corner = canvas->mapToGlobal(QPoint(0, 0)) - w.mapToGlobal(QPoint(0, 0));
    // The capture is in Qt's order, so 0x0000FF means blue here, unlike the same number in the
    // state above.
    const QImage shot = screenWhen(w, [&](const QImage& screen) {
        return (screen.pixel(corner + QPoint(50, 40)) & 0xFFFFFF) == 0x0000FF;
    });
    EXPECT_EQ(shot.pixel(corner + QPoint(50, 40)) & 0xFFFFFF, 0x0000FFu);
    w.fileMenuClick("fermer");
}

TEST(EditorScreens, TheLibraryTakesAPictureAndTheMagnifierShowsFiveTimesThePixelsUnderTheMouse)
{
    test::EditorFixture f("editor-library-screen");
    // The folder under image becomes the library's one category and the file in it the one name,
    // so both are written before the library opens.
    const fs::path category = f.install / "image" / "formes";
    fs::create_directories(category);
    QImage stamp(20, 10, QImage::Format_RGB32);
    stamp.fill(Qt::white);
    stamp.fill(qRgb(255, 0, 0));
    stamp.setPixel(0, 0, qRgb(255, 255, 255));
    stamp.save(QString::fromStdString((category / "rouge.png").string()));
    auto& w = f.openPicture(f.writePicture("fond.png", test::patternPicture(320, 200)));
    w.setGeometry(0, 0, 1920, 1040);
    w.show();
    waitUntil([&] { return w.isVisible() && w.canvasWidget()->isVisible(); });
    w.toolMenuEntry(1, "objets")->trigger();
    auto* library = w.pictureLibrary();
    waitUntil([&] { return library->isVisible(); });
    ASSERT_EQ(library->categories()->count(), 1);
    // QComboBox sends activated for a user's choice and not for a change made by code, so the test
    // emits the signal itself to get the category's names.
    emit library->categories()->activated(0);
    ASSERT_EQ(library->names().size(), 1u);
    // The preview is on the screen: red where the picture is.
    const QPoint previewAt = library->preview()->mapToGlobal(QPoint(10, 6)) - w.mapToGlobal(QPoint(0, 0));
    const QImage withPreview = screenWhen(w, [&](const QImage& screen) { return (screen.pixel(previewAt) & 0xFFFFFF) == 0xFF0000; });
    EXPECT_EQ(withPreview.pixel(previewAt) & 0xFFFFFF, 0xFF0000u);
    // The bottom row, '<', '>' and the transparent colour's swatch, shows whole: the screen holds
    // the last line of each as it draws it.
    for (const char* name : { "FlatBtn2", "FlatBtn3", "Label2" }) {
        auto* part = library->findChild<QWidget*>(name);
        ASSERT_NE(part, nullptr) << name;
        // Grabbing the part alone renders it whole even if something covers or clips it on the
        // screen, which makes it the reference for the captured row.
        const QImage own = part->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int last = part->height() - 1;
        const QPoint at = part->mapToGlobal(QPoint(0, last)) - w.mapToGlobal(QPoint(0, 0));
        int same = 0;
        for (int x = 0; x < part->width(); ++x)
            same += (withPreview.pixel(at + QPoint(x, 0)) & 0xFFFFFF) == (own.pixel(x, last) & 0xFFFFFF);
        // More than nine tenths of the row must match. A part 25 pixels wide gives 225 / 10 = 22,
        // so at least 23 matching pixels are needed.
        EXPECT_GT(same, part->width() * 9 / 10) << name;
    }
    QTest::mouseDClick(library->preview(), Qt::LeftButton);
    ASSERT_EQ(ImageEditorWindow::state().ToolKind, StampTool);
    QWidget* canvas = w.canvasWidget();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, { 100, 100 });
    QTest::mouseClick(canvas, Qt::RightButton, {}, { 5, 5 });
    // The stamp is 20 x 10, so with its corner at the left click's (100, 100) its middle is (110,
    // 105). The right click at (5, 5) must not move it there.
    EXPECT_EQ(w.surfaces()[1].image().pixel(110, 105) & 0xFFFFFF, 0xFF0000u);

    // The magnifier at the stamp's corner: each picture pixel a 5 x 5 cell on the screen.
    f.dialogs.choices = { 6 };
    w.toolMenuClick("loupe");
    ASSERT_TRUE(w.magnifier()->isVisible());
    QTest::mousePress(canvas, Qt::LeftButton, {}, { 98, 98 });
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, { 98, 98 });
    const QPoint box = w.magnifier()->mapToGlobal(QPoint(0, 0)) - w.mapToGlobal(QPoint(0, 0));
    const QImage picture = test::rgb(w.surfaces()[1].image());
    // The magnifier's first cell shows pixel (98, 98), so pixel (100, 100) is cell (2, 2),
    // covering 10 to 14 both ways with its centre at (12, 12).
    const QImage shot = screenWhen(w, [&](const QImage& screen) {
        return (screen.pixel(box + QPoint(12, 12)) & 0xFFFFFF) == (picture.pixel(100, 100) & 0xFFFFFF);
    });
    // Two points in a cell must have the same colour, which shows the pixel was enlarged and not
    // smoothed. Cell (3, 1) at (1, 1) is box + (16, 6) and stands for picture pixel (101, 99).
    for (QPoint cell : { QPoint(1, 1), QPoint(2, 2), QPoint(3, 1), QPoint(4, 3) })
        for (QPoint inCell : { QPoint(1, 1), QPoint(3, 3) })
            EXPECT_EQ(shot.pixel(box + cell * 5 + inCell) & 0xFFFFFF, picture.pixel(QPoint(98, 98) + cell) & 0xFFFFFF)
                << cell.x() << "," << cell.y();
    w.fileMenuClick("fermer");
}

// Nine in ten pixels of the preview's drawn text are on the screen at its place.
bool previewShows(const QImage& shot, const QImage& preview, QPoint previewAt)
{
    // A preview without drawn text counts as not shown; otherwise an empty comparison would say
    // nothing.
    const auto drawn = textart::drawnBounds(preview, 0xFFFFFF);
    if (!drawn)
        return false;
    int same = 0;
    for (int y = drawn->top(); y <= drawn->bottom(); ++y)
        for (int x = drawn->left(); x <= drawn->right(); ++x)
            same += (shot.pixel(previewAt + QPoint(x, y)) & 0xFFFFFF) == (preview.pixel(x, y) & 0xFFFFFF);
    // Bounds of 100 x 20 hold 2000 pixels, so more than 1800 must match. Both loops include the
    // last row and column, as QRect's bottom() and right() lie inside the rectangle.
    return same > drawn->width() * drawn->height() * 9 / 10;
}

TEST(EditorScreens, TheTextArtDesignerOverTheEditor)
{
    test::EditorFixture f("editor-textart-screen");
    auto& w = f.openPicture(f.writePicture("paysage.png", test::patternPicture(320, 200)));
    w.setGeometry(0, 0, 1920, 1040);
    w.show();
    waitUntil([&] { return w.isVisible() && w.canvasWidget()->isVisible(); });
    CommonEditorDialogs dialogs({ f.install }, &w);
    // Passes the editor's request on to the real dialogs, so the designer itself opens and not a
    // scripted answer.
    f.dialogs.textArt = [&](QImage& canvas, QFont& font, int x, int y) { dialogs.designTextArt(canvas, font, x, y); };
    QImage shot;
    QImage preview;
    QPoint previewAt;
    // Registered before the menu click, because that click does not return until the designer is
    // closed. The results leave through the captured variables.
    common::test::whenModal("Frmedit1", [&](forms::Form& form) {
        auto* designer = dynamic_cast<textart::TextArtDesigner*>(&form);
        // A form of another type is closed as well, or the modal loop would keep the test waiting.
        // The capture then stays null and the assertion after the click fails.
        if (!designer) {
            form.close();
            return;
        }
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        preview = designer->preview().surface().image();
        previewAt = designer->preview().mapToGlobal(QPoint(0, 0)) - w.mapToGlobal(QPoint(0, 0));
        // Away from xcb the designer is not part of the editor's own grab, so waiting for its text
        // would use up the full time for nothing.
        shot = screenWhen(w, [&](const QImage& screen) {
            return QGuiApplication::platformName() != "xcb" || previewShows(screen, preview, previewAt);
        });
        designer->close();
    });
    // The double click shows a selection, which the text art entry needs before it opens the
    // designer.
    w.canvasDoubleClick();
    w.toolMenuClick("texte3d");
    ASSERT_FALSE(shot.isNull());
    shot.save(QString::fromStdString((qaros::test::outputFolder() / "text_art_designer.png").string()));
    // The preview's text shows on the screen where the designer stands.
    if (QGuiApplication::platformName() == "xcb") {
        ASSERT_TRUE(textart::drawnBounds(preview, 0xFFFFFF));
        EXPECT_TRUE(previewShows(shot, preview, previewAt));
    }
    w.fileMenuClick("fermer");
}

// Answers at once, yes to a choice and no name to a question, so nothing waits for a user.
struct NoDialogs : editor::EditorDialogs {
    void showMessage(base::TextView) override { }
    bool choose(base::TextView, base::TextView) override { return true; }
    std::optional<base::Text> askName(base::TextView, base::TextView) override { return std::nullopt; }
};

TEST(StartBar, IconFourOpensTheEditorOnANewSheet)
{
    const fs::path install = qaros::test::scratchFolder("editor-start-bar");
    const fs::path resources = fs::path(QAROS_SOURCE_DIR) / "resources" / "install";
    for (const char* file : { "fond.jpg", "ani1.gif" })
        fs::copy_file(resources / file, install / file);
    std::string desktopFolder = "projets";
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    editor::CompilerEngine engine(kivEngine, keywords);
    NoDialogs dialogs;
    desktop::DesktopContext context;
    context.installFolder = install;
    // The context holds pointers to the folder name and the keywords, so both are declared before
    // the desktop and outlive it.
    context.currentDesktopFolder = &desktopFolder;
    context.keywords = &keywords;
    desktop::DesktopWindow desktop(context, engine, dialogs);
    desktop.load();
    // A picture left from before: the empty path checked at the end shows that the icon cleared
    // it.
    editorPicture() = { base::Text("old.png"), base::Text("/old/"), base::Text("old.png") };
    bool seen = false;
    QString width;
    // Queued before the click, since the click runs the editor modally; the timer fires inside
    // that event loop. The width is copied out before the editor closes.
    QTimer::singleShot(0, [&] {
        waitUntil([] { return QApplication::activeModalWidget() != nullptr; });
        auto* editor = qobject_cast<ImageEditorWindow*>(QApplication::activeModalWidget());
        seen = editor != nullptr;
        if (editor) {
            width = editor->sizeBox(1)->text();
            editor->fileMenuClick("fermer");
        }
    });
    desktop.clickStartBarIcon(4);
    EXPECT_TRUE(seen);
    EXPECT_EQ(width, "640");
    EXPECT_EQ(editorPicture().EditorPicturePath, "");
}

}
