/*
 * Checks the instruction assistant at three levels: the functions that parse a help page's text,
 * the panel that turns a page into rows and a call, and the notes it keeps as files. The panel
 * tests put pages in the fixture's install folder, list the categories, then choose category,
 * instruction and option in that order. Apply and extract carry a call between the rows and the
 * block text at the caret. Dialog answers are set in the fixture before a command runs, and
 * messages and questions are read back from it afterwards. The last test sends the shipped
 * examples through that round trip.
 */
#include "editor_fixture.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "controls/flat_button.h"
#include "editor/instruction_assistant.h"
#include "editor/instruction_pages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using editor::test::EditorFixture;

// Option lines come first, then the summary up to the blank line, then the sections. The
// assertions below depend on its gaps: D has no section, A skips row 5 and value (2), and B's row
// 4 has neither label nor kind.
const std::string Page = "PAGE\tA-Ouvre la fenetre\r\n"
                         "PAGE\tB-Colore\r\n"
                         "PAGE\t\tD-Double\r\n"
                         "Dessine une page.\r\n"
                         "\r\n"
                         "PAGE : A\r\n"
                         "\t1\tLargeur\t\tA\r\n"
                         "\t2\tTitre #\t\tB\r\n"
                         "\t3\tNom\t\tD\r\n"
                         "\t4\tMode\t\tG (0) normal\r\n"
                         "(1) plein\r\n"
                         "(3) rien\r\n"
                         "\t6\tPerdu\t\tA\r\n"
                         "NOTE : A la fenetre s'ouvre\r\n"
                         "\r\n"
                         "PAGE : B\r\n"
                         "\t1\tFond\t\tF\r\n"
                         "\t2\tNiveau\t\tG (1)-(5)\r\n"
                         "\t3\tPolice\t\tE\r\n"
                         "\t4\t\t\r\n";

