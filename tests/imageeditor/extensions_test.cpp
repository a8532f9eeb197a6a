// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"
#include "kiv/statements/flow/flow_statements.h"

#include "editor_fixture.h"

#include "../common/dialog_driver.h"

#include "imageeditor/extension_programs.h"

#include "base/file_descriptor.h"
#include "base/install_folder.h"
#include "base/keyword_table.h"
#include "common/message_box.h"
#include "desktop/run_window_runner.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"
#include "gfx/picture.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "runwindow/engine_link.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace imageeditor;
using imageeditor::test::EditorFixture;
namespace fs = std::filesystem;

// Takes the place of the program runner: it notes each request and runs no program, so a test can
// look at the editor in the middle of a launch.
struct Runner : editor::ProgramRunner {
    // Called inside runModal, while the editor still waits for the run to end. It may be left
    // empty.
    std::function<void(const editor::RunRequest&)> during;
    std::vector<editor::RunRequest> runs;
    int runModal(const editor::RunRequest& request) override
    {
        // Noted before the callback, so a second launch started from within it would be counted as
        // well.
        runs.push_back(request);
        if (during)
            during(request);
        return 0;
    }
};

// Owns everything a launch context points to: engine, keywords, folder name and restriction. The
// context holds plain pointers and its callback captures this object, so the bank must stay alive
// as long as a context it gave out is used.
struct Bank {
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    // Takes references to the two members above it. Members are built in the order they are
    // declared, so those two must stay before this one.
    editor::CompilerEngine engine { kivEngine, keywords };
    std::string desktopFolder = "mon bureau";
    std::int16_t restrictedMode = 0;
    int editorResets = 0;

    Bank()
    {
        kiv::registerFlowStatements(kivEngine);
        runwindow::registerRunWindowStatements(kivEngine);
        kivEngine.InitRuntime();
    }

    LaunchContext launch(editor::ProgramRunner& runner)
    {
        LaunchContext context;
        context.engine = &engine;
        context.runner = &runner;
        context.keywords = &keywords;
        context.currentDesktopFolder = &desktopFolder;
        context.restrictedMode = &restrictedMode;
        // Counts the call and also empties the engine, so tests can check both that a reset was
        // asked for and that the memory is free again.
        context.resetProgramEditor = [this] {
            ++editorResets;
            engine.reset();
        };
        return context;
    }

    // Writes a program into the bank folder. The blocks are taken by value because the keyword
    // names in them are turned into numbers in place. Store programs before opening the window
    // whose menu should list them.
    void store(const fs::path& install, const std::string& name, std::vector<std::string> blocks)
    {
        for (auto& block : blocks)
            kiv::keywordNamesToNumbers(block, keywords);
        fs::create_directories(install / "projets" / "Bank-H");
        ASSERT_TRUE(kiv::writeProgramFile(install / "projets" / "Bank-H" / name, blocks));
    }
};

std::string block(std::initializer_list<std::string> lines)
{
    std::string text = "!\tKIV\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text + "TERMINE(B)\r\n";
}

TEST(EditorExtensions, TheBankFillsTheMenuWithAtMostThirtyPrograms)
{
    EditorFixture f("editor-bank-list");
    Bank bank;
    // With the two files below, 33 files compete for 30 places.
    for (int i = 0; i < 31; ++i)
        bank.store(f.install, "prog" + std::to_string(i) + ".bin", { block({}) });
    bank.store(f.install, "paquet-RLA.BIN", { block({}) });
    bank.store(f.install, "FLOU.BIN", { block({}) });
    const auto entries = listEditorExtensions(f.install);
    ASSERT_EQ(entries.size(), 30u);
    for (const auto& entry : entries)
        EXPECT_NE(entry.tag, "paquet-RLA.BIN");
    Runner runner;
    auto& w = f.openNewSheet(bank.launch(runner));
    EXPECT_TRUE(w.mainMenuEntry("n30")->isVisible());
    EXPECT_TRUE(w.mainMenuEntry("lg3")->isVisible());
    bool flou = false;
    // Which programs get a place depends on the listing, so FLOU.BIN may be left out. The menu is
    // compared with the list instead of being expected to show it.
    for (int k = 1; k <= 30; ++k)
        flou |= w.mainMenuEntry("n" + std::to_string(k))->text() == "Flou";
    EXPECT_EQ(flou, std::any_of(entries.begin(), entries.end(), [](const ExtensionEntry& e) { return e.tag == "FLOU.BIN"; }));
}

