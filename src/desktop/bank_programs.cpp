// The programs of the bank panels' menus and their launch.

#include "desktop/desktop_window.h"

#include "base/install_folder.h"
#include "desktop/add_on_banks.h"
#include "editor/program_editor_panel.h"
#include "editor/program_lists.h"
#include "launcher/stored_program_launch.h"
#include "richtext/rich_text_box.h"

#include <QLabel>
#include <QMovie>

namespace desktop {

namespace fs = std::filesystem;

void DesktopWindow::listBankMenuPrograms(int bank)
{
    auto& panel = bankPanel(bank);
    for (int n = 1; n <= BankMenuProgramCount; ++n)
        panel.programEntry(n)->setVisible(false);
    panel.programSeparator()->setVisible(false);
    const auto programs = listBankPrograms(bankFolder(bank));
    for (std::size_t i = 0; i < programs.size(); ++i) {
        auto* entry = panel.programEntry(static_cast<int>(i) + 1);
        entry->setText(qttext::toQString(programs[i].text));
        entry->setData(qttext::toQString(programs[i].tag));
        entry->setVisible(true);
    }
    panel.programSeparator()->setVisible(!programs.empty());
}

void DesktopWindow::runBankMenuProgram(int bank, int entry)
{
    if (m_bankLaunchBusy)
        return;
    m_bankLaunchBusy = true;
    const int n = entry - bankMenuPlaces(bank).firstProgram + 1;
    const auto tag = n >= 1 && n <= BankMenuProgramCount
        ? qttext::fromQString(bankPanel(bank).programEntry(n)->data().toString())
        : base::Text();
    runBankProgram(bank, tag);
}

void DesktopWindow::showBusyAnimation(bool shown)
{
    if (!m_busyMovie)
        return;
    m_busyMovie->stop();
    if (shown) {
        m_animat1->raise();
        m_animat1->show();
        m_busyMovie->start();
    } else {
        m_animat1->hide();
    }
}

void DesktopWindow::runBankProgram(int bank, const base::Text& fileName)
{
    m_bankLaunchBusy = true;
    if (!editor::isPlainName(fileName)) {
        editorPanel().razlpa0();
        m_bankLaunchBusy = false;
        return;
    }
    const launcher::LaunchContext context { &m_engine, m_runner, m_context.keywords, m_context.currentDesktopFolder,
        m_context.restrictedMode, [this] { editorPanel().razlpa0(); } };
    launcher::LaunchRequest request;
    request.programPath = bankFolder(bank) / base::fileNamePath(fileName);
    request.desktopFolder = "projets";
    request.originCode = 114;
    request.starting = [this] { showBusyAnimation(true); };
    request.windowLoaded = [this] { showBusyAnimation(false); };
    launcher::launchStoredProgram(context, request);
    showBusyAnimation(false);
    m_bankLaunchBusy = false;
}

}
