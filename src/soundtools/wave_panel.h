#pragma once

// The waveform panel of the wave editor and the recorder, with the editing
// commands they share: zoom in and out, listen to the selection, stop, cut,
// fade in and out, undo and normalise. The sound is 16-bit stereo at
// 44100 Hz in memory; cut, the fades and normalise first save it to the undo
// file, which undo reads back (one level). Listening plays the selection
// through the clip file.

#include "audio/sound_slots.h"
#include "controls/wave_clip_player.h"
#include "soundtools/sound_work_files.h"

#include <filesystem>
#include <functional>

namespace forms {
class Form;
}

namespace controls {
class WaveViewer;
}

namespace soundtools {

class WavePanel {
public:
    // The panel lies on the window where both tools have it; enableControls(false)
    // switches the window's buttons and the panel off while a command works.
    WavePanel(forms::Form& window, SoundWorkFiles files, std::function<void(bool)> enableControls);

    controls::WaveViewer& viewer() const { return *m_viewer; }
    const SoundWorkFiles& files() const { return m_files; }
    // The sound, with a spare value past its end (see audio::Samples).
    audio::Samples& sound() { return m_sounds.slot(0); }
    // A sound is loaded while the panel shows.
    bool loaded() const;
    int zoomLevel() const { return m_zoom; }

    // Draws the sound from its start at the zoom level and shows the panel.
    void showSound();
    // Empties the sound and hides the panel.
    void clear();
    // Reads a WAV file of the working layout and shows it; the panel stays
    // hidden and the sound empty when the file is of another kind.
    bool loadWaveSamples(const std::filesystem::path& file);

    // Stops the clip being listened to.
    void stopPlayback();
    void zoomIn();
    void zoomOut();
    void listen();
    void cut();
    void fade(bool in);
    // Reads the undo file back; switchControls turns the controls off meanwhile.
    void undo(bool switchControls = true);
    void normalise();

private:
    void applyZoom();
    void saveUndoWave();
    bool hasSelection() const;
    // Runs an undoable edit with the controls off and the busy pointer.
    void edit(const std::function<void()>& change);

    forms::Form& m_window;
    SoundWorkFiles m_files;
    std::function<void(bool)> m_enableControls;
    controls::WaveViewer* m_viewer = nullptr;
    audio::SoundSlots m_sounds;
    controls::WaveClipPlayer m_player;
    int m_zoom = 20;
};

}
