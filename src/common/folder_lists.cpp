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

std::string withoutFinalSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string parentOf(const std::string& folder)
{
    const auto slash = folder.find_last_of('/');
    if (slash == std::string::npos || slash == 0)
        return "/";
    return folder.substr(0, slash);
}

}

bool matchesPattern(const std::string& name, const std::string& pattern)
{
    const std::string p = kiv::trimSpaces(pattern);
    if (p == "*.*" || p == "*")
        return true;
    return !p.empty() && fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0;
}

void onItemDoubleClick(forms::ListBox& list, std::function<void()> action)
{
    if (auto* rows = list.findChild<QListView*>())
        QObject::connect(rows, &QAbstractItemView::doubleClicked, &list, [action = std::move(action)] { action(); });
}

FolderLists::FolderLists(forms::ComboBox& drives, forms::ListBox& folders, forms::ListBox& files)
    : m_drives(drives)
    , m_folders(folders)
    , m_files(files)
{
    reloadDrives();
}

void FolderLists::reloadDrives()
{
    m_drives.clear();
    m_driveRoots.clear();
    m_driveNames.clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const std::string root = base::fileNameText(qttext::pathFromQString(volume.rootPath())).bytes();
        const std::string name = qttext::fromQString(volume.displayName()).bytes();
        m_driveRoots.push_back(root);
        m_driveNames.push_back(name.empty() || name == root ? root : root + " [" + name + "]");
        m_drives.addItem(base::TextView(m_driveNames.back()));
    }
    if (!m_folder.empty())
        showDriveOfFolder();
}

void FolderLists::setPatterns(const std::string& patterns)
{
    m_patterns.clear();
    std::string rest = patterns;
    for (auto cut = rest.find(';'); ; cut = rest.find(';')) {
        if (const std::string p = kiv::trimSpaces(rest.substr(0, cut)); !p.empty())
            m_patterns.push_back(p);
        if (cut == std::string::npos)
            break;
        rest = rest.substr(cut + 1);
    }
    if (m_patterns.empty())
        m_patterns.push_back("*.*");
    refreshFiles();
}

bool FolderLists::setFolder(const std::string& folder)
{
    const std::string path = withoutFinalSlash(kiv::trimSpaces(folder));
    std::error_code failed;
    if (path.empty() || !std::filesystem::is_directory(base::fileNamePath(base::TextView(path)), failed))
        return false;
    m_folder = path;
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
        const std::string& root = m_driveRoots[i];
        const bool holds = root == "/" || m_folder == root || m_folder.starts_with(root + "/");
        if (holds && root.size() >= best) {
            best = root.size();
            chosen = static_cast<int>(i);
        }
    }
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
    showDriveOfFolder();
    return false;
}

bool FolderLists::openEntry(int index)
{
    if (index < 0 || index >= m_folders.count())
        return false;
    const std::string entry = m_folders.item(index);
    if (entry == ParentEntry)
        return setFolder(parentOf(m_folder));
    return setFolder(pathOf(entry));
}

std::string FolderLists::highlightedFolder() const
{
    const int index = m_folders.listIndex();
    if (index < 0 || m_folders.item(index) == ParentEntry)
        return m_folder;
    return pathOf(m_folders.item(index));
}

std::string FolderLists::selectedFile() const
{
    const int index = m_files.listIndex();
    return index < 0 ? std::string() : m_files.item(index);
}

std::string FolderLists::pathOf(const std::string& name) const
{
    return (m_folder == "/" ? m_folder : m_folder + "/") + name;
}

void FolderLists::refreshFolders()
{
    std::vector<std::string> names;
    std::error_code failed;
    for (auto it = std::filesystem::directory_iterator(base::fileNamePath(base::TextView(m_folder)), failed);
         !failed && it != std::filesystem::directory_iterator(); it.increment(failed)) {
        std::error_code ignored;
        if (it->is_directory(ignored))
            names.push_back(base::fileNameText(it->path().filename()).bytes());
    }
    std::sort(names.begin(), names.end());
    m_folders.clear();
    if (m_folder != "/")
        m_folders.addItem(ParentEntry);
    for (const std::string& name : names)
        m_folders.addItem(base::TextView(name));
}

void FolderLists::refreshFiles()
{
    std::vector<std::string> names;
    std::error_code failed;
    for (auto it = std::filesystem::directory_iterator(base::fileNamePath(base::TextView(m_folder)), failed);
         !m_folder.empty() && !failed && it != std::filesystem::directory_iterator(); it.increment(failed)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored))
            continue;
        const std::string name = base::fileNameText(it->path().filename()).bytes();
        if (std::any_of(m_patterns.begin(), m_patterns.end(), [&](const std::string& p) { return matchesPattern(name, p); }))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    m_files.clear();
    for (const std::string& name : names)
        m_files.addItem(base::TextView(name));
}

}
