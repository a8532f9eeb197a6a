#pragma once

// Frmgestvid: the video library. The disk side browses any drive and copies
// video files into a library folder; the library side lists the folders of
// "adrvideo.dat" (read only), their sub folders and their video files.

#include "common/common_dialog.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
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

namespace filemanager {

inline constexpr const char* VideoPatterns = "*.avi;*.asf;*.flv;*.mpg;*.mp4";

struct VideoLibraryServices {
    std::filesystem::path installFolder;
    // The folder the disk side opens on; the working folder when empty.
    std::string startFolder;
    // Folders never deleted besides the roots, mount points and home (the install folder is always one).
    std::vector<std::filesystem::path> keptFolders;
    // Shows the documentation viewer modally.
    std::function<void()> showDocumentation;
};

class VideoLibraryWindow : public common::CommonDialog {
    Q_OBJECT
public:
    explicit VideoLibraryWindow(VideoLibraryServices services);
    ~VideoLibraryWindow() override;

    void loadWindow();

    // The twelve buttons by index.
    void pressButton(int index);
    // A choice in the library folder list.
    void chooseLibraryFolder(int index);
    // A choice in the sub folder list.
    void chooseSubfolder(int index);

    const std::string& currentLibraryFolder() const { return m_currentLibraryFolder; }
    // The folder the library file list shows.
    const std::string& libraryFilesFolder() const { return m_libraryFilesFolder; }
    common::FolderLists& diskSide() const { return *m_disk; }
    forms::ComboBox& libraryFolders() const { return *m_combo; }
    forms::ListBox& subfolders() const { return *m_subfolders; }
    forms::ListBox& diskFiles() const { return *m_diskFiles; }
    forms::ListBox& libraryFiles() const { return *m_libraryFiles; }
    controls::FlatBtn& button(int index) const { return *m_buttons[static_cast<std::size_t>(index)]; }

private:
    void readLibraryFolderList();
    void listLibrarySubfolders();
    void showLibraryFiles(const std::string& folder);
    // The name on disk of the sub folder at that place in the list; empty for none.
    std::string subfolderName(int index) const;
    std::vector<std::string> selectedFiles(const forms::ListBox& list) const;

    void createFolder(bool library);
    void renameDiskFolder();
    void deleteFolder(bool library);
    void copyFilesToLibrary();
    void renameFile(bool library);
    void deleteFiles(bool library);

    VideoLibraryServices m_services;
    std::unique_ptr<common::FolderLists> m_disk;
    forms::ComboBox* m_drives = nullptr;
    forms::ListBox* m_diskFolders = nullptr;
    forms::ListBox* m_diskFiles = nullptr;
    forms::ComboBox* m_combo = nullptr;
    forms::ListBox* m_subfolders = nullptr;
    forms::ListBox* m_libraryFiles = nullptr;
    std::array<controls::FlatBtn*, 12> m_buttons {};
    std::vector<std::string> m_folderPaths;
    std::vector<std::string> m_subfolderNames;
    std::string m_currentLibraryFolder;
    std::string m_libraryFilesFolder;
};

// Shows the video library modally; returns when it has closed.
void showVideoLibrary(VideoLibraryServices services);

}
