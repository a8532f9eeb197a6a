/*
 * Checks that text typed into a block but not yet stored is neither lost nor stored without a
 * question when the user changes program or block, starts a new block or closes the editor.
 * Programs are first made through the fixture's panel with scripted dialogs. A second panel on the
 * same install folder then plays the user with the real dialogs, and its questions are answered by
 * handlers armed just before the step that asks.
 */
#include "editor_fixture.h"

#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "editor/editor_dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>
#include <gtest/gtest.h>

namespace editor::test {
namespace {

namespace fs = std::filesystem;

// blockText gives lines ending in CRLF, so the expected texts use them too. The title in the
// second line comes back in a chooser as "10 - Dessin".
const std::string Block = "!\t---\r\n!\tDessin\r\n!\t---\r\nBLOC(1)\r\n\tPAGE(A,400,300)\r\nTERMINE(B)";

void chooseProgram(ProgramEditorPanel& panel, const QString& name)
{
    choose(panel.combo2(), name);
}

// Types a comment line at the end of the block.
void typeAtTheEnd(ProgramEditorPanel& panel, const char* text)
{
    QPlainTextEdit* box = panel.text1();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, text);
}

// Answers the next question of the choice dialog with one of its buttons, keeping the captions shown.
void answer(const char* button, std::vector<std::string>& captions)
{
    // The handler runs after this function has returned and writes through the reference, so
    // captions must outlive the question.
    common::test::whenModal("Frmopt1", [button, &captions](forms::Form& dialog) {
        for (const char* name : { "Command1", "Command2" })
            captions.push_back(static_cast<controls::FlatBtn*>(dialog.control(name))->caption().bytes());
        common::test::click(*dialog.control(button));
    });
}

// Two stored programs with the same block, and a second panel with "Jeu" open. The panel is
// declared last so that it is destroyed before the dialogs and the fixture it refers to.
struct TwoPrograms : EditorFixture {
    SystemDialogs system;
    std::unique_ptr<ProgramEditorPanel> user;

