#pragma once

// FrmLpa3, the template library: single blocks of Kiv source kept one a file
// under "ressources\visual\<group>\<name>.dat", sorted into group folders.
// A template file is " N " CR LF, then N characters: the text and CR LF.

#include "common/common_dialog.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class QListWidget;

namespace base {
class KeywordTable;
}

namespace editor {

class EditorDialogs;
class ProgramEditorPanel;

// The text of a template file, blanks at both ends removed; nullopt when the
// count is missing, below 2 or past the end of the file.
std::optional<std::string> readTemplateFile(const std::filesystem::path& file);
bool writeTemplateFile(const std::filesystem::path& file, std::string_view text);

// The default template in the current keyword names.
std::string defaultTemplateText(const base::KeywordTable& keywords);

class FrmLpa3 : public common::CommonDialog {
    Q_OBJECT
public:
    FrmLpa3(std::filesystem::path installFolder, const base::KeywordTable& keywords, ProgramEditorPanel& editor, EditorDialogs& dialogs);

    std::int16_t Res = 0; // 1 once a template was put into the editor

    void listTemplateGroups();
    void listTemplates();
    // The buttons Label1(0) to Label1(6).
    void clickButton(int index);

    QListWidget* groups() const { return m_list1; }
    QListWidget* templates() const { return m_list2; }
    std::filesystem::path visualFolder() const;

private:
    base::Text chosen(const QListWidget* list) const;
    std::optional<std::filesystem::path> groupFolder() const;

    std::filesystem::path m_installFolder;
    const base::KeywordTable& m_keywords;
    ProgramEditorPanel& m_editor;
    EditorDialogs& m_dialogs;
    QListWidget* m_list1 = nullptr;
    QListWidget* m_list2 = nullptr;
};

}
