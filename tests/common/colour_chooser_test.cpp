/*
 * Drives the shared Frmcoul chooser inside its modal loop and checks its level boxes, labels,
 * scroll bars, swatches and the colour file it keeps. chooserIn prepares the instance, an action
 * given to whenModal works the open window, and Show returns when the action has closed it.
 * Closing with FlatBtn1 leaves flour at 0, whereas Label5 confirms the colour, sets flour to 1 and
 * writes couleur.dat. Colours are integers with red in the lowest byte, so 0x0A00FE is red 254,
 * green 0, blue 10.
 */
#include "common/colour_chooser.h"

#include "common/choice_dialog.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "forms/text_box.h"
#include "support/test_output.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using common::test::click;
using common::test::whenModal;

// An index of -1 asks for a control that stands alone, any other for a member of a control array.
// The cast is unchecked, so the name must belong to a Label.
std::string caption(forms::Form& window, const char* name, int index = -1)
{
    return static_cast<forms::Label*>(window.control(name, index))->caption().bytes();
}

// Setting the text of this box from a test updates the labels at once, without focus or key
// events.
forms::TextBox& entry(forms::Form& window, int i)
{
    return *static_cast<forms::TextBox*>(window.control("Exlbl", i));
}

// Set up before Show. The chooser is one instance for the whole program, so aflour is cleared lest
// a path from an earlier test decide where the colour file lies. With colr1 at 1 the dialog starts
// from colour; with 0 it starts from the colour kept in the file and ignores the one passed. The
// returned reference is that same instance on every call.
common::Frmcoul& chooserIn(const fs::path& folder, std::int16_t colr1, std::int32_t colour)
{
    auto& chooser = common::Frmcoul::instance();
    chooser.installFolder = folder;
    chooser.aflour.clear();
    chooser.colr1 = colr1;
    chooser.Colr = colour;
    return chooser;
}

// Follows one colour through both byte orders. Starting from 255 (red 255), green 1 in the BVR
// order gives 255 * 65536 + 1 * 256 = 16711936, or FF0100. Back in the RVB order, green 2 gives
// 255 + 2 * 256 = 767, or 0002FF.
TEST(ColourChooser, ChannelsFieldsAndTheOrderToggle)
{
    const auto folder = qaros::test::scratchFolder("colour-fields");
    auto& chooser = chooserIn(folder, 1, 255);
    std::vector<std::string> seen;
    whenModal("Frmcoul", [&](forms::Form& window) {
        for (int i = 0; i < 3; ++i)
            seen.push_back(entry(window, i).text().bytes() + "/" + caption(window, "Label4", i));
        seen.push_back(caption(window, "Label4", 3) + " " + caption(window, "Label4", 4));
        auto& order = *static_cast<controls::FlatBtn*>(window.control("FlatBtn2"));
        order.raiseEvent("Click");
        // The toggle changes only its own caption: number and hex stay at 255 and 0000FF until a
        // level changes, which is why a box is edited after each toggle.
        seen.push_back(order.caption().bytes() + " " + caption(window, "Label4", 3) + " " + caption(window, "Label4", 4));
        entry(window, 1).setText("1");
        seen.push_back(caption(window, "Label4", 3) + " " + caption(window, "Label4", 4));
        order.raiseEvent("Click");
        entry(window, 1).setText("2");
        seen.push_back(order.caption().bytes() + " " + caption(window, "Label4", 3) + " " + caption(window, "Label4", 4));
        // A level above 255 is held at 255, so 300 shows FF.
        entry(window, 0).setText("300");
        seen.push_back(caption(window, "Label4", 0));
        window.control("FlatBtn1")->raiseEvent("Click");
    });
    chooser.Show();
    EXPECT_EQ(seen, (std::vector<std::string> { "255/FF", "0/00", "0/00", "255 0000FF", "BVR 255 0000FF", "16711936 FF0100",
                        "RVB 767 0002FF", "FF" }));
    EXPECT_EQ(chooser.flour, 0);
    // A chooser closed by FlatBtn1 without storing anything leaves no colour file behind.
    EXPECT_FALSE(fs::exists(folder / "couleur.dat"));
}

TEST(ColourChooser, AChannelReadsTheNumberItsTextStartsWith)
{
    // Fractions are rounded (9.6 gives 10, 0A), exponents and the 0x prefix are read (2e1 is 20,
    // hex 14), and the result is held within 0 to 255, so 1e9 gives FF and -5 gives 00. Text that
    // starts with no number counts as 0, and so do inf and nan; "4 a" stops at the 4.
    const struct {
        const char* typed;
        const char* hex;
    } cases[] = {
        { "9.6", "0A" }, { "2e1", "14" }, { "0x9", "09" }, { "1e9", "FF" }, { "-5", "00" },
        { "abc", "00" }, { "inf", "00" }, { "nan", "00" }, { "4 a", "04" },
    };
    auto& chooser = chooserIn(qaros::test::scratchFolder("colour-levels"), 1, 0);
    std::vector<std::string> seen;
    whenModal("Frmcoul", [&](forms::Form& window) {
        // The cases share one opening, since setText replaces the whole text and leaves nothing of
        // the case before.
        for (const auto& c : cases) {
            entry(window, 0).setText(c.typed);
            seen.push_back(caption(window, "Label4", 0));
        }
        window.control("FlatBtn1")->raiseEvent("Click");
    });
    chooser.Show();
    // Stops here if the action did not run through the whole table, so that an index below always
    // pairs a result with its own case.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].hex) << cases[i].typed;
}

