/*
 * Drives the whole desktop as a user would, with a real window, engine and run window over a
 * scratch copy of the install folder. Screens builds that setup, and ScreenDialogs answers the
 * editor's dialogs without waiting for anybody. Starting a program blocks until its run window
 * closes, so the tests first arm closeRunWindowSoon, which closes the window from a timer and
 * reports that it was seen. Several steps also leave a picture in the test output folder.
 */
#include "kiv/engine/engine.h"
#include "kiv/statements/engine_statements.h"

#include "desktop/add_on_banks.h"
#include "desktop/desktop_icons.h"
#include "desktop/desktop_window.h"
#include "desktop/run_window_runner.h"
#include "desktop/side_bar.h"

#include "base/keyword_table.h"
#include "editor/editor_dialogs.h"
#include "editor/instruction_assistant.h"
#include "editor/program_editor_panel.h"
#include "editor/program_engine.h"
#include "runwindow/engine_link.h"
#include "runwindow/run_window.h"
#include "sample_programs.h"
#include "support/test_output.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace fs = std::filesystem;

// Stands in for the editor's dialogs so that no test waits for input. Messages are collected for
// later checks, questions are answered yes, and a request for a name gets whatever name holds at
// that moment, even when it is empty.
struct ScreenDialogs : editor::EditorDialogs {
    std::vector<std::string> messages;
    std::string name;
    void showMessage(base::TextView text) override { messages.push_back(std::string(text.bytes())); }
    bool choose(base::TextView, base::TextView) override { return true; }
    std::optional<base::Text> askName(base::TextView, base::TextView) override { return base::Text(name); }
};

// A widget grab holds just that widget. Under xcb the whole screen is taken instead, so that other
// top-level windows appear in the picture as well.
void saveScreen(QWidget& window, const char* name)
{
    QImage shot = window.grab().toImage();
    if (QGuiApplication::platformName() == "xcb")
        shot = window.screen()->grabWindow(0).toImage();
    shot.save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
}

// Closes the run window once it shows, leaving its picture as name (when given).
void closeRunWindowSoon(const char* name, bool& seen)
{
    // Looks until a run window shows, however long a loaded machine takes to start it, then
    // lets it draw before closing every one shown.
    auto* timer = new QTimer;
    timer->setInterval(50);
    // Returns at once and works later from the event loop, including the nested loop of a modal
    // run. The variable behind seen and the text behind name must therefore outlive the run.
    QObject::connect(timer, &QTimer::timeout, [timer, name, &seen] {
        const auto shown = [] {
            std::vector<runwindow::RunWindow*> windows;
            for (auto* widget : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<runwindow::RunWindow*>(widget); window && window->isVisible())
                    windows.push_back(window);
            return windows;
        };
        if (shown().empty())
            return;
        // Stopped before the delay starts, or each further 50 ms tick would schedule another
        // close. The timer is released with deleteLater because this code runs inside its own
        // signal.
        timer->stop();
        timer->deleteLater();
        // Takes shown by copy, as the outer lambda goes away with the timer. The windows are
        // looked up afresh after the delay, so one that closed meanwhile is not touched through an
        // old pointer.
        QTimer::singleShot(400, [name, &seen, shown] {
            for (auto* window : shown()) {
                seen = true;
                if (name)
                    saveScreen(*window, name);
                window->close();
            }
        });
    });
    timer->start();
}

