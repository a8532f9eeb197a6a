/*
 * Puts a skin on the check boxes of a window and checks which of twelve glyphs a box shows and how
 * it looks when painted. A glyph number is four times the check state plus the look, an order that
 * GlyphStrip() draws and the expected numbers rely on. BoxWindow sets up its boxes first and
 * attaches the skin last, so its users start from a skinned window.
 */
#include "support/reference_image.h"
#include "tarvel/check_box_skin.h"
#include "tarvel/factory.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

constexpr int Glyph = 13;

// Twelve 13 x 13 glyphs on magenta: rows of unchecked, checked and grey boxes, each normal,
// hot (blue frame), pressed (dark face) and disabled (grey).
QImage GlyphStrip()
{
    QImage strip(12 * Glyph, Glyph, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    QPainter painter(&strip);
    for (int i = 0; i < 12; ++i) {
        const int look = i % 4;
        const int check = i / 4;
        // The box takes 11 of the 13 pixels of its cell, which leaves a margin of one magenta
        // pixel on each side.
        const QRect box(i * Glyph + 1, 1, Glyph - 2, Glyph - 2);
        const QColor frame = look == 1 ? QColor(30, 90, 200) : look == 3 ? QColor(160, 160, 160) : QColor(40, 40, 40);
        const QColor face = look == 2 ? QColor(190, 190, 190) : look == 3 ? QColor(230, 230, 230) : Qt::white;
        painter.fillRect(box, frame);
        painter.fillRect(box.adjusted(1, 1, -1, -1), face);
        const QColor mark = look == 3 ? QColor(160, 160, 160) : QColor(20, 120, 40);
        if (check == 1) {
            painter.setPen(QPen(mark, 2));
            painter.drawLine(box.left() + 2, box.top() + 5, box.left() + 4, box.bottom() - 2);
            painter.drawLine(box.left() + 4, box.bottom() - 2, box.right() - 2, box.top() + 2);
        } else if (check == 2) {
            painter.fillRect(box.adjusted(3, 3, -3, -3), mark);
        }
    }
    return strip;
}

// The skin is declared after the window and so is destroyed first, while the boxes it is attached
// to still exist.
struct BoxWindow {
    BoxWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        for (const char* text : { "Normal", "Coche", "Gris", "Inactif", "Coche inactif", "Gris inactif" }) {
            auto* box = new QCheckBox(QString::fromUtf8(text));
            box->setTristate(true);
            box->setFixedSize(160, 20);
            layout->addWidget(box);
            boxes.push_back(box);
        }
        boxes[1]->setCheckState(Qt::Checked);
        boxes[2]->setCheckState(Qt::PartiallyChecked);
        boxes[4]->setCheckState(Qt::Checked);
        boxes[5]->setCheckState(Qt::PartiallyChecked);
        for (int i = 3; i < 6; ++i)
            boxes[std::size_t(i)]->setEnabled(false);
        // Not added to boxes, so comparing boxes with Skinned() also proves that this one was
        // passed over.
        auto* untouched = new QCheckBox(QStringLiteral("Sans peau"));
        untouched->setProperty("Tag", QStringLiteral("NO"));
        layout->addWidget(untouched);
        window.resize(200, 200);
        window.show();
        // Window and picture have to be given before attaching; without a picture Attatch_ChkBox()
        // skins nothing.
        skin.p_OParentObj(&window);
        skin.p_IChkImg(GlyphStrip());
        skin.Attatch_ChkBox();
    }
    QWidget window;
    std::vector<QCheckBox*> boxes;
    CheckBoxSkin skin;
};

TEST(CheckBoxSkin, SkinsTheBoxesOfTheWindowButThoseTaggedNo)
{
    BoxWindow w;
    EXPECT_EQ(w.skin.Skinned(), w.boxes);
    // The strip is 156 pixels wide, and a twelfth of that is 13.
    EXPECT_EQ(w.skin.GlyphWidth(), Glyph);
    auto created = CreateInstance<_clsRCMChkBox>(CLSID_clsRCMChkBox);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->p_TransparentColor(), 0xFF00FF);
    created->Attatch_ChkBox(); // nothing to skin yet: nothing happens
}

