/*
 * Drives the image editor window through a fixture and checks what each action leaves behind: the
 * tool state, the size and selection boxes, and the pixels of surface 1. Most cases queue answers
 * in f.dialogs, fire a menu entry by button number and key, then compare the picture with one
 * worked out separately. The tool state is read through a free function and not through a window,
 * so a value set before a window opens can still be there afterwards. Within a test the steps
 * build on each other: each starts from the picture, selection and kept undo picture that the step
 * before it left.
 */
#include "editor_fixture.h"

#include "imageeditor/canvas_widget.h"
#include "imageeditor/effects.h"

#include "gfx/picture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include "common/user_messages.h"
#include "controls/flat_button.h"
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace imageeditor;
using imageeditor::test::EditorFixture;
using imageeditor::test::surface1;
using imageeditor::test::state;
namespace fs = std::filesystem;

// Finds an entry by its menu button and key and fires it as a click would. The assertion returns
// from this helper only: with an unknown key the test is marked failed, nothing is triggered, and
// the caller carries on. Accented keys are given as single bytes, as in "d\xE9grade".
void trigger(ImageEditorWindow& w, int button, const std::string& key)
{
    QAction* entry = w.toolMenuEntry(button, key);
    ASSERT_NE(entry, nullptr) << key;
    entry->trigger();
}

TEST(ImageEditor, ANewSheetIsWhite640By480WithTheLoadDefaults)
{
    EditorFixture f("editor-new-sheet");
    // Set before the window opens, to a value unlike the defaults checked below, so that a value
    // left alone can be told from one that was reset.
    state().ToolOption = 33;
    auto& w = f.openNewSheet();
    EXPECT_EQ(w.objectName(), "Frmvoir");
    EXPECT_EQ(w.sizeBox(1)->text(), "640");
    EXPECT_EQ(w.sizeBox(2)->text(), "480");
    EXPECT_EQ(w.sizeBox(3)->text(), "100");
    EXPECT_EQ(state().PictureLoaded, 1);
    EXPECT_EQ(state().ToolKind, NoTool);
    EXPECT_EQ(state().ForegroundColour, 0u);
    EXPECT_EQ(state().BackgroundColour, 0xFFFFFFu);
    EXPECT_EQ(state().ToolOption, 33); // not set by the load: kept from before
    EXPECT_EQ(w.penWidthBox()->currentText(), "1");
    EXPECT_EQ(w.penWidthBox()->count(), 128);
    EXPECT_EQ(w.penModeBox()->currentText(), "0");
    EXPECT_FALSE(w.selectionShown());
    // Boxes 0 and 1 hold the left and top of the selection, boxes 2 and 3 its width and height, so
    // the default is a 15 by 15 square at the corner.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.selectionBox(i)->text(), i < 2 ? "0" : "15");
    const QImage picture = surface1(w);
    ASSERT_EQ(picture.size(), QSize(640, 480));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(639, 479), qRgb(255, 255, 255));
    // The guides start in the middle of a new sheet: 640 / 2 = 320. A new sheet also has its undo
    // picture at once, unlike a picture opened from a file.
    EXPECT_EQ(w.centreX()->text(), "320");
    EXPECT_EQ(w.undoPicture().size(), QSize(640, 480));
    // The menus carry the built-in texts, the add-on entries hidden while the bank is empty.
    EXPECT_EQ(w.toolMenuEntry(1, "d\xE9grade")->text(), QString::fromUtf8("Dégradé"));
    EXPECT_EQ(w.toolMenuEntry(4, "rgbgrb")->text(), "Registre RVB VRB");
    EXPECT_EQ(w.mainMenuEntry("fermer")->text(), "Fermer");
    EXPECT_FALSE(w.mainMenuEntry("n1")->isVisible());
    EXPECT_FALSE(w.mainMenuEntry("lg3")->isVisible());
    EXPECT_TRUE(fs::is_directory(f.install / "projets" / "Bank-H"));
    // actions() returns the separators too, so this number is larger than the count of effects in
    // the menu.
    EXPECT_EQ(w.toolMenu(5)->actions().size(), 18);
}

