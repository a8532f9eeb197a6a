/*
 * Holds a sound, draws it in a viewer and carries out zooming, listening, cutting, fading,
 * normalising and undoing. Cuts, fades and normalising go through edit, which stores the undo
 * file, applies the change and redraws with the controls switched off meanwhile. The viewer's
 * visibility doubles as the loaded state: showSound sets it, clear ends it, and the commands other
 * than undo check it first. Undo brings the stored file back through loadWaveSamples.
 */
#include "soundtools/wave_panel.h"

#include "audio/wav_file.h"
#include "common/pending_messages.h"
#include "controls/wave_viewer.h"
#include "forms/form.h"

#include <QApplication>

#include <algorithm>

namespace soundtools {

namespace fs = std::filesystem;

namespace {

// The busy pointer while it lives.
struct BusyPointer {
    // Qt stacks override cursors, so each set needs one restore; tying the pair to a lifetime
    // keeps them balanced on every way out of edit.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

}

WavePanel::WavePanel(forms::Form& window, SoundWorkFiles files, std::function<void(bool)> enableControls)
    : m_window(window)
    , m_files(std::move(files))
    , m_enableControls(std::move(enableControls))
{
    m_viewer = new controls::WaveViewer(window.client());
    m_viewer->setObjectName(QStringLiteral("Strgraphe"));
    constexpr int twips = 15;
    // Twips become pixels at 15 to 1: the viewer sits at 40, 72 and measures 890 by 203.
    m_viewer->placeAndReset(600 / twips, 1080 / twips, 13350 / twips, 3045 / twips, Qt::white, QColor(0x60, 0x60, 0x60));
    m_viewer->hide();
    m_viewer->slotSound = [this](int) { return &sound(); };
    m_viewer->stopPlayback = [this] { stopPlayback(); };
    m_files.makeFolder();
}

bool WavePanel::loaded() const
{
    // isHidden tells whether the viewer itself was hidden, so the answer holds even before its
    // window is on screen.
    return !m_viewer->isHidden();
}

bool WavePanel::hasSelection() const
{
    return m_viewer->selection().shown;
}

void WavePanel::applyZoom()
{
    m_viewer->show(0, sound(), m_zoom);
}

void WavePanel::showSound()
{
    applyZoom();
    m_viewer->QWidget::show();
}

void WavePanel::clear()
{
    stopPlayback();
    m_viewer->hide();
    m_viewer->clear();
    audio::Samples().swap(sound());
}

bool WavePanel::loadWaveSamples(const fs::path& file)
{
    common::runPendingMessages();
    // Clearing comes before reading, so a failed read leaves an empty, unloaded panel rather than
    // the former sound.
    clear();
    auto values = audio::readEditorWav(file);
    if (!values)
        return false;
    sound() = audio::soundOf(std::move(*values));
    common::runPendingMessages();
    showSound();
    return true;
}

void WavePanel::stopPlayback()
{
    m_player.stop();
}

void WavePanel::zoomIn()
{
    if (!loaded() || audio::soundLength(sound()) < 2 || m_zoom > 99)
        return;
    m_enableControls(false);
    // The step is 10 and the range ends at 100: from 95, a step to 105 is held at 100.
    m_zoom = std::min(m_zoom + 10, 100);
    applyZoom();
    m_enableControls(true);
}

void WavePanel::zoomOut()
{
    if (!loaded() || audio::soundLength(sound()) < 2 || m_zoom < 1)
        return;
    m_enableControls(false);
    m_zoom = std::max(m_zoom - 10, 0);
    applyZoom();
    m_enableControls(true);
}

void WavePanel::listen()
{
    if (!loaded() || !hasSelection())
        return;
    m_enableControls(false);
    const auto [start, count] = m_viewer->selectedValues();
    const audio::Samples& s = sound();
    const std::int64_t length = audio::soundLength(s);
    // Values past the end of the sound are silence.
    std::vector<std::int16_t> clip(std::size_t(std::max<std::int64_t>(count, 0)), 0);
    // For start 10, count 6 and length 12, values 10 and 11 are copied and the last four stay
    // zero.
    for (std::int64_t i = 0; i < count && start + i < length; ++i)
        clip[std::size_t(i)] = s[std::size_t(start + i)];
    m_enableControls(true);
    const controls::CursorSpan span { m_viewer->selection().left, m_viewer->selection().width };
    const controls::ClipFile clipFile {
        [this](std::string_view bytes) {
            m_files.remove(m_files.clip);
            return m_files.store(m_files.clip, bytes);
        },
        [this] { return m_files.open(m_files.clip); },
    };
    m_player.play(&m_window, *m_viewer, clipFile, clip.data(), clip.size(), span, [] { common::runPendingMessages(); });
}

void WavePanel::saveUndoWave()
{
    m_files.storeWav(m_files.undo, sound().data(), std::size_t(audio::soundLength(sound())));
    common::runPendingMessages();
}

void WavePanel::edit(const std::function<void()>& change)
{
    const BusyPointer busy;
    m_enableControls(false);
    // The undo point must be written before change runs, since change alters the sound that it has
    // to preserve.
    saveUndoWave();
    change();
    applyZoom();
    m_enableControls(true);
}

void WavePanel::cut()
{
    if (!loaded() || !hasSelection())
        return;
    edit([this] {
        // An even count keeps the two channels in their places.
        const auto [start, count] = m_viewer->selectedValues();
        if (count >= 2)
            m_sounds.editRange(0, audio::SoundSlots::RangeEdit::Delete, start, count);
    });
}

void WavePanel::fade(bool in)
{
    if (!loaded() || !hasSelection())
        return;
    edit([this, in] {
        const auto [start, count] = m_viewer->selectedValues();
        if (count >= 2)
            m_sounds.editRange(0, in ? audio::SoundSlots::RangeEdit::FadeIn : audio::SoundSlots::RangeEdit::FadeOut, start, count);
    });
}

void WavePanel::normalise()
{
    if (!loaded())
        return;
    // A silent sound stays as it is.
    edit([this] { m_sounds.normalise(0); });
}

void WavePanel::undo(bool switchControls)
{
    // Without an undo point the present sound is left alone; the check comes first because loading
    // clears the panel before it reads.
    const base::FileDescriptor held = m_files.open(m_files.undo);
    if (!held)
        return;
    if (switchControls)
        m_enableControls(false);
    loadWaveSamples(base::heldFilePath(held));
    // Removing the file makes undo a single step; another one needs a new edit.
    m_files.remove(m_files.undo);
    if (switchControls)
        m_enableControls(true);
}

}
