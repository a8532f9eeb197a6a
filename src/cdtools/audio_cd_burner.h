#pragma once

// The audio CD burner: burns the media centre's playlist as an audio CD on a
// writable drive, or erases a rewritable disc. Two bars show the current
// track's conversion and writing and the track being written; the window
// closes once the burn has ended.

#include "cdtools/cd_tool_context.h"
#include "disc/audio_writer.h"

#include <QDialog>

class QComboBox;
class QProgressBar;

namespace cdtools {

class AudioCdBurner : public QDialog {
public:
    AudioCdBurner(CdToolContext context, const std::vector<std::string>& playlist, QWidget* parent = nullptr);

    controls::FlatBtn* button(int index) const { return m_buttons[index]; }
    QComboBox* driveList() const { return m_drives; }
    QProgressBar* totalBar() const { return m_total; }
    QProgressBar* trackBar() const { return m_track; }
    const disc::FL_CDAudioWriter& writer() const { return m_writer; }

private:
    bool checkDisc(bool erase);
    void burn();
    void erase();
    void setControlsEnabled(bool on);
    // Hands the writer the temp folder held open for its cache files; false when it cannot be held.
    bool holdTempFolder();

    CdToolContext m_context;
    base::FileDescriptor m_tempFolder;
    disc::FL_CDAudioWriter m_writer;
    std::string m_validatedDrive;
    controls::FlatBtn* m_buttons[3] {};
    QComboBox* m_drives = nullptr;
    QWidget* m_panel = nullptr;
    QProgressBar* m_total = nullptr;
    QProgressBar* m_track = nullptr;
    // Last, so that it lets go of the combo boxes first.
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
};

}
