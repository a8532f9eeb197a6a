/*
 * Builds the workshop's menu, calculator and five sub-panels, and switches between the panels. A
 * menu entry passes its key to chooseEntry, which hides the other panels, works out the chosen
 * program's package folder where the panel needs one, writes it into m_state and only then loads
 * and shows the panel. The panels are constructed with that same m_state, so the folders must be
 * set before a panel is told to load. The host's functions are asked again at each choice, so a
 * change of program counts from the next choice on.
 */
#include "workshop/workshop.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/pending_messages.h"
#include "forms/control.h"
#include "workshop/c_compiler.h"
#include "workshop/c_compiler_panel.h"
#include "workshop/calculator_panel.h"
#include "workshop/documentation_panel.h"
#include "workshop/icon_library_panel.h"
#include "workshop/resources_panel.h"
#include "workshop/texts.h"

#include <QMenu>
#include <QToolButton>

namespace workshop {

namespace fs = std::filesystem;

Workshop::Workshop(WorkshopHost host, QWidget* editorPanel)
    : QObject(editorPanel)
    , m_host(std::move(host))
{
    // The parameter host has been moved from in the initialiser list, so m_host is read from here
    // on. The install folder is set before the panels are constructed with m_state.
    m_state.installFolder = m_host.installFolder;
    m_menuButton = new QToolButton(editorPanel);
    m_menuButton->setObjectName("MMenub8");
    m_menuButton->setText(qttext::toQString(base::TextView(captionText(Edition))));
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(m_menuButton);
    // The lambda keeps only the pointer key, which stays valid because each call below passes a
    // string literal. The key must equal one of those compared in chooseEntry, or the entry does
    // nothing.
    auto addEntry = [this](const char* key, int text) {
        auto* entry = m_menu->addAction(qttext::toQString(base::TextView(languageText(text))));
        entry->setObjectName(key);
        connect(entry, &QAction::triggered, this, [this, key] { chooseEntry(key); });
    };
    addEntry("kiv", KivPrograms);
    m_menu->addSeparator()->setObjectName("lg");
    addEntry("aide", Help);
    addEntry("ressources", Resources);
    addEntry("codesource", CodeSources);
    addEntry("tinyc", TinyC);
    m_menu->addSeparator()->setObjectName("lk");
    addEntry("icones", Icon);
    m_menuButton->setMenu(m_menu);

    m_calculator = new CalculatorPanel(editorPanel);
    m_documentation = new DocumentationPanel(m_state, editorPanel);
    m_resources = new ResourcesPanel(m_state, editorPanel);
    m_sourceModels = new SourceModelsPanel(m_state, m_host.block, editorPanel);
    m_compiler = new CCompilerPanel(m_state, editorPanel);
    m_icons = new IconLibraryPanel(m_state, editorPanel);
    // Qt shows children along with their parent unless they were hidden explicitly, so the panels
    // are hidden here. The calculator is not among them and stays.
    hideAllBut(nullptr);
}

void Workshop::layOut(const Twips& menu, const Twips& calculator, int textWidth, int panelHeight)
{
    place(m_menuButton, menu);
    place(m_calculator, calculator);
    const WorkshopLayout layout = layOutWorkshop(textWidth, panelHeight);
    m_documentation->layOut(layout.documentation);
    m_resources->layOut(layout.resources);
    m_sourceModels->layOut(layout.models);
    m_compiler->layOut(layout.compiler);
    m_icons->layOut(layout.icons);
}

// With nullptr all five panels are hidden. The kept panel is not shown here; that is left to the
// caller. shownPanel goes through the same five, so a new panel belongs in both lists.
void Workshop::hideAllBut(QWidget* kept)
{
    for (QWidget* panel : std::initializer_list<QWidget*> { m_resources, m_sourceModels, m_documentation, m_compiler, m_icons })
        if (panel != kept)
            panel->hide();
}

QWidget* Workshop::shownPanel() const
{
    // isHidden tells a panel's own state; isVisible would also be false whenever the editor panel
    // around it is hidden.
    for (QWidget* panel : std::initializer_list<QWidget*> { m_resources, m_sourceModels, m_documentation, m_compiler, m_icons })
        if (!panel->isHidden())
            return panel;
    return nullptr;
}

void Workshop::panelOpened()
{
    hideAllBut(nullptr);
    m_calculator->clearForPanel();
}

void Workshop::panelClosed()
{
    m_icons->emptyView();
}

// For example, "My Prog.bin" with blanksAsUnderscores becomes "my_prog"; the file "my_prog.bin"
// must exist, and the result is the folder "my_prog-rla". Trimming comes before the replacement,
// so blanks at the ends do not turn into underscores.
std::optional<fs::path> Workshop::packageFolder(const std::string& chosen, bool blanksAsUnderscores) const
{
    const fs::path folder = m_host.programFolder ? m_host.programFolder() : fs::path();
    std::string name = base::lowerCase(base::trimBlanks(base::TextView(chosen))).bytes();
    if (folder.empty() || name.empty())
        return std::nullopt;
    if (blanksAsUnderscores)
        for (char& c : name)
            if (c == ' ')
                c = '_';
    if (name.ends_with(".bin"))
        name.resize(name.size() - 4);
    // Tested a second time because a choice of ".bin" alone is empty once its ending is cut off.
    if (name.empty() || !base::isBareName(base::TextView(name)))
        return std::nullopt;
    std::error_code error;
    if (!fs::is_regular_file(base::entryPath(folder, base::TextView(name + ".bin")), error))
        return std::nullopt;
    fs::path package = base::entryPath(folder, base::TextView(name + "-rla"));
    if (!fs::is_directory(package, error)) {
        package = folder / base::fileNamePath(base::TextView(name + "-rla"));
        fs::create_directories(package, error);
    }
    return package;
}

// Each branch hides the other panels first and leaves its own as it stands, so an early return
// does not open it. An unknown key changes nothing.
void Workshop::chooseEntry(const std::string& key)
{
    const bool web = m_host.webMode && m_host.webMode();
    const std::string name = m_host.programName ? m_host.programName() : std::string();
    if (key == "kiv") {
        hideAllBut(nullptr);
    } else if (key == "aide") {
        hideAllBut(m_documentation);
        m_documentation->emptyDocument();
        const auto package = packageFolder(name, web);
        if (!package) {
            // The panel would otherwise store the empty document over the previous program's.
            m_documentation->hide();
            return;
        }
        m_state.workshopFolder = *package;
        m_documentation->load();
        m_documentation->show();
        m_documentation->raise();
    } else if (key == "ressources") {
        hideAllBut(m_resources);
        const auto package = packageFolder(name, web);
        if (!package)
            return;
        // Both folders start out the same, but "tinyc" later moves workshopFolder alone, so the
        // resources panel's folder is kept apart.
        m_state.workshopFolder = *package;
        m_state.resourceFolder = *package;
        m_resources->reloadTree();
        m_resources->showViewer(0);
        m_resources->show();
        m_resources->raise();
        common::runPendingMessages();
    } else if (key == "codesource") {
        hideAllBut(m_sourceModels);
        m_sourceModels->reload();
        m_sourceModels->show();
        m_sourceModels->raise();
        common::runPendingMessages();
    } else if (key == "tinyc") {
        hideAllBut(m_compiler);
        if (web || !findCCompiler(m_state.installFolder))
            return;
        // Web mode has already returned, so blanks in the name are kept. Without themeProgramName
        // the ordinary program name serves.
        const auto package = packageFolder(m_host.themeProgramName ? m_host.themeProgramName() : name, false);
        if (!package)
            return;
        m_compiler->show();
        m_compiler->raise();
        // For a program "demo" this is "demo-rla/code-ext". It and the compile folder are created
        // before open() is called.
        m_state.workshopFolder = *package / "code-ext";
        std::error_code error;
        fs::create_directories(m_state.workshopFolder, error);
        fs::create_directories(compileFolder(m_state.installFolder), error);
        m_compiler->open();
    } else if (key == "icones") {
        hideAllBut(m_icons);
        const fs::path folder = m_host.programFolder ? m_host.programFolder() : fs::path();
        // A program must be chosen, but no package folder is looked up or created for the icons.
        if (folder.empty() || base::trimBlanks(base::TextView(name)).empty())
            return;
        m_icons->show();
        m_icons->raise();
    }
}

}
