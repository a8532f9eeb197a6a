/*
 * Opens the shared Frmopt1 dialog through its blocking Show call and checks which buttons a given
 * typ shows, what they answer and how the window is painted. A test fills the fields with prepare,
 * hands whenModal an action that inspects and presses the open dialog, and then calls Show, which
 * returns once the dialog is closed. The action has to be registered before Show, and the answers
 * are read from result9 and hchaine afterwards. As the instance keeps its fields from one opening
 * to the next, prepare sets typ and the six captions again.
 */
#include "common/choice_dialog.h"

#include "controls/flat_button.h"
#include "dialog_driver.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace common;
using common::test::click;
using common::test::shownPixels;
using common::test::whenModal;

// The cast is unchecked, so n must be the number of an existing button; the tests stay within 1 to
// 9. Hidden buttons are found too, which lets the layout test ask them for isVisible.
controls::FlatBtn& command(forms::Form& window, int n)
{
    return *static_cast<controls::FlatBtn*>(window.control("Command" + std::to_string(n)));
}

// The numbers in the caption fields are not those of the buttons: Bouton2 ("un") appears on
// Command1 for typ 0 but on Command4 for typ 1. result9 and hchaine are left as the previous
// opening set them.
Frmopt1& prepare(std::int16_t typ)
{
    Frmopt1& choice = Frmopt1::instance();
    choice.typ = typ;
    choice.Bouton2 = base::Text("un");
    choice.bouton3 = base::Text("deux");
    choice.bouton5 = base::Text("trois");
    choice.bouton6 = base::Text("quatre");
    choice.bouton7 = base::Text("cinq");
    choice.bouton8 = base::Text("six");
    return choice;
}

struct Layout {
    std::int16_t typ;
    // Fifteen twips make one pixel here: 2055 gives 137 pixels and 2535 gives 169.
    int heightTwips;
    // Shown buttons: number -> caption and the code it answers.
    std::map<int, std::pair<std::string, std::int16_t>> buttons;
};

// The codes do not simply follow the captions: typ 0 answers 7 for "un" and 6 for "deux", while
// the other rows give 6 to "un". Typ 2 pairs "deux" with 8 and "trois" with 7, and typ -1 expects
// the same buttons as typ 2. Typ 7 has the four buttons of typ 1 at the greater height.
const Layout layouts[] = {
    { 0, 2055, { { 1, { "un", 7 } }, { 2, { "deux", 6 } } } },
    { 1, 2055, { { 4, { "un", 6 } }, { 5, { "deux", 7 } }, { 6, { "trois", 8 } }, { 7, { "quatre", 9 } } } },
    { 2, 2055, { { 2, { "deux", 8 } }, { 4, { "un", 6 } }, { 5, { "trois", 7 } } } },
    { 3, 2535, { { 3, { "cinq", 10 } }, { 4, { "un", 6 } }, { 5, { "deux", 7 } }, { 6, { "trois", 8 } }, { 7, { "quatre", 9 } } } },
    { 4, 2535, { { 4, { "un", 6 } }, { 5, { "deux", 7 } }, { 6, { "trois", 8 } }, { 7, { "quatre", 9 } }, { 8, { "cinq", 10 } }, { 9, { "six", 11 } } } },
    { 7, 2535, { { 4, { "un", 6 } }, { 5, { "deux", 7 } }, { 6, { "trois", 8 } }, { 7, { "quatre", 9 } } } },
    { -1, 2055, { { 2, { "deux", 8 } }, { 4, { "un", 6 } }, { 5, { "trois", 7 } } } },
};

