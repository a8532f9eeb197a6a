/*
 * Translates clicks and a half-second timer into command strings for one CdAudioDevice and reads
 * its text replies. m_discReady holds what the last poll found, so tick() changes the window only
 * when a disc comes or goes. setUpDisc() has to run before a track button can play, since it sets
 * the time format that the play command requires.
 */
#include "cdtools/cd_player.h"

#include "common/escape_closes.h"
#include "controls/flat_button.h"
#include "forms/control.h"

#include <QApplication>

#include <algorithm>

namespace cdtools {

CdPlayer::CdPlayer(CdToolContext context, QWidget* parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_cdAudio(m_context.output)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(5460 / 15, 3480 / 15);
    setStyleSheet("QDialog { background: #EDEDED; }");
    m_close = makeToolButton(this, text::Close, 600, 600, 4275, 345);
    m_stop = makeToolButton(this, text::Stop, 600, 2520, 4280, 345);
    addToolFrame(*this, 240, 240, 5000, 3015);
    auto* tracks = new QWidget(this);
    tracks->setGeometry(600 / 15, 1170 / 15, 4335 / 15, 1160 / 15);
    tracks->setStyleSheet("background: white;");
    for (int i = 0; i < MaximumTracks; ++i) {
        auto* button = new controls::FlatBtn(tracks);
        button->setCaption(base::TextView(std::to_string(i + 1)));
        // Nine buttons to a row, three rows: i = 10 lands in column 1, row 1, at pixel 32, 26, and
        // is labelled 11.
        button->setGeometry((i % 9) * 480 / 15, (i / 9) * 390 / 15, 420 / 15, 345 / 15);
        button->hide();
        button->on("Click", [this, i](forms::Event&) {
            m_close->setEnabled(false);
            send("play cdaudio from " + std::to_string(i + 1));
        });
        m_trackButtons[i] = button;
    }
    m_stop->on("Click", [this](forms::Event&) {
        m_close->setEnabled(true);
        send("stop cdaudio");
    });
    m_close->on("Click", [this](forms::Event&) {
        // The timer goes first, as a later tick could open the device again.
        m_timer.stop();
        send("stop cdaudio");
        send("close cdaudio");
        close();
    });
    common::closeOnEscape(*this, *m_close);

    send("close cdaudio");
    send("open cdaudio");
    if (send("status cdaudio media present") && m_cdAudio.reply() == "true")
        setUpDisc();
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_timer.start();
    roundToolWindow(*this);
}

bool CdPlayer::send(const std::string& command)
{
    return m_cdAudio.send(command);
}

void CdPlayer::hideTracks()
{
    for (auto* button : m_trackButtons)
        button->hide();
}

void CdPlayer::setUpDisc()
{
    send("status cdaudio number of tracks");
    // Tracks past the 27th get no button: a disc of 30 shows 27.
    m_trackCount = std::min(MaximumTracks, std::atoi(m_cdAudio.reply().c_str()));
    hideTracks();
    for (int i = 0; i < m_trackCount; ++i)
        m_trackButtons[i]->show();
    send("set cdaudio time format tmsf wait");
    m_discReady = true;
}

void CdPlayer::tick()
{
    // processEvents() below runs the event loop inside this tick; a nested call returns here.
    if (m_timerBusy)
        return;
    m_timerBusy = true;
    // Reopening looks up the first drive anew. It is done only without a disc, because closing
    // would stop the playback and clear the time format.
    if (!m_discReady) {
        send("close cdaudio");
        send("open cdaudio");
    }
    if (send("status cdaudio media present")) {
        const bool present = m_cdAudio.reply() == "true";
        if (present && !m_discReady) {
            setUpDisc();
        } else if (!present && m_discReady) {
            send("stop cdaudio");
            send("close cdaudio");
            m_trackCount = 0;
            m_discReady = false;
            hideTracks();
        }
    }
    QApplication::processEvents();
    m_timerBusy = false;
}

}
