// The colour chooser on a real X server, driven by clicks and keys as a person gives them: the
// two swatches over the gradient strip take clicks, the strip is drawn between them, and Tab goes
// from one level box to the next.

#include "common/colour_chooser.h"

#include "dialog_driver.h"
#include "forms/text_box.h"
#include "support/test_output.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using common::test::whenModal;

// What the screen shows of widget.
QImage onScreen(const QWidget& widget)
{
    const QPoint at = widget.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A left click in the middle of control, given to the window: it reaches whatever lies on top there.
void clickThroughTheWindow(forms::Form& window, const QWidget& control)
{
    const QPoint at = control.mapTo(&window, control.rect().center());
    QTest::mouseMove(window.windowHandle(), at);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

// The pixels of the highlight colour that a selected text is drawn on.
int highlighted(const QImage& shot, QColor highlight)
{
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            count += shot.pixelColor(x, y) == highlight;
    return count;
}

// Stores the shown colour into swatch k by a click on it and the choice "store".
bool storeInto(forms::Form& window, int k)
{
    bool asked = false;
    const QPointer<QTimer> choice = whenModal("Frmopt1", [&](forms::Form& dialog) {
        asked = true;
        common::test::click(*dialog.control("Command4"));
    });
    clickThroughTheWindow(window, *window.control("Label8", k));
    QTest::qWait(50);
    if (choice)
        choice->deleteLater();
    return asked;
}

TEST(ColourChooserOnScreen, TheStripsSwatchesTakeClicksAndTabGoesFromBoxToBox)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server";
    const auto folder = qaros::test::scratchFolder("colour-chooser-screen");
    auto& chooser = common::Frmcoul::instance();
    chooser.installFolder = folder;
    chooser.aflour.clear();
    chooser.colr1 = 1;
    chooser.Colr = 0x0A00FE;
    bool storedStart = false, storedEnd = false;
    std::vector<bool> tabReachedTheNextBox;
    int selectedInFirst = -1, selectedInSecond = -1;
    QImage strip, startSwatch, endSwatch;
    std::array<int, 3> levels {};
    whenModal("Frmcoul", [&](forms::Form& window) {
        QTest::qWait(100);
        storedStart = storeInto(window, 109);
        // Red 0, green 128, blue 255 typed into the three boxes, Tab between them.
        std::array<QLineEdit*, 3> boxes {};
        for (int i = 0; i < 3; ++i)
            boxes[i] = window.control("Exlbl", i)->findChild<QLineEdit*>();
        clickThroughTheWindow(window, *boxes[0]);
        QTest::keyClicks(QApplication::focusWidget(), "0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabReachedTheNextBox.push_back(QApplication::focusWidget() == boxes[1]);
        QTest::qWait(100);
        // The box the Tab reached shows its level selected; the one it left does not.
        const QColor highlight = boxes[1]->palette().color(QPalette::Active, QPalette::Highlight);
        selectedInFirst = highlighted(onScreen(*boxes[0]), highlight);
        selectedInSecond = highlighted(onScreen(*boxes[1]), highlight);
        QTest::keyClicks(QApplication::focusWidget(), "128");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabReachedTheNextBox.push_back(QApplication::focusWidget() == boxes[2]);
        QTest::keyClicks(QApplication::focusWidget(), "255");
        for (int i = 0; i < 3; ++i)
            levels[i] = window.control("VScroll", i)->property("Value").toInt();
        storedEnd = storeInto(window, 110);
        QTest::qWait(100);
        auto* stripLabel = window.findChild<QWidget*>("p1");
        strip = onScreen(*stripLabel);
        startSwatch = onScreen(*window.control("Label8", 109));
        endSwatch = onScreen(*window.control("Label8", 110));
        strip.save(QString::fromStdString((qaros::test::outputFolder() / "colour_chooser_strip.png").string()));
        common::test::click(*window.control("FlatBtn1"));
    });
    chooser.Show();
    EXPECT_TRUE(storedStart) << "a click on swatch 109 did not reach it";
    EXPECT_TRUE(storedEnd) << "a click on swatch 110 did not reach it";
    EXPECT_EQ(tabReachedTheNextBox, (std::vector<bool> { true, true }));
    EXPECT_EQ(selectedInFirst, 0);
    EXPECT_GT(selectedInSecond, 10);
    EXPECT_EQ(levels, (std::array<int, 3> { 0, 128, 255 }));
    // On the screen: the swatches in their colours, the strip graded from the first to the second.
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(startSwatch.pixelColor(startSwatch.width() / 2, startSwatch.height() / 2), QColor(0xFE, 0x00, 0x0A));
    EXPECT_EQ(endSwatch.pixelColor(endSwatch.width() / 2, endSwatch.height() / 2), QColor(0x00, 0x80, 0xFF));
    const int y = strip.height() - 5;
    EXPECT_EQ(strip.pixelColor(0, y), QColor(0xFE, 0x00, 0x0A));
    EXPECT_EQ(strip.pixelColor(strip.width() - 2, y), QColor(0x00, 0x80, 0xFF));
}

}
