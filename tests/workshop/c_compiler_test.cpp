/*
 * Drives C compilation at two levels: plain functions given a source, its folder and a build
 * folder, then the workshop panel opened with the entry "tinyc". The function tests check the
 * reported outcome and the files left on disk; the panel tests also check the messages shown.
 * Replies are queued in a DialogAnswers before the call that opens the dialog, because they are
 * given while that call is still running. Two tests lower the process limit on open files and put
 * it back before their expectations run.
 */
#include "workshop/c_compiler.h"
#include "workshop/c_compiler_panel.h"

#include "base/process.h"
#include "controls/flat_button.h"
#include "dialog_answers.h"
#include "richtext/code_editor.h"
#include "support/test_output.h"
#include "workshop_fixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace workshop;
using workshop::test::DialogAnswers;
using workshop::test::readFile;
using workshop::test::writeFile;

// The source has CR LF line ends, but the program itself prints a bare line feed, so runs are
// compared with "bonjour\n".
const char* const HelloSource = "#include <stdio.h>\r\nint main(void)\r\n{\r\n    printf(\"bonjour\\n\");\r\n    return 0;\r\n}\r\n";

struct Folders {
    explicit Folders(std::string_view name)
        : root(qaros::test::scratchFolder(name))
    {
        fs::create_directories(sources);
        fs::create_directories(compile);
    }
    // Declared before the two folders because their initializers read it: members are built in
    // declaration order.
    fs::path root;
    fs::path sources = root / "jeu-rla" / "code-ext";
    fs::path compile = root / "ressources" / "compile";
};

TEST(CCompiler, ASilentCompileMovesTheProgramBesideItsSource)
{
    Folders f("c_compiler_silent");
    writeFile(f.sources / "Salut.c", HelloSource);
    // These three bytes are no program. The run below can print "bonjour" only if the build
    // replaced them, and the lower-case name shows that "Salut.c" gives "salut.exe".
    writeFile(f.sources / "salut.exe", "old");
    const auto result = compileCSource(f.sources / "Salut.c", f.sources, f.compile, findCCompiler(f.root));
    // Fatal on purpose: after a failed build the run below would start the old file.
    ASSERT_EQ(result.outcome, CompileResult::Outcome::Built) << result.output.bytes();
    EXPECT_TRUE(fs::is_empty(f.compile)); // nothing left where it was built
    const auto run = base::runProgram({ (f.sources / "salut.exe").string() }, { {}, 10000, false });
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.output, "bonjour\n");
}

// The outcome goes by what the compiler prints, so a warning counts as a failure just as a syntax
// error does.
TEST(CCompiler, CompilerOutputIsAFailureAndNoProgramIsMoved)
{
    Folders f("c_compiler_errors");
    const std::pair<const char*, const char*> cases[] = {
        { "faux.c", "int main(void) { return 0 }\n" },             // a syntax error
        { "avertit.c", "int main(void) { puts(\"x\"); return 0; }\n" }, // a warning only
    };
    for (const auto& [name, source] : cases) {
        writeFile(f.sources / name, source);
        const auto result = compileCSource(f.sources / name, f.sources, f.compile, findCCompiler(f.root));
        EXPECT_EQ(result.outcome, CompileResult::Outcome::CompilerSaid) << name;
        // The output must name the source, so that its reader can tell which file is meant.
        EXPECT_NE(result.output.find(name), std::string::npos) << result.output.bytes();
        EXPECT_FALSE(fs::exists(f.compile / name));
        // Dropping two characters removes ".c": "faux.c" has six, four are kept, and "faux.exe" is
        // looked for.
        EXPECT_FALSE(fs::exists(f.sources / (std::string(name, std::strlen(name) - 2) + ".exe")));
    }
}

TEST(CCompiler, AMissingCompilerBuildsNothing)
{
    Folders f("c_compiler_missing");
    writeFile(f.sources / "a.c", HelloSource);
    // An empty optional stands for "no compiler found". It gives NotBuilt, and no copy of the
    // source stays in the build folder.
    const auto result = compileCSource(f.sources / "a.c", f.sources, f.compile, std::nullopt);
    EXPECT_EQ(result.outcome, CompileResult::Outcome::NotBuilt);
    EXPECT_FALSE(fs::exists(f.compile / "a.c"));
}

TEST(CCompiler, CapturedOutputIsPrecededByLineEnds)
{
    const fs::path folder = qaros::test::scratchFolder("c_compiler_capture");
    // A silent program still yields one CR LF, so a caller can't take an empty text as the sign of
    // silence.
    EXPECT_EQ(runAndCaptureOutput({ "true" }, folder), "\r\n");
    // The path comes with the line feed that pwd prints, between an opening and a closing CR LF.
    EXPECT_EQ(runAndCaptureOutput({ "pwd" }, folder), "\r\n" + folder.string() + "\n\r\n");
    // A program that can't be started gives a text that is present but empty; nullopt is the
    // answer when no pipe can be made, as the next test shows.
    EXPECT_EQ(runAndCaptureOutput({ "no-such-program-here" }, folder), "");
    EXPECT_NE(fs::current_path(), folder); // our own folder stays
}

