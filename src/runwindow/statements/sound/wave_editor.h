#pragma once

// The wave editor of a run: its sound sounds and clipboard, its four viewers
// and the playback of a viewer's sound with the play cursor that follows it.

#include "audio/sound_slots.h"

#include <QTimer>

#include <array>
#include <filesystem>

namespace runwindow {

class RunWindow;
class WaveViewer;

class WaveEditor {
public:
    audio::SoundSlots sounds;

    // Viewer v, made on first use: 0 and 1 on the fixed layer, 2 and 3 on the sheet.
    WaveViewer& viewer(RunWindow& window, int v);
    WaveViewer* existingViewer(int v) const { return m_viewers.at(v); }

    // Plays count values from start of the sound through the play file.
    void play(RunWindow& window, int v, const std::int16_t* values, std::int64_t count, int cursorLeft);
    // Stops the playback and hides its cursor.
    void stop();
    int playViewer() const { return m_playViewer; }
    std::int32_t playFrames() const { return m_playFrames; }
    static std::filesystem::path playFile(const RunWindow& window);

private:
    void moveCursor();

    std::array<WaveViewer*, 4> m_viewers {};
    int m_playViewer = 0;
    std::int32_t m_playFrames = 0;
    bool m_cursorBusy = false;
    QTimer m_cursorTimer;
    bool m_timerConnected = false;
};

WaveEditor& waveEditor(RunWindow& window);

}