TEST(EditorExtensions, AnAddOnRunsOnTheOpenPictureAndTheEditorShowsWhatItChanged)
{
    EditorFixture f("editor-bank-run");
    Bank bank;
    QImage red(6, 6, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(gfx::savePicture(red, f.install / "tampon.png", gfx::Png));
    // The path of the file through which the editor and the add-on pass the picture to each other.
    // It is written into the program text below.
    const std::string handOver = base::fileNameText(handOverPicturePath(f.install)).bytes();
    // The program works on the hand-over picture, puts the red stamp at (10, 10) and leaves the
    // result in the same file, where the editor picks it up.
    bank.store(f.install, "tampon.bin",
        { block({ "IMAGE(W,5,1)", "IMAGE(M,5," + handOver + ")",
            "IMAGE(P,5,10,10,0,0,100,0," + base::fileNameText(f.install / "tampon.png").bytes() + ")", "IMAGE(L,5,5," + handOver + ")" }) });
    bank.kivEngine.InstallFolder = f.install;
    // The real runner is used here, so the program is truly executed and not just recorded.
    desktop::RunWindowRunner runner(bank.kivEngine, { {}, f.install });
    const QImage original = imageeditor::test::patternPicture(40, 30);
    auto& w = f.openPicture(f.writePicture("photo.png", original), bank.launch(runner));
    QAction* entry = w.mainMenuEntry("n1");
    ASSERT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), "Tampon");
    entry->trigger();
    const QImage shown = imageeditor::test::rgb(w.surfaces()[1].image());
    ASSERT_EQ(shown.size(), original.size());
    EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 0, 0));
    // The stamp covers columns and rows 10 to 15 only, so this pixel must come back unchanged from
    // the trip through the file.
    EXPECT_EQ(shown.pixel(30, 25), original.pixel(30, 25));
    EXPECT_EQ(imageeditor::test::rgb(w.canvas()).pixel(10, 10), qRgb(255, 0, 0));
    // Neither the hand-over file nor the compiled program may remain once the run is over.
    EXPECT_FALSE(fs::exists(handOverPicturePath(f.install)));
    EXPECT_EQ(bank.engine.bytesUsed(), 0);
    // The change can be undone.
    w.toolMenuClick("undo");
    EXPECT_EQ(imageeditor::test::rgb(w.surfaces()[1].image()), original);
}

// The names of the files in a folder, each with "*" after it when it no longer holds the sentinel text.
std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text { std::istreambuf_iterator<char>(in), {} };
        files.push_back(entry.path().filename().string() + (text == "t\xC3\xA9moin" ? "" : "*"));
    }
    // The order of a directory iterator is unspecified, so the names are sorted to make two
    // listings comparable.
    std::sort(files.begin(), files.end());
    return files;
}

// The real temp folder, under its own name or the link's as the swap left it, opened; never the link.
base::FileDescriptor realTemp(const fs::path& install)
{
    // With O_NOFOLLOW the open fails when the name is a link at that moment, and the loop goes on
    // to the other name.
    for (const char* folder : { "temp", "temp-lien" })
        if (base::FileDescriptor held(::open((install / folder).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)); held)
            return held;
    // A swap may fall between the two attempts, so neither may succeed. Callers must cope with an
    // empty descriptor.
    return {};
}

// One when the real temp folder holds name.
int insideHolds(const fs::path& install, const char* name)
{
    // The descriptor stays on the folder it was opened on, even if that is renamed meanwhile, so
    // the lookup below cannot end up outside.
    const base::FileDescriptor folder = realTemp(install);
    struct stat status {};
    // Gives 0 as well when the folder could not be opened. The counts may therefore be too low,
    // but not too high.
    return folder && ::fstatat(folder.get(), name, &status, AT_SYMLINK_NOFOLLOW) == 0 ? 1 : 0;
}