TEST(ImageEditor, OpensThePictureOfItsOpenerAndKeepsItsPathWhenItCannot)
{
    EditorFixture f("editor-open-picture");
    const auto file = f.writePicture("chat.png", imageeditor::test::patternPicture(200, 100));
    auto& w = f.openPicture(file);
    EXPECT_EQ(state().CurrentPicturePath, base::fileNameText(file));
    EXPECT_EQ(state().CurrentPictureName, "chat.png");
    // QImage equality fails when the pixel formats differ, so the picture read back from the file
    // goes through rgb() before it is compared.
    EXPECT_EQ(surface1(w), imageeditor::test::rgb(gfx::loadPicture(file)));
    EXPECT_EQ(w.canvasWidget()->size(), QSize(200, 100));
    EXPECT_EQ(w.sizeBox(1)->text(), "200");
    EXPECT_EQ(w.sizeBox(2)->text(), "100");
    // No undo picture and no centred guides on this path.
    EXPECT_TRUE(w.undoPicture().isNull());
    EXPECT_EQ(w.centreX()->text(), "0");
    // A file that does not load leaves nothing loaded, and the opener's path in place.
    auto& missing = f.openPicture(f.install / "absent.png");
    EXPECT_EQ(state().PictureLoaded, 0);
    EXPECT_EQ(state().CurrentPicturePath, base::fileNameText(f.install / "absent.png"));
    missing.toolMenuClick("miroir horizontal"); // does nothing without a picture
    // The mirror entry must not create a surface either: with nothing loaded, surface 1 still does
    // not exist after the click.
    EXPECT_FALSE(missing.surfaces()[1].exists());
}

TEST(ImageEditor, EveryToolEntrySetsItsToolAndOptions)
{
    // One row of the table: the menu key, the answers its dialogs will receive, and the tool and
    // options expected afterwards.
    struct Case {
        const char* key;
        // Answers for the choice dialogs, used in order. A 0 stands for closing the dialog, which
        // is why the second "ellipse" row expects no tool.
        std::vector<int> choices;
        std::vector<std::optional<std::string>> entries;
        int toolKind;
        int option = -1;    // ToolOption, -1 unchecked
        int parameter = -1; // ToolParameter, -1 unchecked
    };
    // The typed numbers need not be stored as they are. The grid row types 500 and 300, and the
    // values kept are 256 and 128. The gradient row answered with 10 and then 7 ends with option
    // 10 and parameter 7.
    const std::vector<Case> cases {
        { "arreter", {}, {}, NoTool },
        { "ellipse", { 6 }, {}, EllipseTool },
        { "ellipse", { 0 }, {}, NoTool },
        { "arc de cercle", {}, {}, ArcTool },
        { "rectangle", { 7 }, {}, RectangleTool },
        { "rectangle", { 8 }, { "2" }, RoundedRectangleTool },
        { "tracer", {}, {}, FreehandTool },
        { "ligne", {}, {}, LineTool },
        { "spray", {}, {}, SprayTool },
        { "etaler", {}, {}, SmudgeTool },
        { "remplir", {}, {}, FloodFillTool },
        { "extraire couleur", {}, {}, ColourPickerTool },
        { "objets", {}, {}, NoTool },
        { "texte3d", {}, {}, NoTool },
        { "encadrement", { 7 }, { "0" }, FadingFrameTool, 7, 4 },
        { "d\xE9grade", { 11 }, {}, GradientTool, 11, 8 },
        { "d\xE9grade", { 10, 7 }, {}, GradientTool, 10, 7 },
        { "grille", { 6 }, { "500", "300" }, GridTool, 6, 128 },
        { "loupe", {}, {}, NoTool },
    };
    EditorFixture f("editor-tools");
    auto& w = f.openNewSheet();
    for (const Case& c : cases) {
        // Each row starts from no tool. Closing a dialog can leave the earlier tool chosen, as the
        // grid check further down shows, so without this step a row expecting NoTool could see the
        // tool of the row before.
        trigger(w, 1, "arreter");
        // The queues are replaced and not extended, so an answer that one row left unused cannot
        // reach the dialogs of the next.
        f.dialogs.choices.assign(c.choices.begin(), c.choices.end());
        f.dialogs.entries.clear();
        for (const auto& entry : c.entries)
            f.dialogs.entries.push_back(entry ? std::optional<base::Text>(base::Text(*entry)) : std::nullopt);
        f.dialogs.colours = GradientColours { 0xFF, 0xFF0000 };
        trigger(w, 1, c.key);
        EXPECT_EQ(state().ToolKind, c.toolKind) << c.key;
        // Only rows that give an option or a parameter have it checked; -1 is the default of both
        // fields and skips the check.
        if (c.option >= 0) {
            EXPECT_EQ(state().ToolOption, c.option) << c.key;
        }
        if (c.parameter >= 0) {
            EXPECT_EQ(state().ToolParameter, c.parameter) << c.key;
        }
        EXPECT_TRUE(w.cursor().shape() == Qt::ArrowCursor) << c.key;
    }
    EXPECT_EQ(state().GridSpacing, 256);
    EXPECT_EQ(state().GradientColour2, 0xFF0000u);
    // The prompts show the current values.
    f.dialogs.prompts.clear();
    f.dialogs.choices = { 8 };
    trigger(w, 1, "rectangle");
    // The table typed 2 for this rate, yet the prompt offers 4: the value was raised to the lower
    // end of the 4 to 100 range before it was kept.
    EXPECT_EQ(f.dialogs.prompts.back(), "Taux (4-100)|4");
    EXPECT_EQ(state().ShapeFilled, 0);
    f.dialogs.choices = { 6 };
    trigger(w, 1, "ellipse");
    // The flag is -1 when set, not 1, so a comparison with 1 would miss it.
    EXPECT_EQ(state().ShapeFilled, -1);
    // Choosing the grid again and closing its first dialog keeps the grid tool.
    f.dialogs.choices = { 6 };
    f.dialogs.entries = { base::Text("64"), base::Text("2") };
    trigger(w, 1, "grille");
    f.dialogs.choices = { 0 };
    trigger(w, 1, "grille");
    EXPECT_EQ(state().ToolKind, GridTool);
    // The option takes the dialog's answer even when that is the closing 0. The grid stays the
    // current tool, but its option goes from 6 to 0.
    EXPECT_EQ(state().ToolOption, 0);
    // Every effect entry chooses the effect tool with its number.
    for (int button = 3; button <= 5; ++button)
        for (QAction* entry : w.toolMenu(button)->actions()) {
            // Separators carry no effect key, so there is nothing to look up for them.
            if (entry->isSeparator())
                continue;
            entry->trigger();
            EXPECT_EQ(state().ToolKind, EffectTool) << entry->data().toString().toStdString();
            EXPECT_EQ(state().ToolOption, effectNumber(entry->data().toString().toStdString()));
            // Choosing an effect does not filter anything yet. The tool is armed and waits for a
            // press on the canvas.
            EXPECT_EQ(state().AwaitingPress, 1);
        }
}

