#include "controls/wave_clip_player.h"

#include "audio/snd_ctrl.h"
#include "audio/wav_file.h"
#include "controls/wave_viewer.h"

namespace controls {

WaveClipPlayer::WaveClipPlayer()
{
    m_cursorTimer.setInterval(50);
    QObject::connect(&m_cursorTimer, &QTimer::timeout, [this] { moveCursor(); });
}

void WaveClipPlayer::stop()
{
    m_cursorTimer.stop();
    if (audio::SndIsPlaying()) {
        audio::SndStop();
        audio::SndClose();
    }
    if (m_viewer)
        m_viewer->hideCursor();
}

bool WaveClipPlayer::play(QObject* window, WaveViewer& viewer, const ClipFile& clip, const std::int16_t* values,
    std::size_t count, CursorSpan span, const std::function<void()>& pumpMessages)
{
    const bool written = clip.store(audio::editorWavBytes(values, count));
    if (pumpMessages)
        pumpMessages();
    const base::FileDescriptor stored = written ? clip.open() : base::FileDescriptor();
    if (!stored)
        return false;
    m_viewer = &viewer;
    m_span = span;
    viewer.showCursor(span.left);
    m_clipFrames = std::int32_t(count / 2);
    m_cursorBusy = false;
    audio::SndAttachWindow(window);
    audio::SndOpenWav(base::heldFilePath(stored));
    m_cursorTimer.start();
    audio::SndSeek(0);
    audio::SndPlay();
    return true;
}

void WaveClipPlayer::moveCursor()
{
    if (m_cursorBusy)
        return;
    m_cursorBusy = true;
    if (!audio::SndIsPlaying()) {
        m_cursorTimer.stop();
        if (m_viewer)
            m_viewer->hideCursor();
        audio::SndClose();
    } else if (m_viewer && m_clipFrames > 0) {
        m_viewer->showCursor(m_span.left + int(std::int64_t(audio::SndPosition()) * m_span.width / m_clipFrames));
    }
    m_cursorBusy = false;
}

}