TEST(CCompiler, NoPipeRunsNothing)
{
    const fs::path folder = qaros::test::scratchFolder("c_compiler_no_pipe");
    const Folders folders("c_compiler_no_pipe_compile");
    writeFile(folders.sources / "essai.c", HelloSource);
    // With no file number left below the limit, no pipe can be made.
    rlimit held {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &held), 0);
    // dup returns the lowest free number, so all numbers below it are in use. If it is 5, a limit
    // of 5 allows only 0 to 4, and nothing more can be opened.
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    // Only the soft limit changes. The hard limit stays as it was, so the old value can be set
    // again without privileges.
    rlimit tight = held;
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    // Both results are kept and checked later: a fatal assertion placed here would leave the test
    // with the limit still lowered for those that follow.
    const auto output = runAndCaptureOutput({ "true" }, folder);
    const auto compiled = compileCSource(folders.sources / "essai.c", folders.sources, folders.compile, fs::path("/usr/bin/tcc"));
    setrlimit(RLIMIT_NOFILE, &held);
    EXPECT_EQ(output, std::nullopt);
    // NotRun differs from NotBuilt: a compiler was given here but could not be started, whereas
    // NotBuilt answers for none at all.
    EXPECT_EQ(compiled.outcome, CompileResult::Outcome::NotRun);
    EXPECT_FALSE(fs::exists(folders.compile / "essai.c")) << "the copy of the source goes";
}

TEST(CCompiler, ViewedFilesLoseOnlyTheirClosingLineEnd)
{
    const fs::path folder = qaros::test::scratchFolder("c_compiler_viewed");
    // Lengths 0 and 1 give nothing, 65000 is shown whole and 65001 is refused. "abc" shows that
    // the last characters go only when they are a line end.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        { "ab\r\n", "ab" },
        { "ab\n", "ab" },
        { "abc", "abc" },
        { "a", std::nullopt },
        { "", std::nullopt },
        { std::string(65000, 'x'), std::string(65000, 'x') },
        { std::string(65001, 'x'), std::nullopt },
    };
    for (const auto& [bytes, shown] : cases) {
        writeFile(folder / "f.h", bytes);
        // The size is printed on failure because it tells the cases apart better than 65000
        // letters would.
        EXPECT_EQ(readViewedFile(folder / "f.h"), shown) << bytes.size();
    }
}

TEST(CCompilerPanel, SourceWrittenInTheRunnerCompilesAndRuns)
{
    workshop::test::WorkshopFixture f("c_compiler_panel");
    // Written before the entry is chosen: with a header folder already there, the lists hold just
    // these two headers and none of the compiler's own.
    writeFile(f.install / "ressources" / "compile" / "include" / "stdio.h", "int printf(const char*, ...);\r\n");
    writeFile(f.install / "ressources" / "compile" / "include" / "sys" / "types.h", "typedef int t;\r\n");
    auto& workshop = *f.workshop;
    workshop.chooseEntry("tinyc");
    auto& c = *workshop.compiler();
    ASSERT_EQ(workshop.shownPanel(), &c);
    EXPECT_EQ(workshop.state().workshopFolder, f.package() / "code-ext");
    EXPECT_EQ(c.headerFolders()->count(), 2); // "Racine" and "Sys"
    EXPECT_EQ(c.headerFiles()->itemText(0), "Stdio");

    {
        DialogAnswers answers;
        // The replies follow the order of the dialogs: first the choice, then the name. The blank
        // becomes "_" on disk, and the list shows the name with a capital and without ".c".
        answers.choose(true).enter("mon essai");
        c.newSource();
        EXPECT_TRUE(answers.allAnswered());
    }
    ASSERT_EQ(c.sources()->count(), 1);
    EXPECT_EQ(c.sources()->item(0)->text(), "Mon_essai");
    EXPECT_EQ(readFile(f.package() / "code-ext" / "mon_essai.c"), newCSourceText());

    c.sources()->setCurrentRow(0);
    c.chooseSource();
    ASSERT_FALSE(c.openFile().empty());
    // This text is only in the editor; the file still holds the starting text. The program
    // printing "bonjour" therefore proves that compiling takes what the editor shows.
    c.codeEditor()->setText(HelloSource);
    DialogAnswers answers;
    answers.choose(true).acknowledge();
    c.compileSource();
    ASSERT_EQ(answers.messages.size(), 1u);
    // Messages are compared as single-byte text, where \xE9 is an accented e; a UTF-8 literal
    // would not match.
    EXPECT_EQ(answers.messages[0], "Compilation termin\xE9 avec succ\xE9s");
    const auto run = base::runProgram({ (f.package() / "code-ext" / "mon_essai.exe").string() }, { {}, 10000, false });
    EXPECT_EQ(run.output, "bonjour\n");

    // A source with an error shows what the compiler said.
    c.codeEditor()->setText("int main(void) { return 0 }\n");
    // The earlier object still polls, but its queue is empty, so it leaves these dialogs to the
    // new one.
    DialogAnswers failing;
    failing.choose(true).acknowledge();
    c.compileSource();
    ASSERT_EQ(failing.messages.size(), 1u);
    EXPECT_NE(failing.messages[0].find("error"), std::string::npos) << failing.messages[0];
}

