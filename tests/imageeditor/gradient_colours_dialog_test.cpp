/*
 * Drives the modal gradient dialog through three scripted sessions and checks the result code and
 * the two colours each one leaves. A ScriptedChooser takes the place of the colour picker and
 * records the colour it is offered at each call. The clicks are queued before the dialog's loop
 * starts, and the last click of a session must close the dialog, or exec() would not return.
 */
#include "imageeditor/gradient_colours_dialog.h"

#include "../common/dialog_driver.h"

#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {

using imageeditor::GradientColoursDialog;

struct ScriptedChooser {
    std::deque<std::optional<std::uint32_t>> answers;
    std::vector<std::uint32_t> asked;
    GradientColoursDialog::ColourChooser function()
    {
        // The lambda holds this, so the chooser must outlive the dialog's use of the function and
        // must not be moved.
        return [this](std::uint32_t current) -> std::optional<std::uint32_t> {
            asked.push_back(current);
            // A script that has run out answers like a cancelled picker.
            if (answers.empty())
                return std::nullopt;
            const auto answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

QWidget& control(QWidget& dialog, const char* name)
{
    auto* found = dialog.findChild<QWidget*>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// Shows the dialog modally and runs the clicks inside its loop.
void runModal(GradientColoursDialog& dialog, const std::function<void()>& clicks)
{
    // The zero timer cannot fire until an event loop runs, which here is the one inside exec().
    QTimer::singleShot(0, &dialog, clicks);
    dialog.exec();
}

TEST(GradientColoursDialog, ExporterGivesThePickedColoursAndFermerKeepsTheCallers)
{
    ScriptedChooser chooser;
    chooser.answers = { 0x0000FFu, std::nullopt, 0x00FF00u };
    GradientColoursDialog dialog(0x111111, 0x222222, chooser.function());
    auto& startBox = *dialog.findChild<QLineEdit*>("Label2");
    EXPECT_EQ(startBox.palette().color(QPalette::Base), QColor(0x11, 0x11, 0x11));
    EXPECT_FALSE(startBox.isEnabled());
    runModal(dialog, [&] {
        common::test::click(control(dialog, "Label6")); // start: red
        common::test::click(control(dialog, "Label7")); // end: chooser cancelled
        common::test::click(control(dialog, "Label7")); // end: green
        common::test::click(control(dialog, "Label5"));
    });
    EXPECT_EQ(dialog.Res, 1);
    EXPECT_EQ(dialog.co1, 0x0000FFu);
    EXPECT_EQ(dialog.co2, 0x00FF00u);
    // The cancelled pick left the end colour alone, so the third call is offered 0x222222 again.
    EXPECT_EQ(chooser.asked, (std::vector<std::uint32_t> { 0x111111, 0x222222, 0x222222 }));
    // Red sits in the low byte: 0x0000FF shows as QColor(255, 0, 0).
    EXPECT_EQ(startBox.palette().color(QPalette::Base), QColor(255, 0, 0));

    // "Fermer" after picking: Res stays 0 though co1 holds the picked colour.
    ScriptedChooser second;
    second.answers = { 0xABCDEFu };
    GradientColoursDialog closed(0x000000, 0xFFFFFF, second.function());
    runModal(closed, [&] {
        common::test::click(control(closed, "Label6"));
        common::test::click(control(closed, "ferm"));
    });
    EXPECT_EQ(closed.Res, 0);
    EXPECT_EQ(closed.co1, 0xABCDEFu);

    // "Exporter" at once gives back the colours passed in.
    ScriptedChooser none;
    GradientColoursDialog unchanged(0x123456, 0x654321, none.function());
    runModal(unchanged, [&] { common::test::click(control(unchanged, "Label5")); });
    EXPECT_EQ(unchanged.Res, 1);
    EXPECT_EQ(unchanged.co1, 0x123456u);
    EXPECT_EQ(unchanged.co2, 0x654321u);
}

}