TEST(ColourChooser, StepsStopAtTheEndsOfEveryChannel)
{
    const auto folder = qaros::test::scratchFolder("colour-steps");
    // Command2 raises the three channels by one and Command1 lowers them, each channel stopping on
    // its own without carrying into its neighbour. 254 | 10 << 16 is red 254, green 0, blue 10 and
    // becomes 255 1 11; 1 | 200 << 8 is red 1, green 200 and becomes 0 199 0, blue staying at 0.
    struct Case {
        std::int32_t start;
        const char* button;
        std::string shown;
    } cases[] = {
        { 254 | 10 << 16, "Command2", "255 1 11" },
        { 0xFFFFFF, "Command2", "255 255 255" },
        { 0, "Command1", "0 0 0" },
        { 1 | 200 << 8, "Command1", "0 199 0" },
    };
    for (const auto& c : cases) {
        auto& chooser = chooserIn(folder, 1, c.start);
        std::string shown;
        whenModal("Frmcoul", [&](forms::Form& window) {
            window.control(c.button)->raiseEvent("Click");
            shown = entry(window, 0).text().bytes() + " " + entry(window, 1).text().bytes() + " " + entry(window, 2).text().bytes();
            window.control("FlatBtn1")->raiseEvent("Click");
        });
        chooser.Show();
        EXPECT_EQ(shown, c.shown) << c.start << c.button;
    }
}

TEST(ColourChooser, AFirstOpeningShowsTheEmptyMemory)
{
    // No colour file yet: the confirmed colour is white and its channel texts are empty.
    auto& chooser = chooserIn(qaros::test::scratchFolder("colour-first"), 0, 0x123456);
    // colr1 is 0, so 0x123456 must not appear anywhere. The brackets make an empty box visible in
    // the result: the box holds no text while its labels already read 0 and 00.
    std::vector<std::string> seen;
    gfx::Rgb preview = 0;
    whenModal("Frmcoul", [&](forms::Form& window) {
        for (int i = 0; i < 3; ++i)
            seen.push_back("[" + entry(window, i).text().bytes() + "] " + caption(window, "lbl", i) + " " + caption(window, "Label4", i));
        preview = static_cast<forms::PictureBox*>(window.control("Picture1"))->backColor();
        window.control("FlatBtn1")->raiseEvent("Click");
    });
    chooser.Show();
    EXPECT_EQ(seen, (std::vector<std::string> { "[] 0 00", "[] 0 00", "[] 0 00" }));
    EXPECT_EQ(preview, 0xFFFFFFu);
    // Colr takes the remembered white even though the dialog was left without confirming.
    EXPECT_EQ(chooser.Colr, 0xFFFFFF);
    EXPECT_EQ(chooser.flour, 0);
}

