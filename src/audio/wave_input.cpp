/*
 * Provides recording input either from the machine's sound device or from values fed in by the
 * program. createWaveInput makes the kind it is given; the setting behind setRecordingInput is
 * just stored for callers to ask for. Fed values wait in one queue shared by all fed inputs, and
 * take empties it.
 */
#include "audio/wave_input.h"

#include "base/module_entry.h"

namespace audio {

namespace {

WaveInputKind& chosenKind()
{
    static WaveInputKind kind = WaveInputKind::Device;
    return kind;
}

std::vector<std::uint8_t>& fedBytes()
{
    static std::vector<std::uint8_t> bytes;
    return bytes;
}

// The default sound input, from the sound device module; without the module there is no input.
class DeviceInput final : public RecordingDevice {
public:
    bool open() override
    {
        // The module is looked up once, on the first open, and the result is kept for the whole
        // run. If that fails, create stays null and the other methods answer false or empty.
        static auto* const create = base::moduleFunction<RecordingDeviceFunction>(SoundDeviceModule, RecordingDeviceEntry);
        // The device is made once and owned here, so opening again after close reuses it.
        if (!m_device && create)
            m_device.reset(create());
        return m_device && m_device->open();
    }

    bool setFormat(const WaveFormat& format) override { return m_device && m_device->setFormat(format); }
    bool start() override { return m_device && m_device->start(); }
    std::vector<std::uint8_t> take() override { return m_device ? m_device->take() : std::vector<std::uint8_t> {}; }
    bool answers() override { return m_device && m_device->answers(); }

    void close() override
    {
        if (m_device)
            m_device->close();
    }

private:
    std::unique_ptr<RecordingDevice> m_device;
};

class FedInput final : public RecordingDevice {
public:
    bool open() override { return true; }
    bool setFormat(const WaveFormat& format) override { return format.formatTag == 1 && format.bitsPerSample == 16; }
    bool start() override { return m_started = true; }
    std::vector<std::uint8_t> take() override
    {
        std::vector<std::uint8_t> bytes;
        // Before start the bytes stay queued, so values fed early arrive with the first take. The
        // swap hands over the whole queue without a copy.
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

std::unique_ptr<RecordingDevice> createWaveInput(WaveInputKind kind)
{
    if (kind == WaveInputKind::Fed)
        return std::make_unique<FedInput>();
    return std::make_unique<DeviceInput>();
}

void setRecordingInput(WaveInputKind kind) { chosenKind() = kind; }
WaveInputKind recordingInput() { return chosenKind(); }

void feedWaveInput(const std::vector<std::int16_t>& values)
{
    auto& bytes = fedBytes();
    for (const std::int16_t v : values) {
        // The low byte goes first, as in 16-bit PCM: -2 is 0xFFFE and is queued as FE, FF.
        bytes.push_back(std::uint8_t(std::uint16_t(v) & 0xFF));
        bytes.push_back(std::uint8_t(std::uint16_t(v) >> 8));
    }
}

void clearFedWaveInput() { fedBytes().clear(); }

}
