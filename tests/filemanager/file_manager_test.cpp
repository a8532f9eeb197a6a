/*
 * Runs the two-pane file manager on a small tree of real files and checks the lists, the commands
 * and what is left on disk. Manager builds the tree, hands the window its services and keeps what
 * would have been started instead of starting it. A test selects or clicks rows, arms the answers
 * to the coming dialogs and only then presses a command, because the command waits for those
 * dialogs. The trash lies inside the scratch tree, so deleted files can be looked up there.
 */
#include "base/protected_folders.h"
#include "filemanager/file_manager.h"
#include "support/file_bytes.h"

#include "base/keyword_table.h"
#include "common/folder_lists.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"
#include "filemanager/file_commands.h"
#include "forms/list_box.h"
#include "forms/progress_bar.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/engine.h"
#include "base/text_encoding.h"
#include "support/accented_names.h"
#include "support/list_rows.h"
#include "support/test_output.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include <algorithm>
#include <set>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using common::test::click;
using common::test::answerPrompt;
using common::test::whenModal;
using filemanager::FileManagerWindow;

// The numbers by which the window knows its panes.
constexpr int Left = 1;
constexpr int Right = 0;

// Answers the next choice dialogs in turn: true presses the action, false closes it.
void answerChoices(std::vector<bool> answers)
{
    // Ends the chain without leaving a handler that waits for a dialog.
    if (answers.empty())
        return;
    // Answers one dialog and then arms the rest: { true, false } presses the first and closes the
    // second. The list is captured by value because this function has returned before the dialog
    // opens.
    whenModal("Frmopt1", [answers](forms::Form& window) {
        const std::vector<bool> rest(answers.begin() + 1, answers.end());
        if (answers.front())
            click(*window.control("Command1"));
        else
            window.close();
        answerChoices(rest);
    });
}

// Stands in for running a program: it notes the request and what the folder setting reads at that
// moment. The pointer to the setting must be filled in before the first run.
struct RecordingRunner : editor::ProgramRunner {
    std::vector<editor::RunRequest> runs;
    std::string* desktopFolder = nullptr;
    std::string folderDuringRun;
    int runModal(const editor::RunRequest& request) override
    {
        runs.push_back(request);
        folderDuringRun = *desktopFolder;
        // The callback is optional, and calling an empty one would throw.
        if (request.windowLoaded)
            request.windowLoaded();
        return 0;
    }
};

// Adds to the selection and leaves other rows selected, so several calls pick several files. An
// item that is not listed changes nothing, and no failure is reported.
void select(forms::ListBox& list, const std::string& item)
{
    for (int k = 0; k < list.count(); ++k)
        if (list.item(k) == base::TextView(item))
            list.setIndexedProperty("Selected", k, true);
}

// The order of the fields matters. The paths are derived from root, the engine takes references to
// the two fields above it, and the window comes last so that it is destroyed before what it points
// to.
struct Manager {
    // The folders lie under place, a path relative to the scratch folder.
    explicit Manager(const fs::path& place = {});

    fs::path root;
    fs::path install;
    fs::path a;
    fs::path b;
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    editor::CompilerEngine engine { kivEngine, keywords };
    RecordingRunner runner;
    // A value other than "projets", so that a change during a run can be seen.
    std::string desktopFolder = "projet3";
    int resets = 0;
    // One argument list for each program the window asked to start.
    std::vector<std::vector<std::string>> started;
    // False: files open as the desktop's lists of applications say.
    bool fakeOpening = true;
    std::unique_ptr<FileManagerWindow> window;
};

