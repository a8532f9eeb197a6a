/*
 * Exercises the editor panel the way a user would: typing blocks, compiling them, storing,
 * reopening, running and deleting programs. Each test builds its own EditorFixture under a
 * separate name, and most that need a stored program get it from writeTwoBlocks. Answers to
 * dialogs are put into f.dialogs before the step that asks, and the messages, questions and
 * recorded runs are compared afterwards. Tests that look for new messages after an earlier step
 * clear the list first, since it accumulates. File contents are often compared byte for byte to
 * show whether a step wrote anything.
 */
#include "editor_fixture.h"
#include "support/list_rows.h"

#include "base/compression.h"
#include "base/replacing_file.h"
#include "common/window_shape.h"
#include "controls/flat_button.h"
#include "kiv/compiler/program_file.h"
#include "support/accented_names.h"
#include "support/expansion_bomb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolBar>

#include <chrono>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using editor::test::EditorFixture;
using editor::test::choose;

// Lines are joined by CR LF with none at the end, the exact form that blockText is compared with
// after reopening. "Dessin" is the title listed later as "10 - Dessin".
const std::string FirstBlock = "!\t---\r\n!\tDessin\r\n!\t---\r\nBLOC(1)\r\n\tPAGE(A,400,300)\r\nTERMINE(B)";
// The "! !? Retour" line is what fills combo3 with "Retour" once this block is decoded.
const std::string SecondBlock = "!\t---\r\n!\tFin\r\n!\t---\r\n! !? Retour\r\nBLOC(1)\r\nTERMINE(B)";

// Types a program of two blocks and stores it under name.
void writeTwoBlocks(EditorFixture& f, const std::string& name)
{
    // Compiling without an open program creates block 10. The ASSERT macros need this helper to
    // return void, and a failed one leaves only the helper; the calling test goes on.
    f.panel->setBlockText(FirstBlock);
    f.panel->pressCompileButton();
    ASSERT_EQ(f.dialogs.messages, std::vector<std::string> {});
    // Agrees to the question newBlock asks. Without a yes no second block is started, as
    // NewBlockAsksItsQuestion shows.
    f.dialogs.choices = { true };
    f.panel->newBlock();
    f.panel->setBlockText(SecondBlock);
    f.panel->pressCompileButton();
    // Blocks are numbered in steps of ten, so the second one compiled is 20.
    ASSERT_EQ(comboItems(f.panel->combo1()), (std::vector<std::string> { "10", "20" }));
    f.dialogs.names = { name };
    f.panel->silentBlockKey = 0;
    f.panel->storeProgramFile();
}

TEST(ProgramEditor, NewProgramCompilesAsBlockTen)
{
    EditorFixture f("editor-new");
    f.panel->razlpa1();
    // The text after << is evaluated only when the check fails, and then the list has a front
    // element.
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
    EXPECT_EQ(comboItems(f.panel->combo1()), std::vector<std::string> { "10" });
    EXPECT_EQ(f.panel->combo1()->currentText(), "10");
    EXPECT_TRUE(f.engine.holdsProgram());
    EXPECT_TRUE(f.panel->blockText().starts_with("!\t---\r\n!\tKIV\r\n")) << f.panel->blockText();
    EXPECT_NE(f.panel->blockText().find("PAGE(A,1152,700)"), std::string::npos);
    EXPECT_EQ(f.panel->combo2()->currentText(), "");
}

