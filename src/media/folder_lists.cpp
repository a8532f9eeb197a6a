// The three media folder lists (music, video, pictures): their files, the
// folder choosers, adding and removing folders, and the picture sub-folders.

#include "media/media_panel.h"

#include "media/media_folder_list.h"
#include "media/panel_dialogs.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"
#include "base/text_encoding.h"
#include "qttext/qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QStorageInfo>

#include <algorithm>

namespace media {

namespace fs = std::filesystem;

namespace {

// Indexed by the folder kind used throughout the panel: 0 music, 1 video, 2 pictures. The order
// must match m_folders, m_choosers and m_configCombos.
constexpr const char* ListFiles[3] = { "adrmp3.dat", "adrvideo.dat", "adrimage.dat" };

// Decides which entries of the picture folder count as sub-folders, both for showing them and for
// allowing their deletion. symlink_status does not follow links, so a link to a folder is refused,
// as are names starting with a dot, folders without the owner's write permission and paths whose
// status cannot be read.
bool isListedFolder(const fs::path& folder)
{
    std::error_code error;
    const auto status = fs::symlink_status(folder, error);
    return !error && fs::is_directory(status) && !base::fileNameText(folder.filename()).starts_with('.')
        && (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

}

bool isDrivePresent(const fs::path& path)
{
    if (path.empty() || !path.is_absolute())
        return false;
    // The path itself may not exist, so the walk climbs to its nearest existing ancestor and asks
    // for the storage of that one. The root is its own parent, so the root_path test is what ends
    // the loop there.
    fs::path existing = path;
    std::error_code error;
    while (!existing.empty() && !fs::exists(existing, error) && existing != existing.root_path())
        existing = existing.parent_path();
    const QStorageInfo storage(qttext::pathToQString(existing));
    return storage.isValid() && storage.isReady();
}

fs::path MediaPanel::folderListFile(int kind) const
{
    return m_context.installFolder / ListFiles[kind];
}

// Rebuilds the chooser, the configuration combo and m_folders together from the file. Entry i must
// mean the same folder in all three, because the other methods use a combo index directly as an
// index into m_folders.
void MediaPanel::readFolderList(int kind)
{
    m_choosers[kind]->clear();
    m_configCombos[kind]->clear();
    m_folders[kind].clear();
    const auto entries = readMediaFolderList(folderListFile(kind));
    for (const auto& entry : entries) {
        m_folders[kind].push_back(entry.path);
        const QString name = qttext::toQString(common::CapitalizeFirst(entry.name));
        m_choosers[kind]->addItem(name);
        m_configCombos[kind]->addItem(name);
    }
    if (!entries.empty()) {
        // The chooser is connected through activated, which a change made by code does not emit,
        // so chooseFolder has to be called by hand to fill the list.
        m_choosers[kind]->setCurrentIndex(0);
        chooseFolder(kind, 0);
    }
    // chooseFolder returns early when the first folder is not on disk, so the current folder is
    // set here in that case too. An empty list clears it.
    m_currentFolders[kind] = entries.empty() ? base::Text() : entries.front().path;
    if (kind == 2)
        m_currentPictureSubfolder = base::Text("\\");
}

// Pairs the stored paths with the names as the chooser shows them, so a capitalised display name
// is what reaches the file.
void MediaPanel::writeFolderList(int kind)
{
    std::vector<MediaFolder> entries;
    for (int i = 0; i < m_choosers[kind]->count() && i < static_cast<int>(m_folders[kind].size()); ++i)
        entries.push_back({ m_folders[kind][i], qttext::fromQString(m_choosers[kind]->itemText(i)) });
    writeMediaFolderList(folderListFile(kind), entries);
}

// An index out of range, such as the -1 of an empty combo, or a folder that no longer exists
// leaves the current folder and the shown lists as they were.
void MediaPanel::chooseFolder(int kind, int entry)
{
    if (entry < 0 || entry >= static_cast<int>(m_folders[kind].size()))
        return;
    std::error_code error;
    if (!fs::exists(base::fileNamePath(m_folders[kind][entry]), error))
        return;
    m_currentFolders[kind] = m_folders[kind][entry];
    folderChosen(kind);
}

void MediaPanel::folderChosen(int kind)
{
    if (kind == 0) {
        listMusicFiles(false, {});
    } else if (kind == 1) {
        m_listvid->hide();
        listVideos();
        m_listvid->show();
    } else {
        // listPictureSubfolders comes before listPictures because it sets the current sub-folder.
        // The list stays hidden while it is refilled.
        resetPicture();
        m_lstimage->hide();
        listPictureSubfolders();
        listPictures();
        m_lstimage->show();
    }
}

// Answers 0 and 8 leave, 6 adds a folder, and any other answer removes the entry selected in the
// configuration combo.
void MediaPanel::addOrRemoveFolder(int kind)
{
    const int choice = m_context.dialogs->chooseOfThree(text(345), text(346), text(18));
    if (choice == 0 || choice == 8)
        return;
    if (choice == 6) {
        const auto chosen = m_context.dialogs->chooseFolder(base::fileNameText(fs::path("/")));
        if (!chosen)
            return;
        const base::Text folder = base::trimBlanks(*chosen);
        // Paths shorter than four are refused after trimming: "/mp" has size 3 and fails, "/mp3"
        // has size 4 and passes.
        if (folder.size() < 4) {
            m_context.dialogs->showLanguageText(590);
            return;
        }
        const auto answer = m_context.dialogs->ask(text(551), {});
        if (!answer)
            return;
        const base::Text name = base::lowerCase(base::trimBlanks(*answer));
        if (name.empty())
            return;
        // Names must be unique within one kind, whatever their letter case. The same path may be
        // listed again under another name.
        for (int i = 0; i < m_choosers[kind]->count(); ++i) {
            if (base::equalsIgnoringCase(base::trimBlanks(qttext::fromQString(m_choosers[kind]->itemText(i))), name)) {
                m_context.dialogs->showLanguageText(400);
                return;
            }
        }
        // A list holds at most MaxMediaFolders entries; a folder beyond them is not added.
        if (m_folders[kind].size() >= MaxMediaFolders)
            return;
        // Both combos and m_folders grow together, and before writeFolderList, which reads the
        // names from the chooser and the paths from m_folders.
        const QString shown = qttext::toQString(kind == 1 ? common::CapitalizeFirst(name) : name);
        m_choosers[kind]->addItem(shown);
        m_configCombos[kind]->addItem(shown);
        m_folders[kind].push_back(folder);
        writeFolderList(kind);
        return;
    }
    const int entry = m_configCombos[kind]->currentIndex();
    if (entry < 0 || entry >= static_cast<int>(m_folders[kind].size()))
        return;
    // The entry is marked instead of erased so that paths and chooser names still line up by
    // index. With folders A, B, C named a, b, c, erasing B would save C under the name b.
    // writeMediaFolderList drops the marked entry, and readFolderList then rebuilds the combos
    // without it.
    m_folders[kind][entry] = base::Text(RemovedFolder);
    writeFolderList(kind);
    if (kind == 2)
        m_currentPictureSubfolder = base::Text("\\");
    readFolderList(kind);
    if (m_choosers[kind]->count() == 0)
        m_currentFolders[kind].clear();
    // readFolderList refreshes the files only when the first remaining folder exists, so this call
    // also covers a list that has become empty.
    if (kind == 0)
        listMusicFiles(false, {});
    else if (kind == 1)
        listVideos();
    else {
        resetPicture();
        listPictures();
    }
}

// Fills the sub-folder list and selects its first entry. A current sub-folder of "\" means the
// picture folder itself, used when no folder is chosen or it has no listed sub-folders.
void MediaPanel::listPictureSubfolders()
{
    m_picliste->clear();
    if (m_currentFolders[2].empty()) {
        m_currentPictureSubfolder = base::Text("\\");
        return;
    }
    std::vector<base::Text> names;
    std::error_code error;
    // The error_code forms keep an unreadable folder from throwing; an error ends the walk with
    // the names found so far.
    for (fs::directory_iterator it(base::fileNamePath(m_currentFolders[2]), error), end; !error && it != end; it.increment(error))
        if (isListedFolder(it->path()))
            names.push_back(base::fileNameText(it->path().filename()));
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        auto* item = new QListWidgetItem(qttext::toQString(common::CapitalizeFirst(name)), m_picliste);
        // The visible text is capitalised, so the name as it is on disk is kept in UserRole; paths
        // must be built from that one.
        item->setData(Qt::UserRole, qttext::toQString(name));
    }
    if (m_picliste->count() == 0) {
        m_currentPictureSubfolder = base::Text("\\");
        return;
    }
    // While this flag is set choosePictureSubfolder returns at once, so selecting the row here
    // does not list the pictures. folderChosen does that afterwards.
    m_pictureSubfolderFilling = true;
    m_picliste->setCurrentRow(0);
    m_currentPictureSubfolder = "\\" + qttext::fromQString(m_picliste->item(0)->data(Qt::UserRole).toString());
    m_pictureSubfolderFilling = false;
}

void MediaPanel::choosePictureSubfolder(int entry)
{
    if (m_pictureSubfolderFilling || m_currentFolders[2].empty())
        return;
    // item() answers null for a row that does not exist, including -1 when nothing is selected.
    const auto* item = m_picliste->item(entry);
    if (!item)
        return;
    const base::Text name = qttext::fromQString(item->data(Qt::UserRole).toString());
    if (base::trimBlanks(name).empty())
        return;
    m_currentPictureSubfolder = "\\" + name;
    resetPicture();
    m_lstimage->hide();
    listPictures();
    m_lstimage->show();
}

void MediaPanel::createPictureSubfolder()
{
    if (m_currentFolders[2].empty())
        return;
    if (!m_context.dialogs->confirm(text(375), text(18)))
        return;
    const auto answer = m_context.dialogs->ask(text(375), {});
    if (!answer || answer->empty())
        return;
    const base::Text name = base::trimBlanks(*answer);
    // A sub-folder is one folder of the picture folder.
    if (name.empty() || !base::isBareName(name))
        return;
    const fs::path folder = base::fileNamePath(m_currentFolders[2]) / base::fileNamePath(name);
    std::error_code error;
    // A sub-folder that already exists is left alone, and the list is still refreshed below.
    if (!fs::exists(folder, error)) {
        fs::create_directory(folder, error);
        QApplication::processEvents();
    }
    // Choosing the current folder again rebuilds the sub-folder list, which selects its first
    // entry, not necessarily the new folder.
    chooseFolder(2, m_choosers[2]->currentIndex());
}

void MediaPanel::deletePictureSubfolder()
{
    if (m_currentFolders[2].empty() || !m_picliste->currentItem()
        || base::trimBlanks(qttext::fromQString(m_picliste->currentItem()->text())).empty())
        return;
    if (!m_context.dialogs->confirm(text(376), text(18)))
        return;
    // "\" is the picture folder itself and must never be taken for a sub-folder to delete.
    if (m_currentPictureSubfolder == "\\")
        return;
    // Drops the leading backslash: "\trip" becomes "trip".
    const base::Text name = m_currentPictureSubfolder.substr(1);
    if (!base::isBareName(name))
        return;
    const fs::path target = base::fileNamePath(m_currentFolders[2]) / base::fileNamePath(name);
    std::error_code error;
    // The listing rule is applied again just before deleting, so a link or a folder without write
    // permission is not emptied. The tree is removed only if the folder is still there after
    // emptyFolder.
    if (isListedFolder(target)) {
        base::emptyFolder(target);
        if (fs::exists(target, error))
            base::removeFolderTree(target);
    }
    QApplication::processEvents();
    chooseFolder(2, m_choosers[2]->currentIndex());
}

}
