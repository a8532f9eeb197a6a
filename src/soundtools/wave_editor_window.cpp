/*
 * Loads an MP3 track into a waveform panel, passes button clicks to the panel's commands and
 * encodes the result back over the track. showWaveEditor sets the two input texts, calls
 * loadWindow and shows the window; the first show event defers the decoding to activate. Sound,
 * viewer and work files are reached through the panel, which switches the window's buttons through
 * the callback given to it. An accepted close and the destructor both lead to unload, which stops
 * playback and removes the work files.
 */
#include "soundtools/wave_editor_window.h"

#include "audio/snd_ctrl.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/escape_closes.h"
#include "common/host_window.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "controls/wave_viewer.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/progress_bar.h"
#include "soundtools/mp3_samples.h"
#include "soundtools/tool_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

namespace soundtools {

namespace fs = std::filesystem;

namespace {

// The bar is registered under this number and Mp3ProgressTarget is set to it during an encode; the
// two must match for the bar to move.
constexpr std::int16_t EditorProgressTarget = 3;

constexpr ButtonPlace EditorButtons[] = {
    { 0, 600, 600, 3290, 2, "" },
    { 1, 3950, 600, 3290, 628, "" },
    { 10, 7300, 600, 3290, 630, "" },
    { 2, 600, 4245, 1605, 138, "" },
    { 3, 2280, 4245, 1605, 137, "" },
    { 4, 3960, 4245, 1605, 564, "" },
    { 5, 5640, 4245, 1605, 565, "" },
    { 6, 7320, 4245, 1605, 429, "" },
    { 7, 9000, 4245, 1605, 626, " <" },
    { 8, 10680, 4245, 1605, 626, " >" },
    { 9, 12360, 4245, 1605, 627, "" },
};

}

WaveEditorWindow::WaveEditorWindow(const fs::path& installFolder)
    : CommonDialog("FrmAudioManip", 14535, 5175, 14055, 4710)
{
    // The callback goes through m_buttons, whose entries are still null here, so the panel must
    // not call it while being built.
    m_panel = std::make_unique<WavePanel>(*this, SoundWorkFiles(installFolder), [this](bool on) { SetEditorButtonsEnabled(on ? 1 : 0); });
    for (const ButtonPlace& b : EditorButtons) {
        auto* button = addCommandButton(*this, b.index, b.left, b.top, b.width, {});
        button->on("Click", [this, index = b.index](forms::Event&) { pressButton(index); });
        m_buttons[std::size_t(b.index)] = button;
    }
    common::closeOnEscape(*this, *m_buttons[0]);
    auto* title = addWhiteBox(*this, "Picture1", 10650, 600, 3290, 345);
    addLabel(*this, "Label2", title, 0, 40, 3290, 255, 9, false)->setAlignment(2);
    m_notice = addWhiteBox(*this, "Picture2", 4800, 2280, 5535, 495);
    auto* notice = addLabel(*this, "Label3", m_notice, 120, 100, 5295, 255, 12, true);
    notice->setAlignment(2);
    notice->setForeColor(0x303030);
    m_progress = addProgressBar(*this, 600, 3780, 13350, 345);
    m_progress->setVisible(false);
}

WaveEditorWindow::~WaveEditorWindow()
{
    unload();
}

void WaveEditorWindow::loadWindow()
{
    m_activated = false;
    for (const ButtonPlace& b : EditorButtons)
        m_buttons[std::size_t(b.index)]->setCaption(captionText(b.text) + b.suffix);
    static_cast<forms::Label*>(control("Label3"))->setCaption(base::upperCase(common::languageText(633)));
    static_cast<forms::Label*>(control("Label2"))->setCaption(common::CapitalizeFirst(chemin1));
    showEncodingProgressOn(EditorProgressTarget, *m_progress);
    audio::SndAttachWindow(this);
    roundCorners();
}

bool WaveEditorWindow::decompressionNoticeShown() const
{
    return !m_notice->isHidden();
}

void WaveEditorWindow::showEvent(QShowEvent* event)
{
    CommonDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        // Decoding waits for a later turn of the event loop, so showEvent returns first; activate
        // then runs pending messages to let the notice be drawn before the decode.
        QTimer::singleShot(0, this, [this] { activate(); });
    }
}