Manager::Manager(const fs::path& place)
    : root(qaros::test::scratchFolder("file_manager") / place)
    , install(root / "qaros")
    , a(root / "a")
    , b(root / "b")
{
    // Puts the trash at data/Trash below this test's root. The setting belongs to the whole
    // process, and each Manager sets it anew.
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    for (const fs::path& folder : { install / "projets" / "Bank-D", a / "sous", b })
        fs::create_directories(folder);
    // "meme.txt" is in both folders with different content, which tells whether a copy replaced
    // it.
    std::ofstream(a / "lettre.txt") << "lettre";
    std::ofstream(a / "meme.txt") << "nouveau";
    std::ofstream(b / "meme.txt") << "ancien";
    EXPECT_TRUE(kiv::writeProgramFile(install / "projets" / "Bank-D" / "Mon Outil.BIN", { "n=1\r\n" }));
    EXPECT_TRUE(kiv::writeProgramFile(install / "projets" / "Bank-D" / "paquet-rla.bin", { "n=1\r\n" }));
    runner.desktopFolder = &desktopFolder;
    filemanager::FileManagerServices services;
    services.installFolder = install;
    services.workArea = QRect(0, 0, 1400, 800);
    services.startFolder = base::fileNameText(a);
    // The services hold pointers to the fields and the lambdas hold this, so a Manager must stay
    // where it was built.
    services.launch = { &engine, &runner, &keywords, &desktopFolder, &kivEngine.RestrictedMode, [this] { ++resets; } };
    services.startProgram = [this](const std::vector<std::string>& arguments) {
        started.push_back(arguments);
        // Reports success, though nothing runs.
        return true;
    };
    services.openingCommand = [this](const fs::path& file) {
        // Read at each opening, so a test can switch it after the window is built.
        if (!fakeOpening)
            return base::openingCommand(file);
        // An empty opening stands for a type that no application handles; other files get a
        // made-up editor with the path as its one argument.
        return file.extension() == ".xyz" ? base::FileOpening {}
                                          : base::FileOpening { { "/usr/bin/editeur", base::pathUtf8(file).bytes() }, {} };
    };
    window = std::make_unique<FileManagerWindow>(services);
    window->loadWindow();
    window->show();
    // The left pane starts in startFolder; the right one has to be sent to b.
    window->pane(Right).setFolder(base::fileNameText(b));
}

TEST(FileManager, ShowsTwoFoldersWithTheirDriveUsage)
{
    Manager m;
    auto& w = *m.window;
    EXPECT_EQ(w.pane(Left).folder(), base::TextView(m.a.string()));
    // "lettre.txt" and "meme.txt"; the folder "sous" is not counted among the files.
    EXPECT_EQ(w.fileList(Left).count(), 2);
    EXPECT_EQ(w.fileList(Right).count(), 1);
    EXPECT_EQ(w.command(0).caption(), "Creer");
    EXPECT_EQ(w.command(12).caption(), "Copier");
    const auto space = filemanager::diskSpace(m.a);
    EXPECT_GT(space.total, 0u);
    // Part of the free space may be kept back from ordinary users, so the two need not be equal.
    EXPECT_LE(space.available, space.free);
    // Other programs write to the drive meanwhile: what the pane shows lies between two readings.
    const auto before = filemanager::diskSpace(m.a).available;
    const auto shown = w.updateDriveSpace(Left);
    const auto after = filemanager::diskSpace(m.a).available;
    // The space can grow or shrink between the readings, hence min and max: with 100 before and 90
    // after, 95 passes.
    EXPECT_GE(shown, std::min(before, after));
    EXPECT_LE(shown, std::max(before, after));
    EXPECT_GT(w.usageBar(Left).property("Max").toNumber(), 0);
}

TEST(FileManager, TheDriveListShowsTheFolderTheUserIsIn)
{
    Manager m;
    auto& w = *m.window;
    auto& folders = w.folderList(Left);
    QListView* rows = listViewOf(folders);
    ASSERT_NE(rows, nullptr);
    // Into "sous" with a double click, as a person goes, then back up.
    for (int k = 0; k < rows->model()->rowCount(); ++k)
        if (rowText(*rows, k) == "sous") {
            // Taken once, before the clicks can change the rows.
            const QRect place = rowRect(*rows, k);
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, place.center());
            QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, place.center());
        }
    ASSERT_EQ(w.pane(Left).folder(), base::TextView((m.a / "sous").string()));
    // Collects the current text of each combo box in the window, so the test need not know which
    // one belongs to which pane.
    const auto texts = [&] {
        std::set<std::string> all;
        for (auto* list : w.findChildren<forms::ComboBox*>())
            all.insert(list->findChild<QComboBox*>()->currentText().toStdString());
        return all;
    };
    EXPECT_TRUE(texts().contains((m.a / "sous").string())) << "the left pane's drive list names its folder";
    EXPECT_TRUE(texts().contains(m.b.string()));
}