// Members are built in the order declared, and later ones refer to earlier ones: runner needs
// install and kivEngine, and engine needs kivEngine and keywords. The window comes last, so it is
// destroyed before the objects it was given.
struct Screens {
    fs::path install;
    std::string desktopFolder = "projets";
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    editor::CompilerEngine engine { kivEngine, keywords };
    desktop::RunWindowRunner runner { kivEngine, { fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel", install } };
    ScreenDialogs dialogs;
    std::unique_ptr<desktop::DesktopWindow> window;

    explicit Screens(std::string_view name)
        : install(qaros::test::scratchFolder(name))
    {
        kiv::registerEngineStatements(kivEngine);
        runwindow::registerRunWindowStatements(kivEngine);
        kivEngine.InitRuntime();
        // The tests store programs, so they work on a copy and leave the source tree as it was.
        fs::copy(fs::path(QAROS_SOURCE_DIR) / "resources" / "install", install, fs::copy_options::recursive);
        // Created here rather than in the member list, since the folder must be filled and the
        // engine initialised before the desktop loads. It receives pointers to members of this
        // object, which must stay where it is.
        window = std::make_unique<desktop::DesktopWindow>(desktop::DesktopContext { install, &desktopFolder, &keywords, {}, fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel" }, engine, dialogs);
        window->setRunner(&runner);
        window->load();
        window->setGeometry(0, 0, 1920, 1080);
        window->show();
        window->layOut();
        // Handles the pending show and paint events before a test clicks or takes a picture.
        QApplication::processEvents();
    }
};

TEST(Screens, DesktopEditorAndRunWindow)
{
    Screens s("screens");
    saveScreen(*s.window, "screen-desktop.png");

    s.window->clickStartBarIcon(6);
    auto& editor = s.window->editorPanel();
    const auto& blocks = pictures::samplePrograms().front().blocks;
    editor.setBlockText(blocks[0]);
    editor.pressCompileButton();
    // Drops whatever the first compile reported. The list is cleared again before the run, where
    // it has to stay empty.
    s.dialogs.messages.clear();
    editor.newBlock();
    editor.setBlockText(blocks[1]);
    editor.pressCompileButton();
    s.dialogs.name = "Mon bonjour";
    editor.silentBlockKey = 0;
    editor.storeProgramFile();
    ASSERT_TRUE(fs::exists(s.install / "projets" / "mon bonjour.bin"));

    editor.razlpa0();
    editor.combo2()->setEditText("Mon bonjour");
    editor.openProgramFile();
    // Both blocks must come back from the stored file, not just the one edited last.
    EXPECT_EQ(editor.combo1()->count(), 2);
    QApplication::processEvents();
    saveScreen(*s.window, "screen-editor.png");

    s.dialogs.messages.clear();
    bool seen = false;
    // Must be armed before the run starts: the run does not return until its window closes, so
    // without it the test would hang here.
    closeRunWindowSoon("screen-run.png", seen);
    editor.testRunProgram();
    EXPECT_TRUE(seen);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(s.dialogs.messages.empty()) << s.dialogs.messages.front();
    EXPECT_TRUE(s.engine.holdsProgram());
    EXPECT_EQ(editor.combo1()->count(), 2);
}

TEST(Screens, BankProgramRunsModallyAndTheEngineIsResetAfter)
{
    Screens s("screens-bank");
    s.window->clickStartBarIcon(9);
    auto& panel = s.window->bankPanel(2);
    ASSERT_TRUE(panel.programEntry(1)->isVisible());
    EXPECT_EQ(panel.programEntry(1)->text(), "Compteur");
    bool seen = false;
    closeRunWindowSoon(nullptr, seen);
    panel.programEntry(1)->trigger();
    EXPECT_TRUE(seen);
    // Unlike a test run from the editor, which leaves its program in the engine, a launch from a
    // bank leaves none behind. The launch must also no longer count as busy, or the bank would
    // seem to be still running.
    EXPECT_FALSE(s.engine.holdsProgram());
    EXPECT_FALSE(s.window->bankLaunchBusy());
}

// The example program of each bank opens from the desktop: a desktop icon for the first bank, a
// bank menu entry for the others; each lays out its run window without a message.
TEST(Screens, TheBanksExampleProgramsOpenFromTheDesktop)
{
    Screens s("screens-bank-examples");
    bool seen = false;
    desktop::DesktopIcon* icon = nullptr;
    // Finds the icon by its caption, so the test does not depend on its place on the desktop. The
    // search ends at the first match.
    for (int i = 0; i < desktop::DesktopIconCount && !icon; ++i)
        if (s.window->desktopIcon(i)->caption()->text() == "Attrape")
            icon = s.window->desktopIcon(i);
    ASSERT_NE(icon, nullptr);
    closeRunWindowSoon("screen-bank-attrape.png", seen);
    // Clicks the middle of the caption, a spot certain to belong to the icon's visible content.
    QTest::mouseClick(icon, Qt::LeftButton, {}, icon->caption()->geometry().center());
    EXPECT_TRUE(seen);

    // Pairs the start bar icon that opens a bank with the index of its panel; the two numberings
    // are unrelated, as 8 opens panel 0 and 5 opens panel 1.
    const struct {
        int startIcon;
        int bank;
        const char* caption;
    } menus[] = { { 8, 0, "Paysage" }, { 5, 1, "Atelier de texte" }, { 9, 2, "Fiches" } };
    for (const auto& menu : menus) {
        s.window->clickStartBarIcon(menu.startIcon);
        auto& panel = s.window->bankPanel(menu.bank);
        QAction* entry = nullptr;
        // Menu entries are numbered from 1, hence the inclusive upper bound. Hidden entries are
        // passed over even if their text matches.
        for (int n = 1; n <= desktop::BankMenuProgramCount && !entry; ++n)
            if (panel.programEntry(n)->isVisible() && panel.programEntry(n)->text() == menu.caption)
                entry = panel.programEntry(n);
        ASSERT_NE(entry, nullptr) << menu.caption;
        // Reset for each menu; otherwise the window seen in the previous round would let this
        // check pass.
        seen = false;
        closeRunWindowSoon(nullptr, seen);
        entry->trigger();
        EXPECT_TRUE(seen) << menu.caption;
        EXPECT_FALSE(s.window->bankLaunchBusy());
    }
    EXPECT_TRUE(s.dialogs.messages.empty()) << s.dialogs.messages.front();
}

TEST(Screens, SideBarAndInstructionAssistant)
{
    Screens s("screens-assistant");
    s.window->clickStartBarIcon(3);
    QApplication::processEvents();
    EXPECT_FALSE(s.window->sideBar().isHidden());
    EXPECT_GE(s.window->sideBar().themeList()->count(), 1);
    saveScreen(*s.window, "screen-side-bar.png");

    s.window->clickStartBarIcon(6);
    auto& assistant = s.window->editorPanel().assistant();
    // Looked up first because setEditText accepts any text, including one missing from the list.
    // The choose and open calls are then made by hand, in the order category, instruction, option,
    // since each step depends on the one before.
    ASSERT_GE(assistant.categories()->findText("Fenetre"), 0);
    assistant.categories()->setEditText("Fenetre");
    assistant.chooseCategory();
    ASSERT_GE(assistant.instructions()->findText("COMMANDE"), 0);
    assistant.instructions()->setEditText("COMMANDE");
    assistant.openInstruction();
    assistant.options()->setEditText("A");
    assistant.chooseOption();
    EXPECT_EQ(assistant.rowLabel(13)->text().trimmed(), QString::fromUtf8("Procédure appelée au clic (0 aucune)N"));
    EXPECT_TRUE(s.dialogs.messages.empty()) << s.dialogs.messages.front();
    // isHidden tells whether the label itself was hidden, whatever the state of its parents.
    EXPECT_FALSE(assistant.rowLabel(0)->isHidden());
    QApplication::processEvents();
    saveScreen(*s.window, "screen-assistant.png");
}

}
