#pragma once

// What the video and picture libraries share: the disk side (drive, folder and
// file lists with the close button and six folder and file buttons), the list
// of library folders read from a media folder list (never written here), and
// the operations both library sides run on folders and files.

#include "common/common_dialog.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace controls {
class FlatBtn;
}

namespace forms {
class ComboBox;
class ListBox;
}

namespace common {
class FolderLists;
}

namespace tarvel {
class _clsRCMCombo;
}

namespace filemanager {

struct LibraryServices {
    std::filesystem::path installFolder;
    // The folder the disk side opens on; the install folder when empty.
    base::Text startFolder;
    // Folders never deleted besides the roots, mount points and home (the install folder is always one).
    std::vector<std::filesystem::path> keptFolders;
    // Shows the documentation viewer modally (the video library's help button).
    std::function<void()> showDocumentation;
};

// A button of a library side: its place in twips and the number of its caption text.
struct LibraryButton {
    int left, top, width, height, caption;
};

// The sub folders of folder that a library lists, by name in order: hidden
// folders and those the user may not change are left out.
std::vector<base::Text> listedSubfolders(const std::filesystem::path& folder);

// The rows of a list the user selected, in list order.
std::vector<int> selectedRows(const forms::ListBox& list);

class LibraryWindow : public common::CommonDialog {
    Q_OBJECT
public:
    ~LibraryWindow() override;

    // The buttons by index: 0 closes, 1 to 3, 5 and 6 work on the disk side;
    // the window's own library side takes 4 (the copy) and those after 6.
    void pressButton(int index);

    const base::Text& currentLibraryFolder() const { return m_currentLibraryFolder; }
    common::FolderLists& diskSide() const { return *m_disk; }
    forms::ListBox& diskFolders() const { return *m_diskFolders; }
    forms::ListBox& diskFiles() const { return *m_diskFiles; }
    controls::FlatBtn& button(int index) const { return *m_buttons.at(static_cast<std::size_t>(index)); }

protected:
    // A window of height twips whose disk side shows the files of patterns and
    // whose library side has the buttons 7 onward.
    LibraryWindow(const char* name, int height, LibraryServices services, const char* patterns,
        std::span<const LibraryButton> libraryButtons);

    virtual void pressLibraryButton(int index) = 0;
    // Lists the library side again: a folder made on the disk side may be one it shows.
    virtual void relistLibrary() = 0;

    // The combo skin, captions, the disk side on its start folder; the first steps of a load.
    void loadDiskSide();
    // Fills combo with the display names of the list file's folders.
    void readLibraryFolders(const char* listFile, forms::ComboBox& combo);
    const std::vector<base::Text>& libraryFolderPaths() const { return m_folderPaths; }
    // The library folder of the combo's item index, when it is a folder on disk.
    std::optional<base::Text> existingLibraryFolder(int index) const;
    // A white box that clips the border of the list it holds.
    forms::ListBox* boxedList(const char* box, const char* list, int left, int top, int width, int height);

    // The operations both sides share; each asks first, and relist shows what was done.
    bool createFolderIn(const std::filesystem::path& base);
    void deleteFolder(const std::filesystem::path& folder, const std::function<void()>& relist);
    // Copies the disk side's selected files into target, while they fit in freeSpace.
    void copySelectedFilesInto(const std::filesystem::path& target, std::uint64_t freeSpace, const std::function<void()>& relist);
    // Renames name in folder, shown in the prompt as shownName; letter case alone is no new name.
    void renameFile(const std::filesystem::path& folder, const base::Text& name, const base::Text& shownName,
        const std::function<void()>& relist);
    // Deletes the selected entries of list, nameOf giving each row's name in folder.
    void deleteSelectedFiles(const forms::ListBox& list, const std::filesystem::path& folder,
        const std::function<base::Text(int)>& nameOf, const std::function<void()>& relist);
    // The free bytes of the volume of the current library folder.
    std::uint64_t libraryFreeSpace() const;

    LibraryServices m_services;
    base::Text m_currentLibraryFolder;

private:
    void renameDiskFolder();

    // Draws the window's drive list and combo boxes from its load on.
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
    std::unique_ptr<common::FolderLists> m_disk;
    forms::ComboBox* m_drives = nullptr;
    forms::ListBox* m_diskFolders = nullptr;
    forms::ListBox* m_diskFiles = nullptr;
    std::vector<controls::FlatBtn*> m_buttons;
    std::vector<base::Text> m_folderPaths;
    base::Text m_patterns;
};

}
