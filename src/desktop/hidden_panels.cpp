// The panels the desktop builds after its first frame, or when first asked for.

#include "desktop/desktop_window.h"

#include "base/install_folder.h"
#include "base/system_facts.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "desktop/language_captions.h"
#include "desktop/side_bar.h"
#include "documents/panel/documents_panel.h"
#include "editor/instruction_assistant.h"
#include "editor/program_editor_panel.h"
#include "help/tool_pages.h"
#include "media/media_panel.h"
#include "media/optical_drives.h"
#include "media/panel_dialogs.h"
#include "organiser/organiser_panel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace desktop {

namespace fs = std::filesystem;

namespace {

using common::languageText;

}

// Makes the side bar and three empty frames; buildHiddenPanels() puts the content in. The current
// desktop folder is dereferenced here, so the context must have one by now.
void DesktopWindow::buildPanelFrames()
{
    // The side bar gets a function instead of the editor itself, because the editor is built after
    // it.
    m_sideBar = new SideBar(
        m_context.installFolder, *m_context.currentDesktopFolder, [this]() -> editor::ProgramEditorPanel& { return editorPanel(); }, this);
    connect(m_sideBar, &SideBar::wallpaperChosen, this, [this] { showNextWallpaper(); });
    for (int bank = 0; bank < 3; ++bank) {
        auto* panel = new BankPanel(bank, this);
        // Banks and close buttons are numbered differently: bank 0 closes as 3, bank 1 as 0 and
        // bank 2 as 1. Number 2 belongs to the program editor, which is not a bank.
        connect(panel, &BankPanel::closeChosen, this, [this, bank] { closePanelButton(bank == 2 ? 1 : bank == 1 ? 0 : 3); });
        // The panel counts its programs from 1, the menu from its own first place: if firstProgram
        // were 5, program 3 would run as entry 7.
        connect(panel, &BankPanel::programChosen, this,
            [this, bank](int n) { runBankMenuProgram(bank, bankMenuPlaces(bank).firstProgram + n - 1); });
        m_bankPanels[bank] = panel;
        // Found by the name given in the BankPanel constructor; under another name the entry would
        // stay without effect.
        if (QAction* documentation = panel->menu()->findChild<QAction*>("doc"))
            connect(documentation, &QAction::triggered, this, [this, bank] {
                // The media and documents menus stop the player before the viewer shows, on their tool's page.
                if (bank != 2)
                    stopPlayback();
                openDocumentation(bank == 0 ? help::MediaCentrePage : bank == 1 ? help::DocumentsPage : QString());
            });
    }
}

void DesktopWindow::buildHiddenPanels()
{
    // The media panel marks the whole set as built, so later calls return at once. It is set only
    // part of the way through, so nothing called before that may ask for a panel through the
    // getters.
    if (m_mediaPanel)
        return;
    // The frames come first: the editor is stacked under the side bar, and the contents need the
    // bank panels as parents.
    buildPanelFrames();
    buildEditorPanel();
    // Made before the media and organiser panels, which both receive the plain pointer while this
    // window keeps ownership.
    m_panelDialogs = std::make_unique<media::CommonDialogs>(m_context.installFolder);
    media::MediaContext mediaContext { m_context.installFolder, m_panelDialogs.get() };
    mediaContext.powerOff = [] { base::SessionControl().end(base::SessionEnd::PowerOff, false); };
    mediaContext.openTool = [this](const std::string& tool, base::TextView input) { return openPanelTool(tool, input); };
    m_mediaPanel = new media::MediaPanel(mediaContext, m_bankPanels[0]);
    m_mediaPanel->addMenuEntries(m_bankPanels[0]->menu(), m_bankPanels[0]->programEntry(1));
    // A second listener on the same signal. Qt calls slots in the order of connection, so
    // closePanelButton() runs before the media panel's own closing.
    connect(m_bankPanels[0], &BankPanel::closeChosen, m_mediaPanel, &media::MediaPanel::closePanel);
    m_organiserPanel = new organiser::OrganiserPanel(
        { m_context.installFolder, m_panelDialogs.get(), [this] { openPanelTool("fichier", {}); } }, m_bankPanels[2]);
    m_organiserPanel->addMenuEntries(m_bankPanels[2]->menu(), m_bankPanels[2]->programEntry(1));
    documents::DocumentsPanelSettings documentsSettings { m_context.installFolder, m_context.documentKey, {}, [this] {
        stopPlayback();
        openDocumentation(help::DocumentsPage);
    } };
    documentsSettings.openFileManager = [this] { openPanelTool("fichier", {}); };
    documentsSettings.openImageEditor = [this] { openImageEditor(); };
    m_documents = new documents::DocumentsPanel(std::move(documentsSettings), m_bankPanels[1]);
    m_documents->attachMenu(m_bankPanels[1]->menu());
    // Here too the frame's handler comes first. Naming the documents panel as receiver ends the
    // connection when that panel goes.
    connect(m_bankPanels[1], &BankPanel::closeChosen, m_documents, [this] { m_documents->runCommand("fermer"); });
    // Has to follow the creation of the contents, which would otherwise cover the menu and the
    // cross.
    for (auto* panel : m_bankPanels)
        panel->raiseControls();
    // After the load, the new panels have missed its captions, lists, skins and placing, so these
    // steps are repeated here. Before the load they are left to load().
    if (m_loaded) {
        for (QWidget* panel : { static_cast<QWidget*>(m_sideBar), static_cast<QWidget*>(m_editor), static_cast<QWidget*>(m_bankPanels[0]),
                 static_cast<QWidget*>(m_bankPanels[1]), static_cast<QWidget*>(m_bankPanels[2]) }) {
            applyDesktopCaptions(*panel);
            applyFrameCaptions(*panel);
        }
        m_sideBar->collectThemes();
        loadEditorPanel();
        loadHiddenPanels();
        attachSkins();
        layOut();
    }
}

