#pragma once

// The CD ripper: the audio tracks of a CD named "artist - title", ticked and
// copied into the music folder as MP3 files; a track can be listened to first.

#include "cdtools/cd_audio_device.h"
#include "cdtools/cd_tool_context.h"
#include "disc/track_grabber.h"

#include <QDialog>

#include <filesystem>

class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;

namespace cdtools {

class CdRipper : public QDialog {
public:
    CdRipper(CdToolContext context, const std::filesystem::path& musicFolder, QWidget* parent = nullptr);

    controls::FlatBtn* button(int index) const { return m_buttons[index]; }
    QComboBox* driveList() const { return m_drives; }
    QComboBox* speedList() const { return m_speeds; }
    QListWidget* trackList() const { return m_tracks; }
    QLineEdit* artistBox() const { return m_artist; }
    QLineEdit* titleBox() const { return m_title; }
    QProgressBar* bar(int index) const { return m_bars[index]; }
    CdAudioDevice& cdAudio() { return m_cdAudio; }

    void grab();

private:
    void chooseDrive(int index);
    void readDisc();
    void itemSelected();
    void rip();
    void nameTrack();
    void artistForAll();
    void listen();
    void stopListening();
    void setControlsEnabled(bool on);

    struct Track {
        bool rip = false;
        std::int32_t relativeEnd = 0;
    };

    CdToolContext m_context;
    std::filesystem::path m_folder;
    disc::FL_TrackGrabber m_grabber;
    CdAudioDevice m_cdAudio;
    std::vector<Track> m_table;
    int m_trackCount = 0;
    controls::FlatBtn* m_buttons[7] {};
    QComboBox* m_drives = nullptr;
    QComboBox* m_speeds = nullptr;
    QListWidget* m_tracks = nullptr;
    QLineEdit* m_artist = nullptr;
    QLineEdit* m_title = nullptr;
    QProgressBar* m_bars[3] {};
    // Last, so that it lets go of the combo boxes first.
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
};

}
