#pragma once

// What the media player plays with: Qt Multimedia's player, its sound output
// and its video screen. It comes from the player engine module
// (libplayer_engine.so), which alone links Qt Multimedia and is loaded when
// the first player is used.

#include <QtGlobal>

#include <functional>

class QString;
class QWidget;

namespace media {

class PlayerEngine {
public:
    enum class Status { Other, Loaded, Ended, Invalid };
    enum class State { Stopped, Paused, Playing };
    struct Listener {
        std::function<void(Status)> statusChanged;
        std::function<void()> failed;
        std::function<void(State)> stateChanged;
    };

    virtual ~PlayerEngine() = default;

    // The screen videos show on, made on the first call as a child of parent;
    // it keeps the picture's aspect ratio until told otherwise.
    virtual QWidget* screen(QWidget* parent) = 0;
    virtual QWidget* screen() const = 0;
    virtual void setKeepsAspectRatio(bool keep) = 0;
    virtual bool fullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;

    // Makes the player, which takes long, on the first call: with sound
    // through the default output when deviceOutput and the machine has one.
    virtual void makePlayer(bool deviceOutput, int volume, Listener listener) = 0;
    virtual bool playerMade() const = 0;
    virtual bool hasSoundOutput() const = 0;
    // A local file held open, which the engine now owns, and the path Qt names it
    // with; no descriptor (-1) lets go of the current one.
    virtual void setSource(int descriptor, const QString& path) = 0;
    virtual Status status() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual bool hasSound() const = 0;
    virtual bool hasVideo() const = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    // 0 to 100.
    virtual void setVolume(int volume) = 0;
};

// The module's entry: a new engine.
inline constexpr const char* PlayerEngineModule = "libplayer_engine.so";
inline constexpr const char* PlayerEngineEntry = "qaros_create_player_engine";
using PlayerEngineFunction = PlayerEngine*();

}
