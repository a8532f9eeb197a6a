#include "audio/wave_input.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

namespace audio {

namespace {

WaveInput::Kind& chosenKind()
{
    static WaveInput::Kind kind = WaveInput::Kind::Device;
    return kind;
}

std::vector<std::uint8_t>& fedBytes()
{
    static std::vector<std::uint8_t> bytes;
    return bytes;
}

class DeviceInput final : public WaveInput {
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
        m_source.reset();
        m_io = nullptr;
    }

private:
    QAudioDevice m_device;
    QAudioFormat m_format;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_io = nullptr;
};

class FedInput final : public WaveInput {
public:
    bool open() override { return true; }
    bool setFormat(const WaveFormat& format) override { return format.formatTag == 1 && format.bitsPerSample == 16; }
    bool start() override { return m_started = true; }
    std::vector<std::uint8_t> take() override
    {
        std::vector<std::uint8_t> bytes;
        if (m_started)
            bytes.swap(fedBytes());
        return bytes;
    }
    bool answers() override { return m_started; }
    void close() override { m_started = false; }

private:
    bool m_started = false;
};

}

std::unique_ptr<WaveInput> WaveInput::create(Kind kind)
{
    if (kind == Kind::Fed)
        return std::make_unique<FedInput>();
    return std::make_unique<DeviceInput>();
}

void setRecordingInput(WaveInput::Kind kind) { chosenKind() = kind; }
WaveInput::Kind recordingInput() { return chosenKind(); }

void feedWaveInput(const std::vector<std::int16_t>& values)
{
    auto& bytes = fedBytes();
    for (const std::int16_t v : values) {
        bytes.push_back(std::uint8_t(std::uint16_t(v) & 0xFF));
        bytes.push_back(std::uint8_t(std::uint16_t(v) >> 8));
    }
}

void clearFedWaveInput() { fedBytes().clear(); }

}