TEST(ProgramEditor, TypedProgramIsStoredReopenedAndRun)
{
    EditorFixture f("editor-roundtrip");
    writeTwoBlocks(f, "Mon Jeu");
    // Message texts hold single-byte characters: \xE9 is the Latin-1 code of the accented e, not
    // UTF-8.
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string> { "Le logiciel est stock\xE9" });
    // The name is typed as "Mon Jeu", the file is stored in lower case, and the chooser shows "Mon
    // jeu".
    const fs::path file = f.programs() / "mon jeu.bin";
    ASSERT_TRUE(fs::exists(file));
    const auto stored = kiv::readProgramFile(file);
    ASSERT_TRUE(stored) << stored.message;
    ASSERT_EQ(stored.program.blocks.size(), 2u);
    // The stored block holds statement codes instead of names: the typed PAGE(A,400,300) is found
    // as #43#(A,400,300). Reopening has to turn the codes back into names for blockText to equal
    // FirstBlock.
    EXPECT_NE(stored.program.blocks[0].find("\t#43#(A,400,300)"), std::string::npos) << stored.program.blocks[0];
    EXPECT_EQ(f.panel->combo2()->currentText(), "Mon jeu");
    EXPECT_EQ(comboItems(f.panel->combo2()), std::vector<std::string> { "Mon jeu" });

    // Empties the engine and the block list, so what appears after reopening can only come from
    // the file.
    f.panel->razlpa0();
    EXPECT_FALSE(f.engine.holdsProgram());
    EXPECT_EQ(f.panel->combo1()->count(), 0);
    f.dialogs.messages.clear();
    f.panel->combo4()->setEditText("Divers");
    f.panel->combo2()->setEditText("Mon jeu");
    f.panel->silentBlockKey = 0;
    f.panel->openProgramFile();
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
    EXPECT_EQ(comboItems(f.panel->combo1()), (std::vector<std::string> { "10", "20" }));
    EXPECT_EQ(f.panel->blockText(), FirstBlock);
    EXPECT_EQ(comboItems(f.panel->combo15()), (std::vector<std::string> { "10 - Dessin", "20 - Fin" }));
    EXPECT_FALSE(f.panel->combo15()->isHidden());

    // Decoding another block takes two steps here, the number in the chooser and the same key in
    // the engine, before decoderbloc puts its text into the editor.
    f.panel->combo1()->setEditText("20");
    f.engine.setLastProcedureKey(20);
    f.panel->decoderbloc();
    EXPECT_EQ(f.panel->blockText(), SecondBlock);
    EXPECT_EQ(comboItems(f.panel->combo3()), std::vector<std::string> { "Retour" });

    f.runner.error = 0;
    const QToolBar toolbar;
    // Sets a colour other than white before the run; otherwise the check for white afterwards
    // would pass even if nothing were restored.
    common::SetToolbarClassBackground(0x3020F0);
    f.panel->testRunProgram();
    ASSERT_EQ(f.runner.runs.size(), 1u);
    // After the run the toolbars take the desktop's white background back.
    EXPECT_EQ(toolbar.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(f.runner.runs[0].programPath, file);
    EXPECT_EQ(f.runner.runs[0].originCode, 114);
    // The run leaves the current block alone: the key is still the 20 set before it.
    EXPECT_EQ(f.engine.lastProcedureKey(), 20);
    EXPECT_TRUE(f.dialogs.messages.empty());
    // The runner reports an error; the editor adds no second message.
    f.runner.error = 5;
    f.panel->testRunProgram();
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(ProgramEditor, CompileErrorIsReportedAndItsLineSelected)
{
    EditorFixture f("editor-error");
    const std::string text = "!\tnom\r\nBLOC(1)\r\n\tPAGE(A,400,300)\r\n\tPAGE(A,,\r\nTERMINE(B)";
    f.panel->setBlockText(text);
    f.panel->pressCompileButton();
    ASSERT_EQ(f.dialogs.messages, std::vector<std::string> { "Erreur dans le script a la ligne  :  4" });
    EXPECT_EQ(f.panel->text1()->textCursor().selectedText(), "\tPAGE(A,,");
    // A failed compile keeps the typed text as it was and adds no block, so the user can correct
    // the line in place.
    EXPECT_EQ(f.panel->blockText(), text);
    EXPECT_EQ(f.panel->combo1()->count(), 0);

    f.dialogs.messages.clear();
    // Text made only of blanks is not sent through as a block with an error; it gets its own
    // message.
    f.panel->setBlockText("   ");
    f.panel->pressCompileButton();
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string> { "Pas de bloc instruction a coder" });
}