TEST(FileManager, CopiesFilesAndAsksBeforeReplacingOne)
{
    Manager m;
    auto& w = *m.window;
    select(w.fileList(Left), "lettre.txt");
    select(w.fileList(Left), "meme.txt");
    // Yes to the copy, no to replacing "meme.txt". The refusal holds for that file alone, as
    // "lettre.txt" still arrives.
    answerChoices({ true, false });
    w.pressCommand(12);
    EXPECT_EQ(fileBytes(m.b / "lettre.txt"), "lettre");
    EXPECT_EQ(fileBytes(m.b / "meme.txt"), "ancien");
    // The one file that was there and the new one.
    EXPECT_EQ(w.fileList(Right).count(), 2);

    select(w.fileList(Left), "meme.txt");
    answerChoices({ true, true });
    w.pressCommand(12);
    EXPECT_EQ(fileBytes(m.b / "meme.txt"), "nouveau");

    // Declined: nothing is copied.
    std::ofstream(m.a / "autre.txt") << "x";
    // The file was written behind the pane's back; without a refresh, select would not find it.
    w.pane(Left).refreshFiles();
    select(w.fileList(Left), "autre.txt");
    // One answer is enough, since a refusal ends the command before any other question.
    answerChoices({ false });
    w.pressCommand(12);
    EXPECT_FALSE(fs::exists(m.b / "autre.txt"));
}

TEST(FileManager, MovesRenamesAndDeletesFilesToTheTrash)
{
    Manager m;
    auto& w = *m.window;
    // A move: copied into the other pane, then deleted from this one.
    select(w.fileList(Left), "lettre.txt");
    answerChoices({ true });
    w.pressCommand(12);
    select(w.fileList(Left), "lettre.txt");
    answerChoices({ true });
    w.pressCommand(10);
    EXPECT_FALSE(fs::exists(m.a / "lettre.txt"));
    EXPECT_TRUE(fs::exists(m.b / "lettre.txt"));
    EXPECT_TRUE(fs::exists(m.root / "data" / "Trash" / "files" / "lettre.txt"));

    // "lettre.txt" sorts before "meme.txt", so it is row 0; the next line makes sure before
    // anything is renamed.
    w.fileList(Right).setListIndex(0);
    ASSERT_EQ(w.pane(Right).selectedFile(), base::TextView("lettre.txt"));
    answerChoices({ true });
    // Two different dialogs follow one another, the choice and then the prompt for the name, and
    // both answers are armed beforehand.
    answerPrompt("courrier.txt");
    w.pressCommand(14);
    EXPECT_TRUE(fs::exists(m.b / "courrier.txt"));
    EXPECT_FALSE(fs::exists(m.b / "lettre.txt"));

    // A rename onto an existing name replaces nothing.
    w.pane(Right).refreshFiles();
    // Now "courrier.txt" is the first row.
    w.fileList(Right).setListIndex(0);
    answerChoices({ true });
    answerPrompt("meme.txt");
    w.pressCommand(14);
    EXPECT_TRUE(fs::exists(m.b / "courrier.txt"));
    // Both files are still there, and the target kept its own content.
    EXPECT_EQ(fileBytes(m.b / "meme.txt"), "ancien");
}

// A trash that refuses the item is said in French, and the item stays where it is.
TEST(FileManager, ATrashThatRefusesAFileSaysSoAndKeepsIt)
{
    Manager m;
    auto& w = *m.window;
    fs::create_directories(m.root / "data");
    // A plain file where the trash folder belongs, so that nothing can be moved into it.
    std::ofstream(m.root / "data" / "Trash") << "not a folder";
    std::ofstream(m.a / "Photo \u00c9t\u00e9.JPG") << "photo";
    w.pane(Left).refreshFiles();
    // The list gives names in single-byte text, whereas the file was created above under its UTF-8
    // name.
    select(w.fileList(Left), "Photo \xC9t\xE9.JPG");
    std::string shown;
    whenModal("fmsgbox", [&](forms::Form& box) {
        shown = static_cast<controls::FlatBtn*>(box.control("Command1"))->caption().bytes();
        box.close();
    });
    answerChoices({ true });
    w.pressCommand(10);
    EXPECT_EQ(shown, "Photo \xC9t\xE9.JPG n'a pas pu \xEAtre mis \xE0 la corbeille : il reste \xE0 sa place");
    EXPECT_EQ(fileBytes(m.a / "Photo \u00c9t\u00e9.JPG"), "photo");
}