TEST(InstructionPages, OptionsSummaryAndRows)
{
    EXPECT_EQ(editor::optionLetters(Page, "PAGE"), "ABD");
    // The summary drops the statement name and tabs before each option, so "PAGE\t\tD-Double"
    // gives "D-Double", and it stops at the blank line before the first section.
    EXPECT_EQ(editor::instructionSummary(Page, "PAGE", "PAGE"),
        std::optional<std::string>("A-Ouvre la fenetre\r\nB-Colore\r\nD-Double\r\nDessine une page.\r\n"));
    // Being listed as an option is not enough: D is among the letters above, yet without a "PAGE :
    // D" section the result is empty.
    EXPECT_FALSE(editor::optionSection(Page, "PAGE", 'D'));

    const auto a = editor::optionSection(Page, "PAGE", 'A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->description, "Ouvre la fenetre");
    ASSERT_EQ(a->rows.size(), 4u); // 5 is missing: the table ends there
    EXPECT_EQ(editor::rowCaption(a->rows[0]), "LargeurN     ");
    // The "#" of "Titre #" does not reach the caption; the letter after the label comes from the
    // row's kind, here T for kind B and N for kind A above.
    EXPECT_EQ(editor::rowCaption(a->rows[1]), "Titre T     ");
    EXPECT_EQ(a->rows[2].kind, 'D');
    // The values run over the following lines as long as their numbers do: (0) and (1) are taken,
    // then (3) breaks the sequence and "rien" is left out.
    EXPECT_EQ(a->rows[3].values, (std::vector<std::string> { "normal", "plein" }));
    EXPECT_FALSE(a->rows[3].rangeValues);
    EXPECT_EQ(a->workText, "\r\nOUVRE LA FENETRE --\r\n\r\nNOTE : A la fenetre s'ouvre");

    const auto b = editor::optionSection(Page, "PAGE", 'B');
    ASSERT_TRUE(b);
    ASSERT_EQ(b->rows.size(), 4u);
    // "(1)-(5)" is written out as five values, whereas a list such as A's Mode keeps the captions;
    // rangeValues tells the two apart.
    EXPECT_EQ(b->rows[1].values, (std::vector<std::string> { "1", "2", "3", "4", "5" }));
    EXPECT_TRUE(b->rows[1].rangeValues);
    EXPECT_EQ(b->rows[2].kind, 'E');
    // A numbered row with nothing in it still counts as a row, so the rows after it would keep
    // their positions.
    EXPECT_EQ(b->rows[3].kind, 0);
    EXPECT_TRUE(b->rows[3].label.empty());
}

TEST(InstructionPages, RangeListsStepByOneWithinExactWholes)
{
    const std::vector<std::string> none;
    // Both ends of a range must be exact whole numbers in a double and in rising order.
    // 9007199254740991 is 2^53 - 1 and is accepted as an end; one more and the list is empty.
    const struct {
        std::string range;
        std::vector<std::string> values;
    } cases[] = {
        { "(-2)-(1)", { "-2", "-1", "0", "1" } },
        { "(3)-(1)", none },
        { "(9007199254740989)-(9007199254740991)", { "9007199254740989", "9007199254740990", "9007199254740991" } },
        // From 2^53 a double no longer steps by one.
        { "(9007199254740990)-(9007199254740992)", none },
        { "(800000000000000000000)-(800000000000000000001)", none },
        { "(-800000000000000000000)-(1)", none },
    };
    for (const auto& c : cases) {
        const auto section = editor::optionSection("PAGE : A\r\n\t1\tNiveau\t\tG " + c.range + "\r\n", "PAGE", 'A');
        ASSERT_TRUE(section) << c.range;
        ASSERT_EQ(section->rows.size(), 1u) << c.range;
        EXPECT_EQ(section->rows[0].values, c.values) << c.range;
        // The flag holds for the refused ranges too, so an empty list of values can still be told
        // from a row that is no range.
        EXPECT_TRUE(section->rows[0].rangeValues) << c.range;
    }
}

// Makes the smallest RTF that carries a page's tabs and line ends. Backslashes, braces and
// accented letters are copied unescaped, so the text passed in must have none, as is the case for
// Page.
std::string rtfOf(const std::string& text)
{
    std::string rtf = "{\\rtf1\\ansi\\deff0 ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t')
            rtf += "\\tab ";
        else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // The line break is carried by \par; RTF readers ignore the raw CR LF written after
            // it. The LF of the pair is then skipped so that it is not copied a second time.
            rtf += "\\par\r\n";
            ++i;
        } else
            rtf += text[i];
    }
    return rtf + "}";
}

struct AssistantFixture : EditorFixture {
    // Bound after the EditorFixture base is built, which is what makes panel usable here.
    editor::InstructionAssistant& assistant = panel->assistant();

    // Leaves the assistant with PAGE open and no option chosen. The page is written before the
    // categories are listed, so that the listing can find its folder.
    explicit AssistantFixture(std::string_view name)
        : EditorFixture(name)
    {
        const auto folder = install / "ressources" / "instructions" / "Fenetre";
        fs::create_directories(folder);
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(base::writeWholeFile(folder / "PAGE.rtf", rtfOf(Page)));
        assistant.resize(324, 620);
        assistant.listInstructionCategories();
        assistant.setFontNames({ "Arial", "Courier" });
        assistant.categories()->setEditText("Fenetre");
        assistant.chooseCategory();
        assistant.instructions()->setEditText("PAGE");
        assistant.openInstruction();
    }
};