TEST(ColourChooser, SwatchesAndTheConfirmedColourAreKeptInTheColourFile)
{
    const auto folder = qaros::test::scratchFolder("colour-memory");
    auto& chooser = chooserIn(folder, 1, 0x0A00FE);
    QImage stripBefore, stripAfter;
    whenModal("Frmcoul", [&](forms::Form& window) {
        // Raises 0x0A00FE by one in every channel to 0x0B01FF, the value expected from here on.
        window.control("Command2")->raiseEvent("Click");
        stripBefore = window.findChild<QLabel*>("p1")->pixmap().toImage();
        // Store the shown colour into swatch 109, the strip's start.
        whenModal("Frmopt1", [](forms::Form& choice) { click(*choice.control("Command4")); });
        // The click handler opens the store-or-adopt question in a modal loop of its own and
        // returns only when that is answered, so the watcher for Frmopt1 had to be set first.
        window.control("Label8", 109)->raiseEvent("Click");
        stripAfter = window.findChild<QLabel*>("p1")->pixmap().toImage();
        window.control("Label5")->raiseEvent("Click");
    });
    chooser.Show();
    EXPECT_EQ(chooser.flour, 1);
    EXPECT_EQ(chooser.Colr, 0x0B01FF);
    EXPECT_EQ(stripBefore.pixelColor(0, 5), QColor(255, 255, 255));
    // The same 0x0B01FF written as red, green, blue: the low byte FF is red and the high byte 0B
    // is blue.
    EXPECT_EQ(stripAfter.pixelColor(0, 5), QColor(0xFF, 0x01, 0x0B));

    base::ColourMemory stored;
    ASSERT_TRUE(stored.read(folder / "couleur.dat"));
    // Entry 1 holds the confirmed colour and swatch 109 is found in entry 111, two further on than
    // its control index.
    EXPECT_EQ(stored.entry(1).colour, 0x0B01FF);
    EXPECT_EQ(stored.entry(111).colour, 0x0B01FF);
    EXPECT_EQ(stored.entry(1).channels[0].text, "255");

    // Opening from the memory takes the confirmed colour; adopting a swatch takes its colour.
    auto& again = chooserIn(folder, 0, 0);
    // Colr is noted while the dialog is open, because adopting the swatch replaces it before Show
    // returns.
    std::int32_t opened = -1;
    whenModal("Frmcoul", [&](forms::Form& window) {
        opened = again.Colr;
        whenModal("Frmopt1", [](forms::Form& choice) { click(*choice.control("Command5")); });
        // Swatch 0 was never stored into, so it still has the white of an empty memory; adopting
        // it with Command5 turns Colr to 0xFFFFFF.
        window.control("Label8", 0)->raiseEvent("Click");
        window.control("FlatBtn1")->raiseEvent("Click");
    });
    again.Show();
    EXPECT_EQ(opened, 0x0B01FF);
    EXPECT_EQ(again.Colr, 0xFFFFFF);

    auto& elsewhere = chooserIn(folder, 1, 5);
    // The folder may be given with or without a closing slash; both must lead to the same
    // couleur.dat.
    for (const base::Text& path : { base::fileNameText(folder), base::fileNameText(folder) + "/" }) {
        elsewhere.aflour = path;
        EXPECT_EQ(elsewhere.colourFilePath(), folder / "couleur.dat") << path.bytes();
    }
    elsewhere.aflour.clear();
}

}

namespace {

// The chooser driven as a person drives it: a click in a box and typing replace its level; the
// bars run with the highest level at the top, their arrows step by one, a click on the track by
// sixteen, the wheel by three a notch.
TEST(ColourChooser, ABoxTakesTypingAndTheBarsAnswerArrowsTrackAndWheel)
{
    const auto folder = qaros::test::scratchFolder("colour-typing");
    chooserIn(folder, 1, 0x800000); // blue 128
    int red = -1, blueAfterDown = -1, blueAfterUp = -1, blueAfterTrack = -1, blueAfterWheel = -1;
    std::string redHex;
    whenModal("Frmcoul", [&](forms::Form& window) {
        // The control found by name wraps the Qt widget that takes the keys, so the line edit is
        // looked up inside it; the scroll bar below is reached the same way.
        QLineEdit* box = window.control("Exlbl", 0)->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        click(*box);
        // The box held 0; after the click the typed digits replace it, and 200 reads as C8 in hex.
        QTest::keyClicks(box, "200");
        red = window.control("VScroll", 0)->property("Value").toInt();
        redHex = caption(window, "Label4", 0);
        auto* blue = window.control("VScroll", 2)->findChild<QScrollBar*>();
        ASSERT_NE(blue, nullptr);
        // The arrows at the two ends of the bar, where a person clicks them.
        const QPoint bottomArrow(blue->width() / 2, blue->height() - 3);
        const QPoint topArrow(blue->width() / 2, 3);
        // With the highest level at the top, the bottom arrow lowers blue from 128 to 127, and two
        // clicks on the top arrow then bring it to 129.
        QTest::mouseClick(blue, Qt::LeftButton, {}, bottomArrow);
        blueAfterDown = window.control("VScroll", 2)->property("Value").toInt();
        QTest::mouseClick(blue, Qt::LeftButton, {}, topArrow);
        QTest::mouseClick(blue, Qt::LeftButton, {}, topArrow);
        blueAfterUp = window.control("VScroll", 2)->property("Value").toInt();
        // The track just below the top arrow lies above the thumb of a middle level.
        QTest::mouseClick(blue, Qt::LeftButton, {}, QPoint(blue->width() / 2, blue->width() + 3));
        blueAfterTrack = window.control("VScroll", 2)->property("Value").toInt();
        const QPointF middle(blue->width() / 2.0, blue->height() / 2.0);
        // An angle of 120 is one notch of the wheel, turned away from the user, which raises the
        // level. sendEvent delivers it before returning, so the value can be read straight after:
        // 129 + 16 + 3 = 148.
        QWheelEvent notch(middle, blue->mapToGlobal(middle), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(blue, &notch);
        blueAfterWheel = window.control("VScroll", 2)->property("Value").toInt();
        click(*window.control("FlatBtn1"));
    });
    common::Frmcoul::instance().Show();
    EXPECT_EQ(red, 200);
    EXPECT_EQ(redHex, "C8");
    EXPECT_EQ(blueAfterDown, 127);
    EXPECT_EQ(blueAfterUp, 129);
    EXPECT_EQ(blueAfterTrack, 129 + 16);
    EXPECT_EQ(blueAfterWheel, 129 + 16 + 3);
}

}
