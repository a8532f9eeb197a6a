#pragma once

// FrmAudioenr: the sound recorder. It records stereo sound from the wave
// input into its recording file, shows the recording in the waveform panel
// for the shared editing commands, and encodes it to "<Artist> - <Title>.mp3"
// in the music folder; it can play that MP3 through the media centre's player.

#include "common/common_dialog.h"
#include "soundtools/wave_panel.h"

#include <QTimer>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace forms {
class Label;
class ProgressBar;
class TextBox;
}

namespace media {
class MediaPlayer;
}

namespace soundtools {

class SoundRecorderWindow : public common::CommonDialog {
    Q_OBJECT
public:
    // musicFolder is the media centre's music folder; player its media player (or none).
    SoundRecorderWindow(const std::filesystem::path& installFolder, base::Text musicFolder, media::MediaPlayer* player);
    ~SoundRecorderWindow() override;

    void loadWindow();
    void pressButton(int index);
    // The buttons, name boxes and panel enabled by mode 0 to 4.
    void SetRecorderButtons(int mode);

    WavePanel& panel() { return *m_panel; }
    controls::FlatBtn& button(int index) const { return *m_buttons.at(std::size_t(index)); }
    forms::TextBox& artistBox() const { return *m_artist; }
    forms::TextBox& titleBox() const { return *m_title; }
    base::Text clockText() const;
    const base::Text& mp3Path() const { return m_mp3Path; }
    const std::filesystem::path& recordingPath() const { return m_panel->files().sound; }
    bool waitingForRecording() const { return m_wait.isActive(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void record();
    void finish();
    void loadRecording();
    void reset();
    void buildMp3Path();
    bool prepareMp3Export();
    void createMp3();
    void playMp3();
    void stopMp3();
    void stopMediaPlayer();
    void setBusyPointer(bool busy);
    void unload();

    base::Text m_musicFolder;
    media::MediaPlayer* m_player;
    std::unique_ptr<WavePanel> m_panel;
    std::array<controls::FlatBtn*, 16> m_buttons {};
    forms::Label* m_clock = nullptr;
    forms::TextBox* m_artist = nullptr;
    forms::TextBox* m_title = nullptr;
    forms::ProgressBar* m_progress = nullptr;
    QTimer m_clockTimer; // the elapsed time, once a second
    QTimer m_wait;       // waits for the recording file after Finish
    int m_waitsLeft = 0;
    bool m_loadBusy = false;
    bool m_busyPointer = false;
    bool m_finishing = false;
    bool m_unloaded = false;
    base::Text m_artistName;
    base::Text m_titleName;
    base::Text m_mp3Path;
};

// Shows the recorder modally for the music folder.
void showSoundRecorder(const std::filesystem::path& installFolder, base::TextView musicFolder, media::MediaPlayer* player);

}
