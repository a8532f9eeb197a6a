/*
 * Exercises the editor of the interface texts, which works on a table shared by the whole process
 * and on lang.dat in the install folder. An edit changes the table and the grid at once, storing
 * writes the table to the file, and restoring reads the file back over the table. Rows count from
 * 0 and texts from 1, so row 1 is text 2. Because the table outlives a test, each one saves it
 * first and puts it back.
 */
#include "workshop/translation_editor.h"

#include "base/install_folder.h"
#include "base/language_table.h"
#include "base/start_writes.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "dialog_answers.h"
#include "support/accented_names.h"
#include "support/test_output.h"
#include "workshop_fixture.h"

#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using workshop::test::DialogAnswers;
using workshop::test::readFile;
using workshop::test::writeFile;

// The process's texts as they were, put back at the end of each test.
struct SavedTexts {
    // A copy, not a reference, or the destructor would assign the table to itself. The tests
    // declare it before the editor, so the texts are put back only after the editor is gone.
    base::LanguageTable saved = common::LanguageTexts();
    ~SavedTexts() { common::LanguageTexts() = saved; }
};

TEST(TranslationEditor, EditsStoresAndRestoresTheLanguageFile)
{
    SavedTexts keep;
    const fs::path install = qaros::test::scratchFolder("translation_editor");
    workshop::Frmlocal editor(install, "French");
    ASSERT_EQ(editor.grid()->rowCount(), 664);
    EXPECT_EQ(editor.grid()->item(1, 0)->text(), "002");
    EXPECT_EQ(editor.command(0)->caption(), "Fermer");

    {
        DialogAnswers answers;
        // Spaces around the entry are dropped, while the comma and the quotes inside stay.
        answers.enter("  Quitter, \"vite\"  ");
        editor.editText(1);
        EXPECT_EQ(answers.questions, std::vector<std::string> { "Langage" });
    }
    // Set to 1 by an edit that really changes a text; entering the same text again leaves it at 0.
    EXPECT_EQ(editor.resultat, 1);
    EXPECT_EQ(common::LanguageTexts().text(2), "Quitter, \"vite\"");
    EXPECT_EQ(editor.command(0)->caption(), "Quitter, \"vite\""); // at once
    {
        DialogAnswers answers;
        answers.acknowledge();
        editor.storeTexts();
        EXPECT_EQ(answers.messages, std::vector<std::string> { "Mise a jours effectu\xE9" });
    }
    const std::string bytes = readFile(install / "lang.dat");
    // One line for each of the 664 texts, the last one ended by CRLF as well.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 664);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 664);
    // The line breaks on both sides prove that the text fills its line with no quotes or escapes
    // added.
    EXPECT_NE(bytes.find("\r\nQuitter, \"vite\"\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("L'archive a \xE9t\xE9 cr\xE9" "e\r\n"), std::string::npos); // Windows-1252

    // An edit not stored goes on Restaurer; a line changed in the file comes in whole.
    common::LanguageTexts().setText(3, "brouillon");
    std::string changed = bytes;
    // 15 is the length of the text being replaced, quotes included. The spaces around the new one
    // check that reading the file trims it, as typing does.
    changed.replace(changed.find("Quitter, \"vite\""), 15, "  Sortir, tout de suite ");
    writeFile(install / "lang.dat", changed);
    editor.restoreTexts();
    EXPECT_EQ(common::LanguageTexts().text(2), "Sortir, tout de suite");
    // The draft was never written, so the file still has the wording that a newly made table
    // starts with.
    EXPECT_EQ(common::LanguageTexts().text(3), base::LanguageTable().text(3));
    EXPECT_EQ(editor.grid()->item(1, 1)->text(), "Sortir, tout de suite");
}

TEST(TranslationEditor, AnUnchangedTextChangesNothingAndSearchFindsWholeTexts)
{
    SavedTexts keep;
    const fs::path install = qaros::test::scratchFolder("translation_editor_search");
    workshop::Frmlocal editor(install, "French");
    {
        DialogAnswers answers;
        // Row 4 is text 5, so the dialog is answered with what is already there.
        answers.enter(common::LanguageTexts().text(5));
        editor.editText(4);
    }
    EXPECT_EQ(editor.resultat, 0);

    DialogAnswers answers;
    // Two replies for three searches: the first reports the number of the text it found, the
    // second fails because "introu" is only part of a text. The third has to stay silent, as no
    // reply is left for it.
    answers.acknowledge().acknowledge();
    editor.searchBox()->setText("introuvable");
    editor.findText();
    editor.searchBox()->setText("introu");
    editor.findText();
    EXPECT_EQ(answers.messages, (std::vector<std::string> { "Langage : 112", "Introuvable" }));
    editor.searchBox()->setText("---");
    editor.findText(); // nothing shown
    EXPECT_TRUE(answers.allAnswered());
}

TEST(TranslationEditor, AStoredTextIsTheDesktopsAtTheNextStart)
{
    base::StartWrites writes;
    SavedTexts keep;
    const fs::path install = qaros::test::scratchFolder("translation_editor_start");
    workshop::Frmlocal editor(install, "French");
    {
        DialogAnswers answers;
        // Replies are used in the order given: text 212, then text 2, then the message that
        // follows storing.
        answers.enter("Atelier").enter("\"Quitter\", ou pas").acknowledge();
        editor.editText(211); // text 212, the caption of the workshop menu
        editor.editText(1);
        editor.storeTexts();
    }
    // A separate table, loaded from the file alone. The shared one already holds the edits and
    // would pass even if nothing had been stored.
    base::LanguageTable started;
    started.load(base::InstallFolder(install), "French", writes);
    EXPECT_EQ(started.text(212), "Atelier");
    EXPECT_EQ(started.text(2), "\"Quitter\", ou pas") << "commas and quotes belong to the text";
}

}

namespace {

// Texts of every name, typed into the language file of an install folder under a path with
// capitals and accents: each is shown as written, stored in Windows-1252 and read back.
TEST(WorkshopNames, LanguageTextsOfEveryNameAreShownStoredAndReadBack)
{
    SavedTexts keep;
    // The accented folder does not exist yet and is created before the editor gets its path.
    const fs::path install = qaros::test::scratchFolder("translation_editor_names") / qaros::test::accentedFolder;
    fs::create_directories(install);
    workshop::Frmlocal editor(install, "French");
    // The names take consecutive rows from here on, and the second loop has to start from the same
    // row to meet them again.
    int row = 100;
    for (const auto& name : qaros::test::accentedNames) {
        // Names the text at fault when a check inside the loop fails.
        SCOPED_TRACE(name.utf8);
        DialogAnswers answers;
        // The same name comes in two encodings: text holds the bytes that go into the table and
        // the file, utf8 is what the grid must show.
        answers.enter(name.text);
        editor.editText(row);
        EXPECT_EQ(editor.grid()->item(row, 1)->text(), QString::fromUtf8(name.utf8));
        ++row;
    }
    {
        DialogAnswers answers;
        answers.acknowledge();
        editor.storeTexts();
    }
    const std::string bytes = readFile(install / "lang.dat");
    for (const auto& name : qaros::test::accentedNames)
        EXPECT_NE(bytes.find("\r\n" + std::string(name.text) + "\r\n"), std::string::npos) << name.utf8;

    // Resets the table to its starting texts, so the names found below can only have come from the
    // file.
    common::LanguageTexts() = base::LanguageTable();
    editor.restoreTexts();
    row = 100;
    for (const auto& name : qaros::test::accentedNames) {
        EXPECT_EQ(common::LanguageTexts().text(row + 1), name.text) << name.utf8;
        EXPECT_EQ(editor.grid()->item(row, 1)->text(), QString::fromUtf8(name.utf8)) << name.utf8;
        ++row;
    }
}

}
