// The desktop opens the browser: from the start bar, and from a running
// program's title bar, where the browser offers no program to run; its menu
// reaches the documentation viewer and the file manager.

#include "desktop/desktop_window.h"
#include "web/browser_window.h"

#include "base/keyword_table.h"
#include "editor/editor_dialogs.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"
#include "help/help_viewer.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/engine.h"
#include "support/test_output.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct NoDialogs : editor::EditorDialogs {
    void showMessage(base::TextView) override { }
    bool choose(base::TextView, base::TextView) override { return true; }
    std::optional<base::Text> askName(base::TextView, base::TextView) override { return std::nullopt; }
};

// Stands in for real program execution: a run only raises the counter, so the test can prove that
// none was requested.
struct CountingRunner : editor::ProgramRunner {
    int runs = 0;
    // The comma expression counts the call first, then returns 0 whatever the count is.
    int runModal(const editor::RunRequest&) override { return ++runs, 0; }
};

TEST(DesktopBrowser, FromARunningProgramItReachesTheDocumentationAndTheFileManagerButRunsNoProgram)
{
    const fs::path install = qaros::test::scratchFolder("desktop-browser");
    const fs::path resources = fs::path(QAROS_SOURCE_DIR) / "resources" / "install";
    // This form of copy_file throws if the source is missing or the target already exists, so the
    // scratch folder must not hold these files yet.
    for (const char* file : { "fond.jpg", "ani1.gif" })
        fs::copy_file(resources / file, install / file);
    fs::create_directories(install / "projets" / "Bank-C");
    // The browser's menu entry checked below, "Outil", comes from this outil.bin, so a failed
    // write ends the test here.
    ASSERT_TRUE(kiv::writeProgramFile(install / "projets" / "Bank-C" / "outil.bin", { "!\tKIV\r\nTERMINE(B)\r\n" }));

    // The window receives pointers to this string and to the keywords; being declared before it,
    // they are destroyed after it.
    std::string desktopFolder = "projets";
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    editor::CompilerEngine engine { kivEngine, keywords };
    NoDialogs dialogs;
    CountingRunner runner;
    desktop::DesktopWindow window({ install, &desktopFolder, &keywords, {}, {} }, engine, dialogs);
    window.setRunner(&runner);
    int fileManagers = 0;
    desktop::DesktopTools tools;
    tools.fileManager = [&fileManagers] { ++fileManagers; };
    window.setTools(std::move(tools));
    window.load();

    int viewers = 0;
    QTimer viewerCloser;
    viewerCloser.setInterval(5);
    // Keeps ticking while a modal window runs its own event loop. Rejecting the viewer lets the
    // "doc" click return; without it the test would hang there.
    QObject::connect(&viewerCloser, &QTimer::timeout, [&] {
        if (auto* viewer = qobject_cast<help::HelpViewer*>(QApplication::activeModalWidget())) {
            ++viewers;
            viewer->reject();
        }
    });
    viewerCloser.start();

    std::string start;
    bool addOnListed = false;
    QTimer browserUser;
    browserUser.setInterval(5);
    QObject::connect(&browserUser, &QTimer::timeout, [&] {
        auto* browser = qobject_cast<web::BrowserWindow*>(QApplication::activeModalWidget());
        if (!browser)
            return;
        // Stopped before the clicks, because the viewer's nested event loop still delivers timer
        // events and the sequence must run once.
        browserUser.stop();
        // Copied into locals of the test, since the checks run after the browser has closed.
        start = browser->addressBar()->text().toStdString();
        addOnListed = browser->menuEntry(23)->text() == "Outil";
        browser->clickMenuKey("n1");
        browser->clickMenuKey("fichier");
        browser->clickMenuKey("doc");
        browser->close();
    });
    browserUser.start();
    // Blocks until the browser closes, so both timers must already be running.
    window.openBrowser(true);

    EXPECT_EQ(start, "about:blank") << "no local server runs and the machine has no web root";
    EXPECT_TRUE(addOnListed);
    EXPECT_EQ(runner.runs, 0) << "the engine belongs to the running program";
    EXPECT_EQ(fileManagers, 1);
    EXPECT_EQ(viewers, 1);
}

}