TEST(FileManager, CreatesCopiesAndDeletesFoldersButNeverTheSystemsOwn)
{
    Manager m;
    auto& w = *m.window;
    answerChoices({ true });
    answerPrompt("nouveau");
    w.pressCommand(5);
    // The left pane is in a, yet command 5 creates in the right pane's folder.
    EXPECT_TRUE(fs::is_directory(m.b / "nouveau"));

    // The left pane's highlighted folder "sous" is copied into the right pane's folder.
    auto highlightSous = [&] {
        auto& folders = w.folderList(Left);
        for (int k = 0; k < folders.count(); ++k)
            if (folders.item(k) == "sous")
                folders.setListIndex(k);
        // Highlighting a row does not enter it: the highlighted folder is "sous" while the pane
        // stays in a.
        ASSERT_EQ(w.pane(Left).highlightedFolder(), base::TextView((m.a / "sous").string()));
    };
    highlightSous();
    // A file inside shows that the content is copied along with the folder.
    std::ofstream(m.a / "sous" / "f.txt") << "f";
    answerChoices({ true });
    w.pressCommand(3);
    EXPECT_TRUE(fs::exists(m.b / "sous" / "f.txt"));

    highlightSous();
    answerChoices({ true });
    w.pressCommand(1);
    EXPECT_FALSE(fs::exists(m.a / "sous"));
    EXPECT_TRUE(fs::exists(m.a / "lettre.txt"));
    // Deleting the highlighted folder leaves the pane where it was.
    EXPECT_EQ(w.pane(Left).folder(), base::TextView(m.a.string()));
    EXPECT_TRUE(fs::exists(m.root / "data" / "Trash" / "files" / "sous" / "f.txt"));

    // The install folder and the roots are refused before any question.
    int asked = 0;
    // Counts the questions that should not come. The QPointer turns null if the timer is deleted,
    // so the check at the end never touches a dead one.
    const QPointer<QTimer> watcher = whenModal("Frmopt1", [&](forms::Form& window) {
        ++asked;
        window.close();
    });
    // The install folder and the root of the file system; the home folder joins them when HOME is
    // set.
    std::vector<fs::path> refused { m.install, m.root.root_path() };
    if (const char* home = std::getenv("HOME"))
        refused.emplace_back(home);
    for (const fs::path& folder : refused) {
        w.pane(Left).setFolder(base::TextView(folder.string()));
        w.pressCommand(1);
        EXPECT_TRUE(fs::exists(folder));
    }
    // Lets the event loop run, so that a question opened late would still be counted.
    QTest::qWait(30);
    EXPECT_EQ(asked, 0);
    // Left running, it would count into a gone variable when a later test asks.
    if (watcher) {
        watcher->stop();
        watcher->deleteLater();
    }
    // The first folder is protected because it contains the install folder; a only lies beside it.
    EXPECT_TRUE(base::isProtectedFolder(m.root, { m.install }));
    EXPECT_FALSE(base::isProtectedFolder(m.a, { m.install }));
}

TEST(FileManager, OpensFilesWithTheirProgramThroughAnArgumentList)
{
    Manager m;
    auto& w = *m.window;
    std::ofstream(m.a / "mon \"nom\"; rm.txt") << "x";
    w.openFile(Left, "mon \"nom\"; rm.txt");
    ASSERT_EQ(m.started.size(), 1u);
    // Quotes, semicolon and blanks arrive untouched in one argument, as no shell takes the line
    // apart.
    EXPECT_EQ(m.started[0], (std::vector<std::string> { "/usr/bin/editeur", (m.a / "mon \"nom\"; rm.txt").string() }));

    std::ofstream(m.a / "outil.sh") << "#!/bin/sh\n";
    // The execute bit decides: such a file is started itself, with no editor in front.
    fs::permissions(m.a / "outil.sh", fs::perms::owner_exec, fs::perm_options::add);
    w.openFile(Left, "outil.sh");
    ASSERT_EQ(m.started.size(), 2u);
    EXPECT_EQ(m.started[1], (std::vector<std::string> { (m.a / "outil.sh").string() }));

    std::ofstream(m.a / "image.xyz") << "x";
    std::string shown;
    whenModal("fmsgbox", [&](forms::Form& box) {
        shown = static_cast<controls::FlatBtn*>(box.control("Command1"))->caption().bytes();
        box.close();
    });
    w.openFile(Left, "image.xyz");
    // The literal is split because "f" is a hex digit and would otherwise be read as part of the
    // \xE9 escape.
    EXPECT_EQ(shown, "L'application par d\xE9" "faut est inconnue");
    // Still two, so the file without an application started nothing.
    EXPECT_EQ(m.started.size(), 2u);
}

