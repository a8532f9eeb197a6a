/*
 * Tests the editor for instruction help pages, where a folder is a category and a page in it
 * belongs to a statement of the keyword table. Choosing a category fills the statement list, and
 * choosing a statement opens its page, so the tests go in that order before they store or rename.
 * Renaming a statement touches its page, the keyword table and "kiv.dat" together. The closing
 * test repeats the work with mouse clicks on accented names and compares what is drawn, not only
 * the text held.
 */
#include "workshop/instruction_help_editor.h"

#include "base/data_file.h"
#include "base/file_operations.h"
#include "base/keyword_table.h"
#include "base/start_writes.h"
#include "base/text.h"
#include "controls/flat_button.h"
#include "dialog_answers.h"
#include "richtext/rich_text_box.h"
#include "support/accented_names.h"
#include "support/test_output.h"
#include "workshop_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <set>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using workshop::test::DialogAnswers;
using workshop::test::readFile;
using workshop::test::writeFile;

// The statement's name stands here in capitals and the plain word in small letters, so a rename
// can be seen to change the first and spare the second.
const char* const Page = "{\\rtf1\\ansi{\\fonttbl{\\f0 BLOC;}}\\f0 BLOC(a) ouvre un bloc ; bloc reste.\\par}";

// An install folder with one category. It also holds things the editor must not list: a page named
// after no statement, a hidden folder and a loose text file.
struct HelpFolder {
    explicit HelpFolder(std::string_view name)
        : install(qaros::test::scratchFolder(name))
    {
        base::setDeletableRoots({ install });
        const fs::path help = install / "ressources" / "instructions";
        writeFile(help / "Controle" / "Bloc.rtf", Page);
        writeFile(help / "Controle" / "pasuneinstruction.rtf", Page);
        fs::create_directories(help / ".cachee");
        writeFile(help / "notes.txt", "x");
        bloc = keywords.numberOf("BLOC");
    }
    fs::path install;
    base::KeywordTable keywords;
    int bloc = -1;
};

TEST(InstructionHelpEditor, ListsCategoriesAndTheirStatementPages)
{
    HelpFolder f("help_editor_lists");
    // Zero is the number for "no such statement", so a value above it shows that the table knows
    // BLOC.
    ASSERT_GT(f.bloc, 0);
    workshop::Frmlocal1 editor(f.install, f.keywords);
    ASSERT_EQ(editor.categories()->count(), 1);
    EXPECT_EQ(editor.categories()->item(0)->text(), "Controle");
    editor.categories()->setCurrentRow(0);
    editor.chooseCategory();
    ASSERT_EQ(editor.statements()->count(), 1);
    EXPECT_EQ(editor.statements()->item(0)->text(), "BLOC");
    editor.statements()->setCurrentRow(0);
    editor.chooseStatement();
    EXPECT_EQ(editor.page()->text(), "BLOC(a) ouvre un bloc ; bloc reste.");
    // Blanks around the name and its case don't matter in the search.
    EXPECT_EQ(editor.findStatementNumber(" bloc "), f.bloc);
    EXPECT_EQ(editor.findStatementNumber(""), 0);

    editor.page()->setText("Nouvelle page");
    DialogAnswers answers;
    answers.acknowledge();
    editor.storePage();
    // The value tells what was done last: 1 after storing a page or renaming a category, 2 after
    // renaming a statement, 0 as long as nothing has changed.
    EXPECT_EQ(editor.resultat, 1);
    EXPECT_NE(readFile(f.install / "ressources" / "instructions" / "Controle" / "Bloc.rtf").find("Nouvelle page"), std::string::npos);
}