TEST(ImageEditor, TransformsChangeThePictureAndItsSize)
{
    EditorFixture f("editor-transforms");
    // The sides differ, so a rotation that forgot to swap width and height would show.
    const QImage original = imageeditor::test::patternPicture(30, 20);
    auto& w = f.openPicture(f.writePicture("p.png", original));
    trigger(w, 2, "miroir horizontal");
    // The expected pictures come from Qt's own mirroring, so the editor's transform is not
    // compared with itself.
    EXPECT_EQ(surface1(w), original.mirrored(true, false));
    EXPECT_EQ(imageeditor::test::rgb(w.canvas()), original.mirrored(true, false));
    // The second horizontal mirror cancels the first, which is why only the vertical one is
    // expected after the next step.
    trigger(w, 2, "miroir horizontal");
    trigger(w, 2, "miroir vertical");
    EXPECT_EQ(surface1(w), original.mirrored(false, true));
    trigger(w, 2, "miroir vertical");
    trigger(w, 2, "reflet horizontal");
    // A reflection copies one half onto the other: the last column, 29, now equals column 0 of the
    // picture it started from.
    EXPECT_EQ(surface1(w).pixel(29, 3), original.pixel(0, 3));
    trigger(w, 2, "reflet vertical");
    EXPECT_EQ(surface1(w).pixel(0, 0), surface1(w).pixel(0, 19));

    trigger(w, 2, "pivoter a gauche");
    // The 30 by 20 picture is now 20 by 30. Both surfaces, the size boxes and the canvas widget
    // have to follow, or later steps would work with the old size.
    EXPECT_EQ(w.surfaces()[1].width(), 20);
    EXPECT_EQ(w.surfaces()[2].height(), 30);
    EXPECT_EQ(w.sizeBox(1)->text(), "20");
    EXPECT_EQ(w.canvasWidget()->size(), QSize(20, 30));

    // Both values lie outside what the resize accepts: 5 is raised to 10 and 3000 is cut to 2000.
    // The boxes are then rewritten with the sizes really used.
    w.sizeBox(1)->setText("5");
    w.sizeBox(2)->setText("3000");
    f.dialogs.choices = { 7 };
    trigger(w, 2, "dimentions");
    EXPECT_EQ(w.surfaces()[1].width(), 10);
    EXPECT_EQ(w.surfaces()[1].height(), 2000);
    EXPECT_EQ(w.sizeBox(1)->text(), "10");
    EXPECT_EQ(w.sizeBox(2)->text(), "2000");
    // isHidden() tells whether the bar itself was hidden, so the check does not depend on the
    // window being on screen, as isVisible() would.
    EXPECT_FALSE(w.verticalBar()->isHidden());

    // The crop needs a shown selection.
    trigger(w, 2, "extraire");
    // Without a shown selection the crop leaves the picture as it was, still 2000 rows high.
    EXPECT_EQ(w.surfaces()[1].height(), 2000);
    w.canvasDoubleClick();
    // Left and top are typed before width and height, because a typed size is limited by the room
    // left beside the corner. Here 2 + 6 stays within the 10 columns and 100 + 50 within the 2000
    // rows.
    w.typeSelection(0, "2");
    w.typeSelection(1, "100");
    w.typeSelection(2, "6");
    w.typeSelection(3, "50");
    const QImage before = surface1(w);
    trigger(w, 2, "extraire");
    EXPECT_EQ(surface1(w), before.copy(2, 100, 6, 50));
    EXPECT_EQ(w.sizeBox(2)->text(), "50");
    EXPECT_FALSE(w.selectionShown());
    EXPECT_FALSE(w.selectionPanelShown());

    trigger(w, 1, "remplacer");
    trigger(w, 2, "effacefeuille");
    EXPECT_TRUE(f.dialogs.asked.size() == 1); // only the resize asked
    EXPECT_EQ(surface1(w).size(), QSize(6, 50));
    // Clearing keeps the cropped size, 6 by 50, and paints it white.
    EXPECT_EQ(surface1(w).pixel(3, 3), qRgb(255, 255, 255));
}

