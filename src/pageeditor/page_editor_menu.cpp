// The main menu of the page editor: its entries, what each key does, and the
// add-on programs of the editor's bank.

#include "pageeditor/page_editor_window.h"

#include "base/install_folder.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "editor/display_names.h"
#include "editor/program_lists.h"
#include "launcher/busy_animation.h"
#include "forms/control.h"

#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QToolButton>

#include <array>
#include <system_error>

namespace pageeditor {

namespace fs = std::filesystem;

namespace {

struct FixedEntry {
    int position;
    const char* key;
    int text; // 0 for a separator
};

// The entries around the add-on programs (16 to 45, keys "n1" to "n30").
constexpr std::array<FixedEntry, 17> FixedEntries { {
    { 1, "fermer", 2 },
    { 2, "lg1", 0 },
    { 3, "ecran", 458 },
    { 4, "image", 472 },
    { 5, "liaison", 484 },
    { 6, "rollover", 495 },
    { 7, "tableau", 512 },
    { 8, "calque", 510 },
    { 9, "frame", 325 },
    { 10, "lig2", 0 },
    { 11, "xkiv", 351 },
    { 12, "lig3", 0 },
    { 13, "graphisme", 200 },
    { 14, "fichier", 189 },
    { 15, "lg4", 0 },
    { 46, "lg5", 0 },
    { 47, "doc", 160 },
} };

constexpr int FirstAddOnEntry = 16;
constexpr int AddOnSeparator = 46;

bool isToolKey(const QString& key)
{
    return key == "fermer" || key == "doc" || key == "fichier" || key == "graphisme" || key.startsWith('n');
}

void runTool(const std::function<void()>& tool)
{
    common::runPendingMessages();
    if (tool)
        tool();
    common::runPendingMessages();
}

}

void PageEditorWindow::buildMainMenu()
{
    m_menuButton = new QToolButton(this);
    m_menuButton->setObjectName("MMenub");
    m_menuButton->setText("Menu    ");
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setGeometry(4880 / 15, 200 / 15, 1380 / 15, 330 / 15);
    m_menu = new QMenu(m_menuButton);
    m_menuButton->setMenu(m_menu);
    m_menuEntries.assign(MenuEntries, nullptr);
    auto add = [this](int position, const QString& key, int text) {
        QAction* entry = text == 0 ? m_menu->addSeparator() : m_menu->addAction(QString());
        entry->setObjectName(key);
        entry->setData(text);
        if (text != 0)
            connect(entry, &QAction::triggered, this, [this, key] { chooseMenuEntry(key); });
        m_menuEntries[static_cast<std::size_t>(position - 1)] = entry;
    };
    for (const auto& entry : FixedEntries) {
        if (entry.position == AddOnSeparator)
            for (int k = 1; k <= AddOnEntries; ++k)
                add(FirstAddOnEntry - 1 + k, QString("n%1").arg(k), -1);
        add(entry.position, entry.key, entry.text);
    }
    for (int n = FirstAddOnEntry; n <= AddOnSeparator; ++n)
        mainMenuEntry(n)->setVisible(false);
}

QAction* PageEditorWindow::mainMenuEntry(int n) const
{
    return n >= 1 && n <= MenuEntries ? m_menuEntries[static_cast<std::size_t>(n - 1)] : nullptr;
}

void PageEditorWindow::fillMainMenu()
{
    m_menuButton->setToolTip(qttext::toQString(common::languageText(212)));
    for (const auto& entry : FixedEntries)
        if (entry.text != 0)
            mainMenuEntry(entry.position)->setText(qttext::toQString(common::languageText(entry.text)));
    // Home-page mode edits source text only: no element, panel or separator of them.
    for (int n = 3; n <= 12; ++n)
        mainMenuEntry(n)->setVisible(tpediteur != 1);
}

void PageEditorWindow::chooseMenuEntry(const QString& key)
{
    hidePanels();
    if (!isToolKey(key)) {
        if (m_viewMode != 1) {
            setEditorView(Design);
            focusEditingView();
            return;
        }
        if (m_pageFileName.empty() || m_pageFolder.empty()) {
            m_context.dialogs->showText(406);
            focusEditingView();
            return;
        }
    }
    if (key == "fermer") {
        close();
    } else if (key == "ecran") {
        insertPageProperties();
    } else if (key == "image") {
        insertPicture();
    } else if (key == "liaison") {
        insertLink();
    } else if (key == "tableau") {
        insertTable();
    } else if (key == "frame") {
        insertInlineFrame();
    } else if (key == "rollover") {
        insertRollover();
    } else if (key == "calque") {
        insertLayer();
    } else if (key == "xkiv") {
        openProgramsPanel();
    } else if (key == "graphisme") {
        if (m_context.openImageEditor)
            m_context.openImageEditor();
    } else if (key == "fichier") {
        runTool(m_context.openFileManager);
    } else if (key == "doc") {
        runTool(m_context.openDocumentation);
    } else if (key.startsWith('n')) {
        bool number = false;
        const int k = key.mid(1).toInt(&number);
        if (number && k >= 1 && k <= AddOnEntries)
            runPageEditorMenuAddOn(FirstAddOnEntry - 1 + k);
    }
    if (!isToolKey(key) && key != "xkiv")
        focusEditingView();
}

void PageEditorWindow::listPageEditorAddOns()
{
    const fs::path bank = m_context.installFolder / AddOnBankFolder;
    std::error_code error;
    if (!fs::is_directory(bank, error)) {
        fs::create_directories(bank, error);
        return;
    }
    int k = 0;
    for (const base::Text& name : editor::listFolderNames(bank)) {
        if (k == AddOnEntries)
            break;
        if (!editor::hasProgramExtension(name) || editor::isPackedPackageName(name) || !fs::is_regular_file(bank / base::fileNamePath(name), error))
            continue;
        QAction* entry = mainMenuEntry(FirstAddOnEntry + k);
        entry->setText(qttext::toQString(editor::bankProgramDisplayName(name)));
        entry->setData(qttext::toQString(name));
        entry->setVisible(true);
        ++k;
    }
    if (k > 0)
        mainMenuEntry(AddOnSeparator)->setVisible(true);
}

void PageEditorWindow::runPageEditorMenuAddOn(int entry)
{
    if (m_addOnRunBusy || entry < FirstAddOnEntry || entry >= FirstAddOnEntry + AddOnEntries)
        return;
    m_addOnRunBusy = true;
    runPageEditorAddOn(qttext::fromQString(mainMenuEntry(entry)->data().toString()));
    m_addOnRunBusy = false;
}

void PageEditorWindow::runPageEditorAddOn(const base::Text& fileName)
{
    const launcher::LaunchContext& launch = m_context.launch;
    if (!launch.engine || !launch.keywords)
        return;
    if (!editor::isPlainName(fileName)) {
        if (launch.resetEditor)
            launch.resetEditor();
        return;
    }
    launcher::LaunchRequest request;
    request.programPath = m_context.installFolder / AddOnBankFolder / base::fileNamePath(fileName);
    request.desktopFolder = "projets";
    request.originCode = 116;
    launcher::playBusyAnimation(request, *m_animation, *m_movie);
    launcher::launchStoredProgram(launch, request);
    m_movie->stop();
    m_animation->hide();
}

}