TEST(InstructionHelpEditor, RenamingAStatementRewritesItsPageAndTheKeywordFile)
{
    base::StartWrites writes;
    HelpFolder f("help_editor_rename");
    workshop::Frmlocal1 editor(f.install, f.keywords);
    editor.categories()->setCurrentRow(0);
    editor.chooseCategory();
    editor.statements()->setCurrentRow(0);
    editor.chooseStatement();

    const std::string taken = f.keywords.name(f.bloc + 1);
    const std::string takenAsTyped = "  " + base::lowerCase(taken) + " ";
    // Refused in turn: the statement's own name, the name of its neighbour in the table, that same
    // name in small letters with blanks around it, a name of two words and one with a bracket.
    for (const std::string& refused : { std::string("bloc"), taken, takenAsTyped, std::string("deux mots"), std::string("A(B") }) {
        DialogAnswers answers;
        answers.enter(refused).acknowledge();
        editor.renameStatement();
        EXPECT_EQ(f.keywords.name(f.bloc), "BLOC") << refused;
        EXPECT_EQ(editor.resultat, 0);
    }
    {
        DialogAnswers answers;
        answers.enter(takenAsTyped).acknowledge();
        editor.renameStatement();
        EXPECT_EQ(answers.messages, std::vector<std::string> { "Ce fichier existe d\xE9ja" }) << "another statement bears the name";
    }
    // The keyword file is written only by a rename that succeeds, so five refusals must leave none
    // behind.
    EXPECT_FALSE(fs::exists(f.install / "kiv.dat"));
    EXPECT_TRUE(fs::exists(f.install / "ressources" / "instructions" / "Controle" / "Bloc.rtf"));

    DialogAnswers answers;
    answers.enter("Blocage").acknowledge();
    editor.renameStatement();
    EXPECT_EQ(editor.resultat, 2);
    // The table holds the name in capitals, while the page's file keeps it as typed,
    // "Blocage.rtf".
    EXPECT_EQ(f.keywords.name(f.bloc), "BLOCAGE");
    const fs::path folder = f.install / "ressources" / "instructions" / "Controle";
    EXPECT_FALSE(fs::exists(folder / "Bloc.rtf"));
    const std::string page = readFile(folder / "Blocage.rtf");
    EXPECT_NE(page.find("BLOCAGE(a) ouvre un bloc ; bloc reste."), std::string::npos);
    EXPECT_EQ(editor.page()->text(), "BLOCAGE(a) ouvre un bloc ; bloc reste.");

    const std::string keywordFile = readFile(f.install / "kiv.dat");
    // One line for each statement keyword, both ends counted: numbers 3 to 5 would make 5 - 3 + 1
    // = 3 lines.
    EXPECT_EQ(std::count(keywordFile.begin(), keywordFile.end(), '\n'), base::LastStatementKeyword - base::FirstStatementKeyword + 1);
    // A second table shows that the new name comes back from the file and is not just kept in
    // memory.
    base::KeywordTable next;
    ASSERT_EQ(next.loadOrCreate(f.install / "kiv.dat", writes), base::KeywordFileResult::Read);
    EXPECT_EQ(next.name(f.bloc), "BLOCAGE");
}

TEST(InstructionHelpEditor, RenamingACategoryRenamesItsFolder)
{
    HelpFolder f("help_editor_category");
    writeFile(f.install / "ressources" / "instructions" / "Fichiers" / "x.rtf", Page);
    workshop::Frmlocal1 editor(f.install, f.keywords);
    ASSERT_EQ(editor.categories()->count(), 2);
    editor.categories()->setCurrentRow(0); // "Controle"
    {
        DialogAnswers answers;
        // Clashes with "Fichiers" although the case differs.
        answers.enter("fichiers").acknowledge();
        editor.renameCategory();
        EXPECT_EQ(answers.messages, std::vector<std::string> { "Ce groupe existe d\xE9ja" });
    }
    editor.categories()->setCurrentRow(0);
    DialogAnswers answers;
    answers.enter("Flux");
    editor.renameCategory();
    EXPECT_EQ(editor.resultat, 1);
    EXPECT_TRUE(fs::exists(f.install / "ressources" / "instructions" / "Flux" / "Bloc.rtf"));
    // Renaming sorts the list anew: the category moves from the first row to the second, since
    // "Fichiers" comes before "Flux".
    EXPECT_EQ(editor.categories()->item(1)->text(), "Flux");
}

}

namespace {

// The text as a rich-text page writes it: bytes beyond ASCII as \'hh.
std::string rtfPage(std::string_view text)
{
    static const char* const hex = "0123456789abcdef";
    std::string page = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ";
    for (const char c : text) {
        // Where char is signed, a byte such as 0xE9 is negative and would pass the test below as
        // ASCII; the cast makes it 233.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            // Copied as it is, so the text must hold no backslash or brace, which rich text would
            // read as markup.
            page += c;
        } else {
            page += "\\'";
            // The high half of the byte comes first: 0xE9 splits into 14 and 9 and is written
            // \'e9.
            page += hex[u >> 4];
            page += hex[u & 15];
        }
    }
    return page + "\\par}";
}

// Clicks an item the way a user does. A failed assertion here leaves only this function, so the
// calling test goes on with nothing clicked.
void clickItem(QListWidget& list, const QString& text)
{
    const auto items = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    // The item's rectangle is given in viewport coordinates, so the click must go to the viewport
    // and not to the list itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(items[0]).center());
}

// What a widget shows: on the screen of the X server when there is one.
QImage shown(QWidget& widget)
{
    // Lets pending repaints happen first, otherwise the picture could show the state before the
    // last change.
    QApplication::processEvents();
    if (QGuiApplication::platformName() == "xcb") {
        // The screen grab takes a position inside the top-level window, so the widget's corner is
        // converted to it.
        const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
        return widget.screen()->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
    }
    return widget.grab().toImage();
}