// The temp folder swapped again and again with a link to a folder outside while an add-on runs
// on the picture and the picture is memorised, fetched and printed: the hand-over file and the
// work pictures are written, read and removed only inside. A step that meets the link ends at
// once, so rounds follow until each got in a few times, whatever the machine's load.
TEST(EditorExtensions, TheWorkPicturesNeverGoThroughATempFolderLinkSwappedIn)
{
    EditorFixture f("editor-bank-swap");
    Bank bank;
    bank.store(f.install, "tampon.bin", { block({}) });
    const fs::path outside = qaros::test::scratchFolder("editor-bank-dehors \xC3\x89t\xC3\xA9");
    // Files with the names of the work pictures wait outside, each with a known text. A write
    // shows as a "*" in the listing, a removal as a missing name.
    for (const char* name : { "editeur.bmp", "mtemp.jpg", "imp.bmp" })
        std::ofstream(outside / name) << "t\xC3\xA9moin";
    const auto before = filesIn(outside);
    int handed = 0;
    Runner runner;
    // Looks while the add-on would be running, the moment at which the hand-over file has to be
    // there.
    runner.during = [&](const editor::RunRequest&) { handed += insideHolds(f.install, "editeur.bmp"); };
    auto& w = f.openPicture(f.writePicture("photo.png", imageeditor::test::patternPicture(40, 30)), bank.launch(runner));
    QAction* entry = w.mainMenuEntry("n1");
    ASSERT_TRUE(entry->isVisible());
    int rounds = 0;
    int memorised = 0;
    {
        // Lives in its own block, so the swapping is over before the outside folder is read and
        // deleted.
        const qaros::test::FolderSwapper swapper(f.install / "temp", outside);
        qaros::test::runRoundsUntilReached(200, [&] {
            entry->trigger();
            // Removes the picture memorised in an earlier round. Otherwise that old file would be
            // counted again when this round's step met the link.
            if (const base::FileDescriptor folder = realTemp(f.install))
                ::unlinkat(folder.get(), "mtemp.jpg", 0);
            f.dialogs.choices = { 6 };
            w.toolMenuEntry(2, "memoriser")->trigger();
            memorised += insideHolds(f.install, "mtemp.jpg");
            f.dialogs.choices = { 7 };
            w.toolMenuEntry(2, "memoriser")->trigger();
            f.dialogs.choices = { 6 };
            w.fileMenuClick("imprimer");
            ++rounds;
        }, [&] { return handed >= 3 && memorised >= 3; });
    }
    EXPECT_EQ(filesIn(outside), before) << "a file was written or removed outside";
    EXPECT_GE(handed, 3) << "the hand-over file never reached the add-on inside in " << rounds << " rounds";
    // The lower limits keep the test from passing emptily: if every step had ended at the link,
    // nothing outside would have changed either.
    EXPECT_GE(memorised, 3) << "the picture was never memorised inside in " << rounds << " rounds";
    fs::remove_all(outside);
}