TEST(ImageEditor, ReplacingTheBackgroundColourAndTextArtWorkOnTheCanvas)
{
    EditorFixture f("editor-replace");
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    // One step away from white in red only. It must survive, since the replacement takes exact
    // matches and not near ones.
    picture.setPixel(1, 0, qRgb(254, 255, 255));
    picture.setPixel(2, 0, qRgb(255, 255, 255));
    picture.setPixel(3, 0, qRgb(1, 2, 3));
    auto& w = f.openPicture(f.writePicture("r.png", picture));
    trigger(w, 1, "remplacer");
    EXPECT_EQ(surface1(w).pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(surface1(w).pixel(1, 0), qRgb(254, 255, 255));
    EXPECT_EQ(surface1(w).pixel(2, 0), qRgb(0, 0, 0));
    // Text art is drawn at the selection's corner only while the selection is shown.
    auto& sheet = f.openNewSheet();
    trigger(sheet, 1, "texte3d");
    EXPECT_EQ(surface1(sheet).pixel(0, 0), qRgb(255, 255, 255));
    sheet.canvasDoubleClick();
    sheet.typeSelection(0, "10");
    sheet.typeSelection(1, "20");
    trigger(sheet, 1, "texte3d");
    // The selection's corner is at (10, 20), so this pixel lies one column and one row inside the
    // drawn text.
    EXPECT_EQ(surface1(sheet).pixel(11, 21), qRgb(255, 0, 0));
    trigger(sheet, 2, "undo");
    EXPECT_EQ(surface1(sheet).pixel(11, 21), qRgb(255, 255, 255));
}

TEST(ImageEditor, UndoAndRedoRestoreTheExactPixels)
{
    EditorFixture f("editor-undo");
    const QImage original = imageeditor::test::patternPicture(40, 30);
    auto& w = f.openPicture(f.writePicture("u.png", original));
    // Opening a file leaves the undo picture null, so the reload below is needed before the first
    // undo has a picture to return to.
    f.dialogs.choices = { 7 };
    w.fileMenuClick("recharge"); // takes the undo picture of the loaded picture
    trigger(w, 2, "miroir horizontal");
    const QImage mirrored = original.mirrored(true, false);
    ASSERT_EQ(surface1(w), mirrored);
    trigger(w, 2, "undo");
    EXPECT_EQ(surface1(w), original);
    // The surface and the canvas are checked separately, as an undo that restored only one of them
    // would leave the screen and the picture apart.
    EXPECT_EQ(imageeditor::test::rgb(w.canvas()), original);
    trigger(w, 2, "redo");
    EXPECT_EQ(surface1(w), mirrored);
    trigger(w, 2, "undo");
    EXPECT_EQ(surface1(w), original);
    // A second undo keeps the canvas: the redo picture becomes the undo picture itself.
    trigger(w, 2, "undo");
    EXPECT_EQ(surface1(w), original);
    // After the double undo both kept pictures hold the original, so a redo can no longer bring
    // the mirrored one back.
    trigger(w, 2, "redo");
    EXPECT_EQ(surface1(w), original);
    // The Undo button works like the entry; Init ends the tool.
    trigger(w, 2, "miroir vertical");
    w.undoButtonClick(1);
    EXPECT_EQ(surface1(w), original);
    trigger(w, 1, "spray");
    w.undoButtonClick(0);
    EXPECT_EQ(state().ToolKind, NoTool);
}

TEST(ImageEditor, TheUndoButtonSpeaksTheSystemsLanguage)
{
    // A translation of text 627 reaches the button; the built-in French text is "Undo".
    common::LanguageTexts().setText(627, "Annuler le dessin");
    EditorFixture f("editor-undo-caption");
    auto& w = f.openPicture(f.writePicture("c.png", imageeditor::test::patternPicture(20, 20)));
    auto* undo = w.findChild<controls::FlatBtn*>("FlatBtn4_1");
    // The texts are shared by the whole process, so the French one is put back before the
    // assertion. ASSERT_NE returns at once when it fails and would otherwise leave the translation
    // in place for later tests.
    common::LanguageTexts().setText(627, "Undo");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->caption(), "Annuler le dessin");
}

