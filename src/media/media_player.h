#pragma once

// The embedded media player of the media centre and of the run window: one
// file at a time, loaded by setUrl and started at once. It reports its state
// as 1 stopped, 2 paused and 3 playing, and its position as text ("01:05"),
// empty while nothing plays.
//
// The device output plays through the machine's default audio output; with
// no audio output on the machine it plays like the null output, and the first
// player of the process that finds so with a listener says it (noSoundDevice).
// The null output plays into nothing at the media's own pace.

#include "base/file_descriptor.h"
#include "media/player_engine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

class QWidget;

namespace media {

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    enum class Output { Device, Null };
    enum PlayState { Stopped = 1, Paused = 2, Playing = 3 };

    explicit MediaPlayer(Output output = Output::Device, QObject* parent = nullptr);
    ~MediaPlayer() override;

    // The screen videos show on, made on the first call as a child of parent;
    // it keeps the picture's aspect ratio unless told otherwise.
    QWidget* screen(QWidget* parent);
    QWidget* screen() const;
    void setKeepsAspectRatio(bool keep);

    // Loads the file and starts it; an empty path closes.
    void setUrl(const std::filesystem::path& path);
    // Loads the file held open, named path, and starts it; the player reads it
    // through the descriptor only. No descriptor fails; an empty path closes.
    void setFile(base::FileDescriptor file, const std::filesystem::path& path);
    const std::filesystem::path& url() const { return m_url; }
    // Lets go of the current media.
    void close();

    void play();
    void pause();
    void stop();

    int playState() const;
    std::string currentPositionString() const;
    // Milliseconds from the start of the media, and its length (0 while unknown).
    qint64 position() const;
    qint64 duration() const;

    bool fullScreen() const;
    void setFullScreen(bool on);

    // 0 to 100.
    int volume() const { return m_volume; }
    void setVolume(int volume);

signals:
    void playStateChanged(int state);
    // The media played to its end.
    void ended();
    // The file could not be opened or played.
    void failed();
    // A file with sound plays without one: the machine has no sound device.
    // Sent once in the process, to the first player connected to it.
    void noSoundDevice();

private:
    PlayerEngine& engine();
    // The engine with its player made.
    PlayerEngine& player();
    bool hasPlayer() const;
    void mediaStatusChanged(PlayerEngine::Status status);
    void setState(PlayState state);
    void startWhenLoaded();
    void nullTick();
    bool usesOwnClock() const;

    Output m_output;
    std::unique_ptr<PlayerEngine> m_engine;
    std::filesystem::path m_url;
    PlayState m_state = Stopped;
    bool m_loaded = false;
    bool m_startWanted = false;
    int m_volume = 100;
    // The null output's clock.
    bool m_clockMode = false;
    QElapsedTimer m_clock;
    qint64 m_clockBase = 0;
    QTimer m_nullTimer;
};

}
