/*
 * Plays one file at a time through a PlayerEngine that is created on first use. A file enters
 * through setFile, which clears the old one, hands the open descriptor to the engine and waits for
 * the Loaded report; startWhenLoaded then chooses between the engine's own playback and a
 * timer-driven clock. Engine reports and clock ticks both end in setState, so listeners see one
 * stream of state changes. An empty m_url means that no file is current, and status and failure
 * reports arriving then are dropped.
 */
#include "media/media_player.h"

#include "base/file_descriptor.h"
#include "base/module_entry.h"
#include "media/player_engine.h"
#include "qttext/qt_text.h"

#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

#include <fcntl.h>

namespace media {

namespace {

// The FFmpeg back end plays every format the media centre lists; it is
// chosen before the first player asks Qt Multimedia for a back end.
void chooseBackEnd()
{
    // A back end already named in the environment wins over this default.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

std::string twoDigits(qint64 n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Where the player engine module is missing: a blank screen, and every file fails.
class NoEngine final : public PlayerEngine {
public:
    QWidget* screen(QWidget* parent) override
    {
        // The QPointer turns null when the parent deletes the widget, so a later call makes a new
        // screen instead of returning a dangling pointer.
        if (!m_screen)
            m_screen = new QWidget(parent);
        return m_screen;
    }
    QWidget* screen() const override { return m_screen; }
    void setKeepsAspectRatio(bool) override { }
    bool fullScreen() const override { return m_screen && m_screen->isFullScreen(); }
    void setFullScreen(bool) override { }
    void makePlayer(bool, int, Listener listener) override
    {
        m_listener = std::move(listener);
        m_made = true;
    }
    bool playerMade() const override { return m_made; }
    bool hasSoundOutput() const override { return false; }
    void setSource(int descriptor, const QString&) override
    {
        // Takes ownership, so the descriptor is closed on return. The -1 that close() passes to
        // unload counts as no file and reports no failure.
        const base::FileDescriptor taken(descriptor);
        if (taken)
            m_listener.statusChanged(Status::Invalid);
    }
    Status status() const override { return Status::Other; }
    void play() override { }
    void pause() override { }
    void stop() override { }
    bool hasSound() const override { return false; }
    bool hasVideo() const override { return false; }
    qint64 position() const override { return 0; }
    qint64 duration() const override { return 0; }
    void setVolume(int) override { }

private:
    QPointer<QWidget> m_screen;
    Listener m_listener;
    bool m_made = false;
};

}

MediaPlayer::MediaPlayer(Output output, QObject* parent)
    : QObject(parent)
    , m_output(output)
{
    chooseBackEnd();
    m_nullTimer.setInterval(50);
    connect(&m_nullTimer, &QTimer::timeout, this, &MediaPlayer::nullTick);
}

PlayerEngine& MediaPlayer::engine()
{
    // The module lookup is a function static and runs once per process; each MediaPlayer still
    // gets an engine of its own. A null create selects NoEngine, so the result can be used without
    // a check.
    if (!m_engine) {
        // Loaded with the first player used: a desktop that plays nothing never loads Qt Multimedia.
        static auto* const create = base::moduleFunction<PlayerEngineFunction>(PlayerEngineModule, PlayerEngineEntry);
        m_engine.reset(create ? create() : new NoEngine());
    }
    return *m_engine;
}

PlayerEngine& MediaPlayer::player()
{
    auto& engine = this->engine();
    if (engine.playerMade())
        return engine;
    // Made on first use: a Qt Multimedia player takes long to make.
    PlayerEngine::Listener listener;
    listener.statusChanged = [this](PlayerEngine::Status status) { mediaStatusChanged(status); };
    // After close() or during destruction m_url is empty, and a late error from the old file must
    // not be announced as a failure of the player.
    listener.failed = [this] {
        if (m_url.empty())
            return;
        m_startWanted = false;
        setState(Stopped);
        emit failed();
    };
    // In clock mode the engine is not playing, so its state reports would overwrite the state that
    // the clock keeps.
    listener.stateChanged = [this](PlayerEngine::State state) {
        if (m_clockMode)
            return;
        setState(state == PlayerEngine::State::Playing ? Playing : state == PlayerEngine::State::Paused ? Paused : Stopped);
    };
    // The volume goes along because setVolume may have been called before there was an engine to
    // receive it.
    engine.makePlayer(m_output == Output::Device, m_volume, std::move(listener));
    return engine;
}

bool MediaPlayer::hasPlayer() const
{
    return m_engine && m_engine->playerMade();
}

MediaPlayer::~MediaPlayer()
{
    // The engine stops its player as it goes; what its player reports then starts nothing.
    m_url.clear();
    // Members are destroyed in reverse order, which would take m_url down before m_engine while
    // the listeners still read it. Resetting here keeps every member alive until the engine is
    // gone.
    m_engine.reset();
}

QWidget* MediaPlayer::screen(QWidget* parent)
{
    return engine().screen(parent);
}

QWidget* MediaPlayer::screen() const
{
    return m_engine ? m_engine->screen() : nullptr;
}

void MediaPlayer::setKeepsAspectRatio(bool keep)
{
    engine().setKeepsAspectRatio(keep);
}

bool MediaPlayer::usesOwnClock() const
{
    // Without a sound output Qt Multimedia cannot pace (nor safely play) a
    // file with sound: the null output keeps time itself.
    return !m_engine || !m_engine->hasSoundOutput();
}

void MediaPlayer::setUrl(const std::filesystem::path& path)
{
    if (path.empty()) {
        close();
        return;
    }
    // O_CLOEXEC keeps the descriptor out of child processes. A failed open gives an empty
    // FileDescriptor, which setFile turns into failed().
    setFile(base::FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), path);
}

void MediaPlayer::setFile(base::FileDescriptor file, const std::filesystem::path& path)
{
    close();
    if (path.empty())
        return;
    // Both fields are set before setSource, because a status report that comes during that call is
    // ignored without a url and starts nothing without m_startWanted.
    m_url = path;
    m_startWanted = true;
    if (!file) {
        mediaStatusChanged(PlayerEngine::Status::Invalid);
        return;
    }
    // release() hands the descriptor over to the engine, which must close it.
    player().setSource(file.release(), qttext::pathToQString(path));
    // Covers an engine that is already loaded when setSource returns. If it has also reported
    // this, m_loaded makes the second call do nothing.
    if (m_engine->status() == PlayerEngine::Status::Loaded)
        mediaStatusChanged(PlayerEngine::Status::Loaded);
}

void MediaPlayer::close()
{
    m_nullTimer.stop();
    m_clockMode = false;
    m_startWanted = false;
    m_loaded = false;
    m_clockBase = 0;
    // Cleared before the engine is stopped and unloaded, so that status or failure reports caused
    // by those calls are not taken for the next file's.
    m_url.clear();
    if (hasPlayer()) {
        m_engine->stop();
        m_engine->setSource(-1, {});
    }
    setState(Stopped);
}

void MediaPlayer::mediaStatusChanged(PlayerEngine::Status status)
{
    if (m_url.empty())
        return;
    switch (status) {
    case PlayerEngine::Status::Loaded:
        if (!m_loaded) {
            m_loaded = true;
            if (m_startWanted)
                startWhenLoaded();
        }
        return;
    case PlayerEngine::Status::Ended:
        // In clock mode nullTick announces the end; passing this on too would send ended() twice.
        if (!m_clockMode) {
            setState(Stopped);
            emit ended();
        }
        return;
    case PlayerEngine::Status::Invalid:
        m_startWanted = false;
        setState(Stopped);
        emit failed();
        return;
    case PlayerEngine::Status::Other:
        return;
    }
}

void MediaPlayer::startWhenLoaded()
{
    m_startWanted = false;
    m_clockMode = false;
    if (!usesOwnClock()) {
        m_engine->play();
        return;
    }
    const bool hasSound = m_engine->hasSound();
    if (m_engine->hasVideo()) {
        // A video plays by itself, with its pictures; its sound, with no output to go to, is left out.
        m_engine->play();
    } else {
        // Set up before setState, so that a listener asking for position() on the Playing signal
        // already reads the restarted clock.
        m_clockMode = true;
        m_clockBase = 0;
        m_clock.start();
        m_nullTimer.start();
        setState(Playing);
    }
    // Told once, to the first player whose owner listens.
    static bool noDeviceTold = false;
    // The flag is set only when a listener is connected, so a player nobody listens to does not
    // use up the single notice.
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
    const qint64 length = m_engine->duration();
    // A length of 0 means unknown and never ends the clock. With a length of 3000 ms, a base of
    // 2000 and 1000 elapsed ends it, noticed at the next 50 ms tick.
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
        // The file is still loading; the Loaded report will start it.
        m_startWanted = true;
        return;
    }
    if (m_clockMode) {
        if (m_state == Paused) {
            // Restarting the clock drops only the time since the last start. Paused at 2000 ms,
            // m_clockBase holds 2000, and 500 ms after resuming position() gives 2500.
            m_clock.start();
            setState(Playing);
        } else if (m_state == Stopped) {
            startWhenLoaded();
        }
        return;
    }
    // Reached by a video without sound output, or by a file stopped before it loaded, for which
    // the way of playing has not been chosen yet.
    if (usesOwnClock() && m_state == Stopped) {
        startWhenLoaded();
        return;
    }
    m_engine->play();
}

void MediaPlayer::pause()
{
    if (m_state != Playing)
        return;
    if (m_clockMode) {
        // The running time is banked before the state changes, since position() stops adding the
        // clock once paused.
        m_clockBase += m_clock.elapsed();
        setState(Paused);
        return;
    }
    m_engine->pause();
}

void MediaPlayer::stop()
{
    m_nullTimer.stop();
    m_clockBase = 0;
    // Keeps a file that is still loading from starting. m_url and m_loaded stay, so play() can
    // start it again.
    m_startWanted = false;
    if (hasPlayer())
        m_engine->stop();
    setState(Stopped);
}

void MediaPlayer::setState(PlayState state)
{
    // Swallows repeats: an engine's own stop report and the setState in stop() give one signal.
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
    return m_state == Stopped || !hasPlayer() ? 0 : m_engine->position();
}

qint64 MediaPlayer::duration() const
{
    return hasPlayer() ? m_engine->duration() : 0;
}

std::string MediaPlayer::currentPositionString() const
{
    if (m_state == Stopped)
        return {};
    // 65000 ms is 65 seconds and gives "01:05"; 3725000 ms gives "1:02:05", the hours without a
    // leading zero.
    const qint64 seconds = position() / 1000;
    if (seconds >= 3600)
        return std::to_string(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

bool MediaPlayer::fullScreen() const
{
    return m_engine && m_engine->fullScreen();
}

void MediaPlayer::setFullScreen(bool on)
{
    if (m_engine)
        m_engine->setFullScreen(on);
}

void MediaPlayer::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    if (m_engine)
        m_engine->setVolume(m_volume);
}

}