TEST(ProgramEditor, DamagedProgramFilesAreRefusedAndKept)
{
    EditorFixture f("editor-damaged");
    writeTwoBlocks(f, "bon");
    std::string good;
    ASSERT_TRUE(base::readWholeFile(f.programs() / "bon.bin", good));

    std::string failing = kiv::formatProgramText({ FirstBlock + "\r\n", "BLOC(1)\r\n\tPAGE(A,,\r\nTERMINE(B)\r\n" });
    // Covers plain text, a file cut in half, a block that does not compile, a program with no
    // blocks, and one character more than MaxProgramTextSize. message is only the beginning of
    // what is expected.
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        { "texte.bin", "ceci n'est pas un programme", "Impossible a charger" },
        { "coupe.bin", good.substr(0, good.size() / 2), "Impossible a charger" },
        { "faux.bin", base::compressBytes(failing), "Erreur dans le programme : bloc 20, ligne 2, erreur " },
        { "vide.bin", base::compressBytes(kiv::formatProgramText({})), "Impossible a charger" },
        { "enorme.bin", base::compressBytes(std::string(kiv::MaxProgramTextSize + 1, ' ')), "Impossible a charger" },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(base::writeWholeFile(f.programs() / c.name, c.bytes));
        f.dialogs.messages.clear();
        f.panel->combo4()->setEditText("Divers");
        // The chooser takes names without extension; chopping four characters turns "texte.bin"
        // into "texte".
        f.panel->combo2()->setEditText(QString(c.name).chopped(4));
        f.panel->silentBlockKey = 0;
        f.panel->openProgramFile();
        ASSERT_EQ(f.dialogs.messages.size(), 1u) << c.name;
        // Only the prefix is compared, because the compile error message goes on with details
        // after "erreur ".
        EXPECT_EQ(f.dialogs.messages[0].substr(0, c.message.size()), c.message) << c.name;
        // A refused program must not stay named in the chooser, or closing the panel could take it
        // for the open one.
        EXPECT_EQ(f.panel->combo2()->currentText(), "") << c.name;
        // Closing the editor stores nothing over the damaged file.
        f.panel->closePanel();
        std::string after;
        ASSERT_TRUE(base::readWholeFile(f.programs() / c.name, after));
        EXPECT_EQ(after, c.bytes) << c.name;
    }
}

