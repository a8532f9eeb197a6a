/*
 * Shows a frameless dialog that burns a playlist to an audio CD or erases a rewritable disc. The
 * constructor builds the controls, hands the files to the writer and fills the drive list, whose
 * choice is kept in AudioCdDriveId. Both burn and erase begin with checkDisc, which looks the
 * chosen drive up again and stores it in m_validatedDrive, and then ask for confirmation. The work
 * runs inside the click handler, so events are processed in between to keep the window alive.
 * Burning ends by closing the dialog, while erasing leaves it open.
 */
#include "cdtools/audio_cd_burner.h"

#include "common/escape_closes.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "disc/cd_info.h"
#include "disc/drive_info.h"
#include "disc/drive_manager.h"
#include "disc/mmc_commands.h"
#include "disc/waiting.h"
#include "forms/control.h"
#include "media/panel_dialogs.h"

#include "base/text.h"
#include "base/text_encoding.h"
#include "qttext/qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QProgressBar>

namespace cdtools {

namespace {

// After an erase the drive is asked every half second, for ten minutes at most, whether it is ready again.
constexpr int EraseWaitAttempts = 1200;
constexpr int EraseWaitPause = 500;

QProgressBar* makeBar(QWidget* parent, int top)
{
    auto* bar = new QProgressBar(parent);
    // Sizes are given in fifteenths of a pixel, and the integer division drops the remainder: 6620
    // / 15 gives 441 pixels.
    bar->setGeometry(360 / 15, top / 15, 6620 / 15, 315 / 15);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    colourToolBar(*bar);
    return bar;
}

}

AudioCdBurner::AudioCdBurner(CdToolContext context, const std::vector<std::string>& playlist, QWidget* parent)
    : QDialog(parent)
    , m_context(std::move(context))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(7800 / 15, 2010 / 15);
    setStyleSheet("QDialog { background: #EDEDED; }");
    m_buttons[0] = makeToolButton(this, text::Close, 600, 600, 1605, 345);
    m_buttons[1] = makeToolButton(this, text::Burn, 2280, 600, 4950, 345);
    m_buttons[2] = makeToolButton(this, text::Erase, 5610, 1080, 1605, 345);
    m_drives = new QComboBox(this);
    m_drives->setGeometry(600 / 15, 1080 / 15, 4920 / 15, 345 / 15);
    QFont driveFont("Arial", 9);
    driveFont.setBold(true);
    m_drives->setFont(driveFont);
    m_panel = new QWidget(this);
    m_panel->setGeometry(240 / 15, 255 / 15, 7335 / 15, 1500 / 15);
    m_panel->setAutoFillBackground(true);
    m_panel->hide();
    m_total = makeBar(m_panel, 360);
    m_track = makeBar(m_panel, 750);
    addToolFrame(*this, 240, 240, 7335, 1545);

    m_buttons[0]->on("Click", [this](forms::Event&) { close(); });
    common::closeOnEscape(*this, *m_buttons[0]);
    m_buttons[1]->on("Click", [this](forms::Event&) { burn(); });
    m_buttons[2]->on("Click", [this](forms::Event&) { erase(); });
    // The signal activated comes only from a choice by the user, not from filling the list, so the
    // constructor sets the first drive itself further down.
    connect(m_drives, &QComboBox::activated, this, [this](int index) {
        AudioCdDriveId = m_drives->itemData(index).value<std::string>();
    });

    // Caching moves only the track bar. Writing also sets the total bar to the track number, which
    // fits the range of one step per file that burn gives it.
    m_writer.CacheProgress = [this](std::int16_t percent, std::int16_t) { m_track->setValue(percent); };
    m_writer.WriteProgress = [this](std::int16_t percent, std::int16_t track) {
        m_track->setValue(percent);
        m_total->setValue(track);
    };
    m_writer.ShowLanguageText = [this](int text) { m_context.dialogs->showLanguageText(text); };
    holdTempFolder();
    disc::FL_Manager().Init(false);

    fillDriveList(*m_drives, true);
    m_writer.Clear();
    QApplication::processEvents();
    for (const std::string& entry : playlist) {
        const std::string file = base::trimBlanks(base::TextView(entry)).bytes();
        if (file.empty())
            continue;
        // The first file the writer refuses ends the list; the entries after it are not added.
        // Blank entries are merely passed over.
        if (!m_writer.AddFile(file))
            break;
    }
    QApplication::processEvents();
    // Without a drive the id stays empty, and checkDisc then refuses both burning and erasing.
    AudioCdDriveId = m_drives->count() > 0 ? m_drives->itemData(0).value<std::string>() : std::string();
    m_comboSkin = skinComboBoxes(*this, m_context.installFolder);
    roundToolWindow(*this);
}

