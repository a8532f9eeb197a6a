#pragma once

// The instruction assistant panel (Picture5): category, instruction and
// option choosers over the help pages of "ressources\instructions", up to
// fifteen parameter rows built from the chosen option's section, the call
// builder that writes the call into the program text and reads one back,
// and the notes book at its foot.

#include "editor/instruction_pages.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace controls {
class FlatBtn;
}

namespace editor {

class EditorDialogs;
class ProgramEditorPanel;

class InstructionAssistant : public QWidget {
    Q_OBJECT
public:
    InstructionAssistant(std::filesystem::path installFolder, EditorDialogs& dialogs, ProgramEditorPanel& editor, QWidget* parent);

    void resetAssistant();              // ResetInstructionAssistant
    void listInstructionCategories();
    void chooseCategory();              // Click of Combo8
    void openInstruction();             // Click of Combo7
    void chooseOption();                // Click of Combo9
    void chooseValue(int row);          // Click of Combo11(row)
    void chooseColour(int box);         // Click of Label20(box)
    void apply();                       // Command7
    void extract();                     // Command8
    // The screen fonts of the font list.
    void setFontNames(const std::vector<std::string>& names);

    // The notes book.
    void listNoteCategories();
    void listNotes();                   // Click of Combo6
    void openNote();                    // Click of Combo5
    void runNotesCommand();             // Click of Commnote

    QComboBox* categories() const { return m_combo8; }
    QComboBox* instructions() const { return m_combo7; }
    QComboBox* options() const { return m_combo9; }
    QLabel* rowLabel(int row) const { return m_label19[row]; }
    QLineEdit* rowValue(int row) const { return m_text10[row]; }
    QComboBox* rowValues(int row) const { return m_combo11[row]; }
    QLabel* colourBox(int box) const { return m_label20[box]; }
    QComboBox* fontList() const { return m_combo10; }
    QPlainTextEdit* workText() const { return m_doc2; }
    controls::FlatBtn* applyButton() const { return m_command7; }
    controls::FlatBtn* extractButton() const { return m_command8; }
    QComboBox* noteCategories() const { return m_combo6; }
    QComboBox* notes() const { return m_combo5; }
    // The plain text of the help page loaded.
    const std::string& documentation() const { return m_page; }

protected:
    // A click on a colour box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the operand rows and the note of option letter, or with 0 of a statement without letters.
    void showSection(char letter);
    void hideRows(bool emptyLists);
    void placeSelectors(int top);
    void placeWorkText(int top);
    // Extract across the top, Apply hidden, the choosers and the work text under them.
    void layOutWithoutRows();
    base::Text rowKind(int row) const;
    std::filesystem::path instructionsFolder() const;
    std::filesystem::path notesFolder() const;
    base::Text shownText(const QComboBox* combo) const;
    void reselectNoteCategory(base::TextView category);
    void openNoteNamed(base::TextView name);

    std::filesystem::path m_installFolder;
    EditorDialogs& m_dialogs;
    ProgramEditorPanel& m_editor;
    std::string m_page;
    int m_fontRow = -1;
    int m_rowCount = 0;
    // The values of an extracted call that no row holds, written back after the rows' values.
    std::vector<base::Text> m_valuesBeyondRows;

    controls::FlatBtn* m_command8 = nullptr;
    controls::FlatBtn* m_command7 = nullptr;
    controls::FlatBtn* m_command1a = nullptr;
    QComboBox* m_combo8 = nullptr;
    QComboBox* m_combo7 = nullptr;
    QComboBox* m_combo9 = nullptr;
    std::array<QLabel*, MaxParameterRows> m_label19 {};
    std::array<QLineEdit*, MaxParameterRows> m_text10 {};
    std::array<QComboBox*, MaxParameterRows> m_combo11 {};
    std::array<QLabel*, 6> m_label20 {};
    QComboBox* m_combo10 = nullptr;
    QPlainTextEdit* m_doc2 = nullptr;
    QComboBox* m_combo6 = nullptr;
    QComboBox* m_combo5 = nullptr;
    controls::FlatBtn* m_commnote = nullptr;
};

}
