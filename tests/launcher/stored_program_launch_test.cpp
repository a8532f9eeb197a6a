#include "launcher/stored_program_launch.h"

#include "base/keyword_table.h"
#include "common/window_shape.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/engine.h"
#include "support/test_output.h"

#include "base/compression.h"
#include "base/replacing_file.h"

#include <fstream>

#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace launcher;

// Stands for the run window: records what the run saw.
struct RecordingRunner : editor::ProgramRunner {
    std::int16_t* restrictedMode = nullptr;
    std::string* desktopFolder = nullptr;
    editor::ProgramEngine* engine = nullptr;
    int runs = 0;
    editor::RunRequest request;
    std::string folderDuringRun;
    bool programInstalled = false;

    int runModal(const editor::RunRequest& r) override
    {
        ++runs;
        request = r;
        folderDuringRun = *desktopFolder;
        programInstalled = engine->holdsProgram();
        *restrictedMode = 0; // as the run window does
        common::SetToolbarClassBackground(0x3020F0); // as a program's toolbar colour does
        if (r.windowLoaded)
            r.windowLoaded();
        return 0;
    }
};

struct Launch {
    fs::path folder;
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    editor::CompilerEngine engine { kivEngine, keywords };
    RecordingRunner runner;
    std::string desktopFolder = "projet3";
    int resets = 0;
    LaunchContext context;

    explicit Launch(std::string_view name)
        : folder(qaros::test::scratchFolder(name))
    {
        kivEngine.RestrictedMode = 1;
        runner.restrictedMode = &kivEngine.RestrictedMode;
        runner.desktopFolder = &desktopFolder;
        runner.engine = &engine;
        context = { &engine, &runner, &keywords, &desktopFolder, &kivEngine.RestrictedMode, [this] { ++resets; } };
    }

    fs::path program(const char* name, const std::vector<std::string>& blocks)
    {
        const fs::path path = folder / name;
        EXPECT_TRUE(kiv::writeProgramFile(path, blocks));
        return path;
    }
};

TEST(StoredProgramLaunch, CompilesRunsAndPutsTheSharedStateBack)
{
    Launch l("launch_runs");
    QToolBar toolbar;
    bool loaded = false;
    bool started = false;
    LaunchRequest request { l.program("outil.bin", { "n=1\r\n", "m=2\r\n" }), "projets", 113, [&] { started = true; }, [&] { loaded = true; } };
    EXPECT_EQ(launchStoredProgram(l.context, request), LaunchOutcome::Ran);
    EXPECT_EQ(l.runner.runs, 1);
    EXPECT_EQ(l.runner.request.originCode, 113);
    EXPECT_EQ(l.runner.request.programPath, request.programPath);
    EXPECT_TRUE(l.runner.programInstalled);
    EXPECT_EQ(l.runner.folderDuringRun, "projets");
    EXPECT_TRUE(started);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(l.desktopFolder, "projet3");
    EXPECT_EQ(l.kivEngine.RestrictedMode, 1);
    EXPECT_EQ(l.resets, 1);
    EXPECT_EQ(toolbar.palette().color(QPalette::Window), QColor(Qt::white));
}

// The message the launch shows, closed with Escape; empty when none came.
std::string shownMessage(const std::function<void()>& launch)
{
    std::string shown;
    const QPointer<QTimer> watch = common::test::whenModal("fmsgbox", [&](forms::Form& box) {
        shown = static_cast<controls::FlatBtn*>(box.control("Command1"))->caption().bytes();
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    launch();
    if (watch)
        watch->deleteLater();
    return shown;
}

// Nothing runs, and the message says why: the block, the line as the editor numbers it and
// the reason for a block that does not compile or fit.
TEST(StoredProgramLaunch, AMissingFileAForeignFileOrABadBlockRunsNothingAndSaysWhy)
{
    Launch l("launch_fails");
    std::ofstream(l.folder / "texte.bin") << "ceci n'est pas un programme";
    std::string large = "!\tGrand\r\n";
    while (large.size() < 0x8000)
        large += "n=1\r\n";
    struct Case {
        fs::path path;
        LaunchOutcome outcome;
        std::string message;
    };
    const Case cases[] = {
        { l.folder / "Absent Été.bin", LaunchOutcome::Missing, "Fichier introuvable" },
        { l.folder / "texte.bin", LaunchOutcome::Unreadable, "Impossible a charger" },
        { l.program("faux.bin", { "n=1\r\n", "m=2\r\n", "!\tÉté\r\nn=(\r\n" }), LaunchOutcome::CompileError,
            "Erreur dans le programme : bloc 30, ligne 2, erreur " },
        { l.program("Grand Été.bin", { "n=1\r\n", large }), LaunchOutcome::CompileError, "Bloc plein - Changez de bloc : bloc 20" },
        { l.folder / "Ancien.bin", LaunchOutcome::CompileError, "Incompatibilit\xE9 de version detect\xE9 : bloc 10, ligne 1, erreur " },
    };
    ASSERT_TRUE(base::writeWholeFile(cases[4].path, base::compressBytes(kiv::formatProgramText({ "n=(\r\n" }, 338))));
    int resets = 0;
    for (const Case& c : cases) {
        LaunchRequest request { c.path, "projets", 117, {}, {} };
        LaunchOutcome outcome {};
        const std::string shown = shownMessage([&] { outcome = launchStoredProgram(l.context, request); });
        EXPECT_EQ(outcome, c.outcome) << c.path;
        EXPECT_EQ(shown.substr(0, c.message.size()), c.message) << c.path;
        EXPECT_EQ(l.resets, ++resets);
    }
    EXPECT_EQ(l.runner.runs, 0);
    EXPECT_FALSE(l.engine.holdsProgram());
    EXPECT_EQ(l.desktopFolder, "projet3");
}

TEST(StoredProgramLaunch, AFileThatDoesNotExpandCanLeaveTheEditorAsItIs)
{
    Launch l("launch_keeps_editor");
    std::ofstream(l.folder / "texte.bin") << "ceci n'est pas un programme";
    ASSERT_TRUE(l.engine.compile("n=1\r\n", 0, 0).installed);
    LaunchRequest request { l.folder / "texte.bin", "projets", 112, {}, {} };
    request.keepEditorWhenUnreadable = true;
    EXPECT_EQ(shownMessage([&] { EXPECT_EQ(launchStoredProgram(l.context, request), LaunchOutcome::Unreadable); }), "Impossible a charger");
    EXPECT_EQ(l.resets, 0);
    EXPECT_FALSE(l.engine.holdsProgram()) << "the engine is reset all the same";
    EXPECT_EQ(l.runner.runs, 0);
    // A missing file still empties the editor.
    request.programPath = l.folder / "absent.bin";
    EXPECT_EQ(shownMessage([&] { EXPECT_EQ(launchStoredProgram(l.context, request), LaunchOutcome::Missing); }), "Fichier introuvable");
    EXPECT_EQ(l.resets, 1);
}

}
