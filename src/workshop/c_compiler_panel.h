#pragma once

// Picture21: the C sources of the chosen program, their code editor, the
// compiler's header files and the compile command.

#include "base/text_encoding.h"

#include <QWidget>

#include <array>
#include <filesystem>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace controls {
class FlatBtn;
}

namespace richtext {
class CodeEditor;
}

namespace workshop {

struct CompilerLayout;
struct WorkshopState;

class CCompilerPanel : public QWidget {
    Q_OBJECT
public:
    CCompilerPanel(WorkshopState& state, QWidget* parent);

    void layOut(const CompilerLayout& layout);

    // The opening from the workshop menu: header view hidden, editor empty, both lists filled.
    void open();
    void listCSources();
    void listIncludeFolders();
    void listHeaderFiles();

    // Xcomm2(11) to (16).
    void newSource();
    void deleteSource();
    void renameSource();
    void storeSource();
    void compileSource();
    void switchView();

    // The file open in the code editor; empty when none.
    const std::filesystem::path& openFile() const { return m_openFile; }

    richtext::CodeEditor* codeEditor() const { return m_codeEditor; }
    QPlainTextEdit* headerView() const { return m_headerView; }
    QComboBox* headerFolders() const { return m_headerFolders; }
    QComboBox* headerFiles() const { return m_headerFiles; }
    QListWidget* sources() const { return m_sources; }
    controls::FlatBtn* button(int index) const { return m_buttons[index - 11]; }

    // The list choices, as their clicks.
    void chooseHeaderFolder();
    void chooseHeaderFile();
    void chooseSource();

private:
    void emptyEditor();
    base::Text chosenSource() const;
    bool saveEditor(const std::filesystem::path& path);

    WorkshopState& m_state;
    std::filesystem::path m_openFile; // CodeMax1.Tag
    richtext::CodeEditor* m_codeEditor = nullptr;
    QPlainTextEdit* m_headerView = nullptr;
    QComboBox* m_headerFolders = nullptr;
    QComboBox* m_headerFiles = nullptr;
    QWidget* m_sourceHolder = nullptr;
    QListWidget* m_sources = nullptr;
    QWidget* m_credit = nullptr;
    std::array<controls::FlatBtn*, 6> m_buttons {};
};

}