// A variable of the environment set while it stands, then put back.
class EnvironmentValue {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; a string literal
    // does.
    EnvironmentValue(const char* name, const std::string& value)
        : m_name(name)
    {
        // Copied before setenv, which may invalidate what getenv returned. An unset variable
        // leaves the optional empty, which is not the same as an empty value.
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentValue()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    // A copy would put the old value back a second time, at the wrong moment.
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(FileManager, ListsTheAddOnBankAndRunsTheChosenProgram)
{
    Manager m;
    auto& w = *m.window;
    EXPECT_TRUE(w.menuEntry(3)->isVisible());
    // The entry comes from "Mon Outil.BIN". "paquet-rla.bin" lies in the same folder but is a
    // package, so the next entry stays hidden.
    EXPECT_EQ(w.menuEntry(3)->text(), "Mon outil");
    EXPECT_FALSE(w.menuEntry(4)->isVisible());
    EXPECT_TRUE(w.menuEntry(33)->isVisible());
    select(w.fileList(Left), "lettre.txt");
    m.kivEngine.RestrictedMode = 1;
    w.chooseMenuEntry("n1");
    ASSERT_EQ(m.runner.runs.size(), 1u);
    EXPECT_EQ(m.runner.runs[0].originCode, 113);
    EXPECT_EQ(m.runner.runs[0].programPath, m.install / "projets" / "Bank-D" / "Mon Outil.BIN");
    // The setting is switched to "projets" for the run and is back at "projet3" afterwards.
    EXPECT_EQ(m.runner.folderDuringRun, "projets");
    EXPECT_EQ(m.desktopFolder, "projet3");
    // Restricted mode was on before the run and must still be on after it.
    EXPECT_EQ(m.kivEngine.RestrictedMode, 1);
    EXPECT_EQ(m.resets, 1);
    EXPECT_FALSE(w.addOnRunBusy());
    EXPECT_FALSE(w.busyAnimation()->isVisible());
}

// Regular files only, so "sous" does not count. The names are turned into the lists' own text form
// to compare with name.text.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            names.insert(base::fileNameText(entry.path().filename()).bytes());
    return names;
}

// The row of a list that shows text, clicked; -1 when no row shows it.
int clickRow(forms::ListBox& list, const QString& text, bool twice = false)
{
    QListView* rows = listViewOf(list);
    for (int k = 0; k < rows->model()->rowCount(); ++k)
        if (rowText(*rows, k) == text) {
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rowCenter(*rows, k));
            if (twice)
                QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, rowCenter(*rows, k));
            // Returns at once, because a double click may have changed the rows.
            return k;
        }
    return -1;
}

