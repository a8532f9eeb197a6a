#pragma once

// Plays a stretch of sound on a wave viewer: the values go to a clip file,
// the one WAV player plays it, and a 50 ms timer moves the viewer's play
// cursor across its selection until the player stops.

#include "base/file_descriptor.h"

#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string_view>

namespace controls {

class WaveViewer;

// The pane pixels a clip covers: the play cursor runs from left to left + width as it plays.
struct CursorSpan {
    int left = 0;
    int width = 0;
};

// Where a clip is kept: its WAV bytes stored, then the stored clip opened to be played.
struct ClipFile {
    std::function<bool(std::string_view wavBytes)> store;
    std::function<base::FileDescriptor()> open;
};

class WaveClipPlayer {
public:
    WaveClipPlayer();

    // Stores count values as the clip and plays them, the cursor running
    // over span; the player's messages go to window. False when the clip
    // could not be stored.
    bool play(QObject* window, WaveViewer& viewer, const ClipFile& clip, const std::int16_t* values,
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
