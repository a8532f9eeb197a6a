/*
 * Reads the chosen drive's disc into a checkable list and a parallel m_table, lets the user name
 * the rows, and copies the flagged tracks to WAV and on to MP3. The flow is chooseDrive(),
 * readDisc(), naming, then rip(), which turns ticks into flags and hands over to grab(). The name
 * lives only in the row's text, and its dash separates artist from title. Listening, ripping and
 * grabbing take row i as track i + 1. The grab runs on the window's own thread and pumps events,
 * so the controls are disabled meanwhile.
 */
#include "cdtools/cd_ripper.h"

#include "audio/mp3_encoder.h"
#include "base/bare_name.h"
#include "base/text.h"
#include "common/escape_closes.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "disc/cd_info.h"
#include "disc/drive_info.h"
#include "disc/drive_manager.h"
#include "disc/waiting.h"
#include "forms/control.h"
#include "media/panel_dialogs.h"
#include "qttext/qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

#include <filesystem>

namespace cdtools {

namespace {

namespace fs = std::filesystem;

int px(int twips) { return twips / 15; }

// Cuts at the first dash: "Artist - Song" gives "Artist".
base::Text artistOf(const base::Text& name)
{
    return base::trimBlanks(name.substr(0, name.find('-')));
}

base::Text titleOf(const base::Text& name)
{
    const auto dash = name.find('-');
    // Skips the dash and the character after it: in "Artist - Song" the dash is at 7 and the title
    // starts at 9. The size check covers a dash at the very end, where that start would lie beyond
    // the text.
    return dash == base::Text::npos || dash + 2 > name.size() ? base::Text() : base::trimBlanks(name.substr(dash + 2));
}

// No current row gives an empty text, which the callers treat as nothing to work on.
base::Text itemText(const QListWidgetItem* item)
{
    return item ? qttext::fromQString(item->text()) : base::Text();
}

}

CdRipper::CdRipper(CdToolContext context, const std::filesystem::path& musicFolder, QWidget* parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_cdAudio(m_context.output)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(px(9255), px(8610));
    setStyleSheet("QDialog { background: #EDEDED; }");
    m_buttons[0] = makeToolButton(this, text::Reload, 600, 600, 1605, 345);
    m_drives = new QComboBox(this);
    m_drives->setGeometry(px(2280), px(600), px(5535), px(345));
    m_speeds = new QComboBox(this);
    m_speeds->setGeometry(px(7875), px(600), px(765), px(345));
    m_speeds->setToolTip("Readspeed");
    m_tracks = new QListWidget(this);
    m_tracks->setGeometry(px(600), px(1275), px(3945), px(4845));
    auto* artistLabel = new QLabel(qttext::toQString(common::CapitalizeFirst(common::languageText(text::Artist))), this);
    artistLabel->setGeometry(px(4800), px(1275), px(3840), px(300));
    m_artist = new QLineEdit(this);
    m_artist->setGeometry(px(4800), px(1600), px(2700), px(345));
    m_artist->setAlignment(Qt::AlignCenter);
    m_buttons[4] = makeToolButton(this, text::All, 7560, 1600, 1080, 345);
    auto* titleLabel = new QLabel(qttext::toQString(common::CapitalizeFirst(common::languageText(text::Title))), this);
    titleLabel->setGeometry(px(4800), px(2160), px(3840), px(300));
    m_title = new QLineEdit(this);
    m_title->setGeometry(px(4800), px(2485), px(3840), px(345));
    m_title->setAlignment(Qt::AlignCenter);
    m_buttons[3] = makeToolButton(this, text::NameTrack, 4800, 3000, 3840, 345);
    m_buttons[5] = makeToolButton(this, text::Listen, 4800, 5280, 1860, 345);
    m_buttons[6] = makeToolButton(this, text::Stop, 6780, 5280, 1860, 345);
    // From top to bottom: tracks started, percent of the track copied, percent of it encoded.
    // grab() gives the first one a range of its own, the number of flagged tracks.
    for (int i = 0; i < 3; ++i) {
        m_bars[i] = new QProgressBar(this);
        m_bars[i]->setGeometry(px(600), px(6480 + 360 * i), px(8040), px(300));
        m_bars[i]->setTextVisible(false);
        m_bars[i]->setRange(0, 100);
        m_bars[i]->setValue(0);
        colourToolBar(*m_bars[i]);
    }
    m_buttons[1] = makeToolButton(this, text::Close, 600, 7680, 1605, 345);
    m_buttons[2] = makeToolButton(this, text::Rip, 2280, 7680, 6360, 345);
    addToolFrame(*this, 240, 240, 8775, 8130);
    m_comboSkin = skinComboBoxes(*this, m_context.installFolder);

    m_buttons[0]->on("Click", [this](forms::Event&) {
        // Playback ends before the disc is read again.
        stopListening();
        chooseDrive(m_drives->currentIndex());
    });
    m_buttons[1]->on("Click", [this](forms::Event&) {
        stopListening();
        close();
    });
    common::closeOnEscape(*this, *m_buttons[1]);
    m_buttons[2]->on("Click", [this](forms::Event&) { rip(); });
    m_buttons[3]->on("Click", [this](forms::Event&) { nameTrack(); });
    m_buttons[4]->on("Click", [this](forms::Event&) { artistForAll(); });
    m_buttons[5]->on("Click", [this](forms::Event&) { listen(); });
    m_buttons[6]->on("Click", [this](forms::Event&) { stopListening(); });
    connect(m_drives, &QComboBox::activated, this, [this](int index) { chooseDrive(index); });
    connect(m_speeds, &QComboBox::activated, this, [this](int index) {
        disc::FL_Manager().SetCDRomSpeed(AudioCdDriveId, m_speeds->itemData(index).toInt(), 4095);
    });
    connect(m_tracks, &QListWidget::currentRowChanged, this, [this] { itemSelected(); });
    // Called by the grabber while it copies; pumping events here lets the bar repaint during the
    // long call.
    m_grabber.Progress = [this](std::int16_t percent, std::int16_t, std::int32_t, std::int32_t, bool&) {
        m_bars[1]->setValue(percent);
        QApplication::processEvents();
    };

    QApplication::processEvents();
    fillDriveList(*m_drives, false);
    m_folder = musicFolder;
    // The activated signal comes only from a choice by the user, so the first drive is chosen by
    // hand here.
    if (m_drives->count() > 0)
        chooseDrive(0);
    roundToolWindow(*this);
}

void CdRipper::chooseDrive(int index)
{
    // An index of -1, as an empty list gives, leaves the drive chosen earlier in place.
    if (index < 0 || index >= m_drives->count())
        return;
    AudioCdDriveId = m_drives->itemData(index).value<std::string>();
    disc::FL_DriveInfo info;
    info.GetInfo(AudioCdDriveId);
    m_speeds->clear();
    // Single speed is about 176 kB/s: 7056 shows as "40x", while the item's data keeps 7056 for
    // setting the drive.
    for (const std::int16_t speed : info.GetReadSpeeds(AudioCdDriveId))
        m_speeds->addItem(QString::number(speed / 176) + "x", int(speed));
    // Shows the last speed without sending it to the drive, since only a user's choice does that.
    // An empty list gives -1, no selection.
    m_speeds->setCurrentIndex(m_speeds->count() - 1);
    readDisc();
}

void CdRipper::readDisc()
{
    m_tracks->clear();
    m_table.clear();
    disc::FL_CDInfo discInfo;
    // Without disc information the list and table stay empty. m_trackCount then keeps its earlier
    // value, so loops over it must also be bounded by the table's size, as in grab().
    if (!discInfo.GetInfo(AudioCdDriveId))
        return;
    int readable = 0;
    m_table.resize(std::size_t(std::max<int>(0, discInfo.Tracks)));
    for (int t = 1; t <= discInfo.Tracks; ++t) {
        disc::FL_TrackInfo track;
        Track& entry = m_table[std::size_t(t - 1)];
        if (track.GetInfo(AudioCdDriveId, std::int16_t(t))) {
            auto* item = new QListWidgetItem(QString("Piste %1").arg(++readable), m_tracks);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            // The flag before any ticking: grab() called directly copies the tracks of mode 0,
            // while rip() first overwrites the flags from the ticks.
            entry.rip = track.mode() == 0;
        }
        entry.relativeEnd = track.TrackLength.LBA();
    }
    m_trackCount = discInfo.Tracks;
}

void CdRipper::itemSelected()
{
    const base::Text text = itemText(m_tracks->currentItem());
    if (text.empty()) {
        m_artist->clear();
        m_title->clear();
    } else if (!text.contains('-')) {
        // A row still called "Piste 3" shows the text for unknown as artist and "Piste 3" as
        // title; the row itself stays as it is.
        m_artist->setText(qttext::toQString(common::languageText(text::Unknown)));
        m_title->setText(qttext::toQString(text));
    } else {
        m_artist->setText(qttext::toQString(artistOf(text)));
        m_title->setText(qttext::toQString(titleOf(text)));
    }
}

void CdRipper::nameTrack()
{
    QListWidgetItem* item = m_tracks->currentItem();
    const base::Text artist = qttext::fromQString(m_artist->text()), title = qttext::fromQString(m_title->text());
    if (!item || base::trimBlanks(itemText(item)).empty() || artist.empty() || title.empty())
        return;
    // The " - " matters: artistOf() and titleOf() split there, and rip() refuses a ticked row
    // without a dash.
    item->setText(qttext::toQString(artist + " - " + title));
}

void CdRipper::artistForAll()
{
    const base::Text artist = base::trimBlanks(qttext::fromQString(m_artist->text()));
    if (artist.empty())
        return;
    for (int i = 0; i < m_tracks->count(); ++i) {
        const base::Text text = itemText(m_tracks->item(i));
        if (text.empty())
            continue;
        // Replaces an earlier artist but keeps the title; a row without a dash is all title, so
        // "Piste 4" with the artist "Duo" becomes "Duo - Piste 4".
        const base::Text title = text.contains('-') ? titleOf(text) : text;
        m_tracks->item(i)->setText(qttext::toQString(common::CapitalizeFirst(artist) + " - " + common::CapitalizeFirst(title)));
    }
}

void CdRipper::listen()
{
    const int row = m_tracks->currentRow();
    if (row < 0 || itemText(m_tracks->item(row)).empty())
        return;
    // The whole sequence is needed each time, as stopListening() closes the device and closing
    // clears the time format. It also ends a track still playing. Without a drive the open fails
    // and the play command is refused too.
    for (const std::string command : { "close cdaudio", "open cdaudio", "status cdaudio media present",
             "set cdaudio time format tmsf wait" })
        m_cdAudio.send(command);
    m_cdAudio.send("play cdaudio from " + std::to_string(row + 1));
}

void CdRipper::stopListening()
{
    m_cdAudio.send("stop cdaudio");
    m_cdAudio.send("close cdaudio");
}

void CdRipper::rip()
{
    // Playback reads sectors from a timer, which the events pumped during a grab would keep
    // running alongside the copy.
    stopListening();
    if (!m_context.dialogs->confirm(common::languageText(text::Rip), common::languageText(text::Cancel)))
        return;
    QApplication::processEvents();
    bool ticked = false, missing = false;
    for (int i = 0; i < m_tracks->count() && std::size_t(i) < m_table.size(); ++i) {
        QListWidgetItem* item = m_tracks->item(i);
        if (item->checkState() != Qt::Checked) {
            // Ticks decide alone: an unticked row loses the flag readDisc() gave it.
            m_table[std::size_t(i)].rip = false;
            continue;
        }
        ticked = true;
        m_table[std::size_t(i)].rip = true;
        if (!itemText(item).contains('-')) {
            missing = true;
            // Flags of later rows are left as they were, which has no effect here because nothing
            // is grabbed when a name is missing; the next call sets them again.
            break;
        }
    }
    if (!ticked)
        return;
    if (missing)
        m_context.dialogs->showLanguageText(text::NamesMissing);
    else
        grab();
}

void CdRipper::setControlsEnabled(bool on)
{
    for (auto* button : m_buttons)
        button->setEnabled(on);
    for (QWidget* widget : std::initializer_list<QWidget*> { m_tracks, m_drives, m_speeds, m_artist, m_title })
        widget->setEnabled(on);
}

void CdRipper::grab()
{
    int flagged = 0;
    for (const Track& track : m_table)
        flagged += track.rip;
    // At least 1, because a range of 0 to 0 turns a QProgressBar into a busy indicator.
    m_bars[0]->setRange(0, std::max(1, flagged));
    m_bars[0]->setValue(0);
    // Must precede the loop: events are pumped inside it, and a click on reload would rebuild
    // m_table while the loop holds a reference into it.
    setControlsEnabled(false);
    QApplication::processEvents();
    disc::setEventPump([] { QApplication::processEvents(); });
    bool failed = false;
    for (int t = 1; t <= m_trackCount && std::size_t(t) <= m_table.size(); ++t) {
        const Track& track = m_table[std::size_t(t - 1)];
        if (!track.rip)
            continue;
        m_bars[2]->setValue(0);
        base::Text name = base::trimBlanks(itemText(m_tracks->item(t - 1)));
        // Reached only when grab() is called directly, since rip() insists on a dash; the row then
        // gets the text for unknown as its artist.
        if (!name.contains('-')) {
            m_artist->setText(qttext::toQString(common::languageText(text::Unknown)));
            m_title->setText(qttext::toQString(name));
            name = common::languageText(text::Unknown) + " - " + name;
        } else {
            m_artist->setText(qttext::toQString(artistOf(name)));
            m_title->setText(qttext::toQString(titleOf(name)));
        }
        m_bars[0]->setValue(m_bars[0]->value() + 1);
        const base::Text file = base::plainFileName(name);
        const fs::path wav = m_folder / base::fileNamePath(file + ".wav");
        const fs::path mp3 = m_folder / base::fileNamePath(file + ".mp3");
        // The WAV file is only a stage on the way to the MP3 and is removed below.
        const std::int32_t result
            = m_grabber.AudioTrackToWAV(AudioCdDriveId, std::int16_t(t), base::pathUtf8(wav).bytes(), true, 44100, 0, track.relativeEnd);
        std::error_code ignored;
        if (result == disc::FL_TrackGrabber::Copied) {
            const bool encoded = audio::encodeMp3(wav, mp3, {}, [this](std::int64_t done, std::int64_t total, bool&) {
                // The product is formed in 64 bits, so large counts do not overflow, and a total
                // of zero shows 0: 3,000,000 of 12,000,000 gives 25.
                m_bars[2]->setValue(total > 0 ? int(done * 100 / total) : 0);
                QApplication::processEvents();
            });
            failed = failed || !encoded;
            QApplication::processEvents();
        } else {
            // A failed track does not end the run; the next flagged one is still tried.
            failed = true;
        }
        // Runs after success and failure alike. With the error code a failed removal throws
        // nothing, and a file that was never made is no error.
        fs::remove(wav, ignored);
        m_artist->clear();
        m_title->clear();
    }
    disc::setEventPump(nullptr);
    for (auto* bar : m_bars)
        bar->setValue(0);
    // One message for the whole run: a single failed track is enough for the failure text, even if
    // others produced their MP3.
    m_context.dialogs->showLanguageText(failed ? text::RipFailed : text::RipDone);
    QApplication::processEvents();
    setControlsEnabled(true);
}

}