TEST(ProgramEditor, ClosingStoresWithoutAQuestionOnlyTheProgramThatIsOpen)
{
    EditorFixture f("editor-close-store");
    writeTwoBlocks(f, "premier");
    // Storing again under a second name makes "second" the open program, while premier.bin remains
    // as a separate file with the same blocks.
    f.dialogs.names = { std::string("second") };
    f.panel->silentBlockKey = 0;
    f.panel->storeProgramFile();
    std::string second;
    ASSERT_TRUE(base::readWholeFile(f.programs() / "second.bin", second));

    // The program is "second"; a user types another name in the chooser, then closes the editor.
    f.dialogs.messages.clear();
    f.panel->show();
    QLineEdit* chooser = f.panel->combo2()->lineEdit();
    ASSERT_NE(chooser, nullptr);
    chooser->selectAll();
    // Typed as key presses into the line edit, so the chooser holds another program's name without
    // that program having been opened.
    QTest::keyClicks(chooser, "premier");
    std::string first;
    ASSERT_TRUE(base::readWholeFile(f.programs() / "premier.bin", first));
    // The edit makes the program in memory differ from both files, so a write to either would show
    // in its bytes.
    f.panel->setBlockText(FirstBlock + "\r\n!\tchange");
    f.panel->pressCompileButton();
    f.panel->closePanel();
    std::string after;
    ASSERT_TRUE(base::readWholeFile(f.programs() / "premier.bin", after));
    EXPECT_EQ(after, first) << "another program's file is not replaced unasked";

    // Under its own name the program is stored on closing, without a question.
    f.panel->show();
    chooser->selectAll();
    QTest::keyClicks(chooser, "second");
    const auto asked = f.dialogs.names.size();
    f.panel->closePanel();
    ASSERT_TRUE(base::readWholeFile(f.programs() / "second.bin", after));
    // The file was read before the edit, so different bytes prove that closing stored the change.
    EXPECT_NE(after, second);
    EXPECT_EQ(f.dialogs.names.size(), asked);
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(ProgramEditor, EncoderAndExecuterKeepTheEditsThroughASwitchToAnotherProgram)
{
    EditorFixture f("editor-keep-edits");
    writeTwoBlocks(f, "jeu");
    // A byte-for-byte copy gives a second program to switch to. It keeps FirstBlock while jeu
    // changes, which shows which of the two is loaded.
    fs::copy_file(f.programs() / "jeu.bin", f.programs() / "autre.bin");
    f.dialogs.messages.clear();
    f.dialogs.names.clear();
    const auto reopen = [&](const char* name) {
        f.panel->combo4()->setEditText("Divers");
        f.panel->combo2()->setEditText(name);
        f.panel->silentBlockKey = 0;
        f.panel->openProgramFile();
    };

    // Compiled with "Encoder", the edit is in the program's file: another program and back keep it.
    reopen("jeu");
    const std::string encoded = "!\t---\r\n!\tDessin\r\n!\t---\r\nBLOC(1)\r\n\tPAGE(A,400,300)\r\n\tPAGE(D,Encode)\r\nTERMINE(B)";
    f.panel->setBlockText(encoded);
    // No store is requested after this compile, so finding the edit again when jeu is reopened
    // shows that the button itself wrote the file.
    f.panel->pressCompileButton();
    reopen("autre");
    EXPECT_EQ(f.panel->blockText(), FirstBlock);
    reopen("jeu");
    EXPECT_EQ(f.panel->blockText(), encoded);

    // Compiled by the instruction assistant, then run with "Executer": stored before it runs.
    f.panel->setBlockText(FirstBlock);
    // Compiles without pressing the button. At this point jeu.bin still holds the "Encode"
    // version, so reading FirstBlock back later proves that testRunProgram stored the program.
    ASSERT_TRUE(f.panel->compileEditorBlock());
    f.panel->testRunProgram();
    ASSERT_EQ(f.runner.runs.size(), 1u);
    reopen("autre");
    reopen("jeu");
    EXPECT_EQ(f.panel->blockText(), FirstBlock);
    EXPECT_TRUE(f.dialogs.names.empty()) << "no name is asked";
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
}

TEST(ProgramEditor, AFileThatExpandsPastAnyProgramIsRefusedQuicklyWithLittleMemory)
{
    EditorFixture f("editor-bomb");
    const std::string bomb = qaros::test::zeroStream(2048);
    // Guards the test's own input: the file must stay under 3 MiB, 3 << 20 bytes, so that a large
    // use of memory can only come from expanding it.
    ASSERT_LT(bomb.size(), std::size_t { 3 } << 20);
    ASSERT_TRUE(base::writeWholeFile(f.programs() / "bombe.bin", bomb));
    f.panel->combo4()->setEditText("Divers");
    f.panel->combo2()->setEditText("bombe");
    f.panel->silentBlockKey = 0;

    // The starting values are taken after the file is built and written, so that work is not
    // charged to the open. The limit of 100 * 1024 kilobytes is 100 MiB.
    const long before = qaros::test::peakMemoryKilobytes();
    const auto start = qaros::test::processorTime();
    f.panel->openProgramFile();
    const auto took = qaros::test::processorTime() - start;
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string> { "Impossible a charger" });
    EXPECT_LT(qaros::test::peakMemoryKilobytes() - before, 100 * 1024);
    EXPECT_LT(took, std::chrono::seconds(1));
}