TEST(InstructionAssistant, ExplainsAStatementAndBuildsItsCall)
{
    AssistantFixture f("assistant-apply");
    ASSERT_EQ(f.assistant.categories()->count(), 1);
    EXPECT_EQ(f.assistant.categories()->itemText(0), "Fenetre");
    ASSERT_EQ(f.assistant.options()->count(), 3);
    EXPECT_NE(f.assistant.workText()->toPlainText().indexOf("Dessine une page."), -1);

    f.assistant.options()->setEditText("A");
    f.assistant.chooseOption();
    // isHidden reads the widget's own flag, so the check does not depend on the window being on
    // screen. Option A has four rows, 0 to 3, hence row 4 is the first one hidden.
    EXPECT_FALSE(f.assistant.rowLabel(3)->isHidden());
    EXPECT_TRUE(f.assistant.rowLabel(4)->isHidden());
    EXPECT_EQ(f.assistant.rowLabel(1)->text(), "Titre T     ");
    EXPECT_FALSE(f.assistant.applyButton()->isHidden());
    f.assistant.rowValue(0)->setText("400");
    f.assistant.rowValue(1)->setText("\"Bonjour\"");
    f.assistant.rowValue(2)->setText("nom");
    // Index 1 is "plein", but the value field receives its number, "1", which is what the call
    // needs.
    f.assistant.rowValues(3)->setCurrentIndex(1);
    f.assistant.chooseValue(3);
    EXPECT_EQ(f.assistant.rowValue(3)->text(), "1");

    f.panel->setBlockText("!\t---\r\n!\tEssai\r\n!\t---\r\nBLOC(1)\r\n\t\r\nTERMINE(B)");
    QTextCursor caret = f.panel->text1()->textCursor();
    // The editor's text ends lines with "\n" even though the block was set with "\r\n", hence the
    // search for "\t\n". Adding 1 puts the caret after the tab of the empty fifth line, where the
    // call is to go.
    caret.setPosition(f.panel->text1()->toPlainText().indexOf("\t\n") + 1);
    f.panel->text1()->setTextCursor(caret);
    f.assistant.apply();
    // Row 2 is of kind D, a text variable: "nom" is refused and "nom$" accepted. The message names
    // the row by its caption.
    ASSERT_EQ(f.dialogs.messages, std::vector<std::string> { "Erreur dans  : NomVT  " });
    f.assistant.rowValue(2)->setText("nom$");
    f.dialogs.messages.clear();
    f.assistant.apply();
    // The caret's line held only a tab, so there was no statement to replace and nothing to ask.
    EXPECT_TRUE(f.dialogs.questions.empty());
    EXPECT_NE(f.panel->blockText().find("\r\n\tPAGE(A,400,\"Bonjour\",nom$,1)\r\n"), std::string::npos) << f.panel->blockText();
    // The block is compiled at once: the call's line is reported, PAGE A taking two numbers.
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string> { "Erreur dans le script a la ligne  :  5" });
    f.dialogs.messages.clear();

    // Extract reads the call back into the rows; another statement asks before it is replaced.
    f.assistant.rowValue(0)->clear();
    // Row 0 was emptied just before, so the "400" found afterwards can only come from the call in
    // the block.
    f.assistant.extract();
    EXPECT_EQ(f.assistant.rowValue(0)->text(), "400");
    EXPECT_EQ(f.assistant.rowValue(2)->text(), "nom$");
    EXPECT_EQ(f.assistant.rowValues(3)->currentText(), "plein");
    // Extract also selects the call it read, without the tab before it.
    EXPECT_EQ(f.panel->text1()->textCursor().selectedText(), "PAGE(A,400,\"Bonjour\",nom$,1)");
    // Mode lists only 0 and 1, so 5 is refused even though it is a number.
    f.assistant.rowValue(3)->setText("5");
    f.assistant.apply();
    EXPECT_EQ(f.dialogs.messages.back(), "Erreur dans  : ModeN     ");
}