// Each name is listed, opened, copied and renamed as itself, in folders under a path with
// capitals and accents, with clicks on the panes and on the buttons.
TEST(FileManager, NamesAreListedOpenedCopiedAndRenamedAsThemselves)
{
    Manager m(qaros::test::accentedFolder);
    auto& w = *m.window;
    std::set<std::string> written { "lettre.txt", "meme.txt" };
    for (const auto& name : qaros::test::accentedNames) {
        // Each file holds its own name, so a mix-up between two similar names shows in the
        // content.
        std::ofstream(m.a / name.utf8) << name.text;
        written.insert(name.text);
    }
    w.pane(Left).refreshFiles();
    EXPECT_EQ(w.pane(Left).folder(), base::fileNameText(m.a));
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        const QString shown = QString::fromUtf8(name.utf8);
        ASSERT_GE(clickRow(w.fileList(Left), shown, true), 0);
        EXPECT_EQ(w.pane(Left).selectedFile(), base::TextView(name.text));
        ASSERT_FALSE(m.started.empty());
        EXPECT_EQ(m.started.back(), (std::vector<std::string> { "/usr/bin/editeur", base::pathUtf8(m.a / name.utf8).bytes() }));
        // Cleared so that back() in the next round is that round's own start.
        m.started.clear();

        clickRow(w.fileList(Left), shown);
        // One answer only: the right pane has no file of that name yet, so there is no question
        // about replacing.
        answerChoices({ true });
        click(w.command(12));
        EXPECT_EQ(fileBytes(m.b / name.utf8), name.text);
        EXPECT_GE(clickRow(w.fileList(Right), shown), 0) << "listed in the other pane";
    }
    // It was never copied; "meme.txt" stays in the set because b had it from the start.
    written.erase("lettre.txt");
    EXPECT_EQ(namesIn(m.b), written) << "no second file";
    // The left folder holds the same names plus "lettre.txt", hence one more.
    EXPECT_EQ(namesIn(m.a).size(), written.size() + 1);

    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        const QString renamed = QString::fromUtf8(name.utf8) + QString::fromUtf8(" bis");
        ASSERT_GE(clickRow(w.fileList(Right), QString::fromUtf8(name.utf8)), 0);
        answerChoices({ true });
        answerPrompt(renamed);
        click(w.command(14));
        EXPECT_EQ(fileBytes(m.b / (std::string(name.utf8) + " bis")), name.text);
        EXPECT_FALSE(fs::exists(m.b / name.utf8));
        EXPECT_GE(clickRow(w.fileList(Right), renamed), 0);
    }
    // The same number as before the renames: no file was lost and none was left under its old
    // name.
    EXPECT_EQ(namesIn(m.b).size(), written.size());
}

// A file whose program runs in a terminal, with no terminal installed, names the program
// and the missing terminal, not an unknown application.
TEST(FileManager, AProgramOfTheTerminalWithoutATerminalIsSaid)
{
    Manager m(qaros::test::accentedFolder);
    // From here the real lookup runs, on the type and application lists written below.
    m.fakeOpening = false;
    const fs::path tools = m.root / "Outils \u00c9t\u00e9";
    fs::create_directories(tools);
    fs::create_directories(m.root / "data" / "mime");
    fs::create_directories(m.root / "data" / "applications");
    // Three files make the chain: *.txt is text/plain, text/plain belongs to console.desktop, and
    // that entry runs "lecteur" in a terminal.
    std::ofstream(m.root / "data" / "mime" / "globs2") << "50:text/plain:*.txt\n";
    std::ofstream(m.root / "data" / "applications" / "console.desktop") << "[Desktop Entry]\nExec=lecteur %f\nTerminal=true\n";
    std::ofstream(m.root / "data" / "applications" / "mimeinfo.cache") << "[MIME Cache]\ntext/plain=console.desktop;\n";
    std::ofstream(tools / "lecteur") << "#!/bin/sh\n";
    // Executable and on the PATH set below, so the program itself is found and only the terminal
    // is missing.
    fs::permissions(tools / "lecteur", fs::perms::owner_all);
    // With this folder alone on the PATH, a terminal installed on the machine is not found. The
    // values are put back in reverse order when the test ends.
    const EnvironmentValue path("PATH", tools.string());
    // "aucun" is never created, so the machine's own application lists and settings have no say.
    const EnvironmentValue dataDirs("XDG_DATA_DIRS", (m.root / "aucun").string());
    const EnvironmentValue configHome("XDG_CONFIG_HOME", (m.root / "aucun").string());
    const EnvironmentValue configDirs("XDG_CONFIG_DIRS", (m.root / "aucun").string());
    std::string shown;
    whenModal("fmsgbox", [&](forms::Form& box) {
        shown = static_cast<controls::FlatBtn*>(box.control("Command1"))->caption().bytes();
        box.close();
    });
    // A double click, the way a user opens a file, brings up the message.
    ASSERT_GE(clickRow(m.window->fileList(Left), "lettre.txt", true), 0);
    EXPECT_EQ(shown, "Aucun terminal n'est install\xE9 pour ouvrir ce fichier avec lecteur");
    EXPECT_TRUE(m.started.empty());
}

}
