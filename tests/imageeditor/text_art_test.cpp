/*
 * Draws text art into an open picture through the real designer, then undoes it and compares the
 * picture pixel by pixel. The designer is answered by a handler registered before the menu entry
 * is triggered, as the trigger returns after the dialog closes.
 */
#include "editor_fixture.h"

#include "../common/dialog_driver.h"

#include "controls/flat_button.h"
#include "textart/text_art_designer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using namespace imageeditor;
using imageeditor::test::EditorFixture;

TEST(EditorTextArt, TheDesignerDrawsAtTheSelectionsCornerAndUndoTakesItBack)
{
    EditorFixture f("editor-textart");
    const QImage original = imageeditor::test::patternPicture(400, 200);
    auto& w = f.openPicture(f.writePicture("fond.png", original));
    f.dialogs.choices = { 7 };
    w.fileMenuClick("recharge");
    CommonEditorDialogs common({ f.install }, &w);
    f.dialogs.textArt = [&](QImage& canvas, QFont& font, int x, int y) { common.designTextArt(canvas, font, x, y); };
    int shown = 0;
    common::test::whenModal("Frmedit1", [&](forms::Form& form) {
        ++shown;
        auto& designer = dynamic_cast<textart::TextArtDesigner&>(form);
        designer.text1().setText("Titre");
        common::test::click(designer.exportButton());
    });
    // Without a shown selection the entry opens nothing.
    w.toolMenuEntry(1, "texte3d")->trigger();
    EXPECT_EQ(imageeditor::test::rgb(w.surfaces()[1].image()), original);

    w.canvasDoubleClick();
    w.typeSelection(0, "120");
    w.typeSelection(1, "80");
    w.toolMenuEntry(1, "texte3d")->trigger();
    // The handler was in place for both triggers, so a count of one proves that the first, without
    // a selection, opened no designer.
    EXPECT_EQ(shown, 1);
    const auto& designer = textart::Frmedit1::instance();
    EXPECT_EQ(designer.mode, 1);
    EXPECT_EQ(designer.tmpx, 120);
    EXPECT_EQ(designer.tmpy, 80);
    EXPECT_EQ(designer.editorPicture, nullptr);
    EXPECT_EQ(w.canvasFont().family(), "Times New Roman");
    EXPECT_EQ(w.canvasFont().pointSize(), 22);

    const QImage drawn = imageeditor::test::rgb(w.surfaces()[1].image());
    EXPECT_EQ(imageeditor::test::rgb(w.canvas()), drawn);
    int changed = 0;
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            if (drawn.pixel(x, y) != original.pixel(x, y)) {
                ++changed;
                // The selection's corner is (120, 80). The limits leave 2 pixels to the left and 5
                // above for glyph edges that reach past the corner.
                ASSERT_GE(x, 118);
                ASSERT_GE(y, 75);
            }
    // Without a minimum, a designer that drew nothing would pass the position checks in the loop.
    EXPECT_GT(changed, 50);
    w.toolMenuEntry(2, "undo")->trigger();
    EXPECT_EQ(imageeditor::test::rgb(w.surfaces()[1].image()), original);
    EXPECT_EQ(imageeditor::test::rgb(w.canvas()), original);
}

}