// The page's whole text replaced, its formatting kept.
void replaceText(richtext::RichTextBox& page, const QString& text)
{
    QTextCursor cursor(page.editor()->document());
    cursor.select(QTextCursor::Document);
    // Inserting over a selection keeps the character format found there, so two drawings of the
    // page differ only by their letters.
    cursor.insertText(text);
}

}

// Help page categories of every name, in an install folder under a path with capitals and
// accents: each is listed, its page opened and shown, stored again and renamed, as themselves.
TEST(WorkshopNames, HelpPagesAreListedOpenedShownAndStoredAsThemselves)
{
    HelpFolder f(std::string("help_editor_names/") + qaros::test::accentedFolder);
    const fs::path help = f.install / "ressources" / "instructions";
    // Takes away the plain category, so the list holds only the names of the table.
    fs::remove_all(help / "Controle");
    for (const auto& name : qaros::test::accentedNames)
        writeFile(help / name.utf8 / "Bloc.rtf", rtfPage(name.text));
    workshop::Frmlocal1 editor(f.install, f.keywords);
    editor.show();
    // Clicks and screen grabs need a window that is really on display.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    ASSERT_EQ(editor.categories()->count(), static_cast<int>(std::size(qaros::test::accentedNames)));
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        QString listed = QString::fromUtf8(name.utf8);
        // The list shows a capital first letter, whereas the folder on disk keeps its own
        // spelling.
        listed[0] = listed[0].toUpper();
        clickItem(*editor.categories(), listed);
        ASSERT_EQ(editor.statements()->count(), 1);
        clickItem(*editor.statements(), QStringLiteral("BLOC"));
        EXPECT_EQ(editor.page()->text(), name.text) << "opened";

        // Drawn as the text as written, not as its bytes read unconverted.
        auto& viewport = *editor.page()->editor()->viewport();
        // A caret drawn in one picture and not in the other would make equal pages compare as
        // different.
        editor.page()->editor()->setCursorWidth(0); // the caret blinks
        const QImage drawn = shown(viewport);
        replaceText(*editor.page(), QString::fromUtf8(name.utf8));
        EXPECT_TRUE(shown(viewport) == drawn) << "drawn otherwise than the text as written";
        // A name in pure ASCII has the same bytes in both encodings, so there would be no wrong
        // drawing to tell apart.
        if (std::string_view(name.text) != name.utf8) {
            replaceText(*editor.page(), QString::fromUtf8(name.text));
            EXPECT_FALSE(shown(viewport) == drawn) << "the text read unconverted would show otherwise";
        }

        // Stored again into its page, no second file.
        editor.page()->setText(base::Text(name.text) + " bis");
        {
            DialogAnswers answers;
            answers.acknowledge();
            QTest::mouseClick(editor.command(3), Qt::LeftButton, {}, editor.command(3)->rect().center());
        }
        // The whole set is compared, so a page stored under a second, misspelt name would show up
        // here.
        EXPECT_EQ(qaros::test::namesIn(help / name.utf8), std::set<std::string> { "Bloc.rtf" });
        // Clicking the statement opens the page again, which shows that the stored text reads back
        // with its accents.
        clickItem(*editor.statements(), QStringLiteral("BLOC"));
        EXPECT_EQ(editor.page()->text(), base::Text(name.text) + " bis");
    }

    // Renamed to a name of the table with a figure: listed as typed, its page inside.
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        QString listed = QString::fromUtf8(name.utf8);
        listed[0] = listed[0].toUpper();
        // Items are found by their text, not by row, because a rename may change the order of the
        // list.
        clickItem(*editor.categories(), listed);
        DialogAnswers answers;
        answers.enter(std::string(name.text) + " 2");
        QTest::mouseClick(editor.command(1), Qt::LeftButton, {}, editor.command(1)->rect().center());
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_TRUE(fs::is_regular_file(help / (std::string(name.utf8) + " 2") / "Bloc.rtf"));
        // The list must offer the new name without the editor being opened again.
        clickItem(*editor.categories(), listed + " 2");
        clickItem(*editor.statements(), QStringLiteral("BLOC"));
        EXPECT_EQ(editor.page()->text(), base::Text(name.text) + " bis");
    }
    // The number of folders has not grown, so the renames moved the categories and left no copies.
    EXPECT_EQ(qaros::test::namesIn(help).size(), std::size(qaros::test::accentedNames) + 2) << "and the hidden folder and the text file";
}
