#pragma once

// Plays a stretch of sound on a wave viewer: the values go to a clip file,
// the one WAV player plays it, and a 50 ms timer moves the viewer's play
// cursor across its selection until the player stops.

#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <functional>

namespace controls {

class WaveViewer;

// The pane pixels a clip covers: the play cursor runs from left to left + width as it plays.
struct CursorSpan {
    int left = 0;
    int width = 0;
};

class WaveClipPlayer {
public:
    WaveClipPlayer();

    // Writes count values to the clip file and plays them, the cursor running
    // over span; the player's messages go to window. False when the clip
    // file could not be written.
    bool play(QObject* window, WaveViewer& viewer, const std::filesystem::path& clip, const std::int16_t* values,
        std::size_t count, CursorSpan span, const std::function<void()>& pumpMessages);
    // Stops the playing clip and hides the cursor.
    void stop();
    std::int32_t clipFrames() const { return m_clipFrames; }
    bool cursorMoving() const { return m_cursorTimer.isActive(); }

private:
    void moveCursor();

    QPointer<WaveViewer> m_viewer;
    std::int32_t m_clipFrames = 0;
    CursorSpan m_span;
    bool m_cursorBusy = false;
    QTimer m_cursorTimer;
};

}
