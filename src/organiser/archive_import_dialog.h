#pragma once

// The archive import dialog. Its drive, folder and file lists show the
// archives ("*.kkg") to pick; "Importer" copies the chosen one into the
// archive folder its name's prefix names in the dialog's table, after a
// confirmation, and the dialog stays open for further imports until "Fermer".
// The organiser's table (Frmarcimport) takes desktop, theme and program
// archives; the browser's (Frmarcsite) park and site archives.

#include "base/text_encoding.h"
#include "common/common_dialog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

struct ArchiveImportTable {
    const char* name; // the dialog's
    int width;        // twips
    int height;
    int importTop;    // of the import button
    struct Row {
        std::string prefix; // lower case, four characters
        std::filesystem::path folder; // below the install folder's "archive"
    };
    std::vector<Row> rows; // tested in order
};

// Frmarcimport: the organiser's archives.
const ArchiveImportTable& desktopArchiveImports();

class ArchiveImportDialog : public common::CommonDialog {
public:
    ArchiveImportDialog(std::filesystem::path installFolder, media::PanelDialogs& dialogs,
        const ArchiveImportTable& table = desktopArchiveImports());
    ~ArchiveImportDialog() override;

    // Captions, and the lists opened on startFolder.
    void load(base::TextView startFolder);

    common::FolderLists& lists() const { return *m_lists; }

    // Imports the file chosen in the file list; nothing when none is.
    void importChosen();

private:
    std::filesystem::path m_installFolder;
    media::PanelDialogs& m_dialogs;
    const ArchiveImportTable& m_table;
    forms::ComboBox* m_drives = nullptr;
    forms::ListBox* m_folders = nullptr;
    forms::ListBox* m_files = nullptr;
    std::unique_ptr<common::FolderLists> m_lists;
};

}
