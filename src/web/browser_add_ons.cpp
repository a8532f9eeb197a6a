// The browser's add-ons: the programs of the Bank-C folder listed in its main
// menu, and running one of them.

#include "web/browser_window.h"

#include "web/web_view.h"

#include "base/install_folder.h"
#include "editor/display_names.h"
#include "editor/program_engine.h"
#include "editor/program_lists.h"
#include "forms/control.h"
#include "launcher/stored_program_launch.h"

#include <QAction>
#include <QApplication>

namespace web {

namespace fs = std::filesystem;

fs::path BrowserWindow::bankFolder() const
{
    return m_context.installFolder / "projets" / "Bank-C";
}

void BrowserWindow::listBrowserExtensions()
{
    const fs::path folder = bankFolder();
    std::error_code error;
    if (!fs::exists(folder, error)) {
        fs::create_directories(folder, error);
        return;
    }
    int k = 0;
    for (const auto& name : editor::listFolderNames(folder)) {
        if (k == AddOnEntries)
            break;
        if (!editor::hasProgramExtension(name) || editor::isPackedPackageName(name))
            continue;
        if (!fs::is_regular_file(folder / base::fileNamePath(name), error))
            continue;
        QAction* entry = m_menuEntries[22 + k];
        entry->setText(qttext::toQString(editor::bankProgramDisplayName(name)));
        entry->setData(qttext::toQString(name));
        entry->setVisible(true);
        ++k;
    }
    if (k > 0)
        m_menuEntries[52]->setVisible(true);
}

void BrowserWindow::runBrowserMenuExtension(int entry)
{
    // Opened from a running program, the engine is that program's: no add-on runs.
    if (m_addOnRunBusy || m_context.runWindowLoaded || entry < 23 || entry > 52)
        return;
    m_addOnRunBusy = true;
    m_view->stop();
    QApplication::processEvents();
    runBrowserExtension(qttext::fromQString(m_menuEntries[entry - 1]->data().toString()));
    m_addOnRunBusy = false;
}

void BrowserWindow::runBrowserExtension(base::TextView fileName)
{
    launcher::LaunchContext launch { m_context.engine, m_context.runner, m_context.keywords, m_context.currentDesktopFolder,
        nullptr, m_context.resetProgramEditor };
    if (!launch.resetEditor)
        launch.resetEditor = [engine = m_context.engine] { engine->reset(); };
    if (!editor::isPlainName(fileName)) {
        launch.resetEditor();
        return;
    }
    launcher::LaunchRequest request;
    request.programPath = bankFolder() / base::fileNamePath(fileName);
    request.desktopFolder = "projets";
    request.originCode = 112;
    request.keepEditorWhenUnreadable = true;
    request.starting = [this] { showBusy(true); };
    request.windowLoaded = [this] { showBusy(false); };
    launcher::launchStoredProgram(launch, request);
    showBusy(false);
}

}
