/*
 * Runs the dialog that records a sound, lets it be edited and stores it as an MP3. record starts
 * the recording and returns when it is over; finish asks it to stop and starts a timer with which
 * loadRecording looks for the saved file and hands it to the WavePanel. createMp3 writes the
 * edited sound back to the work file, has it encoded and closes the window. The global
 * audio::RecordingActive links these steps: -1 means that a recording runs, and setting it to 0
 * asks it to stop. While it is -1 the window cannot be closed.
 */
#include "soundtools/sound_recorder_window.h"

#include "audio/wave_recording.h"
#include "base/bare_name.h"
#include "base/install_folder.h"
#include "common/escape_closes.h"
#include "common/host_window.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "controls/wave_viewer.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/progress_bar.h"
#include "forms/text_box.h"
#include "media/media_player.h"
#include "soundtools/tool_widgets.h"

#include <QApplication>
#include <QCloseEvent>

namespace soundtools {

namespace fs = std::filesystem;

namespace {

// Differs from the importer's 4, so that each window's bar follows its own encoding.
constexpr std::int16_t RecorderProgressTarget = 2;
// How long the recorder waits for the recording file before it gives up, in seconds.
constexpr int RecordingWaitLimit = 10;

// A row's place must equal its index. Rows 12 and 13 share caption text 626 and are told apart by
// the suffix.
constexpr std::array<ButtonPlace, 16> RecorderButtons { {
    { 0, 600, 600, 2925, 2 }, { 1, 3600, 600, 2895, 608 }, { 2, 6600, 600, 2925, 610 }, { 3, 9600, 600, 2925, 184 },
    { 4, 10680, 4680, 1605, 577 }, { 5, 12360, 4680, 1605, 316 }, { 6, 9000, 4680, 1605, 628 },
    { 7, 600, 4245, 1605, 138 }, { 8, 2280, 4245, 1605, 137 }, { 9, 3960, 4245, 1605, 564 }, { 10, 5640, 4245, 1605, 565 },
    { 11, 7320, 4245, 1605, 429 }, { 12, 9000, 4245, 1605, 626, " <" }, { 13, 10680, 4245, 1605, 626, " >" },
    { 14, 12360, 4245, 1605, 627 }, { 15, 12360, 5115, 1605, 630 },
} };

}

SoundRecorderWindow::SoundRecorderWindow(const fs::path& installFolder, base::Text musicFolder, media::MediaPlayer* player)
    : CommonDialog("FrmAudioenr", 14535, 6060, 14055, 5595)
    , m_musicFolder(std::move(musicFolder))
    , m_player(player)
{
    // The panel switches the buttons through this: 4 enables them all and 3 disables them all.
    m_panel = std::make_unique<WavePanel>(*this, SoundWorkFiles(installFolder), [this](bool on) { SetRecorderButtons(on ? 4 : 3); });
    for (int index = 0; index < 16; ++index) {
        const ButtonPlace& b = RecorderButtons[std::size_t(index)];
        m_buttons[std::size_t(index)] = addCommandButton(*this, index, b.left, b.top, b.width, {});
        m_buttons[std::size_t(index)]->on("Click", [this, index](forms::Event&) { pressButton(index); });
    }
    common::closeOnEscape(*this, *m_buttons[0]);
    auto* clockBox = addWhiteBox(*this, "pPicture1", 12690, 540, 1335, 495);
    m_clock = addLabel(*this, "Label2", clockBox, 0, 0, 1335, 495, 20.25, true);
    m_clock->setAlignment(2);
    m_clock->setForeColor(0x303030);
    m_clock->setCaption("00:00");
    auto* names = addWhiteBox(*this, "Picture3", 615, 4680, 8295, 375);
    addLabel(*this, "Label3", names, 100, 45, 700, 255, 9, true)->setForeColor(0x303030);
    addLabel(*this, "Label4", names, 4140, 45, 860, 255, 9, true)->setForeColor(0x303030);
    m_artist = add<forms::TextBox>("Text1", -1, names);
    m_artist->setObjectName(QStringLiteral("Text1"));
    place(*m_artist, 840, 0, 3255, 330);
    m_title = add<forms::TextBox>("Text2", -1, names);
    m_title->setObjectName(QStringLiteral("Text2"));
    place(*m_title, 5040, 0, 3255, 330);
    for (auto* box : { m_artist, m_title })
        box->setProperty("Alignment", 2);
    m_progress = addProgressBar(*this, 600, 5115, 11655, 345);

    m_clockTimer.setInterval(1000);
    QObject::connect(&m_clockTimer, &QTimer::timeout, this, [this] {
        // The recording puts its running time into a shared text; the caption is touched only when
        // that text has changed.
        if (clockText() != base::TextView(audio::RecordingTimeText))
            m_clock->setCaption(base::TextView(audio::RecordingTimeText));
    });
    m_wait.setInterval(1000);
    QObject::connect(&m_wait, &QTimer::timeout, this, [this] { loadRecording(); });
}

SoundRecorderWindow::~SoundRecorderWindow()
{
    unload();
}

base::Text SoundRecorderWindow::clockText() const
{
    return m_clock->caption();
}

void SoundRecorderWindow::loadWindow()
{
    for (int index = 0; index < 16; ++index) {
        const ButtonPlace& b = RecorderButtons[std::size_t(index)];
        m_buttons[std::size_t(index)]->setCaption(captionText(b.text) + b.suffix);
    }
    static_cast<forms::Label*>(control("Label3"))->setCaption(captionText(603));
    static_cast<forms::Label*>(control("Label4"))->setCaption(captionText(604));
    audio::RecordingActive = 0;
    m_progress->setProperty("Value", 0);
    showEncodingProgressOn(RecorderProgressTarget, *m_progress);
    m_loadBusy = false;
    roundCorners();
}

// Modes: 0 leaves button 2, which finishes a recording; 1 and 4 enable everything; 2 leaves button
// 5, which stops the MP3; 3 disables everything. The text boxes and the wave view are enabled in
// modes 1 and 4. Other values are ignored.
void SoundRecorderWindow::SetRecorderButtons(int mode)
{
    if (mode < 0 || mode > 4)
        return;
    const bool all = mode == 1 || mode == 4;
    for (int index = 0; index < 16; ++index)
        m_buttons[std::size_t(index)]->setButtonEnabled(all || (mode == 0 && index == 2) || (mode == 2 && index == 5));
    for (QWidget* part : { static_cast<QWidget*>(m_artist), static_cast<QWidget*>(m_title), static_cast<QWidget*>(&m_panel->viewer()) })
        part->setEnabled(all);
}

void SoundRecorderWindow::stopMediaPlayer()
{
    if (m_player) {
        m_player->stop();
        m_player->close();
    }
}

void SoundRecorderWindow::setBusyPointer(bool busy)
{
    // Qt stacks override cursors, so a repeated call must not push or pop again. loadRecording and
    // unload may therefore ask for the normal pointer without knowing whether the busy one is set.
    if (busy == m_busyPointer)
        return;
    m_busyPointer = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void SoundRecorderWindow::pressButton(int index)
{
    // Any press first silences both players. Button 10 has no case below, so this is its whole
    // effect.
    m_panel->stopPlayback();
    stopMediaPlayer();
    switch (index) {
    case 0:
        if (audio::RecordingActive == -1)
            return;
        audio::RecordingActive = 0;
        m_clockTimer.stop();
        m_wait.stop();
        m_panel->files().remove(recordingPath());
        closeDialog();
        return;
    case 1:
        record();
        return;
    case 2:
        finish();
        return;
    case 3:
        reset();
        return;
    case 4:
        playMp3();
        return;
    case 5:
        stopMp3();
        return;
    case 6:
        createMp3();
        return;
    case 7:
        m_panel->zoomIn();
        return;
    case 8:
        m_panel->zoomOut();
        return;
    case 9:
        m_panel->listen();
        return;
    case 11:
        m_panel->cut();
        return;
    case 12:
    case 13:
        m_panel->fade(index == 12);
        return;
    case 14:
        m_panel->undo(false);
        return;
    case 15:
        m_panel->normalise();
        return;
    default:
        return;
    }
}

void SoundRecorderWindow::record()
{
    if (!confirmedWith(608))
        return;
    m_clockTimer.stop();
    audio::RecordingActive = 0;
    m_clock->setCaption("00:00");
    // The files of the last take go first, so that loadRecording cannot pick up an old recording.
    m_panel->files().removeAll();
    m_artist->setProperty("Text", "");
    m_title->setProperty("Text", "");
    m_panel->clear();
    common::runPendingMessages();
    // The messages just run can carry another press; if a recording has begun meanwhile, a second
    // one is not started.
    if (audio::RecordingActive != 0)
        return;
    SetRecorderButtons(0);
    common::runPendingMessages();
    m_clockTimer.start();
    // Cleared before the recording, so that afterwards it tells whether finish was called.
    m_finishing = false;
    // The recording is saved into the temp folder held open, whatever its name leads to meanwhile.
    base::FileDescriptor folder;
    // folder must outlive the recording, as the name depends on it being open. An empty name skips
    // the recording and goes straight on to the loading below.
    const fs::path saved = m_panel->files().heldName(recordingPath(), folder);
    if (!saved.empty())
        audio::RecordWaveMci(saved);
    if (!m_finishing) {
        // The recording ended by itself (no input, or the input failed): what
        // was saved is loaded and the window is usable again.
        m_clockTimer.stop();
        m_clock->setCaption("00:00");
        // With no waits left, a missing file ends the attempt at once: loadRecording counts down
        // to -1, finds it not above 0 and gives up.
        m_waitsLeft = 0;
        m_loadBusy = false;
        loadRecording();
    }
}

void SoundRecorderWindow::finish()
{
    if (audio::RecordingActive != -1)
        return;
    setBusyPointer(true);
    m_clockTimer.stop();
    // Set before the stop request, so that record leaves the loading to the timer.
    m_finishing = true;
    audio::RecordingActive = 0;
    m_clock->setCaption("00:00");
    m_loadBusy = false;
    m_waitsLeft = RecordingWaitLimit;
    // One try a second: the count goes from 10 to 0 on the tenth failure, and the window gives up
    // after about ten seconds.
    m_wait.start();
}

void SoundRecorderWindow::loadRecording()
{
    // Loading may let timer events through; the flag keeps a second load from starting inside the
    // first.
    if (m_loadBusy)
        return;
    m_loadBusy = true;
    if (const base::FileDescriptor recorded = m_panel->files().open(recordingPath())) {
        m_wait.stop();
        m_panel->loadWaveSamples(base::heldFilePath(recorded));
        SetRecorderButtons(1);
        setBusyPointer(false);
    } else if (--m_waitsLeft <= 0) {
        // No recording came: the window gives up waiting.
        m_wait.stop();
        SetRecorderButtons(1);
        setBusyPointer(false);
    }
    m_loadBusy = false;
}

void SoundRecorderWindow::reset()
{
    m_clockTimer.stop();
    audio::RecordingActive = 0;
    m_clock->setCaption("00:00");
    m_panel->files().removeAll();
    m_artist->setProperty("Text", "");
    m_title->setProperty("Text", "");
    m_panel->clear();
}

// The path follows the boxes as they are at the press: "noel" and "neige" in folder "/music" give
// "/music/Noel - Neige.mp3". A folder already ending in a slash or backslash gets no second one.
void SoundRecorderWindow::buildMp3Path()
{
    m_artistName = common::CapitalizeFirst(m_artist->property("Text").toText());
    m_titleName = common::CapitalizeFirst(m_title->property("Text").toText());
    base::Text folder = m_musicFolder;
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\'))
        folder += '/';
    m_mp3Path = folder + base::plainFileName(m_artistName + " - " + m_titleName + ".mp3");
}

// True leaves the busy pointer on and the buttons in mode 0; createMp3 must undo both. The
// refusals come before that, so false changes nothing but the names and the path.
bool SoundRecorderWindow::prepareMp3Export()
{
    buildMp3Path();
    if (m_artistName.empty() || m_titleName.empty()) {
        common::ShowLanguageText(629);
        return false;
    }
    if (!confirmedWith(608))
        return false;
    std::error_code error;
    if (fs::exists(base::fileNamePath(m_mp3Path), error) && !confirmedWith(33))
        return false;
    setBusyPointer(true);
    common::runPendingMessages();
    SetRecorderButtons(0);
    return true;
}

void SoundRecorderWindow::createMp3()
{
    // The loaded test comes first, so that no question is asked without a sound to store.
    if (!m_panel->loaded() || !prepareMp3Export())
        return;
    const SoundWorkFiles& files = m_panel->files();
    const bool written = files.storeWav(recordingPath(), m_panel->sound().data(), std::size_t(audio::soundLength(m_panel->sound())));
    common::runPendingMessages();
    common::Mp3ProgressTarget = RecorderProgressTarget;
    // A work file not written whole is never encoded over an MP3; the encoder reads the file opened.
    const base::FileDescriptor work = written ? files.open(recordingPath()) : base::FileDescriptor();
    const bool stored = work && common::frmTol::instance().encodemp3(base::heldFilePath(work), base::fileNamePath(m_mp3Path));
    common::runPendingMessages();
    // Put back before the result is examined, so a failure leaves a usable window for another try.
    SetRecorderButtons(1);
    m_progress->setProperty("Value", 0);
    setBusyPointer(false);
    common::Mp3ProgressTarget = 0;
    // A recording that could not be stored stays in the window.
    if (!stored) {
        common::ShowLanguageText(110);
        return;
    }
    audio::RecordingActive = 0;
    m_clockTimer.stop();
    m_wait.stop();
    files.remove(recordingPath());
    common::runPendingMessages();
    closeDialog();
}

void SoundRecorderWindow::playMp3()
{
    if (audio::RecordingActive == -1)
        return;
    buildMp3Path();
    std::error_code error;
    // Plays the stored MP3 that the boxes name, not the sound in the editor; without a player or
    // such a file the buttons stay as they are.
    if (!m_player || !fs::exists(base::fileNamePath(m_mp3Path), error))
        return;
    m_player->setUrl(base::fileNamePath(m_mp3Path));
    SetRecorderButtons(2);
}

void SoundRecorderWindow::stopMp3()
{
    if (audio::RecordingActive == -1)
        return;
    stopMediaPlayer();
    SetRecorderButtons(1);
}

void SoundRecorderWindow::closeEvent(QCloseEvent* event)
{
    // The window stays while a recording runs.
    if (audio::RecordingActive == -1) {
        event->ignore();
        return;
    }
    CommonDialog::closeEvent(event);
    if (event->isAccepted())
        unload();
}

void SoundRecorderWindow::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_clockTimer.stop();
    m_wait.stop();
    setBusyPointer(false);
    m_panel->stopPlayback();
    // Swapping with an empty temporary frees the buffer at once, though the panel lives on.
    audio::Samples().swap(m_panel->sound());
    m_panel->files().removeAll();
    stopShowingEncodingProgress(RecorderProgressTarget);
}

void showSoundRecorder(const fs::path& installFolder, base::TextView musicFolder, media::MediaPlayer* player)
{
    SoundRecorderWindow window(installFolder, base::Text(musicFolder), player);
    window.loadWindow();
    window.showModal();
}

}