    TwoPrograms()
        : EditorFixture("editor-typed-text")
    {
        panel->setBlockText(Block);
        panel->pressCompileButton();
        // The same compiled block is stored twice, once under each name.
        for (const char* name : { "jeu", "autre" }) {
            dialogs.names = { name };
            panel->silentBlockKey = 0;
            panel->storeProgramFile();
        }
        // It shares install folder, keywords and engine with the fixture's panel; only the dialogs
        // differ.
        user = std::make_unique<ProgramEditorPanel>(EditorContext { install, &desktopFolder, &keywords, {} }, engine, system);
        user->resize(1280, 760);
        user->show();
        user->combo4()->setEditText("Divers");
        user->listThemePrograms();
        chooseProgram(*user, "Jeu");
    }
};

TEST(TypedText, ASwitchToAnotherProgramAsksAndStoresTheTypedText)
{
    TwoPrograms f;
    ASSERT_EQ(f.user->blockText(), Block);
    typeAtTheEnd(*f.user, "! note");
    std::vector<std::string> captions;
    answer("Command1", captions);
    chooseProgram(*f.user, "Autre");
    EXPECT_EQ(captions, (std::vector<std::string> { "Stocker un logiciel", "Annuler" }));
    // Both programs started from the same block, so the missing note shows that the other one is
    // open.
    EXPECT_EQ(f.user->blockText(), Block) << "the other program is open";
    chooseProgram(*f.user, "Jeu");
    // The note is there after going away and back, so it was stored and not just held in the box.
    EXPECT_EQ(f.user->blockText(), Block + "\r\n! note");
}

TEST(TypedText, CancelGoesBackToTheTypedTextUnchanged)
{
    TwoPrograms f;
    typeAtTheEnd(*f.user, "! garde");
    const std::string typed = Block + "\r\n! garde";
    std::vector<std::string> captions;
    answer("Command2", captions);
    chooseProgram(*f.user, "Autre");
    ASSERT_EQ(captions, (std::vector<std::string> { "Stocker un logiciel", "Annuler" }));
    EXPECT_EQ(f.user->blockText(), typed);
    EXPECT_EQ(f.user->combo2()->currentText(), "Jeu") << "the chooser names the program still open";

    // Closing the question with Escape is no answer either.
    common::test::whenModal("Frmopt1", [](forms::Form& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    chooseProgram(*f.user, "Autre");
    // Escape counts like "Annuler": the program stays open with its typed text.
    EXPECT_EQ(f.user->blockText(), typed);

    // Closing the editor asks the same question; "Annuler" leaves it open on the text.
    captions.clear();
    answer("Command2", captions);
    // The panel object lives on after closePanel, whatever the answer, and is used again below.
    f.user->closePanel();
    EXPECT_EQ(captions, (std::vector<std::string> { "Stocker un logiciel", "Annuler" }));
    EXPECT_EQ(f.user->blockText(), typed);

    // Then "Stocker un logiciel" keeps it for good.
    captions.clear();
    answer("Command1", captions);
    f.user->closePanel();
    // Leaving and coming back loads the program again, which shows that the text was stored.
    chooseProgram(*f.user, "Autre");
    chooseProgram(*f.user, "Jeu");
    EXPECT_EQ(f.user->blockText(), typed);
}

TEST(TypedText, CancelStaysOnTheBlockShown)
{
    const std::string second = "!\t---\r\n!\tFin\r\n!\t---\r\nBLOC(2)\r\n\tTERMINE(B)";
    TwoPrograms f;
    common::test::whenModal("Frmopt1", [](forms::Form& dialog) { common::test::click(*dialog.control("Command1")); });
    // Nothing has been typed yet, so the one handler armed above is enough for the new block's own
    // question.
    f.user->newBlock();
    f.user->setBlockText(second);
    f.user->pressCompileButton();
    // Blocks are chosen by ten times their number: BLOC(1) is "10" and BLOC(2) is "20".
    choose(f.user->combo1(), "10");
    typeAtTheEnd(*f.user, "! note");
    std::vector<std::string> captions;
    answer("Command2", captions);
    choose(f.user->combo1(), "20");
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(f.user->blockText(), Block + "\r\n! note");
    // The chooser had already moved to "20" when the question came, so the cancel has to bring it
    // back; the second chooser must agree with it.
    EXPECT_EQ(f.user->combo1()->currentText(), "10");
    EXPECT_EQ(f.user->combo15()->currentText(), "10 - Dessin");
}

TEST(TypedText, ASwitchToAnotherBlockAsksAndStoresTheTypedText)
{
    const std::string second = "!\t---\r\n!\tFin\r\n!\t---\r\nBLOC(2)\r\n\tTERMINE(B)";
    EditorFixture f("editor-typed-block");
    f.panel->setBlockText(Block);
    f.panel->pressCompileButton();
    // Scripted yes to the question that a new block asks.
    f.dialogs.choices = { true };
    f.panel->newBlock();
    f.panel->setBlockText(second);
    f.panel->pressCompileButton();
    f.dialogs.names = { "deux" };
    f.panel->silentBlockKey = 0;
    f.panel->storeProgramFile();
    SystemDialogs system;
    // Declared after its dialogs and the fixture, so it goes first.
    ProgramEditorPanel user(EditorContext { f.install, &f.desktopFolder, &f.keywords, {} }, f.engine, system);
    user.resize(1280, 760);
    user.show();
    user.combo4()->setEditText("Divers");
    user.listThemePrograms();
    chooseProgram(user, "Deux");
    ASSERT_EQ(user.blockText(), Block);

    typeAtTheEnd(user, "! note");
    std::vector<std::string> captions;
    answer("Command1", captions);
    choose(user.combo1(), "20");
    EXPECT_EQ(captions, (std::vector<std::string> { "Stocker un logiciel", "Annuler" }));
    // The second block opens without the note, which belongs to the first one.
    EXPECT_EQ(user.blockText(), second);
    // Nothing typed in the second block: back to the first without a question.
    captions.clear();
    choose(user.combo1(), "10");
    // No handler is armed here; an empty list means that no question was noted.
    EXPECT_TRUE(captions.empty());
    EXPECT_EQ(user.blockText(), Block + "\r\n! note");
    chooseProgram(user, "Deux");
    EXPECT_EQ(user.blockText(), Block + "\r\n! note") << "stored into the program's file";
}

TEST(TypedText, ANewBlockAsksBeforeItReplacesTheTypedText)
{
    TwoPrograms f;
    typeAtTheEnd(*f.user, "! avant");
    std::vector<std::string> captions;
    // "Nouveau groupe" first, then the typed text's question, answered in turn.
    common::test::whenModal("Frmopt1", [&captions](forms::Form& dialog) {
        captions.push_back(static_cast<controls::FlatBtn*>(dialog.control("Command1"))->caption().bytes());
        common::test::click(*dialog.control("Command1"));
        // Armed from inside the first handler, so that the two questions, which use the same
        // dialog, are answered in order.
        answer("Command1", captions);
    });
    f.user->newBlock();
    // The order shows that the new block is confirmed before the typed text is asked about.
    ASSERT_EQ(captions, (std::vector<std::string> { "Nouveau groupe", "Stocker un logiciel", "Annuler" }));
    // The old block and the new one.
    EXPECT_EQ(f.user->combo1()->count(), 2);
    choose(f.user->combo1(), "10");
    EXPECT_EQ(f.user->blockText(), Block + "\r\n! avant");
}

}
}
