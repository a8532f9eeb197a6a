#pragma once

// The drive, folder and file lists of the file choosers, kept in step: the drive list holds the
// mounted volumes, the folder list the parent entry and the sub-folders of the open folder, the
// file list the files of that folder matching its patterns. Paths are texts as the programs see
// them: "/" between names, no final "/" except for the root.

#include "base/text_encoding.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace forms {
class ComboBox;
class ListBox;
}

namespace common {

// True when a file name matches a pattern of "*" and "?", letters in any case (accented ones
// too); "*.*" matches every name, and a name's leading dot only a pattern's leading dot.
bool matchesPattern(base::TextView name, base::TextView pattern);

// Runs action on a double click on an item of the list.
void onItemDoubleClick(forms::ListBox& list, std::function<void()> action);

class FolderLists {
public:
    FolderLists(forms::ComboBox& drives, forms::ListBox& folders, forms::ListBox& files);

    // Lists the mounted volumes again.
    void reloadDrives();
    // ";"-separated patterns applied together.
    void setPatterns(base::TextView patterns);
    // Opens a folder; false (nothing changes) when it is not one.
    bool setFolder(base::TextView folder);
    // The drive list on the volume that holds the open folder, which its entry shows.
    void showDriveOfFolder();
    // True while the drive list is being set from the open folder (its Click is no choice).
    bool settingDrive() const { return m_settingDrive; }
    // The drive list's choice: opens its volume; false when it cannot be read.
    bool openChosenDrive();
    // Opens the folder list's entry (the parent entry or a sub-folder).
    bool openEntry(int index);

    const base::Text& folder() const { return m_folder; }
    // The folder highlighted in the folder list, or the open folder when none is.
    base::Text highlightedFolder() const;
    // The file list's selected name, or empty.
    base::Text selectedFile() const;
    // The open folder with a file name appended.
    base::Text pathOf(base::TextView name) const;

    void refreshFolders();
    void refreshFiles();

private:
    forms::ComboBox& m_drives;
    forms::ListBox& m_folders;
    forms::ListBox& m_files;
    std::vector<base::Text> m_driveRoots;
    std::vector<base::Text> m_driveNames;
    std::vector<base::Text> m_patterns { base::Text("*.*") };
    base::Text m_folder;
    bool m_settingDrive = false;
};

}
