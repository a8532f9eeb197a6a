// Creating and deleting the theme folders of the current desktop folder, and
// switching the desktop folder the editor works on.

#include "editor/program_editor_panel.h"

#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "base/windows1252.h"
#include "common/user_messages.h"
#include "editor/editor_dialogs.h"
#include "editor/editor_texts.h"
#include "editor/program_engine.h"
#include "editor/program_lists.h"
#include "forms/control.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace editor {

using common::languageText;
namespace fs = std::filesystem;

namespace {

// Text numbers handed to showLanguageText for the outcomes of createTheme.
enum ThemeFolderText {
    NeedGroupName = 121,
    GroupExists = 122,
    GroupCreated = 123,
};

}

void ProgramEditorPanel::createTheme()
{
    // Cancelling the question ends without a word, whereas an empty or unsuitable name gets a
    // message.
    const auto typed = m_dialogs.askName(languageText(NewGroup), "");
    if (!typed)
        return;
    const std::string name = base::trimBlanks(*typed).bytes();
    // A theme is one folder of the desktop folder: no separator, no "..".
    if (name.empty() || !isPlainName(name)) {
        showLanguageText(NeedGroupName);
        return;
    }
    std::error_code error;
    // The status of the entry itself is asked, so a link whose target is missing also counts as a
    // name in use.
    if (fs::exists(fs::symlink_status(foundEntry(desktopFolder(), name), error))) {
        showLanguageText(GroupExists);
        return;
    }
    fs::create_directory(desktopFolder() / base::fileNamePath(base::TextView(name)), error);
    listThemeFolders();
    showLanguageText(GroupCreated);
}

// Deletes the theme named in Combo4 after a question, then falls back to the desktop folder
// itself.
void ProgramEditorPanel::deleteTheme()
{
    const auto theme = base::lowerCase(base::trimBlanks(qttext::fromQString(m_combo4->currentText()))).bytes();
    // Divers stands for the desktop folder itself, so it must not reach the deletion below.
    if (theme.empty() || base::lowerCase(languageText(Divers)) == base::TextView(theme))
        return;
    // Only a theme of the list is deleted, never a typed path.
    const auto themes = editor::listThemeFolders(desktopFolder(), languageText(Divers).bytes());
    // The search starts at the second entry, which needs a list with at least one. The comparison
    // is exact and theme is in lower case, so the listed names have to be in lower case too.
    if (!isPlainName(theme) || std::find(themes.begin() + 1, themes.end(), theme) == themes.end())
        return;
    if (!m_dialogs.choose(languageText(Delete) + " : " + common::CapitalizeFirst(base::TextView(theme)), languageText(Cancel)))
        return;
    const auto folder = foundEntry(desktopFolder(), theme);
    std::error_code error;
    // A link to a folder is no directory here, so the folder it points to is not emptied.
    if (fs::is_directory(fs::symlink_status(folder, error))) {
        base::emptyFolder(folder);
        if (fs::exists(folder, error))
            base::removeFolderTree(folder);
    }
    m_combo4->setEditText(qttext::toQString(common::CapitalizeFirst(languageText(Divers))));
    listThemeFolders();
    // The deleted folder may have been the current one, so the program folder is set anew before
    // the programs are listed.
    m_programFolder = desktopFolder();
    m_combo2->setEditText({});
    listThemePrograms();
}

// Brings the panel to its starting state for the present desktop folder, which is created if need
// be.
void ProgramEditorPanel::reloadDesktopFolder()
{
    std::error_code error;
    fs::create_directories(desktopFolder(), error);
    // The bar and the choosers filled from a loaded program, those of the split view included, are
    // emptied together with the engine, so no block of the former program can still be picked.
    if (m_engine.holdsProgram()) {
        m_engine.reset();
        m_bar1->setRange(0, CodeAreaSize);
        m_bar1->setValue(0);
        m_combo15->clear();
        m_combo16->clear();
        m_combo3->clear();
        m_combo17->clear();
    }
    m_combo1->clear();
    m_text1->clear();
    m_engine.setLastProcedureKey(0);
    m_programFolder = desktopFolder();
    listThemeFolders();
    m_combo4->setEditText(qttext::toQString(common::CapitalizeFirst(languageText(Divers))));
    m_combo2->setEditText({});
    listThemePrograms();
    // Comes last, when the panel's own lists already stand for the new folder.
    emit sideBarThemesWanted();
}

}