TEST(InstructionAssistant, ColourFontAndRangeRows)
{
    AssistantFixture f("assistant-kinds");
    f.assistant.options()->setEditText("B");
    f.assistant.chooseOption();
    // The colour box shows only on the row of kind F. On row 2, of kind E, the font list takes the
    // place of the value field.
    EXPECT_FALSE(f.assistant.colourBox(0)->isHidden());
    EXPECT_TRUE(f.assistant.colourBox(1)->isHidden());
    EXPECT_FALSE(f.assistant.fontList()->isHidden());
    EXPECT_TRUE(f.assistant.rowValue(2)->isHidden());
    EXPECT_EQ(f.assistant.rowValues(1)->count(), 5);
    // In a range the listed text is itself the value: index 2 of 1 to 5 gives "3", not "2" as the
    // position would.
    f.assistant.rowValues(1)->setCurrentIndex(2);
    f.assistant.chooseValue(1);
    EXPECT_EQ(f.assistant.rowValue(1)->text(), "3");
    f.assistant.options()->setEditText("D");
    f.assistant.chooseOption();
    EXPECT_EQ(f.dialogs.messages.back(), "Fonction introuvable");

    // Reset empties the options and hides the row widgets, but keeps the list of categories and
    // clears only the one chosen.
    f.assistant.resetAssistant();
    EXPECT_EQ(f.assistant.options()->count(), 0);
    EXPECT_EQ(f.assistant.categories()->count(), 1);
    EXPECT_TRUE(f.assistant.categories()->currentText().isEmpty());
    EXPECT_TRUE(f.assistant.colourBox(0)->isHidden());
    EXPECT_TRUE(f.assistant.applyButton()->isHidden());
}

TEST(NotesBook, NotesAreStoredOpenedAndDeleted)
{
    EditorFixture f("notes-book");
    auto& notes = f.panel->assistant();
    notes.listNoteCategories();
    EXPECT_TRUE(fs::is_directory(f.install / "ressources" / "notes"));
    // No category is chosen yet, so the command stops with a message. That message is Windows-1252
    // text, where \xE8 is the one byte of "è".
    f.dialogs.codes = { 6 };
    notes.runNotesCommand();
    EXPECT_EQ(f.dialogs.messages.back(), "Vous devez choisir un th\xE8me");

    f.dialogs.codes = { 7, 6 };
    f.dialogs.names = { std::string("Idees") };
    notes.runNotesCommand();
    ASSERT_TRUE(fs::is_directory(f.install / "ressources" / "notes" / "Idees"));
    EXPECT_EQ(notes.noteCategories()->currentText(), "Idees");

    notes.workText()->setPlainText("premiere ligne\nseconde");
    f.dialogs.codes = { 6, 6 };
    f.dialogs.names = { std::string("MaNote") };
    notes.runNotesCommand();
    const auto file = f.install / "ressources" / "notes" / "Idees" / "MaNote.txt";
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(file, bytes));
    // Saving turns "\n" into "\r\n" and ends the last line too, adding two bytes after "seconde".
    EXPECT_EQ(bytes, "premiere ligne\r\nseconde\r\n");
    ASSERT_EQ(notes.notes()->count(), 1);
    // The list shows the name with only its first letter in upper case while the file stays
    // MaNote.txt; opening "Manote" below still has to reach it.
    EXPECT_EQ(notes.notes()->itemText(0), "Manote");

    // 65000 bytes is the largest file opened. The text shown is two characters shorter than the
    // file, the line end that saving adds: 65000 bytes give 64998 characters.
    for (const auto& [size, opens] : { std::pair { 65000, true }, std::pair { 65001, false }, std::pair { 1, false } }) {
        // Replaces the text of the previous round, so that it cannot be taken for the result of
        // this one.
        notes.workText()->setPlainText("avant");
        ASSERT_TRUE(base::writeWholeFile(file, std::string(size, 'x')));
        notes.notes()->setEditText("Manote");
        notes.openNote();
        EXPECT_EQ(notes.workText()->toPlainText().size() == size - 2, opens) << size;
    }
    notes.notes()->setEditText("absente");
    notes.openNote();
    // A missing note is reported in the work text itself.
    EXPECT_EQ(notes.workText()->toPlainText(), "Fichier introuvable");

    notes.notes()->setEditText("Manote");
    f.dialogs.codes = { 6, 9 };
    f.dialogs.choices = { true };
    notes.runNotesCommand();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(f.dialogs.questions.back(), "Supprimer : Manote");
}

}

