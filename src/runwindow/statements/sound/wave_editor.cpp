#include "runwindow/statements/sound/wave_editor.h"

#include "audio/snd_ctrl.h"
#include "audio/wav_file.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/sound/wave_viewer.h"

namespace runwindow {

WaveEditor& waveEditor(RunWindow& window)
{
    return window.familyStates().get<WaveEditor>();
}

WaveViewer& WaveEditor::viewer(RunWindow& window, int v)
{
    if (!m_viewers.at(v)) {
        QWidget* container = v < 2 ? static_cast<QWidget*>(&window) : static_cast<QWidget*>(window.sheet());
        auto* viewer = new WaveViewer(container ? container : &window);
        viewer->setObjectName(QStringLiteral("Strgraphe%1").arg(v));
        viewer->slotSound = [this](int s) { return &sounds.slot(s); };
        viewer->stopPlayback = [this] { stop(); };
        m_viewers[v] = viewer;
    }
    return *m_viewers[v];
}

std::filesystem::path WaveEditor::playFile(const RunWindow& window)
{
    return window.installFolder() / "temp" / "-son-.wav";
}

void WaveEditor::stop()
{
    m_cursorTimer.stop();
    if (audio::SndIsPlaying()) {
        audio::SndStop();
        audio::SndClose();
    }
    if (WaveViewer* v = m_viewers.at(m_playViewer))
        v->hideCursor();
}

void WaveEditor::play(RunWindow& window, int v, const std::int16_t* values, std::int64_t count, int cursorLeft)
{
    const std::filesystem::path file = playFile(window);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    audio::writeEditorWav(file, values, std::size_t(count));
    window.pumpMessages();
    m_playViewer = v;
    viewer(window, v).showCursor(cursorLeft);
    m_playFrames = std::int32_t(count / 2);
    m_cursorBusy = false;
    if (!m_timerConnected) {
        m_cursorTimer.setInterval(50);
        QObject::connect(&m_cursorTimer, &QTimer::timeout, [this] { moveCursor(); });
        m_timerConnected = true;
    }
    audio::SndAttachWindow(&window);
    audio::SndOpenWav(file.string());
    m_cursorTimer.start();
    audio::SndSeek(0);
    audio::SndPlay();
}

void WaveEditor::moveCursor()
{
    if (m_cursorBusy)
        return;
    m_cursorBusy = true;
    WaveViewer* v = m_viewers.at(m_playViewer);
    if (!audio::SndIsPlaying()) {
        m_cursorTimer.stop();
        if (v)
            v->hideCursor();
        audio::SndClose();
    } else if (v && m_playFrames > 0) {
        const auto& s = v->selection();
        v->showCursor(s.left + int(std::int64_t(audio::SndPosition()) * s.width / m_playFrames));
    }
    m_cursorBusy = false;
}

}