TEST(CCompilerPanel, ANewInstallOffersTheCompilersOwnHeaders)
{
    workshop::test::WorkshopFixture f("c_compiler_own_headers");
    const auto compiler = findCCompiler(f.install);
    ASSERT_TRUE(compiler) << "tcc is installed";
    const fs::path own = ownHeaderFolder(*compiler);
    ASSERT_TRUE(fs::is_regular_file(own / "stdarg.h")) << own;
    // Without this condition the header found below could have been there from the start, not
    // brought in by choosing the entry.
    ASSERT_FALSE(fs::exists(f.install / "ressources" / "compile" / "include"));
    auto& workshop = *f.workshop;
    workshop.chooseEntry("tinyc");
    auto& c = *workshop.compiler();
    EXPECT_TRUE(fs::is_regular_file(f.install / "ressources" / "compile" / "include" / "stdarg.h"));
    EXPECT_EQ(c.headerFolders()->itemText(0), "Racine");
    EXPECT_GE(c.headerFiles()->findText("Stdarg"), 0);
    // A header folder of one's own is kept as it is.
    fs::remove(f.install / "ressources" / "compile" / "include" / "stdarg.h");
    workshop.chooseEntry("tinyc");
    EXPECT_FALSE(fs::exists(f.install / "ressources" / "compile" / "include" / "stdarg.h"));
}

TEST(CCompilerPanel, NoPipeForTheCompilerSaysExecutionImpossible)
{
    workshop::test::WorkshopFixture f("c_compiler_panel_no_pipe");
    auto& workshop = *f.workshop;
    workshop.chooseEntry("tinyc");
    auto& c = *workshop.compiler();
    {
        // The source is made while files can still be opened freely; only the compile runs under
        // the lowered limit.
        DialogAnswers answers;
        answers.choose(true).enter("essai");
        c.newSource();
    }
    c.sources()->setCurrentRow(0);
    c.chooseSource();
    DialogAnswers answers;
    answers.choose(true).acknowledge();
    // One file number left: files still open one at a time, a pipe needs two.
    rlimit held {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &held), 0);
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit tight = held;
    // If the lowest free number is 9, the limit becomes 10: number 9 can still be opened, but a
    // pipe would need 9 and 10.
    tight.rlim_cur = static_cast<rlim_t>(lowestFree + 1);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    c.compileSource();
    setrlimit(RLIMIT_NOFILE, &held);
    EXPECT_EQ(answers.messages, std::vector<std::string> { "Execution impossible" });
}

TEST(CCompilerPanel, SourcesAreRenamedAndDeletedWithTheirPrograms)
{
    workshop::test::WorkshopFixture f("c_compiler_panel_files");
    f.workshop->chooseEntry("tinyc");
    auto& c = *f.workshop->compiler();
    const fs::path folder = f.package() / "code-ext";
    writeFile(folder / "un.c", "int main(void){return 0;}");
    writeFile(folder / "un.exe", "x");
    writeFile(folder / "deux.c", "int main(void){return 0;}");
    // The files were written behind the panel's back, so the list has to be read again. It then
    // counts two sources: "un.exe" is no entry of its own.
    c.listCSources();
    ASSERT_EQ(c.sources()->count(), 2);

    DialogAnswers existing;
    existing.choose(true).enter("deux").acknowledge();
    c.newSource();
    EXPECT_EQ(existing.messages, std::vector<std::string> { "Ce fichier existe d\xE9ja" });

    c.sources()->setCurrentRow(1); // "Un"
    DialogAnswers rename;
    rename.choose(true).enter("trois");
    c.renameSource();
    EXPECT_TRUE(fs::exists(folder / "trois.c"));
    EXPECT_TRUE(fs::exists(folder / "trois.exe"));
    EXPECT_FALSE(fs::exists(folder / "un.c"));

    // The list is sorted, so "Trois" takes the row "Un" had, after "Deux".
    c.sources()->setCurrentRow(1); // "Trois"
    DialogAnswers remove;
    remove.choose(true);
    c.deleteSource();
    EXPECT_FALSE(fs::exists(folder / "trois.c"));
    EXPECT_FALSE(fs::exists(folder / "trois.exe"));
    EXPECT_EQ(c.sources()->count(), 1);
}

TEST(CCompilerPanel, TheMenuStopsInWebModeAndWithoutAProgramFile)
{
    workshop::test::WorkshopFixture f("c_compiler_panel_stops");
    f.web = true;
    f.workshop->chooseEntry("tinyc");
    EXPECT_EQ(f.workshop->shownPanel(), nullptr);
    // The workshop reads the mode and the program name at each choice, so changing them on the
    // fixture is enough for the second case.
    f.web = false;
    f.programName = "absent";
    f.workshop->chooseEntry("tinyc");
    EXPECT_EQ(f.workshop->shownPanel(), nullptr);
    EXPECT_FALSE(fs::exists(f.programs / "absent-rla"));
}

}
