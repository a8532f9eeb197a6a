/*
 * Keeps a drive list, a folder list and a file list on one open folder. Choices in the drive and
 * folder lists are turned into a path and end in setFolder, which alone changes m_folder and then
 * refills the folder and file lists and the drive entry. m_driveRoots and m_driveNames run
 * parallel to the rows of the drive list, so one index serves all three. Until a first setFolder
 * succeeds m_folder is empty and the file list stays empty too.
 */
#include "common/folder_lists.h"

#include "base/install_folder.h"
#include "base/number_text.h"
#include "forms/list_box.h"
#include "qttext/qt_text.h"

#include <QListView>
#include <QStorageInfo>

#include <algorithm>
#include <fnmatch.h>

namespace common {

namespace {

constexpr const char* ParentEntry = "..";

base::Text withoutFinalSlash(base::Text path)
{
    // The size test spares the root: "/home//" becomes "/home", but "//" stops at "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// "/home/user" gives "/home"; "/home", whose only slash is at 0, gives "/".
base::Text parentOf(const base::Text& folder)
{
    const auto slash = folder.rfind('/');
    if (slash == base::Text::npos || slash == 0)
        return base::Text("/");
    return folder.substr(0, slash);
}

}

bool matchesPattern(const std::string& name, const std::string& pattern)
{
    const std::string p = kiv::trimSpaces(base::TextView(pattern)).bytes();
    if (p == "*.*" || p == "*")
        return true;
    // An empty pattern matches nothing. With FNM_PERIOD "*.txt" passes over ".txt", while "*.*"
    // has returned above and so takes dot files and names without a dot.
    return !p.empty() && fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0;
}

void onItemDoubleClick(forms::ListBox& list, std::function<void()> action)
{
    // The list is the connection's context, so the connection ends with it. Each call adds another
    // connection: two calls run two actions.
    if (auto* rows = list.findChild<QListView*>())
        QObject::connect(rows, &QAbstractItemView::doubleClicked, &list, [action = std::move(action)] { action(); });
}

FolderLists::FolderLists(forms::ComboBox& drives, forms::ListBox& folders, forms::ListBox& files)
    : m_drives(drives)
    , m_folders(folders)
    , m_files(files)
{
    // Only the drives can be listed yet; the other lists wait for setFolder. The controls are held
    // by reference and must outlive this object.
    reloadDrives();
}

void FolderLists::reloadDrives()
{
    // The list and both vectors are emptied and refilled together, or their indexes would no
    // longer agree.
    m_drives.clear();
    m_driveRoots.clear();
    m_driveNames.clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const base::Text root = base::fileNameText(qttext::pathFromQString(volume.rootPath()));
        const base::Text name = qttext::fromQString(volume.displayName());
        m_driveRoots.push_back(root);
        // A volume "DATA" at "/media/usb" shows as "/media/usb [DATA]"; one without a name of its
        // own shows its root once.
        m_driveNames.push_back(name.empty() || name == root ? root : root + " [" + name + "]");
        m_drives.addItem(m_driveNames.back());
    }
    if (!m_folder.empty())
        showDriveOfFolder();
}

void FolderLists::setPatterns(base::TextView patterns)
{
    m_patterns.clear();
    base::Text rest(patterns);
    // For "*.wav; *.mp3" the first cut is at 5 and the rest " *.mp3" is trimmed; then cut is npos,
    // substr takes all that remains and the loop ends.
    for (auto cut = rest.find(';'); ; cut = rest.find(';')) {
        if (base::Text p = kiv::trimSpaces(rest.substr(0, cut)); !p.empty())
            m_patterns.push_back(std::move(p));
        if (cut == base::Text::npos)
            break;
        rest = rest.substr(cut + 1);
    }
    if (m_patterns.empty())
        m_patterns.push_back(base::Text("*.*"));
    refreshFiles();
}

bool FolderLists::setFolder(base::TextView folder)
{
    base::Text path = withoutFinalSlash(kiv::trimSpaces(base::Text(folder)));
    std::error_code failed;
    // Tested before anything is assigned, so a refused folder leaves the lists as they were. The
    // error code keeps an unreadable path from throwing.
    if (path.empty() || !std::filesystem::is_directory(base::fileNamePath(path), failed))
        return false;
    m_folder = std::move(path);
    refreshFolders();
    refreshFiles();
    showDriveOfFolder();
    return true;
}

void FolderLists::showDriveOfFolder()
{
    std::size_t best = 0;
    int chosen = -1;
    for (std::size_t i = 0; i < m_driveRoots.size(); ++i) {
        const base::Text& root = m_driveRoots[i];
        // The added "/" keeps "/media/usb" from claiming "/media/usb2". The longest root that
        // holds the folder wins, so "/media/usb/a" goes to "/media/usb" and not to "/".
        const bool holds = root == "/" || m_folder == root || m_folder.starts_with(root + "/");
        if (holds && root.size() >= best) {
            best = root.size();
            chosen = static_cast<int>(i);
        }
    }
    // Raised while entries and selection change, so that a handler of the list can ask
    // settingDrive() and ignore them.
    m_settingDrive = true;
    // Where every folder lies on one volume, its root alone would not say where the user is.
    for (std::size_t i = 0; i < m_driveNames.size(); ++i)
        m_drives.setIndexedProperty("List", static_cast<int>(i), static_cast<int>(i) == chosen ? m_folder : m_driveNames[i]);
    m_drives.setListIndex(chosen);
    m_settingDrive = false;
}

bool FolderLists::openChosenDrive()
{
    const int index = m_drives.listIndex();
    if (index < 0 || index >= static_cast<int>(m_driveRoots.size()))
        return false;
    if (setFolder(m_driveRoots[static_cast<std::size_t>(index)]))
        return true;
    // The user's choice has already moved the list, so it is put back on the open folder's volume.
    showDriveOfFolder();
    return false;
}

bool FolderLists::openEntry(int index)
{
    if (index < 0 || index >= m_folders.count())
        return false;
    // Held in a text of its own, because setFolder clears and refills the list it came from.
    const base::Text entry(m_folders.item(index));
    if (entry == ParentEntry)
        return setFolder(parentOf(m_folder));
    return setFolder(pathOf(entry));
}

base::Text FolderLists::highlightedFolder() const
{
    const int index = m_folders.listIndex();
    // The parent entry counts as no highlight.
    if (index < 0 || m_folders.item(index) == ParentEntry)
        return m_folder;
    return pathOf(m_folders.item(index));
}

base::Text FolderLists::selectedFile() const
{
    const int index = m_files.listIndex();
    return index < 0 ? base::Text() : m_files.item(index);
}

base::Text FolderLists::pathOf(base::TextView name) const
{
    return (m_folder == "/" ? m_folder : m_folder + "/") + name;
}

void FolderLists::refreshFolders()
{
    std::vector<base::Text> names;
    std::error_code failed;
    // An unreadable folder yields no names, and an error midway keeps those already read. The
    // iterator leaves out "." and "..", hence the parent entry added below.
    for (auto it = std::filesystem::directory_iterator(base::fileNamePath(m_folder), failed);
         !failed && it != std::filesystem::directory_iterator(); it.increment(failed)) {
        std::error_code ignored;
        if (it->is_directory(ignored))
            names.push_back(base::fileNameText(it->path().filename()));
    }
    std::sort(names.begin(), names.end());
    m_folders.clear();
    if (m_folder != base::TextView("/"))
        m_folders.addItem(ParentEntry);
    for (const base::Text& name : names)
        m_folders.addItem(name);
}

void FolderLists::refreshFiles()
{
    std::vector<base::Text> names;
    std::error_code failed;
    for (auto it = std::filesystem::directory_iterator(base::fileNamePath(m_folder), failed);
         !m_folder.empty() && !failed && it != std::filesystem::directory_iterator(); it.increment(failed)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored))
            continue;
        base::Text name = base::fileNameText(it->path().filename());
        // any_of lists a name once, even when several patterns match it.
        if (std::any_of(m_patterns.begin(), m_patterns.end(), [&](const base::Text& p) { return matchesPattern(name.bytes(), p.bytes()); }))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    m_files.clear();
    for (const base::Text& name : names)
        m_files.addItem(name);
}

}