bool AudioCdBurner::holdTempFolder()
{
    // The descriptor must stay open for as long as the writer uses the folder, because the name
    // handed over below leads through it.
    m_tempFolder = holdTemporaryFolder(m_context.installFolder);
    // The writer takes a folder by name: this one leads to the folder held open.
    if (m_tempFolder)
        m_writer.setTempDir(base::pathUtf8(base::heldFilePath(m_tempFolder)).bytes());
    return static_cast<bool>(m_tempFolder);
}

bool AudioCdBurner::checkDisc(bool erase)
{
    if (AudioCdDriveId.empty())
        return false;
    // Cleared first, so that a drive no longer listed does not leave the result of an earlier
    // check behind.
    m_validatedDrive.clear();
    for (const std::string& drive : disc::FL_Manager().GetCDVDROMs())
        if (!drive.empty() && drive == base::trimBlanks(base::TextView(AudioCdDriveId)).bytes())
            m_validatedDrive = drive;
    if (m_validatedDrive.empty())
        return false;
    disc::FL_DriveInfo info;
    if (!info.GetInfo(m_validatedDrive) || !(info.WriteCapabilities & disc::WritesCDRW))
        return false;
    disc::FL_CDInfo discInfo;
    if (!discInfo.GetInfo(m_validatedDrive))
        return false;
    // For erasing, the disc only has to be erasable; whether it holds anything does not matter.
    if (erase)
        return discInfo.Erasable;
    // A blank disc has no size; a drive that cannot tell the size of a blank disc reports -1.
    const bool writable = discInfo.MediaType >= 1 && discInfo.MediaType <= 3;
    return writable && discInfo.Size <= 0;
}

void AudioCdBurner::burn()
{
    if (!checkDisc(false)) {
        m_context.dialogs->showLanguageText(text::Unsuitable);
        update();
        return;
    }
    if (!m_context.dialogs->confirm(common::languageText(text::Burn), common::languageText(text::Cancel)))
        return;
    QApplication::processEvents();
    m_panel->show();
    m_panel->repaint();
    disc::FL_Manager().SetCDRomSpeed(AudioCdDriveId, 65535, 1764);
    m_writer.EjectAfterWrite = true;
    // At least 1, because a QProgressBar with the range 0 to 0 shows a busy animation instead of
    // progress.
    m_total->setRange(0, std::max<int>(1, m_writer.FileCount()));
    // The pump is set only around the write, which blocks this function until it ends, and is
    // removed straight afterwards.
    disc::setEventPump([] { QApplication::processEvents(); });
    // The temporary folder is taken afresh for each burn, and without it the writer is not
    // started. Either failure ends in the same message.
    const bool written = holdTempFolder() && m_writer.WriteAudioToCD(AudioCdDriveId) == disc::WriteSucceeded;
    disc::setEventPump(nullptr);
    if (!written)
        m_context.dialogs->showLanguageText(text::Codec);
    close();
}

void AudioCdBurner::setControlsEnabled(bool on)
{
    for (auto* button : m_buttons)
        button->setEnabled(on);
    m_drives->setEnabled(on);
}

void AudioCdBurner::erase()
{
    if (!checkDisc(true)) {
        m_context.dialogs->showLanguageText(text::Unsuitable);
        update();
        return;
    }
    if (!m_context.dialogs->confirm(common::languageText(text::Erase), common::languageText(text::Cancel)))
        return;
    QApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The loop below processes events, so a click on an enabled button could start a second erase
    // or a burn during the first.
    setControlsEnabled(false);
    QApplication::processEvents();
    bool done = false;
    disc::FL_DriveInfo info;
    disc::FL_CDInfo discInfo;
    const std::string drive = m_validatedDrive;
    // The disc is asked again, since it can have been changed while the confirmation was open.
    if (!drive.empty() && info.GetInfo(drive) && discInfo.GetInfo(drive) && discInfo.Erasable) {
        disc::FL_Manager().SetCDRomSpeed(drive, info.ReadSpeedMax, 65535);
        if (disc::BlankDisc(drive, 1, false)) {
            // Ends at the first ready answer. If blanking fails the loop is not entered, and done
            // stays false for the message at the end.
            for (int attempt = 0; attempt < EraseWaitAttempts && !done; ++attempt) {
                done = disc::TestUnitReadyWait(drive);
                if (!done) {
                    QApplication::processEvents();
                    disc::pause(EraseWaitPause);
                }
            }
        }
    }
    // Reached whether or not the erase worked, as nothing returns after the cursor was set; each
    // override needs its own restore.
    QApplication::restoreOverrideCursor();
    setControlsEnabled(true);
    m_context.dialogs->showLanguageText(done ? text::Erased : text::EraseFailed);
    update();
}

}
