#include "media/media_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMetaMethod>
#include <QUrl>
#include <QVideoWidget>

namespace media {

namespace {

// The FFmpeg back end plays every format the media centre lists; it is
// chosen before the first player asks Qt Multimedia for a back end.
void chooseBackEnd()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

std::string twoDigits(qint64 n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}

MediaPlayer::MediaPlayer(Output output, QObject* parent)
    : QObject(parent)
    , m_output(output)
{
    chooseBackEnd();
    m_nullTimer.setInterval(50);
    connect(&m_nullTimer, &QTimer::timeout, this, &MediaPlayer::nullTick);
}

QMediaPlayer& MediaPlayer::player()
{
    if (m_player)
        return *m_player;
    // Made on first use: a Qt Multimedia player takes long to make.
    m_player = std::make_unique<QMediaPlayer>();
    if (m_output == Output::Device && !QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = std::make_unique<QAudioOutput>(QMediaDevices::defaultAudioOutput());
        m_audio->setVolume(float(m_volume) / 100.0f);
        m_player->setAudioOutput(m_audio.get());
    }
    if (m_screen)
        m_player->setVideoOutput(m_screen.data());
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
        [this](QMediaPlayer::MediaStatus status) { mediaStatusChanged(status); });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this] {
        if (m_url.empty())
            return;
        m_startWanted = false;
        setState(Stopped);
        emit failed();
    });
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        if (m_clockMode)
            return;
        setState(state == QMediaPlayer::PlayingState ? Playing : state == QMediaPlayer::PausedState ? Paused : Stopped);
    });
    return *m_player;
}

MediaPlayer::~MediaPlayer()
{
    if (!m_player)
        return;
    m_player->stop();
    m_player->setVideoOutput(nullptr);
}

QVideoWidget* MediaPlayer::screen(QWidget* parent)
{
    if (!m_screen) {
        m_screen = new QVideoWidget(parent);
        m_screen->setAspectRatioMode(Qt::KeepAspectRatio);
        if (m_player)
            m_player->setVideoOutput(m_screen.data());
    }
    return m_screen;
}

bool MediaPlayer::usesOwnClock() const
{
    // Without a sound output Qt Multimedia cannot pace (nor safely play) a
    // file with sound: the null output keeps time itself.
    return !m_audio;
}

void MediaPlayer::setUrl(const std::string& path)
{
    close();
    if (path.empty())
        return;
    m_url = path;
    m_startWanted = true;
    player().setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    if (m_player->mediaStatus() == QMediaPlayer::LoadedMedia)
        mediaStatusChanged(QMediaPlayer::LoadedMedia);
}

void MediaPlayer::close()
{
    m_nullTimer.stop();
    m_clockMode = false;
    m_startWanted = false;
    m_loaded = false;
    m_clockBase = 0;
    m_url.clear();
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    setState(Stopped);
}

void MediaPlayer::mediaStatusChanged(int status)
{
    if (m_url.empty())
        return;
    switch (status) {
    case QMediaPlayer::LoadedMedia:
        if (!m_loaded) {
            m_loaded = true;
            if (m_startWanted)
                startWhenLoaded();
        }
        return;
    case QMediaPlayer::EndOfMedia:
        if (!m_clockMode) {
            setState(Stopped);
            emit ended();
        }
        return;
    case QMediaPlayer::InvalidMedia:
        m_startWanted = false;
        setState(Stopped);
        emit failed();
        return;
    default:
        return;
    }
}

void MediaPlayer::startWhenLoaded()
{
    m_startWanted = false;
    m_clockMode = false;
    if (!usesOwnClock()) {
        m_player->play();
        return;
    }
    const bool hasSound = !m_player->audioTracks().isEmpty() || m_player->hasAudio();
    if (!hasSound && m_player->hasVideo()) {
        // A silent video plays by itself, with its pictures.
        m_player->play();
        return;
    }
    m_clockMode = true;
    m_clockBase = 0;
    m_clock.start();
    m_nullTimer.start();
    setState(Playing);
    // Told once, to the first player whose owner listens.
    static bool noDeviceTold = false;
    if (m_output == Output::Device && hasSound && !noDeviceTold
        && isSignalConnected(QMetaMethod::fromSignal(&MediaPlayer::noSoundDevice))) {
        noDeviceTold = true;
        emit noSoundDevice();
    }
}

void MediaPlayer::nullTick()
{
    if (m_state != Playing)
        return;
    const qint64 length = m_player->duration();
    if (length > 0 && position() >= length) {
        m_nullTimer.stop();
        m_clockBase = 0;
        setState(Stopped);
        emit ended();
    }
}

void MediaPlayer::play()
{
    if (m_url.empty())
        return;
    if (!m_loaded) {
        m_startWanted = true;
        return;
    }
    if (m_clockMode) {
        if (m_state == Paused) {
            m_clock.start();
            setState(Playing);
        } else if (m_state == Stopped) {
            startWhenLoaded();
        }
        return;
    }
    if (usesOwnClock() && m_state == Stopped) {
        startWhenLoaded();
        return;
    }
    m_player->play();
}

void MediaPlayer::pause()
{
    if (m_state != Playing)
        return;
    if (m_clockMode) {
        m_clockBase += m_clock.elapsed();
        setState(Paused);
        return;
    }
    m_player->pause();
}

void MediaPlayer::stop()
{
    m_nullTimer.stop();
    m_clockBase = 0;
    m_startWanted = false;
    if (m_player)
        m_player->stop();
    setState(Stopped);
}

void MediaPlayer::setState(PlayState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit playStateChanged(state);
}

int MediaPlayer::playState() const
{
    return m_state;
}

qint64 MediaPlayer::position() const
{
    if (m_clockMode)
        return m_clockBase + (m_state == Playing ? m_clock.elapsed() : 0);
    return m_state == Stopped || !m_player ? 0 : m_player->position();
}

qint64 MediaPlayer::duration() const
{
    return m_player ? m_player->duration() : 0;
}

std::string MediaPlayer::currentPositionString() const
{
    if (m_state == Stopped)
        return {};
    const qint64 seconds = position() / 1000;
    if (seconds >= 3600)
        return std::to_string(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

bool MediaPlayer::fullScreen() const
{
    return m_screen && m_screen->isFullScreen();
}

void MediaPlayer::setFullScreen(bool on)
{
    if (m_screen)
        m_screen->setFullScreen(on);
}

void MediaPlayer::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    if (m_audio)
        m_audio->setVolume(float(m_volume) / 100.0f);
}

}