TEST(ImageEditor, UndoAfterASizeChangeBringsBackTheEarlierPixelsAndSize)
{
    EditorFixture f("editor-undo-size");
    const QImage original = imageeditor::test::patternPicture(40, 30);
    auto& w = f.openPicture(f.writePicture("s.png", original));
    f.dialogs.choices = { 7 };
    w.fileMenuClick("recharge");
    // With "memoriser", the answer 6 stores the current picture and 7 fetches the stored one.
    f.dialogs.choices = { 6 };
    trigger(w, 2, "memoriser"); // keeps the picture for the fetch below
    struct Case {
        const char* key;
        // Runs just before the entry is triggered, not when the table is built, so it can set up
        // the selection, boxes and answers on the window as it is then.
        std::function<void()> prepare;
        QSize changed;
    };
    const Case cases[] = {
        { "pivoter a gauche", [] {}, QSize(30, 40) },
        { "extraire", [&] {
             w.canvasDoubleClick();
             w.typeSelection(0, "3");
             w.typeSelection(1, "4");
             w.typeSelection(2, "10");
             w.typeSelection(3, "12");
         }, QSize(10, 12) },
        { "dimentions", [&] {
             w.sizeBox(1)->setText("64");
             w.sizeBox(2)->setText("20");
             f.dialogs.choices = { 7 };
         }, QSize(64, 20) },
    };
    // Each row ends with an undo back to the 40 by 30 original, and the next row relies on that.
    // The last check is therefore an assertion, which stops the test when the starting picture is
    // wrong.
    for (const Case& c : cases) {
        c.prepare();
        trigger(w, 2, c.key);
        // Kept so that the redo can be compared pixel by pixel, not just by size.
        const QImage changed = surface1(w);
        ASSERT_EQ(changed.size(), c.changed) << c.key;
        trigger(w, 2, "undo");
        EXPECT_EQ(surface1(w), original) << c.key;
        EXPECT_EQ(imageeditor::test::rgb(w.canvas()), original) << c.key;
        EXPECT_EQ(w.sizeBox(1)->text(), "40") << c.key;
        EXPECT_EQ(w.canvasWidget()->size(), QSize(40, 30)) << c.key;
        trigger(w, 2, "redo");
        EXPECT_EQ(surface1(w), changed) << c.key;
        trigger(w, 2, "undo");
        ASSERT_EQ(surface1(w), original) << c.key;
    }
    // Fetching the memorised picture over a rotated one is undone too.
    trigger(w, 2, "pivoter a gauche");
    // The turned picture is 30 by 40 and the memorised one 40 by 30, so the size alone shows
    // whether the fetch took place.
    const QImage turned = surface1(w);
    f.dialogs.choices = { 7 };
    trigger(w, 2, "memoriser");
    ASSERT_EQ(surface1(w).size(), QSize(40, 30));
    trigger(w, 2, "undo");
    EXPECT_EQ(surface1(w), turned);
}

