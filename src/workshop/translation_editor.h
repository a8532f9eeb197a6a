#pragma once

// Frmlocal: the editor of the 664 interface texts, stored in and restored
// from the install folder's "lang.dat".

#include "common/common_dialog.h"

#include <array>
#include <cstdint>
#include <filesystem>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace workshop {

class Frmlocal : public common::CommonDialog {
    Q_OBJECT
public:
    Frmlocal(std::filesystem::path installFolder, std::string systemLanguageName);

    // 0 when nothing changed, 1 once a text was edited or the table restored.
    std::int16_t resultat = 0;

    void fillTextGrid();
    // A click on a row: asks for its new text.
    void editText(int row);
    // command(1) to (3).
    void storeTexts();
    void restoreTexts();
    void findText();

    QTableWidget* grid() const { return m_grid; }
    QLineEdit* searchBox() const { return m_search; }
    controls::FlatBtn* command(int index) const { return m_commands[index]; }

private:
    void setCaptions();

    std::filesystem::path m_installFolder;
    std::array<controls::FlatBtn*, 4> m_commands {};
    QLineEdit* m_search = nullptr;
    QLabel* m_language = nullptr;
    QTableWidget* m_grid = nullptr;
};

}
