#pragma once

// FrmAudioManip: the wave editor. It decodes a track of the media centre's
// music list into the waveform panel on its first activation, runs the
// panel's editing commands and writes the edited sound back to the track as
// an MP3 file ("Creer MP3"). The old track stays until the new one is whole.

#include "common/common_dialog.h"
#include "soundtools/wave_panel.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace forms {
class PictureBox;
class ProgressBar;
}

namespace soundtools {

class WaveEditorWindow : public common::CommonDialog {
    Q_OBJECT
public:
    explicit WaveEditorWindow(const std::filesystem::path& installFolder);
    ~WaveEditorWindow() override;

    base::Text chemin;   // in: the MP3 file to edit and to replace
    base::Text chemin1;  // in: the track's name, shown above the panel

    void loadWindow();
    // The button of that index was clicked.
    void pressButton(int index);
    // 1 switches the buttons and the panel on, 0 off.
    void SetEditorButtonsEnabled(int value);

    WavePanel& panel() { return *m_panel; }
    controls::FlatBtn& button(int index) const { return *m_buttons.at(std::size_t(index)); }
    forms::ProgressBar& progressBar() const { return *m_progress; }
    bool decompressionNoticeShown() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void activate();
    void createMp3();
    void unload();

    std::unique_ptr<WavePanel> m_panel;
    std::array<controls::FlatBtn*, 11> m_buttons {};
    forms::PictureBox* m_notice = nullptr;
    forms::ProgressBar* m_progress = nullptr;
    bool m_activated = false;
    bool m_unloaded = false;
};

// Shows the wave editor modally on the MP3 file path with the track's name label.
void showWaveEditor(const std::filesystem::path& installFolder, base::TextView path, base::TextView label);

}
