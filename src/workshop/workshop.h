#pragma once

// The workshop of the program editor panel: the menu MMenub8 that switches
// between its five sub-panels over the editor's text, and the calculator of
// the right column. The editor tells it which program is chosen.

#include "workshop/source_models_panel.h"
#include "workshop/workshop_layout.h"
#include "workshop/workshop_state.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QMenu;
class QToolButton;

namespace workshop {

class CalculatorPanel;
class CCompilerPanel;
class DocumentationPanel;
class IconLibraryPanel;
class ResourcesPanel;

struct WorkshopHost {
    std::filesystem::path installFolder;
    std::function<base::Text()> programName;                 // Combo2's text, Combo20's in web mode
    std::function<base::Text()> themeProgramName;            // Combo2's text
    std::function<bool()> webMode;                           // WebProgramMode
    std::function<std::filesystem::path()> programFolder;    // CurrentProgramFolder
    ProgramBlockText block;                                  // Text1
};

class Workshop : public QObject {
    Q_OBJECT
public:
    // The sub-panels, the menu and the calculator become children of editorPanel.
    Workshop(WorkshopHost host, QWidget* editorPanel);

    // An entry of the menu by its key: "kiv", "aide", "ressources", "codesource", "tinyc", "icones".
    void chooseEntry(const std::string& key);
    // The editor panel opens: every sub-panel hidden, the calculator cleared.
    void panelOpened();
    // The editor panel closes: the icon view emptied.
    void panelClosed();

    void layOut(const Twips& menu, const Twips& calculator, int textWidth, int panelHeight);

    // The chosen program's package folder, created when missing; nothing
    // when no program, or no program file, is chosen.
    std::optional<std::filesystem::path> packageFolder(const base::Text& name, bool blanksAsUnderscores) const;

    const WorkshopState& state() const { return m_state; }
    QToolButton* menuButton() const { return m_menuButton; }
    QMenu* menu() const { return m_menu; }
    CalculatorPanel* calculator() const { return m_calculator; }
    DocumentationPanel* documentation() const { return m_documentation; }
    ResourcesPanel* resources() const { return m_resources; }
    SourceModelsPanel* sourceModels() const { return m_sourceModels; }
    CCompilerPanel* compiler() const { return m_compiler; }
    IconLibraryPanel* icons() const { return m_icons; }
    // The sub-panel shown, or nullptr when the editor's text is uncovered.
    QWidget* shownPanel() const;

private:
    void hideAllBut(QWidget* kept);

    WorkshopHost m_host;
    WorkshopState m_state;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_menu = nullptr;
    CalculatorPanel* m_calculator = nullptr;
    DocumentationPanel* m_documentation = nullptr;
    ResourcesPanel* m_resources = nullptr;
    SourceModelsPanel* m_sourceModels = nullptr;
    CCompilerPanel* m_compiler = nullptr;
    IconLibraryPanel* m_icons = nullptr;
};

}