TEST(CheckBoxSkin, TheGlyphFollowsCheckStateFocusPressAndEnabled)
{
    BoxWindow w;
    // Check state times four plus look: an enabled grey box is 2 * 4 + 0 = 8, a disabled one 2 * 4
    // + 3 = 11.
    const std::vector<int> still { 0, 4, 8, 3, 7, 11 };
    for (std::size_t i = 0; i < still.size(); ++i)
        EXPECT_EQ(w.skin.GlyphIndex(*w.boxes[i]), still[i]) << i;

    QCheckBox& box = *w.boxes[0];
    // With two states a click leads from unchecked straight to checked; with three it would reach
    // grey first.
    box.setTristate(false);
    box.setFocus();
    w.window.activateWindow();
    // The focus arrives once the window is active, so pending events are run before it is tested.
    QApplication::processEvents();
    ASSERT_TRUE(box.hasFocus());
    EXPECT_EQ(w.skin.GlyphIndex(box), 1);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(w.skin.GlyphIndex(box), 2);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(box.checkState(), Qt::Checked);
    // Checked is 4, and the focus that stays after the click adds 1 for hot.
    EXPECT_EQ(w.skin.GlyphIndex(box), 5);
    // Held down from the keyboard, the box shows the state it is about to take, hot.
    QTest::keyPress(&box, Qt::Key_Space);
    EXPECT_EQ(w.skin.GlyphIndex(box), 1);
    QTest::keyRelease(&box, Qt::Key_Space);
    EXPECT_NE(box.checkState(), Qt::Checked);
}

TEST(CheckBoxSkin, EveryStateLooksAsItsReference)
{
    BoxWindow w;
    QCheckBox& grey = *w.boxes[2];
    QTest::mouseMove(&grey, QPoint(40, 10)); // a grey box under the mouse shows checked, hot
    const QImage hovered = grey.grab().toImage();
    // The glyph stands at y = 4 ((20 - 13) / 2 rounded to even): its hot frame starts one row lower.
    EXPECT_NE(hovered.pixel(1, 4) & 0xFFFFFF, qRgb(30, 90, 200) & 0xFFFFFF);
    EXPECT_EQ(hovered.pixel(1, 5) & 0xFFFFFF, qRgb(30, 90, 200) & 0xFFFFFF);
    EXPECT_EQ(hovered.pixel(5, 10) & 0xFFFFFF, qRgb(20, 120, 40) & 0xFFFFFF);
    // The mouse leaves the boxes first, since a box still hovered would not match the reference
    // picture.
    QTest::mouseMove(&w.window, QPoint(190, 190));
    QApplication::processEvents();
    qaros::test::ExpectMatchesReference(w.window.grab().toImage(), QAROS_SOURCE_DIR "/tests/tarvel/references/check_boxes.png");
}

TEST(CheckBoxSkin, ReleaseGivesTheBoxesTheirOwnLook)
{
    QWidget window;
    auto* box = new QCheckBox(QStringLiteral("Coche"), &window);
    box->setCheckState(Qt::Checked);
    box->resize(160, 20);
    window.show();
    const QImage own = box->grab().toImage();
    // Held by pointer so that the skin can be destroyed while the box lives on.
    auto skin = std::make_unique<CheckBoxSkin>();
    skin->p_OParentObj(&window);
    skin->Attatch_ChkBox(); // without a picture: nothing
    EXPECT_TRUE(skin->Skinned().empty());
    skin->p_IChkImg(GlyphStrip());
    skin->Attatch_ChkBox();
    EXPECT_NE(box->grab().toImage(), own);
    skin.reset();
    EXPECT_EQ(box->grab().toImage(), own);
}

}
}