// The pages the system ships: a described statement shows what it does, its example and, for an
// option, its operands and what it gives back; a statement without letters shows its summary, its
// page its operands.
TEST(InstructionAssistant, ShowsTheShippedPagesOfTheStatements)
{
    EditorFixture f("assistant-shipped");
    auto& assistant = f.panel->assistant();
    const fs::path shipped = fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "ressources" / "instructions" / "langage";
    const auto folder = f.install / "ressources" / "instructions" / "langage";
    fs::create_directories(folder);
    // Copies are used, so the test works in its own install folder and leaves the shipped pages
    // untouched.
    for (const char* page : { "REPETE.rtf", "BLOC.rtf" })
        fs::copy_file(shipped / page, folder / page);
    assistant.resize(324, 620);
    assistant.listInstructionCategories();
    assistant.categories()->setEditText("Langage");
    assistant.chooseCategory();
    assistant.instructions()->setEditText("REPETE");
    assistant.openInstruction();
    ASSERT_EQ(assistant.options()->count(), 5);
    const QString summary = assistant.workText()->toPlainText();
    EXPECT_NE(summary.indexOf(QString::fromUtf8("I-Début de boucle")), -1) << summary.toStdString();
    EXPECT_NE(summary.indexOf(QString::fromUtf8("Répète les lignes")), -1) << summary.toStdString();
    EXPECT_NE(summary.indexOf("Mode restreint : permise."), -1);
    EXPECT_NE(summary.indexOf("REPETE(I,5)"), -1);

    assistant.options()->setEditText("I");
    assistant.chooseOption();
    EXPECT_EQ(assistant.rowLabel(0)->text(), "Nombre de toursN     ");
    EXPECT_TRUE(assistant.rowLabel(1)->isHidden());
    const QString option = assistant.workText()->toPlainText();
    // The heading is the option's description in upper case. The search starts after its accented
    // letter, so it does not depend on how that letter is raised.
    EXPECT_NE(option.indexOf("BUT DE BOUCLE --"), -1) << option.toStdString();
    EXPECT_NE(option.indexOf(QString::fromUtf8("sans sa partie décimale")), -1) << option.toStdString();

    assistant.instructions()->setEditText("BLOC");
    assistant.openInstruction();
    EXPECT_EQ(assistant.options()->count(), 0);
    const QString blocSummary = assistant.workText()->toPlainText();
    EXPECT_NE(blocSummary.indexOf("Ouvre une section"), -1) << blocSummary.toStdString();
    EXPECT_EQ(blocSummary.indexOf("Nombre de la section"), -1) << "the summary ends before the operands";
    // Without an option to choose, the operands show at once, each in its row, and their note
    // under the summary.
    ASSERT_FALSE(assistant.rowLabel(0)->isHidden());
    EXPECT_TRUE(assistant.rowLabel(0)->text().startsWith("Nombre de la section")) << assistant.rowLabel(0)->text().toStdString();
    ASSERT_FALSE(assistant.rowLabel(1)->isHidden());
    EXPECT_TRUE(assistant.rowLabel(1)->text().startsWith(QString::fromUtf8("Autres nombres de la même section")));
    EXPECT_FALSE(assistant.rowValue(0)->isHidden());
    EXPECT_TRUE(assistant.rowLabel(2)->isHidden());
    EXPECT_NE(blocSummary.indexOf(QString::fromUtf8("BLOC(2.7) convient")), -1) << blocSummary.toStdString();
    // Without an option letter, the page lists the statement's operands and what they do.
    const std::string& page = assistant.documentation();
    EXPECT_NE(page.find("BLOC : \r\n\t1\tNombre de la section\t\tA\r\n\t2\tAutres nombres de la m\xEAme section"), std::string::npos)
        << page;
    // The literal is split after \xE9 because a hex escape takes every hex digit that follows, and
    // the "c" of "cimale" is one.
    EXPECT_NE(page.find("NOTE : \r\nChaque nombre est pris sans sa partie d\xE9""cimale"), std::string::npos) << page;
}

