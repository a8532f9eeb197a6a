/*
 * Runs the effects of the menus behind buttons 3 to 5 on small pictures by simulated mouse events
 * and compares the pixels before and after. A right click filters the whole picture and a left
 * drag filters the rectangle it spans. An undo after each run brings the original back, so effects
 * do not pile up. The last test also asks effectFilter directly how an effect number and its
 * values become a filter and a strength.
 */
#include "editor_fixture.h"

#include "imageeditor/effects.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using namespace imageeditor;
using imageeditor::test::EditorFixture;
using imageeditor::test::surface1;

// The pixels that differ between two pictures of one size, as a bounding box.
QRect changedPixels(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle and grows by each differing pixel: differences at (10, 8) and
    // (29, 23) give QRect(10, 8, 20, 16). When the pictures are equal it stays null, and isValid()
    // is then false.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

std::vector<std::string> effectKeys(ImageEditorWindow& w)
{
    std::vector<std::string> keys;
    for (int button = 3; button <= 5; ++button)
        for (QAction* entry : w.toolMenu(button)->actions())
            if (!entry->isSeparator())
                keys.push_back(entry->data().toString().toStdString());
    return keys;
}

TEST(EditorEffects, EveryEffectWorksOnTheWholePictureAndOnTheDraggedRectangleOnly)
{
    EditorFixture f("editor-effects");
    const QImage original = imageeditor::test::patternPicture(48, 40);
    auto& w = f.openPicture(f.writePicture("e.png", original));
    const auto keys = effectKeys(w);
    ASSERT_EQ(keys.size(), 38u);
    for (const std::string& key : keys) {
        // Drops the tool of the previous round, so each effect is armed afresh.
        w.toolMenuEntry(1, "arreter")->trigger();
        w.toolMenuClick(key);
        // A right click filters the whole picture, wherever it is.
        w.canvasPress(2, 30, 30);
        w.canvasRelease(2, 30, 30);
        const QImage whole = surface1(w);
        EXPECT_TRUE(changedPixels(original, whole).isValid()) << key;
        EXPECT_EQ(imageeditor::test::rgb(w.canvas()), whole) << key;
        // Opening the file took no undo picture, so the one restored here was taken since then,
        // while the effect was chosen or applied.
        w.toolMenuClick("undo");
        ASSERT_EQ(surface1(w), original) << key;

        // A drag from (10, 8) to (30, 24) works on columns 10 to 29 and rows 8 to 23.
        w.canvasPress(1, 10, 8);
        w.canvasMove(1, 30, 24);
        EXPECT_TRUE(w.rubberBandShown());
        w.canvasRelease(1, 30, 24);
        EXPECT_FALSE(w.rubberBandShown());
        const QRect changed = changedPixels(original, surface1(w));
        EXPECT_TRUE(changed.isValid()) << key;
        // Only containment is asked of most effects, because a filter may leave some pixels of the
        // rectangle at their old value.
        EXPECT_TRUE(QRect(10, 8, 20, 16).contains(changed)) << key << " changed " << changed.x() << "," << changed.y() << " "
                                                               << changed.width() << "x" << changed.height();
        // The blend and the negative change every pixel: they show the rectangle whole.
        if (key == "coloriser" || key == "negat1") {
            EXPECT_EQ(changed, QRect(10, 8, 20, 16)) << key;
        }
        // The effect stays armed after use, so another press applies it again without a trip to
        // the menu.
        EXPECT_EQ(ImageEditorWindow::state().AwaitingPress, 1);
        EXPECT_EQ(ImageEditorWindow::state().ToolKind, EffectTool) << key;
        w.toolMenuClick("undo");
        ASSERT_EQ(surface1(w), original) << key;
    }
}

TEST(EditorEffects, ADragFromTheCornerPixelToItsNeighbourFiltersTheWholePicture)
{
    EditorFixture f("editor-corner");
    const QImage original = imageeditor::test::patternPicture(24, 20);
    auto& w = f.openPicture(f.writePicture("c.png", original));
    w.toolMenuClick("negat1");
    w.canvasPress(1, 0, 0);
    w.canvasMove(1, 1, 1);
    w.canvasRelease(1, 1, 1);
    // The drag spans one pixel only, yet the negative covers all 24 by 20: this one drag is taken
    // as no rectangle at all.
    EXPECT_EQ(changedPixels(original, surface1(w)), QRect(0, 0, 24, 20));
    w.toolMenuClick("undo");

    // The blend keeps to the dragged pixel.
    w.toolMenuClick("coloriser");
    w.canvasPress(1, 0, 0);
    w.canvasMove(1, 1, 1);
    w.canvasRelease(1, 1, 1);
    EXPECT_EQ(changedPixels(original, surface1(w)), QRect(0, 0, 1, 1));
}

TEST(EditorEffects, AClickWithoutADragChangesNothingAndTheBlendRoundsHalvesToEven)
{
    EditorFixture f("editor-blend");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    // The one pixel that differs from its neighbours. The blur click lands on it, where any
    // filtering would be easiest to see.
    picture.setPixel(1, 1, qRgb(3, 3, 3));
    auto& w = f.openPicture(f.writePicture("b.png", picture));
    w.toolMenuClick("kblur");
    w.canvasPress(1, 1, 1);
    w.canvasRelease(1, 1, 1);
    EXPECT_EQ(surface1(w), imageeditor::test::rgb(picture));
    w.toolMenuClick("coloriser");
    w.canvasPress(2, 0, 0);
    w.canvasRelease(2, 0, 0);
    EXPECT_EQ(surface1(w).pixel(0, 0), qRgb(128, 128, 128)); // (0 + 255) / 2 = 127.5
    // (3 + 255) / 2 = 129 exactly, so no rounding takes part here.
    EXPECT_EQ(surface1(w).pixel(1, 1), qRgb(129, 129, 129));
    EXPECT_EQ(effectFilter(12, { 0x123456 }).strength, 0x123456);
    EXPECT_EQ(effectFilter(36, { 0xFFFFFF, 10, -10 }).strength, 10);
    // Effect numbers and filter numbers are separate series: effect 42 uses filter 31 and effect 6
    // uses filter 0.
    EXPECT_EQ(effectFilter(42, {}).filter, 31);
    EXPECT_EQ(effectFilter(6, {}).filter, 0);
}

}