void WaveEditorWindow::activate()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    common::runPendingMessages();
    // When decoding fails the viewer stays hidden and loaded() is false, so cut, fade, normalise
    // and createMp3 do nothing.
    if (auto samples = decodeMp3ToSamples(base::fileNamePath(chemin))) {
        m_panel->sound() = std::move(*samples);
        m_panel->showSound();
    }
    QApplication::restoreOverrideCursor();
    m_notice->setVisible(false);
}

void WaveEditorWindow::SetEditorButtonsEnabled(int value)
{
    if (value != 0 && value != 1)
        return;
    // Each of the 11 entries is used without a null check; EditorButtons supplies indexes 0 to 10,
    // so a new array entry needs a row there too.
    for (auto* button : m_buttons)
        button->setButtonEnabled(value == 1);
    m_panel->viewer().setEnabled(value == 1);
}

void WaveEditorWindow::pressButton(int index)
{
    // Playback stops before any command, so an edit never starts under a playing clip; for button
    // 5 this is the whole action.
    m_panel->stopPlayback();
    switch (index) {
    case 0:
        m_panel->files().remove(m_panel->files().sound);
        closeDialog();
        return;
    case 1:
        createMp3();
        return;
    case 2:
        m_panel->zoomIn();
        return;
    case 3:
        m_panel->zoomOut();
        return;
    case 4:
        m_panel->listen();
        return;
    case 5:
        return;
    case 6:
        m_panel->cut();
        return;
    case 7:
    case 8:
        m_panel->fade(index == 7);
        return;
    case 9:
        m_panel->undo();
        return;
    case 10:
        m_panel->normalise();
        return;
    default:
        return;
    }
}

void WaveEditorWindow::createMp3()
{
    if (!m_panel->loaded())
        return;
    m_progress->setVisible(true);
    if (!confirmedWith(608)) {
        m_progress->setVisible(false);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    common::runPendingMessages();
    // The work file; the track itself is replaced only once its new MP3 is whole.
    SetEditorButtonsEnabled(0);
    const SoundWorkFiles& files = m_panel->files();
    const bool written = files.storeWav(files.sound, m_panel->sound().data(), std::size_t(audio::soundLength(m_panel->sound())));
    common::runPendingMessages();
    common::Mp3ProgressTarget = EditorProgressTarget;
    // A work file not written whole is never encoded over the track; the encoder reads the file opened.
    const base::FileDescriptor work = written ? files.open(files.sound) : base::FileDescriptor();
    // The path names the open descriptor, so work has to stay open until encodemp3 returns.
    const bool stored = work && common::frmTol::instance().encodemp3(base::heldFilePath(work), base::fileNamePath(chemin));
    common::runPendingMessages();
    SetEditorButtonsEnabled(1);
    QApplication::restoreOverrideCursor();
    m_progress->setVisible(false);
    m_progress->setProperty("Value", 0);
    common::Mp3ProgressTarget = 0;
    if (!stored)
        common::ShowLanguageText(110);
}

void WaveEditorWindow::closeEvent(QCloseEvent* event)
{
    CommonDialog::closeEvent(event);
    // A refused close leaves the window in use, so its sound and work files must stay.
    if (event->isAccepted())
        unload();
}

void WaveEditorWindow::unload()
{
    // closeEvent and the destructor both come here; the flag makes the second call do nothing.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_panel->stopPlayback();
    // Swapping with an empty temporary gives up the samples now instead of when the panel is
    // destroyed.
    audio::Samples().swap(m_panel->sound());
    m_panel->files().removeAll();
    stopShowingEncodingProgress(EditorProgressTarget);
}

void showWaveEditor(const fs::path& installFolder, base::TextView path, base::TextView label)
{
    WaveEditorWindow window(installFolder);
    // Both texts must be in place before loadWindow, which shows chemin1, and before the first
    // show, which leads to decoding chemin.
    window.chemin = base::Text(path);
    window.chemin1 = base::Text(label);
    window.loadWindow();
    window.showModal();
}

}