namespace {

// The lines of the example a help page shows, up to the blank line that ends it.
std::vector<std::string> exampleLines(const std::string& page)
{
    std::vector<std::string> lines;
    const auto start = page.find("Exemple :\r\n");
    if (start == std::string::npos)
        return lines;
    // 11 is the length of "Exemple :\r\n", so reading starts on the first line of the example.
    for (std::size_t at = start + 11; at < page.size();) {
        const auto end = page.find("\r\n", at);
        const std::string line = page.substr(at, end - at);
        // A last line without a line end is dropped as well: end is then npos, and end + 2 would
        // wrap round to the start of the page.
        if (line.empty() || end == std::string::npos)
            break;
        lines.push_back(line);
        at = end + 2;
    }
    return lines;
}

}

// Every call of a shipped page's example, taken into the assistant and applied again, compiles
// without a message and comes back as the page prints it, also a call whose list of values is
// longer than the option's rows.
TEST(InstructionAssistant, TheCallsOfEveryShippedExampleComeBackAsPrinted)
{
    EditorFixture f("assistant-examples");
    auto& assistant = f.panel->assistant();
    const fs::path shipped = fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "ressources" / "instructions";
    fs::create_directories(f.install / "ressources");
    fs::copy(shipped, f.install / "ressources" / "instructions", fs::copy_options::recursive);
    assistant.resize(324, 620);
    assistant.listInstructionCategories();
    assistant.setFontNames({ "Arial", "Courier New" });
    const std::string header = "!\t---\r\n!\tEssai\r\n!\t---\r\n";
    // Counts the calls tried, so that empty lists or pages without examples cannot let the test
    // pass with nothing checked.
    int calls = 0;
    for (const char* category : { "Langage", "Fenetre" }) {
        assistant.categories()->setEditText(category);
        assistant.chooseCategory();
        const int count = assistant.instructions()->count();
        for (int i = 0; i < count; ++i) {
            // Category and instruction are chosen again for each page, so a round does not rely on
            // what the previous calls left in the panel.
            assistant.categories()->setEditText(category);
            assistant.chooseCategory();
            const std::string name = assistant.instructions()->itemText(i).toStdString();
            assistant.instructions()->setEditText(QString::fromStdString(name));
            assistant.openInstruction();
            // The lines are copied out of the page before the loop body runs, so extract and apply
            // may change the assistant without disturbing them.
            for (const auto& line : exampleLines(assistant.documentation())) {
                // Only lines that open with the page's own statement are tried; indented lines and
                // other statements of the example are passed over.
                if (!line.starts_with(name + "("))
                    continue;
                // Each call compiles in a memory of its own, as the first block of a program.
                f.kivEngine.ResetScriptMemory();
                f.panel->setBlockText(header + line);
                QTextCursor caret = f.panel->text1()->textCursor();
                // The call is the last line, after the three header lines, so the end of the text
                // puts the caret on it for extract.
                caret.movePosition(QTextCursor::End);
                f.panel->text1()->setTextCursor(caret);
                f.dialogs.messages.clear();
                assistant.extract();
                assistant.apply();
                // The compiled block is listed again, its names in lower case.
                EXPECT_EQ(base::lowerCase(f.panel->blockText()), base::lowerCase(header + line)) << name;
                EXPECT_EQ(f.dialogs.messages, std::vector<std::string> {}) << line;
                ++calls;
            }
        }
    }
    EXPECT_GT(calls, 1000);
}
