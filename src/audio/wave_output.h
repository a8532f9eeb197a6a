#pragma once

// The wave output device the player streams to: it takes numbered buffers,
// plays them in order and posts a buffer-done event (WaveDoneEvent) for each
// finished buffer to the window given at open. The device output goes to the
// machine's default audio output (the sound device module); the null output plays
// into nothing at the sound's own pace, for machines without a sound device.

#include "audio/wav_file.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

class QAudioSink;
class QIODevice;

namespace audio {

// The buffer-done message of the wave output.
constexpr int WaveDoneMessage = 957;

class WaveDoneEvent : public QEvent {
public:
    static Type eventType() { return Type(QEvent::User + WaveDoneMessage); }
    explicit WaveDoneEvent(int header) : QEvent(eventType()), m_header(header) {}
    int header() const { return m_header; }

private:
    int m_header;
};

class WaveOutput : public QObject {
public:
    enum class Kind { Device, Null };
    static std::unique_ptr<WaveOutput> create(Kind kind);

    // False when the device refuses the format or is not there.
    bool open(const WaveFormat& format, QObject* window);
    bool isOpen() const { return m_open; }
    // Queues a buffer; its done event follows once it has played.
    void write(int header, const std::uint8_t* data, std::uint32_t length);
    // Ends the sound at once: every queued buffer comes back done.
    void reset();
    // False while buffers are still queued.
    bool close();
    // Bytes played since open; nothing while closed.
    std::optional<std::int64_t> position() const;

protected:
    virtual bool start(const WaveFormat& format) = 0;
    virtual void feed(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual void stop() = 0;
    // Bytes the device has played since start.
    virtual std::int64_t playedBytes() = 0;

    std::int64_t m_queuedBytes = 0;
    WaveFormat m_format;

private:
    void tick();

    struct Queued {
        int header;
        std::int64_t end;
    };
    bool m_open = false;
    bool m_halted = false;
    QPointer<QObject> m_window;
    std::deque<Queued> m_queue;
    std::int64_t m_played = 0;
    QTimer m_timer;
};

}