TEST(ImageEditor, TheSelectionFollowsTheDoubleClickAndTypedCoordinatesStayOnThePicture)
{
    EditorFixture f("editor-selection");
    auto& w = f.openNewSheet();
    w.canvasDoubleClick();
    EXPECT_TRUE(w.selectionShown());
    EXPECT_TRUE(w.selectionPanelShown());
    struct Case {
        int box;
        const char* text;
        const char* shown;
    };
    // The rows build on each other, so their order matters. Halves go to the even neighbour: 12.5
    // gives 12 and 13.5 gives 14. Text that is no number gives 0. Left 700 stops at the last
    // column, 639, which leaves room for a width of 1 only. With left at 600, a width of 100 is
    // cut to 640 - 600 = 40.
    for (const Case& c : { Case { 0, "12.5", "12" }, Case { 0, "13.5", "14" }, Case { 0, "x", "0" }, Case { 0, "-20", "0" },
             Case { 0, "700", "639" }, Case { 2, "50", "1" }, Case { 0, "600", "600" }, Case { 2, "100", "40" },
             Case { 1, "1000", "479" }, Case { 3, "0", "1" } }) {
        w.selectionBox(c.box)->setText(c.text);
        // setText() alone does not send returnPressed, so the signal is emitted by hand to have
        // the typed value taken over.
        emit w.selectionBox(c.box)->returnPressed();
        EXPECT_EQ(w.selectionBox(c.box)->text(), c.shown) << c.box << " " << c.text;
    }
    // The limited values, not the typed ones, are what the shared state receives.
    EXPECT_EQ(state().SelectionLeft, 600);
    EXPECT_EQ(state().SelectionWidth, 40);
    w.canvasDoubleClick();
    EXPECT_FALSE(w.selectionShown());
    EXPECT_FALSE(w.selectionPanelShown());
    // Hiding the selection puts the size back to its default 15, so the 40 typed before is not
    // kept.
    EXPECT_EQ(w.selectionBox(2)->text(), "15");
    // The percentage box gives the size boxes their share of the picture.
    w.sizeBox(3)->setText("50");
    // Half of 640 by 480. No Enter is needed here: changing the text is enough, and an empty
    // percentage counts as 0.
    EXPECT_EQ(w.sizeBox(1)->text(), "320");
    EXPECT_EQ(w.sizeBox(2)->text(), "240");
    w.sizeBox(3)->setText("");
    EXPECT_EQ(w.sizeBox(1)->text(), "0");
}

TEST(ImageEditor, SmallPicturesAreCentredAndLargeOnesScroll)
{
    EditorFixture f("editor-view");
    auto& small = f.openPicture(f.writePicture("s.png", imageeditor::test::patternPicture(64, 32)));
    EXPECT_TRUE(small.horizontalBar()->isHidden());
    const QWidget* viewport = small.canvasWidget()->parentWidget();
    // The offset is half the free width in whole pixels, so an odd remainder is rounded down.
    EXPECT_EQ(small.canvasWidget()->x(), (viewport->width() - 64) / 2);
    EXPECT_EQ(small.canvasWidget()->y(), (viewport->height() - 32) / 2);
    small.show();
    auto& large = f.openPicture(f.writePicture("l.png", imageeditor::test::patternPicture(3000, 40)));
    large.show();
    EXPECT_FALSE(large.horizontalBar()->isHidden());
    EXPECT_TRUE(large.verticalBar()->isHidden());
    // The bar's range is the part of the picture that does not fit. At its maximum, the right edge
    // of the picture meets the right edge of the viewport.
    EXPECT_EQ(large.horizontalBar()->maximum(), 3000 - large.canvasWidget()->parentWidget()->width());
    large.horizontalBar()->setValue(100);
    // Scrolling moves the canvas widget itself, the opposite way to the bar: value 100 puts its
    // left edge at -100.
    EXPECT_EQ(large.canvasWidget()->x(), -100);
}

TEST(ImageEditor, ClosingFreesThePictureAndLeavesTheClipboardAlone)
{
    EditorFixture f("editor-close");
    // Filled beforehand, so that clearing or replacing the clipboard on closing would show.
    QApplication::clipboard()->setText("another program's text");
    auto& w = f.openNewSheet();
    w.show();
    w.fileMenuClick("fermer");
    EXPECT_FALSE(w.isVisible());
    // The window object outlives its closing and can still be asked, but its picture must already
    // be gone.
    EXPECT_FALSE(w.surfaces()[1].exists());
    EXPECT_EQ(QApplication::clipboard()->text(), "another program's text");
}

}
