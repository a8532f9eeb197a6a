#include "audio/wave_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

#include <algorithm>

namespace audio {

namespace {

class DeviceOutput final : public WaveOutput {
protected:
    bool start(const WaveFormat& format) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat qtFormat;
        qtFormat.setSampleRate(int(format.samplesPerSec));
        qtFormat.setChannelCount(format.channels);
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
        m_sink = std::make_unique<QAudioSink>(device, qtFormat);
        m_io = m_sink->start();
        m_pending.clear();
        return m_io != nullptr && m_sink->error() == QAudio::NoError;
    }

    void feed(const std::uint8_t* data, std::uint32_t length) override
    {
        m_pending.append(reinterpret_cast<const char*>(data), qsizetype(length));
        push();
    }

    void stop() override
    {
        if (m_sink)
            m_sink->reset();
        m_sink.reset();
        m_io = nullptr;
        m_pending.clear();
    }

    std::int64_t playedBytes() override
    {
        push();
        if (!m_sink)
            return 0;
        if (m_pending.isEmpty() && m_sink->state() == QAudio::IdleState)
            return m_queuedBytes; // everything handed over has been heard
        return m_sink->processedUSecs() * std::int64_t(m_format.avgBytesPerSec) / 1000000;
    }

private:
    void push()
    {
        if (!m_io || m_pending.isEmpty())
            return;
        const qint64 room = std::min<qint64>(m_sink->bytesFree(), m_pending.size());
        const qint64 written = room > 0 ? m_io->write(m_pending.constData(), room) : 0;
        if (written > 0)
            m_pending.remove(0, qsizetype(written));
    }

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_io = nullptr;
    QByteArray m_pending;
};

class NullOutput final : public WaveOutput {
protected:
    bool start(const WaveFormat& format) override
    {
        if (format.avgBytesPerSec == 0)
            return false;
        m_clock.start();
        m_lastMs = 0;
        m_played = 0;
        return true;
    }
    void feed(const std::uint8_t*, std::uint32_t) override {}
    void stop() override { m_played = m_queuedBytes; }
    std::int64_t playedBytes() override
    {
        const std::int64_t now = m_clock.elapsed();
        m_played = std::min(m_queuedBytes, m_played + (now - m_lastMs) * std::int64_t(m_format.avgBytesPerSec) / 1000);
        m_lastMs = now;
        return m_played;
    }

private:
    QElapsedTimer m_clock;
    std::int64_t m_lastMs = 0;
    std::int64_t m_played = 0;
};

}

std::unique_ptr<WaveOutput> WaveOutput::create(Kind kind)
{
    if (kind == Kind::Null)
        return std::make_unique<NullOutput>();
    return std::make_unique<DeviceOutput>();
}

bool WaveOutput::open(const WaveFormat& format, QObject* window)
{
    if (m_open)
        return false;
    m_format = format;
    m_queuedBytes = 0;
    m_played = 0;
    m_queue.clear();
    m_halted = false;
    if (!start(format))
        return false;
    m_window = window;
    m_open = true;
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, this, &WaveOutput::tick, Qt::UniqueConnection);
    m_timer.start();
    return true;
}

void WaveOutput::write(int header, const std::uint8_t* data, std::uint32_t length)
{
    if (!m_open)
        return;
    m_queuedBytes += length;
    m_queue.push_back({ header, m_queuedBytes });
    feed(data, length);
}

void WaveOutput::tick()
{
    if (!m_open || m_halted)
        return;
    m_played = playedBytes();
    while (!m_queue.empty() && m_queue.front().end <= m_played) {
        if (m_window)
            QCoreApplication::postEvent(m_window, new WaveDoneEvent(m_queue.front().header));
        m_queue.pop_front();
    }
}

void WaveOutput::reset()
{
    if (!m_open)
        return;
    stop();
    m_halted = true; // the position stays at the sound last heard
    for (const Queued& queued : m_queue)
        if (m_window)
            QCoreApplication::postEvent(m_window, new WaveDoneEvent(queued.header));
    m_queue.clear();
}

bool WaveOutput::close()
{
    if (!m_open)
        return true;
    if (!m_queue.empty())
        return false;
    stop();
    m_timer.stop();
    m_open = false;
    return true;
}

std::optional<std::int64_t> WaveOutput::position() const
{
    if (!m_open)
        return std::nullopt;
    return m_played;
}

}
