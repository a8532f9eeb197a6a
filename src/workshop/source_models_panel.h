#pragma once

// Picture2: the library of source models, text files filed by group under
// "ressources/Sources", to store, reuse and add to the program's block.

#include "base/text_encoding.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

class QPlainTextEdit;

namespace controls {
class FlatBtn;
}

namespace workshop {

class ToolboxTree;
struct TreePanelLayout;
struct WorkshopState;

// The program block on screen (FrmLPA.Text1), as Windows-1252 text with CR LF.
struct ProgramBlockText {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};

class SourceModelsPanel : public QWidget {
    Q_OBJECT
public:
    SourceModelsPanel(WorkshopState& state, ProgramBlockText block, QWidget* parent);

    void layOut(const TreePanelLayout& layout);

    std::filesystem::path library() const;
    void reload();

    void chooseGroup(int group);
    void openModel(int group, int entry);

    // btoolbar7(0) to (6).
    void deleteModel();
    void resetModel();
    void importBlock();
    void exportToBlock();
    void newGroup();
    void deleteGroup();
    void storeModel();

    ToolboxTree* tree() const { return m_tree; }
    QPlainTextEdit* text() const { return m_text; }
    controls::FlatBtn* button(int index) const { return m_buttons[index]; }
    const base::Text& selectedGroupKey() const { return m_groupKey; }
    int selectedGroupNumber() const { return m_groupNumber; }
    const base::Text& selectedModelKey() const { return m_modelKey; }

private:
    std::filesystem::path modelPath(const base::Text& key) const;
    void clearSelection();
    void clearModel();

    WorkshopState& m_state;
    ProgramBlockText m_block;
    ToolboxTree* m_tree = nullptr;
    QPlainTextEdit* m_text = nullptr;
    std::array<controls::FlatBtn*, 7> m_buttons {};
    std::array<QWidget*, 3> m_rules {};
    base::Text m_groupKey;    // SelectedModelGroupKey
    int m_groupNumber = 0;    // SelectedModelGroupNumber
    base::Text m_modelKey;    // SelectedModelKey
    base::Text m_modelCaption;
    int m_modelNumber = 0;
};

// A text box in the fixed-pitch bold font of the workshop's text viewers.
QPlainTextEdit* makeTextViewer(QWidget* parent, const char* name);

// The rules of a tree panel: its top line, the divider and the line above the bottom buttons.
std::array<QWidget*, 3> makeTreePanelRules(QWidget* parent);

// The seven bottom buttons of a tree panel: the interface text of each caption, and what its
// click runs.
struct TreePanelButton {
    int caption;
    std::function<void()> click;
};
std::array<controls::FlatBtn*, 7> makeTreePanelButtons(QWidget* parent, const std::array<TreePanelButton, 7>& buttons);

// The panel, its tree, its bottom buttons and its rules where the layout puts them.
void placeTreePanel(QWidget* panel, QWidget* tree, const std::array<controls::FlatBtn*, 7>& buttons,
    const std::array<QWidget*, 3>& rules, const TreePanelLayout& layout);

}
