// The sound device module: the default audio output and input through Qt Multimedia.

#include "audio/sound_devices.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace audio {

namespace {

// Bytes wait in m_pending until the sink has room. No timer or signal moves them on: feed and
// playedBytes each call push, so a long sound keeps flowing through the caller's repeated calls to
// playedBytes.
class SinkDevice final : public PlaybackDevice {
public:
    bool start(const WaveFormat& format) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat qtFormat;
        qtFormat.setSampleRate(int(format.samplesPerSec));
        qtFormat.setChannelCount(format.channels);
        // Tag and width together choose the sample type: tag 1 with 16 bits gives Int16, tag 3
        // with 32 bits gives Float. Tag 1 with 24 bits matches no branch and is refused.
        if (format.formatTag == 1 && format.bitsPerSample == 8)
            qtFormat.setSampleFormat(QAudioFormat::UInt8);
        else if (format.formatTag == 1 && format.bitsPerSample == 16)
            qtFormat.setSampleFormat(QAudioFormat::Int16);
        else if (format.formatTag == 1 && format.bitsPerSample == 32)
            qtFormat.setSampleFormat(QAudioFormat::Int32);
        else if (format.formatTag == 3 && format.bitsPerSample == 32)
            qtFormat.setSampleFormat(QAudioFormat::Float);
        else
            return false;
        if (!device.isFormatSupported(qtFormat))
            return false;
        m_bytesPerSecond = format.avgBytesPerSec;
        m_sink = std::make_unique<QAudioSink>(device, qtFormat);
        m_io = m_sink->start();
        m_pending.clear();
        return m_io != nullptr && m_sink->error() == QAudio::NoError;
    }

    void feed(const std::uint8_t* data, std::uint32_t length) override
    {
        // The bytes are copied, so the caller may reuse its buffer once feed returns, even if the
        // sink has taken none of them yet.
        m_pending.append(reinterpret_cast<const char*>(data), qsizetype(length));
        push();
    }

    void stop() override
    {
        // This is the sink's own reset, which drops audio still buffered; the one after it
        // destroys the sink. m_io belongs to the sink and must be nulled with it.
        if (m_sink)
            m_sink->reset();
        m_sink.reset();
        m_io = nullptr;
        m_pending.clear();
    }

    std::int64_t playedBytes(std::int64_t queuedBytes) override
    {
        push();
        if (!m_sink)
            return 0;
        // An idle sink has run out of data, but bytes may still wait in m_pending, so both are
        // checked.
        if (m_pending.isEmpty() && m_sink->state() == QAudio::IdleState)
            return queuedBytes; // everything handed over has been heard
        // Multiplying in 64 bits before dividing keeps fractions of a second: 500000 microseconds
        // at 176400 bytes a second give 88200 bytes.
        return m_sink->processedUSecs() * std::int64_t(m_bytesPerSecond) / 1000000;
    }

private:
    void push()
    {
        if (!m_io || m_pending.isEmpty())
            return;
        // With 10000 bytes pending and 4096 free, at most 4096 are written and the rest stay
        // queued in order.
        const qint64 room = std::min<qint64>(m_sink->bytesFree(), m_pending.size());
        const qint64 written = room > 0 ? m_io->write(m_pending.constData(), room) : 0;
        if (written > 0)
            m_pending.remove(0, qsizetype(written));
    }

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_io = nullptr;
    QByteArray m_pending;
    std::uint32_t m_bytesPerSecond = 0;
};

// open picks the device and setFormat fills the format, so both must come before start, which
// builds the source from them.
class SourceDevice final : public RecordingDevice {
public:
    bool open() override
    {
        m_device = QMediaDevices::defaultAudioInput();
        return !m_device.isNull();
    }

    bool setFormat(const WaveFormat& format) override
    {
        if (format.formatTag != 1 || format.bitsPerSample != 16)
            return false;
        m_format.setSampleRate(int(format.samplesPerSec));
        m_format.setChannelCount(format.channels);
        m_format.setSampleFormat(QAudioFormat::Int16);
        return m_device.isFormatSupported(m_format);
    }

    bool start() override
    {
        m_source = std::make_unique<QAudioSource>(m_device, m_format);
        m_io = m_source->start();
        return m_io != nullptr && m_source->error() == QAudio::NoError;
    }

    std::vector<std::uint8_t> take() override
    {
        if (!m_io)
            return {};
        const QByteArray bytes = m_io->readAll();
        return { bytes.begin(), bytes.end() };
    }

    bool answers() override { return m_source && m_source->error() == QAudio::NoError && m_source->state() != QAudio::StoppedState; }

    void close() override
    {
        if (m_source)
            m_source->stop();
        // m_io belongs to the source, so it is nulled with it, and take then returns nothing.
        m_source.reset();
        m_io = nullptr;
    }

private:
    QAudioDevice m_device;
    QAudioFormat m_format;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_io = nullptr;
};

}

}

extern "C" audio::PlaybackDevice* qaros_create_playback_device()
{
    // The function is looked up by its unmangled name and called through this type, so a changed
    // signature has to stop the build here. The caller owns the new device.
    static_assert(std::is_same_v<decltype(qaros_create_playback_device), audio::PlaybackDeviceFunction>);
    return new audio::SinkDevice();
}

extern "C" audio::RecordingDevice* qaros_create_recording_device()
{
    static_assert(std::is_same_v<decltype(qaros_create_recording_device), audio::RecordingDeviceFunction>);
    return new audio::SourceDevice();
}
