/*
 * Drives the real dialogs of SystemDialogs and checks both what they show and what they return.
 * Each test arms a handler with whenModal before it makes the call, because the call returns only
 * once the handler has closed the window. The handler notes captions in locals of the test, which
 * are compared afterwards.
 */
#include "editor/editor_dialogs.h"

#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "forms/label.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using common::test::click;
using common::test::whenModal;

// The cast is unchecked: name must be that of a FlatBtn in the window.
std::string captionOf(forms::Form& window, const char* name)
{
    return static_cast<controls::FlatBtn*>(window.control(name))->caption().bytes();
}

TEST(SystemDialogs, TheQuestionIsOnTheFirstButtonOfTheChoiceDialog)
{
    editor::SystemDialogs dialogs;
    for (const auto& [button, answer] : { std::pair { "Command1", true }, std::pair { "Command2", false } }) {
        std::string first, second;
        // The button is captured as a copy of its own, the captions by reference.
        whenModal("Frmopt1", [&, button = button](forms::Form& window) {
            first = captionOf(window, "Command1");
            second = captionOf(window, "Command2");
            click(*window.control(button));
        });
        EXPECT_EQ(dialogs.choose("Supprimer : jeu", "Annuler"), answer) << button;
        EXPECT_EQ(first, "Supprimer : jeu");
        EXPECT_EQ(second, "Annuler");
    }
}

TEST(SystemDialogs, MessagesGoToTheMessageBox)
{
    editor::SystemDialogs dialogs;
    std::string shown;
    whenModal("fmsgbox", [&](forms::Form& window) {
        shown = captionOf(window, "Command1");
        click(*window.control("Command1"));
    });
    dialogs.showMessage("le logiciel est stock\xE9");
    // The box raises the first letter: "le" is shown as "Le".
    EXPECT_EQ(shown, "Le logiciel est stock\xE9");
}

TEST(SystemDialogs, NamesAreAskedInThePrompt)
{
    editor::SystemDialogs dialogs;
    std::string label;
    whenModal("Frmrequete", [&](forms::Form& window) {
        label = static_cast<forms::Label*>(window.control("Label1"))->caption().bytes();
        auto& box = *window.findChild<QLineEdit*>("Text1");
        EXPECT_EQ(box.text(), "ancien");
        EXPECT_EQ(box.echoMode(), QLineEdit::Normal);
        box.setFocus();
        box.selectAll();
        // With the old name selected, the typing replaces it. The blanks round "nouveau" are gone
        // from the answer.
        QTest::keyClicks(&box, "  nouveau ");
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.askName("Projet KIV", "ancien"), std::optional<base::Text>(base::Text("nouveau")));
    EXPECT_EQ(label, "Projet KIV");
}

}
