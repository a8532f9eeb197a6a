#pragma once

// Frmarcimport: the archive import dialog. Its drive, folder and file lists
// show the archives ("*.kkg") to pick; "Importer" copies the chosen one into
// the archive folder of its kind, after a confirmation, and the dialog stays
// open for further imports until "Fermer".

#include "common/common_dialog.h"

#include <filesystem>
#include <memory>

namespace forms {
class ComboBox;
class ListBox;
}

namespace media {
class PanelDialogs;
}

namespace common {
class FolderLists;
}

namespace organiser {

class ArchiveImportDialog : public common::CommonDialog {
public:
    ArchiveImportDialog(std::filesystem::path installFolder, media::PanelDialogs& dialogs);
    ~ArchiveImportDialog() override;

    // Captions, and the lists opened on startFolder.
    void load(const std::string& startFolder);

    common::FolderLists& lists() const { return *m_lists; }

    // Imports the file chosen in the file list; nothing when none is.
    void importChosen();

private:
    std::filesystem::path m_installFolder;
    media::PanelDialogs& m_dialogs;
    forms::ComboBox* m_drives = nullptr;
    forms::ListBox* m_folders = nullptr;
    forms::ListBox* m_files = nullptr;
    std::unique_ptr<common::FolderLists> m_lists;
};

}
