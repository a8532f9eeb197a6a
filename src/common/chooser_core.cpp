#include "common/chooser_core.h"

#include "base/confined_path.h"
#include "base/install_folder.h"
#include "base/number_text.h"
#include "common/choice_dialog.h"
#include "common/common_dialog.h"
#include "common/folder_lists.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <filesystem>

namespace common {

ChooserCore::ChooserCore(const char* name, int width, int height, int frameWidth, int frameHeight,
    const std::filesystem::path& installFolder, const std::int16_t& mode)
    : CommonDialog(name, width, height, frameWidth, frameHeight)
    , m_favourites(installFolder)
    , m_installFolder(installFolder)
    , m_mode(mode)
{
}

void ChooserCore::makeDriveBox(int left, int top, int width, int height)
{
    m_drives = add<forms::ComboBox>("Drive1");
    place(*m_drives, left, top, width, height);
    m_drives->setProperty("Style", 2);
}

void ChooserCore::makeFavouriteBox(int left, int top, int width, int height)
{
    m_favouriteBox = add<forms::ComboBox>("Combo1");
    place(*m_favouriteBox, left, top, width, height);
    m_favouriteBox->setProperty("Sorted", true);
    m_favouriteBox->setProperty("Style", 2);
}

void ChooserCore::makeNameBox(int left, int top, int width, int height)
{
    m_name = add<forms::TextBox>("Text1");
    place(*m_name, left, top, width, height);
    m_name->setProperty("Alignment", 2);
    m_name->setProperty("FontName", base::Text("Arial"));
    m_name->setProperty("FontSize", 9);
}

void ChooserCore::connectLists()
{
    m_lists = std::make_unique<FolderLists>(*m_drives, *m_folders, *m_files);
    m_drives->on("Click", [this](forms::Event&) {
        if (m_lists->settingDrive())
            return;
        m_lists->openChosenDrive();
        emptyNameInFolderMode();
    });
    m_favouriteBox->on("Click", [this](forms::Event&) { favouriteChosen(); });
    onItemDoubleClick(*m_folders, [this] {
        if (m_lists->openEntry(m_folders->listIndex()))
            emptyNameInFolderMode();
    });
}

void ChooserCore::showStart(const base::Text& patterns, const base::Text& folder, const base::Text& name)
{
    m_lists->setPatterns(patterns);
    // The user may browse anywhere from there: only the start follows the path rule of programs.
    const auto start = base::confinedPath("/", m_installFolder, kiv::trimSpaces(folder));
    m_lists->setFolder(start.empty() ? folder : base::fileNameText(start));
    m_lists->showDriveOfFolder();
    if (m_mode == 0)
        m_name->setText(name);
    m_favourites.load(*m_favouriteBox);
    runPendingMessages();
    roundCorners();
}

void ChooserCore::editFavourites()
{
    m_favourites.edit(*m_favouriteBox, m_lists->folder());
}

void ChooserCore::favouriteChosen()
{
    const auto path = m_favourites.find(kiv::trimSpaces(m_favouriteBox->property("Text").toText()));
    if (path && m_lists->setFolder(*path)) {
        m_lists->showDriveOfFolder();
        emptyNameInFolderMode();
    }
}

void ChooserCore::emptyNameInFolderMode()
{
    if (m_mode == 1)
        m_name->setText("");
}

void ChooserCore::takeChoice(base::Text& name, base::Text& folder) const
{
    name = m_name->text();
    folder = m_lists->folder();
}

int askTwo(const base::Text& first, const base::Text& second)
{
    Frmopt1& choice = Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = first;
    choice.bouton3 = second;
    choice.Show();
    return choice.result9 == 7 ? 1 : choice.result9 == 6 ? 2 : 0;
}

base::Text askName(int label, base::TextView initial)
{
    return kiv::trimSpaces(Frmrequete::ask(languageText(label), initial).value_or(base::Text()));
}

bool holdsExactly(const base::Text& folder, const base::Text& name)
{
    std::error_code failed;
    for (auto it = std::filesystem::directory_iterator(base::fileNamePath(folder), failed);
         !failed && it != std::filesystem::directory_iterator(); it.increment(failed))
        if (base::fileNameText(it->path().filename()) == name)
            return true;
    return false;
}

forms::ListBox* boxedList(CommonDialog& window, const char* box, const char* list, int left, int top, int width,
    int height, int listHeight)
{
    auto* picture = window.add<forms::PictureBox>(box);
    CommonDialog::place(*picture, left, top, width, height);
    picture->setProperty("BorderStyle", 0);
    picture->setBackColor(0xFFFFFF);
    auto* inner = window.add<forms::ListBox>(list, -1, picture);
    CommonDialog::place(*inner, -10, -10, width + 30, listHeight);
    inner->setBackColor(0xFFFFFF);
    inner->setForeColor(0x303030);
    return inner;
}

void styleChooserButton(controls::FlatBtn& button)
{
    button.setColor(0xFFFFFF);
    button.setMouseOnColor(0xFFFFFF);
    button.setButtonBackColor(0xFFFFFF);
    button.setButtonForeColor(0);
    button.setBcouleur(12632256);
}

FileRenaming renameSelectedFile(FolderLists& lists, int label)
{
    const base::Text old = kiv::trimSpaces(lists.selectedFile());
    if (old.empty())
        return {};
    const base::Text name = askName(label, old);
    if (name.empty() || name == old)
        return {};
    if (holdsExactly(lists.folder(), name))
        return { false, name };
    std::error_code ignored;
    std::filesystem::rename(base::fileNamePath(lists.pathOf(old)), base::fileNamePath(lists.pathOf(name)), ignored);
    lists.refreshFiles();
    return { true, {} };
}

void renameHighlightedFolder(FolderLists& lists, int label)
{
    const base::Text folder = lists.highlightedFolder();
    const auto slash = folder.rfind('/');
    if (slash == base::Text::npos || folder == "/")
        return;
    const base::Text parent = folder.substr(0, slash + 1);
    const base::Text old = kiv::trimSpaces(folder.substr(slash + 1));
    const base::Text name = askName(label, old);
    if (name.empty() || name == old || holdsExactly(parent, name))
        return;
    std::error_code ignored;
    std::filesystem::rename(base::fileNamePath(folder), base::fileNamePath(parent + name), ignored);
    if (folder == lists.folder())
        lists.setFolder(parent + name);
    else
        lists.refreshFolders();
    lists.refreshFiles();
}

}
