#pragma once

// Frmlocal1: the help pages of the statements, rich-text files in category
// folders of "ressources/instructions", and the statements' names, whose
// renames reach the keyword table and "kiv.dat".

#include "common/common_dialog.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

class QListWidget;

namespace base {
class KeywordTable;
}

namespace richtext {
class RichTextBox;
}

namespace workshop {

class Frmlocal1 : public common::CommonDialog {
    Q_OBJECT
public:
    Frmlocal1(std::filesystem::path installFolder, base::KeywordTable& keywords);

    // 0 nothing changed, 1 categories or pages changed, 2 a statement was renamed.
    std::int16_t resultat = 0;

    void fillCategoryList();
    // The statement 31 to 235 whose current name is name, any case; 0 for none.
    int findStatementNumber(base::TextView name) const;

    void chooseCategory();
    void chooseStatement();
    // command(1) to (4).
    void renameCategory();
    void renameStatement();
    void storePage();
    void reloadPage() { chooseStatement(); }

    QListWidget* categories() const { return m_categories; }
    QListWidget* statements() const { return m_statements; }
    richtext::RichTextBox* page() const { return m_page; }
    controls::FlatBtn* command(int index) const { return m_commands[index]; }

    // A name the compiler reads back as a statement keyword.
    static bool isKeywordName(base::TextView name);

private:
    std::filesystem::path helpFolder() const;
    std::filesystem::path categoryFolder(base::TextView category) const;
    base::Text selectedCategory() const;
    base::Text selectedStatement() const;

    std::filesystem::path m_installFolder;
    base::KeywordTable& m_keywords;
    QListWidget* m_categories = nullptr;
    QListWidget* m_statements = nullptr;
    richtext::RichTextBox* m_page = nullptr;
    std::array<controls::FlatBtn*, 5> m_commands {};
};

}