void DesktopWindow::buildEditorPanel()
{
    const editor::EditorContext editorContext { m_context.installFolder, m_context.currentDesktopFolder, m_context.keywords,
        m_context.iisWebRoot };
    m_editor = new editor::ProgramEditorPanel(editorContext, m_engine, m_dialogs, this);
    // Keeps the editor from appearing with the window when it is built before the first show.
    m_editor->hide();
    // It lies where the window's first children leave it: under the side bar and the bank panels.
    m_editor->stackUnder(m_sideBar);
    connect(m_editor, &editor::ProgramEditorPanel::closed, this, [this] { afterEditorClosed(); });
    connect(m_editor, &editor::ProgramEditorPanel::sideBarThemesWanted, m_sideBar, &SideBar::collectThemes);
    m_editor->setBusyAnimation([this](bool shown) { showBusyAnimation(shown); });
    // May still be null; setRunner() passes a later runner on.
    m_editor->setRunner(m_runner);
    handEditorTools();
}

void DesktopWindow::handEditorTools()
{
    // The editor's menu opens the desktop's documentation and the same file manager.
    editor::EditorTools tools;
    tools.documentation = [this] {
        // Lets the closed menu vanish before the modal viewer opens; the call after it handles
        // what waited meanwhile.
        QCoreApplication::processEvents();
        showDocumentation();
        QCoreApplication::processEvents();
    };
    // The editor gets copies of these two tools, which is why setTools() must hand them over again
    // after a change.
    tools.fileManager = m_tools.fileManager;
    tools.statementEditor = m_tools.statementEditor;
    m_editor->setTools(std::move(tools));
}

void DesktopWindow::setTools(DesktopTools tools)
{
    // Stored first, because handEditorTools() reads m_tools. Without an editor, buildEditorPanel()
    // does the handing over.
    m_tools = std::move(tools);
    if (m_editor)
        handEditorTools();
}

editor::ProgramEditorPanel& DesktopWindow::editorPanel()
{
    // Builds on first use, so the reference is valid even before the first frame. The other
    // getters below work the same way.
    buildHiddenPanels();
    return *m_editor;
}

// What the load gives the program editor: its lists, its font names and its gauge.
void DesktopWindow::loadEditorPanel()
{
    auto& editor = *m_editor;
    editor.assistant().listInstructionCategories();
    editor.text1()->clear();
    editor.combo1()->clear();
    editor.assistant().listNoteCategories();
    // The folder is read through the pointer now, and set before the programs are listed.
    editor.setProgramFolder(m_context.installFolder / base::fileNamePath(base::TextView(*m_context.currentDesktopFolder)));
    editor.listThemeFolders();
    editor.combo4()->setEditText(qttext::toQString(common::CapitalizeFirst(languageText(17))));
    editor.listThemePrograms();
    std::vector<std::string> fontNames;
    // m_fontNames is filled by load(), so this method must not run before that list exists.
    for (const base::Text& name : m_fontNames)
        fontNames.push_back(name.bytes());
    editor.assistant().setFontNames(fontNames);
    // The full gauge stands for the whole code area, so its value is an amount of code, not a
    // percentage.
    editor.bar1()->setRange(0, editor::CodeAreaSize);
    editor.bar1()->setValue(0);
    editor.bar1()->setToolTip("0%");
    common::SetProgressBarColours(*editor.bar1(), common::ToolbarBackColor, 0xC4A995);
}

// Needs all three contents built; both callers make sure of that.
void DesktopWindow::loadHiddenPanels()
{
    m_organiserPanel->setToolboxPictures(common::largeIconPictures());
    m_mediaPanel->setToolboxPictures(common::largeIconPictures());
    m_documents->setToolboxPictures(common::largeIconPictures());
    m_organiserPanel->addToolboxBars();
    // Both drive queries must find something: a drive for 2 but none for 0 still reports no
    // writer.
    m_mediaPanel->setCdWriterPresent(!media::listOpticalDrives(2).empty() && !media::listOpticalDrives(0).empty());
}

media::MediaPanel& DesktopWindow::mediaPanel()
{
    buildHiddenPanels();
    return *m_mediaPanel;
}

organiser::OrganiserPanel& DesktopWindow::organiserPanel()
{
    buildHiddenPanels();
    return *m_organiserPanel;
}

documents::DocumentsPanel& DesktopWindow::documentsPanel()
{
    buildHiddenPanels();
    return *m_documents;
}

SideBar& DesktopWindow::sideBar()
{
    buildHiddenPanels();
    return *m_sideBar;
}

BankPanel& DesktopWindow::bankPanel(int bank)
{
    // The bank must be 0, 1 or 2, as it indexes the array directly.
    buildHiddenPanels();
    return *m_bankPanels[bank];
}

// Tests the pointer instead of calling mediaPanel(), which would build all the hidden panels just
// to stop nothing.
void DesktopWindow::stopPlayback()
{
    // Nothing plays before the media panel is built.
    if (m_mediaPanel)
        m_mediaPanel->stopPlayback();
}

}
