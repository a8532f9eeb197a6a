#include "workshop/instruction_help_editor.h"

#include "base/data_file.h"
#include "base/file_operations.h"
#include "base/keyword_table.h"
#include "base/start_writes.h"
#include "base/text.h"
#include "controls/flat_button.h"
#include "dialog_answers.h"
#include "richtext/rich_text_box.h"
#include "support/test_output.h"
#include "workshop_fixture.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using workshop::test::DialogAnswers;
using workshop::test::readFile;
using workshop::test::writeFile;

const char* const Page = "{\\rtf1\\ansi{\\fonttbl{\\f0 BLOC;}}\\f0 BLOC(a) ouvre un bloc ; bloc reste.\\par}";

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
    EXPECT_EQ(editor.findStatementNumber(" bloc "), f.bloc);
    EXPECT_EQ(editor.findStatementNumber(""), 0);

    editor.page()->setText("Nouvelle page");
    DialogAnswers answers;
    answers.acknowledge();
    editor.storePage();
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
    EXPECT_FALSE(fs::exists(f.install / "kiv.dat"));
    EXPECT_TRUE(fs::exists(f.install / "ressources" / "instructions" / "Controle" / "Bloc.rtf"));

    DialogAnswers answers;
    answers.enter("Blocage").acknowledge();
    editor.renameStatement();
    EXPECT_EQ(editor.resultat, 2);
    EXPECT_EQ(f.keywords.name(f.bloc), "BLOCAGE");
    const fs::path folder = f.install / "ressources" / "instructions" / "Controle";
    EXPECT_FALSE(fs::exists(folder / "Bloc.rtf"));
    const std::string page = readFile(folder / "Blocage.rtf");
    EXPECT_NE(page.find("BLOCAGE(a) ouvre un bloc ; bloc reste."), std::string::npos);
    EXPECT_EQ(editor.page()->text(), "BLOCAGE(a) ouvre un bloc ; bloc reste.");

    const std::string keywordFile = readFile(f.install / "kiv.dat");
    EXPECT_EQ(std::count(keywordFile.begin(), keywordFile.end(), '\n'), 205);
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
    EXPECT_EQ(editor.categories()->item(1)->text(), "Flux");
}

}