TEST(EditorExtensions, ARunIsLaunchedOnceFromTheEditorAndAFaultyProgramDoesNotRun)
{
    EditorFixture f("editor-bank-launch");
    Bank bank;
    bank.store(f.install, "a.bin", { block({ "x=1" }) });
    // The first block is sound and the second has the faulty expression, so the message must point
    // beyond the first block.
    bank.store(f.install, "b.bin", { block({ "x=1" }), block({ "x=(((" }) });
    Runner runner;
    auto& w = f.openNewSheet(bank.launch(runner));
    std::string folderDuring;
    runner.during = [&](const editor::RunRequest& request) {
        folderDuring = bank.desktopFolder;
        EXPECT_EQ(request.originCode, 115);
        EXPECT_GT(bank.engine.bytesUsed(), 0);
        w.fileMenuClick("n1"); // a second choice while the first runs starts nothing
        w.fileMenuClick("n2");
    };
    int a = 0;
    // The place of a program in the menu is not taken for granted: it is looked up by tag. With
    // two entries, 3 - a is then the other one.
    for (int k = 1; k <= 2; ++k)
        if (w.mainMenuEntry("n" + std::to_string(k))->property("tag").toString() == "a.bin")
            a = k;
    ASSERT_NE(a, 0);
    w.fileMenuClick("n" + std::to_string(a));
    ASSERT_EQ(runner.runs.size(), 1u);
    EXPECT_EQ(runner.runs[0].programPath, f.install / "projets" / "Bank-H" / "a.bin");
    // The current folder is "projets" only during the run; the earlier name is back afterwards.
    EXPECT_EQ(folderDuring, "projets");
    EXPECT_EQ(bank.desktopFolder, "mon bureau");
    EXPECT_EQ(bank.engine.bytesUsed(), 0);
    const int resets = bank.editorResets;
    // The faulty program says where and why it does not run.
    std::string shown;
    // Prepared before the click, because the message box is modal and the click does not return
    // until it is closed. The callback keeps the text and presses Escape.
    const QPointer<QTimer> answer = common::test::whenModal("fmsgbox", [&](forms::Form& box) {
        shown = common::fmsgbox::instance().lemes.bytes();
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    w.fileMenuClick("n" + std::to_string(3 - a));
    // If the timer still exists it is removed, so it cannot answer a box of a later test. The
    // QPointer is null when the timer is already gone.
    if (answer)
        answer->deleteLater();
    EXPECT_EQ(shown.substr(0, 47), "Erreur dans le programme : bloc 20, ligne 2, er") << shown;
    EXPECT_EQ(runner.runs.size(), 1u);
    EXPECT_EQ(bank.engine.bytesUsed(), 0);
    EXPECT_GT(bank.editorResets, resets);
    // A refused program must also release the busy flag, or no add-on could be started after it.
    EXPECT_EQ(ImageEditorWindow::state().ExtensionRunBusy, 0);
}

TEST(EditorExtensions, ARunLeavesTheRestrictionTheFolderAndTheProcedureCountAsItFoundThem)
{
    EditorFixture f("editor-bank-state");
    Bank bank;
    bank.store(f.install, "a.bin", { block({ "x=1" }) });
    Runner runner;
    auto& w = f.openNewSheet(bank.launch(runner));
    const int count = bank.engine.compiledProcedureCount();
    runner.during = [&](const editor::RunRequest&) {
        // What a run may change: the restriction, the folder, the procedures compiled since.
        bank.restrictedMode = 1;
        bank.desktopFolder = "ailleurs";
        // Any number other than the first count would do. The check afterwards shows that the old
        // count is written back.
        bank.engine.setCompiledProcedureCount(count + 7);
    };
    w.fileMenuClick("n1");
    ASSERT_EQ(runner.runs.size(), 1u);
    EXPECT_EQ(bank.restrictedMode, 0);
    EXPECT_EQ(bank.desktopFolder, "mon bureau");
    EXPECT_EQ(bank.engine.compiledProcedureCount(), count);
}

// The menu's "Fichier" shows the file manager modally and the editor goes on once it is closed.
TEST(EditorExtensions, TheFileEntryShowsTheFileManager)
{
    EditorFixture f("editor-file-manager");
    Bank bank;
    Runner runner;
    auto& w = f.openNewSheet(bank.launch(runner));
    LaunchContext launch = bank.launch(runner);
    launch.installFolder = f.install;
    // The real dialogs are built here, since the window itself uses the fixture's dialogs, which
    // only count the call.
    CommonEditorDialogs dialogs(launch, &w);
    bool shown = false;
    // Must be set up before showFileManager(), which does not return until the form is closed.
    common::test::whenModal("FrmGfic", [&](forms::Form& form) {
        shown = form.isVisible();
        form.close();
    });
    dialogs.showFileManager();
    EXPECT_TRUE(shown);
    w.fileMenuClick("fichier");
    EXPECT_EQ(f.dialogs.fileManagerShown, 1);
}

}
