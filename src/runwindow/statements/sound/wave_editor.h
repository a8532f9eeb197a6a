#pragma once

// The wave editor of a run: its sound sounds and clipboard, its four viewers
// and the playback of a viewer's sound with the play cursor that follows it.

#include "audio/sound_slots.h"
#include "controls/wave_clip_player.h"

#include <array>
#include <filesystem>

namespace runwindow {

class StatementHost;
class StatementIo;
using controls::WaveViewer;

class WaveEditor {
public:
    audio::SoundSlots sounds;

    // Viewer v, made on first use: 0 and 1 on the fixed layer, 2 and 3 on the sheet.
    WaveViewer& viewer(StatementHost& host, int v);
    WaveViewer* existingViewer(int v) const { return m_viewers.at(v); }

    // Plays count values from start of the sound through the play file, written and
    // opened beneath the install folder held open.
    void play(StatementHost& host, const StatementIo& io, int v, const std::int16_t* values, std::int64_t count, controls::CursorSpan span);
    // Stops the playback and hides its cursor.
    void stop();
    int playViewer() const { return m_playViewer; }
    std::int32_t playFrames() const { return m_player.clipFrames(); }
    static std::filesystem::path playFile(const StatementHost& host);

private:
    std::array<WaveViewer*, 4> m_viewers {};
    int m_playViewer = 0;
    controls::WaveClipPlayer m_player;
};

WaveEditor& waveEditor(StatementHost& host);

}
