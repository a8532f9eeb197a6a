#pragma once

// Frmaudimport: the audio importer. It lists the MP3 files of a folder of
// any drive, copies them all into the music folder, renames one after the
// artist and title it proposes from the file name, and normalises the
// loudness of one or every listed file, encoding each back under its name.

#include "base/text_encoding.h"
#include "common/common_dialog.h"
#include "soundtools/sound_work_files.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace common {
class FolderLists;
}

namespace forms {
class ComboBox;
class ListBox;
class ProgressBar;
class TextBox;
}

namespace tarvel {
class _clsRCMCombo;
}

namespace soundtools {

struct AudioImporterServices {
    std::filesystem::path installFolder;
    // The folder the lists open on; the install folder when empty.
    base::Text startFolder {};
    std::function<void()> showDocumentation {};
    std::function<void()> showFileManager {};
    // The skin pictures; the install folder's "tarvel" folder when empty.
    std::filesystem::path skinPictureFolder {};
};

class AudioImporterWindow : public common::CommonDialog {
    Q_OBJECT
public:
    explicit AudioImporterWindow(AudioImporterServices services);
    ~AudioImporterWindow() override;

    base::Text fchemin;  // in: the music folder the import copies into
    std::int16_t opt = 0; // out: 1 once an import has run

    void loadWindow();
    void pressButton(int index);
    // A click in the file list: the proposal from the chosen file's name.
    void fileChosen();

    common::FolderLists& lists() const { return *m_lists; }
    forms::ListBox& files() const { return *m_files; }
    forms::TextBox& artistBox() const { return *m_artist; }
    forms::TextBox& titleBox() const { return *m_title; }
    controls::FlatBtn& button(int index) const { return *m_buttons.at(std::size_t(index)); }
    const base::Text& parsedName() const { return m_parsedName; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void attachComboSkin();
    void resetProposal();
    void importFiles();
    void renameFile();
    void normaliseChosen();
    void normaliseAll();
    // Normalises the MP3 file name of the open folder; false when it cannot be decoded or stored anew.
    bool normaliseFile(const base::Text& name);
    void unload();

    AudioImporterServices m_services;
    SoundWorkFiles m_workFiles;
    std::unique_ptr<common::FolderLists> m_lists;
    forms::ComboBox* m_drives = nullptr;
    forms::ListBox* m_folders = nullptr;
    forms::ListBox* m_files = nullptr;
    forms::TextBox* m_artist = nullptr;
    forms::TextBox* m_title = nullptr;
    forms::ProgressBar* m_importBar = nullptr;
    forms::ProgressBar* m_progress = nullptr;
    std::array<controls::FlatBtn*, 7> m_buttons {};
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
    base::Text m_parsedName;
    bool m_unloaded = false;
};

// Shows the importer modally for the music folder; true when it imported files.
bool showAudioImporter(AudioImporterServices services, base::TextView musicFolder);

}
