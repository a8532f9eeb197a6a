// The player engine module: the media player's engine on Qt Multimedia.

#include "media/player_engine.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoWidget>

#include <functional>
#include <memory>
#include <type_traits>

#include <unistd.h>

namespace media {

namespace {

// The video's picture. On the whole screen, Escape, a double click and closing the window
// (Alt+F4) each put it back in its panel.
class VideoScreen final : public QVideoWidget {
public:
    // The callback goes to the engine, because only the engine knows the place in the panel to
    // restore; leaving full screen directly in the widget would skip that.
    VideoScreen(QWidget* parent, std::function<void()> backInPanel)
        : QVideoWidget(parent)
        , m_backInPanel(std::move(backInPanel))
    {
    }

protected:
    // Escape is taken only on the whole screen; otherwise it gets the widget's usual handling like
    // any other key.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (isFullScreen() && event->key() == Qt::Key_Escape) {
            event->accept();
            m_backInPanel();
            return;
        }
        QVideoWidget::keyPressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (isFullScreen()) {
            event->accept();
            m_backInPanel();
            return;
        }
        QVideoWidget::mouseDoubleClickEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (isFullScreen()) {
            // Ignoring the event keeps the widget from being closed, so the same screen goes on
            // showing the video in its panel.
            event->ignore();
            m_backInPanel();
            return;
        }
        QVideoWidget::closeEvent(event);
    }

private:
    std::function<void()> m_backInPanel;
};

// The screen and the player can be made in either order: whichever comes second connects the two.
// Playback calls and setSource use m_player unchecked, so makePlayer must come first; the screen
// and volume calls do without it.
class MultimediaEngine final : public PlayerEngine {
public:
    // The screen belongs to its parent widget and may live longer than the engine, so the player
    // is detached from it, not the screen deleted. Stopping can still call the listener.
    ~MultimediaEngine() override
    {
        if (!m_player)
            return;
        m_player->stop();
        m_player->setVideoOutput(nullptr);
    }

    QWidget* screen(QWidget* parent) override
    {
        // The parent counts only when a screen is made. If that parent has since deleted the
        // screen, the pointer reads null and a new one is made.
        if (!m_screen) {
            m_screen = new VideoScreen(parent, [this] { setFullScreen(false); });
            m_screen->setAspectRatioMode(Qt::KeepAspectRatio);
            if (m_player)
                m_player->setVideoOutput(m_screen.data());
        }
        return m_screen;
    }

    QWidget* screen() const override { return m_screen; }

    void setKeepsAspectRatio(bool keep) override
    {
        if (m_screen)
            m_screen->setAspectRatioMode(keep ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    }

    bool fullScreen() const override { return m_screen && m_screen->isFullScreen(); }

    void setFullScreen(bool on) override
    {
        // Doing nothing when the mode is unchanged also protects m_placeInPanel: a second request
        // for the whole screen would otherwise save the full-screen geometry as the place in the
        // panel.
        if (!m_screen || on == m_screen->isFullScreen())
            return;
        // Back in its panel, the video takes the place it had there: a window manager leaves it
        // at the screen's size.
        if (on)
            m_placeInPanel = m_screen->geometry();
        m_screen->setFullScreen(on);
        if (!on)
            m_screen->setGeometry(m_placeInPanel);
    }

    void makePlayer(bool deviceOutput, int volume, Listener listener) override;
    bool playerMade() const override { return m_player != nullptr; }
    bool hasSoundOutput() const override { return m_audio != nullptr; }

    void setSource(int descriptor, const QString& path) override;

    Status status() const override { return statusOf(m_player->mediaStatus()); }
    void play() override { m_player->play(); }
    void pause() override { m_player->pause(); }
    void stop() override { m_player->stop(); }
    bool hasSound() const override { return !m_player->audioTracks().isEmpty() || m_player->hasAudio(); }
    bool hasVideo() const override { return m_player->hasVideo(); }
    qint64 position() const override { return m_player->position(); }
    qint64 duration() const override { return m_player->duration(); }

    void setVolume(int volume) override
    {
        // Qt takes 0 to 1, so 50 becomes 0.5. Without a sound output the value is dropped.
        if (m_audio)
            m_audio->setVolume(float(volume) / 100.0f);
    }

private:
    // Loading, buffering, stalled and empty media all come out as Other; listeners hear of them
    // but can't tell them apart.
    static Status statusOf(QMediaPlayer::MediaStatus status)
    {
        switch (status) {
        case QMediaPlayer::LoadedMedia:
            return Status::Loaded;
        case QMediaPlayer::EndOfMedia:
            return Status::Ended;
        case QMediaPlayer::InvalidMedia:
            return Status::Invalid;
        default:
            return Status::Other;
        }
    }

    // Outlive the player, which may still report and read as it goes.
    Listener m_listener;
    // Members are destroyed in reverse order, so these two must stay declared above m_player.
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_audio;
    // Clears itself when the parent widget deletes the screen.
    QPointer<QVideoWidget> m_screen;
    QRect m_placeInPanel;
};

// The player reads the file held open, never its path again: the path only
// tells it the file's kind.
void MultimediaEngine::setSource(int descriptor, const QString& path)
{
    // The player must let go of the old file before it is destroyed, since it reads straight from
    // that object. With a negative descriptor the work ends there.
    m_player->setSource(QUrl());
    m_file.reset();
    if (descriptor < 0)
        return;
    auto file = std::make_unique<QFile>();
    // On success the QFile closes the descriptor when it goes. A failed open leaves it unowned, so
    // it is closed by hand, and Invalid is reported directly because the player never sees this
    // file.
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        m_listener.statusChanged(Status::Invalid);
        return;
    }
    m_file = std::move(file);
    m_player->setSourceDevice(m_file.get(), QUrl::fromLocalFile(path));
}

// Only the first call counts; the volume and listener of a later one are ignored. The listener is
// stored before the signals are connected, and all three of its functions must be set, as they are
// called unchecked.
void MultimediaEngine::makePlayer(bool deviceOutput, int volume, Listener listener)
{
    if (m_player)
        return;
    m_listener = std::move(listener);
    m_player = std::make_unique<QMediaPlayer>();
    // With no device, or when none is wanted, m_audio stays null, hasSoundOutput tells so, and the
    // video still plays.
    if (deviceOutput && !QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = std::make_unique<QAudioOutput>(QMediaDevices::defaultAudioOutput());
        m_audio->setVolume(float(volume) / 100.0f);
        m_player->setAudioOutput(m_audio.get());
    }
    if (m_screen)
        m_player->setVideoOutput(m_screen.data());
    // The player is also the context object, so the connections end with it.
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_player.get(),
        [this](QMediaPlayer::MediaStatus status) { m_listener.statusChanged(statusOf(status)); });
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(), [this] { m_listener.failed(); });
    QObject::connect(m_player.get(), &QMediaPlayer::playbackStateChanged, m_player.get(), [this](QMediaPlayer::PlaybackState state) {
        m_listener.stateChanged(state == QMediaPlayer::PlayingState ? State::Playing
                : state == QMediaPlayer::PausedState                ? State::Paused
                                                                    : State::Stopped);
    });
}

}

}

// C linkage keeps the name unmangled, so it can be looked up by the text in PlayerEngineEntry. The
// caller owns the engine returned.
extern "C" media::PlayerEngine* qaros_create_player_engine()
{
    // Stops the build if this signature and the type that callers use for the entry drift apart.
    static_assert(std::is_same_v<decltype(qaros_create_player_engine), media::PlayerEngineFunction>);
    return new media::MultimediaEngine();
}