TEST(ProgramEditor, StoringAsksBeforeReplacing)
{
    EditorFixture f("editor-replace");
    writeTwoBlocks(f, "jeu");
    std::string before;
    ASSERT_TRUE(base::readWholeFile(f.programs() / "jeu.bin", before));
    // Replaces the two-block program in memory with a new one of one block, so the block count
    // tells later which of them the file holds.
    f.panel->razlpa1();
    // Capitals and a typed extension still have to lead to jeu.bin; the last check makes sure that
    // ".bin" was not added a second time.
    f.dialogs.names = { std::string("JEU.BIN") };
    f.dialogs.choices = { false };
    f.panel->silentBlockKey = 0;
    f.panel->storeProgramFile();
    std::string after;
    ASSERT_TRUE(base::readWholeFile(f.programs() / "jeu.bin", after));
    // Answering no must leave the existing file unchanged to the byte.
    EXPECT_EQ(after, before);

    f.dialogs.names = { std::string("JEU.BIN") };
    f.dialogs.choices = { true };
    f.panel->storeProgramFile();
    const auto replaced = kiv::readProgramFile(f.programs() / "jeu.bin");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced.program.blocks.size(), 1u);
    EXPECT_FALSE(fs::exists(f.programs() / "jeu.bin.bin"));
}

TEST(ProgramEditor, DeletingRemovesTheCompanions)
{
    EditorFixture f("editor-delete");
    for (const char* name : { "jeu.bin", "jeu.rtf", "jeu-rla.bin", "jeu-rla/image.png", "autre.bin" }) {
        // The entry "jeu-rla/image.png" needs its folder first; for the other names the parent
        // already exists and the call does nothing.
        fs::create_directories((f.programs() / name).parent_path());
        ASSERT_TRUE(base::writeWholeFile(f.programs() / name, "x"));
    }
    // Typed with a capital, the name still has to match the lower-case files, while the question
    // repeats it as typed.
    f.panel->combo2()->setEditText("Jeu");
    f.dialogs.choices = { true };
    f.panel->deleteProgram();
    EXPECT_EQ(f.dialogs.questions, std::vector<std::string> { "Supprimer : Jeu" });
    // The companions are the .rtf, the -rla.bin and the -rla folder with its contents. The
    // unrelated autre.bin has to survive.
    for (const char* name : { "jeu.bin", "jeu.rtf", "jeu-rla.bin", "jeu-rla" })
        EXPECT_FALSE(fs::exists(f.programs() / name)) << name;
    EXPECT_TRUE(fs::exists(f.programs() / "autre.bin"));

    // Even with a yes prepared, a name that carries a path part must not remove autre.bin.
    f.panel->combo2()->setEditText("../autre");
    f.dialogs.choices = { true };
    f.panel->deleteProgram();
    EXPECT_TRUE(fs::exists(f.programs() / "autre.bin"));
}

TEST(ProgramEditor, ABankFolderIsFoundWhateverItsLetterCase)
{
    EditorFixture f("editor-bank-case");
    const auto bank = f.programs() / "Bank-G";
    fs::create_directories(bank);
    // Written directly with statement codes and an upper-case extension, so the panel meets a file
    // whose spelling it did not choose.
    ASSERT_TRUE(kiv::writeProgramFile(bank / "Jeu.BIN", { "!\t---\r\n!\tJeu\r\n#31#(1)\r\n#34#(B)" }));
    f.panel->listThemeFolders();
    // The folder is listed in lower case although it is Bank-G on disk, so later steps have to
    // find the real spelling again.
    EXPECT_EQ(comboItems(f.panel->combo4()), (std::vector<std::string> { "Divers", "bank-g" }));
    f.panel->combo4()->setEditText("bank-g");
    f.panel->listThemePrograms();
    EXPECT_EQ(comboItems(f.panel->combo2()), std::vector<std::string> { "Jeu" });

    f.panel->combo2()->setEditText("Jeu");
    f.panel->silentBlockKey = 0;
    f.panel->openProgramFile();
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
    EXPECT_EQ(comboItems(f.panel->combo1()), std::vector<std::string> { "10" });
    f.panel->testRunProgram();
    ASSERT_EQ(f.runner.runs.size(), 1u);
    // The runner must receive the path as spelled on disk, since on a case-sensitive file system
    // "bank-g/jeu.bin" would name nothing.
    EXPECT_EQ(f.runner.runs[0].programPath, bank / "Jeu.BIN");

    // Jeu is still open with its block 10, so the helper's first compile replaces that block and
    // the new one becomes 20, as it expects. The bank is still chosen, so the file goes there.
    writeTwoBlocks(f, "Nouveau");
    EXPECT_TRUE(fs::exists(bank / "nouveau.bin"));
    // On a case-sensitive file system, storing under the listed name would create a second folder
    // beside Bank-G.
    EXPECT_FALSE(fs::exists(f.programs() / "bank-g"));
    f.panel->listThemePrograms();
    EXPECT_EQ(comboItems(f.panel->combo2()), (std::vector<std::string> { "Jeu", "Nouveau" }));
}

