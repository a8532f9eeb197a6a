#pragma once

// Frmgestvid: the video library. The disk side browses any drive and copies
// video files into a library folder; the library side lists the folders of
// "adrvideo.dat" (read only), their sub folders and their video files.

#include "filemanager/library_window.h"

namespace filemanager {

inline constexpr const char* VideoPatterns = "*.avi;*.asf;*.flv;*.mpg;*.mp4";

class VideoLibraryWindow : public LibraryWindow {
    Q_OBJECT
public:
    explicit VideoLibraryWindow(LibraryServices services);
    ~VideoLibraryWindow() override;

    void loadWindow();

    // A choice in the library folder list.
    void chooseLibraryFolder(int index);
    // A choice in the sub folder list.
    void chooseSubfolder(int index);

    // The folder the library file list shows.
    const base::Text& libraryFilesFolder() const { return m_libraryFilesFolder; }
    forms::ComboBox& libraryFolders() const { return *m_combo; }
    forms::ListBox& subfolders() const { return *m_subfolders; }
    forms::ListBox& libraryFiles() const { return *m_libraryFiles; }

private:
    void pressLibraryButton(int index) override;
    void relistLibrary() override { listLibrarySubfolders(); }
    void listLibrarySubfolders();
    void showLibraryFiles(const base::Text& folder);
    // The name on disk of the sub folder at that place in the list; empty for none.
    base::Text subfolderName(int index) const;

    forms::ComboBox* m_combo = nullptr;
    forms::ListBox* m_subfolders = nullptr;
    forms::ListBox* m_libraryFiles = nullptr;
    std::vector<base::Text> m_subfolderNames;
    base::Text m_libraryFilesFolder;
};

// Shows the video library modally; returns when it has closed.
void showVideoLibrary(LibraryServices services);

}
