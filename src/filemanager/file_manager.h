#pragma once

// FrmGfic: the file manager. Two panes of drives (mount points), folders and
// files over the desktop's work area; sixteen buttons create, delete, rename
// and copy folders and files between them; a double click opens a file; the
// menu runs the add-on programs of "projets/Bank-D".

#include "base/file_operations.h"
#include "common/common_dialog.h"
#include "launcher/stored_program_launch.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMovie;
class QToolButton;

namespace controls {
class Cadres;
class FlatBtn;
}

namespace forms {
class ComboBox;
class Label;
class ListBox;
class PictureBox;
class ProgressBar;
}

namespace common {
class FolderLists;
}

namespace filemanager {

inline constexpr const char* AddOnBankFolder = "projets/Bank-D";
inline constexpr int AddOnEntryCount = 30;

struct FileManagerServices {
    std::filesystem::path installFolder;
    // WorkAreaLeft, WorkAreaTop, WorkAreaWidth, WorkAreaHeight, in pixels.
    QRect workArea;
    // The folder both panes open on; the install folder when empty.
    base::Text startFolder;
    // Folders never deleted besides the roots, mount points and home (the install folder is always one).
    std::vector<std::filesystem::path> keptFolders;
    launcher::LaunchContext launch;
    // Starts a program from its argument list; base::startDetached when unset.
    std::function<bool(const std::vector<std::string>&)> startProgram;
    // The command that opens a file; base::openingCommand when unset.
    std::function<base::FileOpening(const std::filesystem::path&)> openingCommand;
    // Shows the documentation viewer modally.
    std::function<void()> showDocumentation;
};

class FileManagerWindow : public common::CommonDialog {
    Q_OBJECT
public:
    explicit FileManagerWindow(FileManagerServices services);
    ~FileManagerWindow() override;

    void loadWindow();

    // The sixteen command buttons by index.
    void pressCommand(int index);
    // The menu entry of that key ("fermer", "doc", "n1" .. "n30").
    void chooseMenuEntry(base::TextView key);
    // A double click on the file of a pane (1 left, 0 right).
    void openFile(int pane, base::TextView name);
    // Sets the pane's usage bar; the bytes the user may still write there.
    std::uint64_t updateDriveSpace(int pane);

    common::FolderLists& pane(int index) const { return *m_panes[static_cast<std::size_t>(index)]; }
    forms::ListBox& folderList(int pane) const { return *m_folderLists[static_cast<std::size_t>(pane)]; }
    forms::ListBox& fileList(int pane) const { return *m_fileLists[static_cast<std::size_t>(pane)]; }
    forms::ProgressBar& usageBar(int pane) const { return *m_bars[static_cast<std::size_t>(pane)]; }
    controls::FlatBtn& command(int index) const { return *m_commands[static_cast<std::size_t>(index)]; }
    // Menu position 1 to 34.
    QAction* menuEntry(int position) const { return m_entries[static_cast<std::size_t>(position - 1)]; }
    QToolButton* menuButton() const { return m_menuButton; }
    QLabel* busyAnimation() const { return m_animation; }
    bool addOnRunBusy() const { return m_addOnRunBusy; }

private:
    static constexpr int LeftPane = 1;
    static constexpr int RightPane = 0;

    void buildPane(int pane);
    void layOut();
    void listAddOns();
    void runMenuAddOn(int position);
    void refreshFolders();
    void refreshFiles();
    std::vector<base::Text> selectedFiles(int pane) const;
    void setStatus(int pane, base::TextView text);

    void createFolder(int pane);
    void deleteFolder(int pane);
    void renameFolder(int pane);
    void copyFolder(int pane);
    void deleteFiles(int pane);
    void renameFile(int pane);
    void copyFiles(int pane);

    FileManagerServices m_services;
    std::array<std::unique_ptr<common::FolderLists>, 2> m_panes;
    std::array<forms::ComboBox*, 2> m_driveLists {};
    std::array<forms::ListBox*, 2> m_folderLists {};
    std::array<forms::ListBox*, 2> m_fileLists {};
    std::array<forms::ProgressBar*, 2> m_bars {};
    std::array<forms::Label*, 2> m_status {};
    std::array<forms::Label*, 2> m_titles {};
    std::array<std::array<forms::PictureBox*, 5>, 2> m_boxes {};
    std::array<controls::Cadres*, 4> m_frames {};
    std::array<controls::FlatBtn*, 16> m_commands {};
    controls::FlatBtn* m_close = nullptr;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_menu = nullptr;
    std::array<QAction*, 34> m_entries {};
    QLabel* m_animation = nullptr;
    QMovie* m_movie = nullptr;
    bool m_addOnRunBusy = false;
};

// Shows the file manager modally; returns when it has closed.
void showFileManager(FileManagerServices services);

}