TEST(ProgramEditor, NewBlockAsksItsQuestion)
{
    EditorFixture f("editor-new-block");
    f.panel->razlpa1();
    // Refuses the question, so neither the text nor the block list may change.
    f.dialogs.choices = { false };
    const auto before = f.panel->blockText();
    f.panel->newBlock();
    EXPECT_EQ(f.dialogs.questions, std::vector<std::string> { "Nouveau groupe" });
    EXPECT_EQ(f.panel->blockText(), before);
    EXPECT_EQ(comboItems(f.panel->combo1()), std::vector<std::string> { "10" });
}

TEST(ProgramEditor, CommandButtonsCarryTheirTexts)
{
    EditorFixture f("editor-captions");
    std::vector<std::string> captions;
    // The captions are compared by position, so this also fixes which command index is which
    // button.
    for (int i = 0; i < 4; ++i)
        captions.push_back(f.panel->command(i)->caption().bytes());
    EXPECT_EQ(captions, (std::vector<std::string> { "Executer", "Encoder", "Mise a jours", "Recharger" }));
}

TEST(ProgramEditor, TestRunNeedsAProgram)
{
    EditorFixture f("editor-empty-run");
    f.panel->testRunProgram();
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string> { "Pas de programme en m\xE9moire" });
    // The missing program is noticed before the runner is called, so no run is recorded.
    EXPECT_TRUE(f.runner.runs.empty());
}

// A program copied into the chosen theme's folder by another tool shows in the program chooser
// without the theme being chosen again, and opens from it; one removed goes from it.
TEST(ProgramEditor, ProgramsPutIntoTheChosenThemeShowAtOnce)
{
    EditorFixture f(std::string("editor-watched-theme/") + qaros::test::accentedFolder);
    const fs::path theme = f.programs() / "Mes Jeux \u00c9t\u00e9";
    fs::create_directories(theme);
    const fs::path outside = f.install.parent_path() / "Re\u00e7us";
    fs::create_directories(outside);
    // Created outside the programs folder and copied in later, so the panel has no part in its
    // arrival.
    ASSERT_TRUE(kiv::writeProgramFile(outside / "Partie \u00c9t\u00e9.bin", { FirstBlock }));
    f.panel->reloadDesktopFolder();
    f.panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.panel.get()));
    // Chosen in lower case although the folder has capitals, including the accented one, so
    // matching must ignore case beyond ASCII.
    choose(f.panel->combo4(), QString::fromUtf8("mes jeux \u00e9t\u00e9"));
    EXPECT_EQ(f.panel->combo2()->count(), 0);

    fs::copy_file(outside / "Partie \u00c9t\u00e9.bin", theme / "Partie \u00c9t\u00e9.bin");
    const QString shown = QString::fromUtf8("Partie \u00c9t\u00e9");
    // Waiting keeps the event loop turning, which the panel needs to notice the change. It returns
    // as soon as the name shows and gives up after 5000 milliseconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.panel->combo2()->findText(shown) >= 0; }, 5000));
    choose(f.panel->combo2(), shown);
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
    EXPECT_EQ(f.panel->blockText(), FirstBlock);

    // Removing the file empties the list but not the typed name, because that program is still
    // open in the editor.
    fs::remove(theme / "Partie \u00c9t\u00e9.bin");
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.panel->combo2()->count() == 0; }, 5000));
    EXPECT_EQ(f.panel->combo2()->currentText(), shown) << "the open program's name stays typed";
}

}