TEST(ChoiceDialog, EachLayoutShowsItsButtonsAndEachButtonAnswersItsCode)
{
    for (const Layout& layout : layouts) {
        // A press ends the dialog, so it is opened afresh for each expected button; typ 4 alone
        // takes six openings.
        for (const auto& [pressed, expected] : layout.buttons) {
            Frmopt1& choice = prepare(layout.typ);
            // 99 is no button's code. Reading 0 inside the open dialog therefore proves that Show
            // resets the result before anyone can press.
            choice.result9 = 99;
            std::vector<int> shown;
            std::map<int, std::string> captions;
            int height = 0;
            std::int16_t resultWhileOpen = -1;
            // pressed is copied by an init capture because C++17 does not let a lambda capture a
            // structured binding directly.
            whenModal("Frmopt1", [&, pressed = pressed](forms::Form& window) {
                height = window.height();
                resultWhileOpen = choice.result9;
                for (int n = 1; n <= 9; ++n) {
                    if (command(window, n).isVisible()) {
                        shown.push_back(n);
                        captions[n] = command(window, n).caption().bytes();
                    }
                }
                // The press comes last, after the height, the result and the visible buttons have
                // been noted, since it closes the window.
                click(command(window, pressed));
            });
            choice.Show();
            SCOPED_TRACE("typ " + std::to_string(layout.typ) + ", button " + std::to_string(pressed));
            EXPECT_EQ(height, layout.heightTwips / 15);
            EXPECT_EQ(resultWhileOpen, 0);
            std::vector<int> expectedShown;
            for (const auto& [n, button] : layout.buttons) {
                // A std::map runs in ascending key order, the same order in which the loop from 1
                // to 9 filled shown, so the two vectors compare directly.
                expectedShown.push_back(n);
                EXPECT_EQ(captions[n], button.first) << n;
            }
            EXPECT_EQ(shown, expectedShown);
            EXPECT_EQ(choice.result9, expected.second);
            EXPECT_EQ(choice.hchaine, base::TextView(expected.first));
        }
    }
}

TEST(ChoiceDialog, ClosedWithoutAPressAnswersNothing)
{
    // The first opening leaves "un" in hchaine, so the empty text expected after the plain close
    // can only come from a reset.
    Frmopt1& choice = prepare(0);
    whenModal("Frmopt1", [&](forms::Form& window) { click(command(window, 1)); });
    choice.Show();
    ASSERT_EQ(choice.hchaine, "un");

    whenModal("Frmopt1", [&](forms::Form& window) { window.close(); });
    choice.Show();
    EXPECT_EQ(choice.result9, 0);
    EXPECT_EQ(choice.hchaine, "");

    whenModal("Frmopt1", [&](forms::Form& window) { click(command(window, 1)); });
    choice.Show();
    whenModal("Frmopt1", [&](forms::Form& window) {
        // Without a focused widget the key goes to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Escape);
    });
    choice.Show();
    EXPECT_EQ(choice.result9, 0) << "Escape closes it without a press";
    EXPECT_EQ(choice.hchaine, "");
}

TEST(ChoiceDialog, RendersRoundedOnItsBackgroundWithTheGreyBorder)
{
    // One typ for each of the two heights: 0 gives 137 pixels and 4 gives 169.
    for (const std::int16_t typ : { std::int16_t(0), std::int16_t(4) }) {
        Frmopt1& choice = prepare(typ);
        QImage pixels;
        whenModal("Frmopt1", [&](forms::Form& window) {
            pixels = shownPixels(window, typ == 0 ? "frmopt1_type0.png" : "frmopt1_type4.png");
            // The button must be one the layout shows: Command1 for typ 0, Command4 for typ 4.
            click(command(window, typ == 0 ? 1 : 4));
        });
        choice.Show();
        ASSERT_EQ(pixels.size(), QSize(375, typ == 0 ? 137 : 169));
        const int w = pixels.width(), h = pixels.height();
        // The corners lie outside the rounded window region, where shownPixels leaves its
        // transparent fill, hence alpha 0.
        for (const QPoint corner : { QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1) })
            EXPECT_EQ(qAlpha(pixels.pixel(corner)), 0);
        for (const QPoint edge : { QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1) })
            EXPECT_EQ(pixels.pixel(edge), qRgb(0xB0, 0xB0, 0xB0));
        // Column 8 lies between the one-pixel border and the white frame, which starts at 240 / 15
        // = 16 pixels, so the plain background shows there.
        EXPECT_EQ(pixels.pixel(8, h / 2), qRgb(0xED, 0xED, 0xED));
        // The white frame Cadres6 behind the controls, from 240 twips in.
        EXPECT_EQ(pixels.pixel(24, h / 2), qRgb(0xFF, 0xFF, 0xFF));
        // Its height: 1590 twips in the two-row layouts, 2080 in the others.
        EXPECT_EQ(pixels.pixel(w / 2, 126), typ == 0 ? qRgb(0xED, 0xED, 0xED) : qRgb(0xFF, 0xFF, 0xFF));
        // A white button face in the first row.
        EXPECT_EQ(pixels.pixel(60, 52), qRgb(0xFF, 0xFF, 0xFF));
    }
}

}
