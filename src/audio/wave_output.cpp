#include "audio/wave_output.h"

#include "audio/sound_devices.h"
#include "base/module_entry.h"

#include <QCoreApplication>

#include <algorithm>

namespace audio {

namespace {

// The default audio output, from the sound device module; without the module there is no device.
class DeviceOutput final : public WaveOutput {
protected:
    bool start(const WaveFormat& format) override
    {
        static auto* const create = base::moduleFunction<PlaybackDeviceFunction>(SoundDeviceModule, PlaybackDeviceEntry);
        if (!m_device && create)
            m_device.reset(create());
        return m_device && m_device->start(format);
    }

    void feed(const std::uint8_t* data, std::uint32_t length) override
    {
        if (m_device)
            m_device->feed(data, length);
    }

    void stop() override
    {
        if (m_device)
            m_device->stop();
    }

    std::int64_t playedBytes() override { return m_device ? m_device->playedBytes(m_queuedBytes) : 0; }

private:
    std::unique_ptr<PlaybackDevice> m_device;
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
