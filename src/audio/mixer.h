#pragma once

// One control of one line of the first sound card's mixer, read and set as a
// percentage of its range. Lines and controls are named by the component and
// control types of the classic mixer interface: component 4 is the speakers
// (the card's master line), control 50030001h the volume. Without a card
// nothing is chosen, Value reads 0 and writes are ignored.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace audio {

constexpr std::int32_t MixerSpeakersLine = 4;
constexpr std::int32_t MixerVolumeControl = 0x50030001;
constexpr std::int32_t MixerMuteControl = 0x20010002;

// The mixer as the control sees it: one chosen control with a raw range.
class MixerDevice {
public:
    struct Control {
        std::string lineName;
        std::string controlName;
        std::int32_t minimum = 0;
        std::int32_t maximum = 0;
    };
    virtual ~MixerDevice() = default;
    // Chooses the control; nothing when the mixer has no such line or control.
    virtual std::optional<Control> choose(std::int32_t componentType, std::int32_t controlType) = 0;
    virtual std::optional<std::int32_t> read() = 0;
    virtual void write(std::int32_t raw) = 0;

    // The mixer of the first sound card; nothing without one.
    static std::unique_ptr<MixerDevice> openFirstCard();
};

class clsMixer {
public:
    clsMixer();
    explicit clsMixer(std::unique_ptr<MixerDevice> device);

    // The chosen control's name and the chosen line's name.
    const std::string& ChannelName() const { return m_channelName; }
    const std::string& ControlName() const { return m_controlName; }
    bool Choose(std::int32_t componentType, std::int32_t controlType);
    bool Success() const { return m_success; }
    // The control's value as 0 to 100 of its range.
    std::int32_t Value() const;
    // Sets the value; percentages outside 0 to 100 are ignored.
    void setValue(std::int32_t percent);

private:
    std::unique_ptr<MixerDevice> m_device;
    std::int32_t m_minimum = 0;
    std::int32_t m_maximum = 0;
    bool m_success = false;
    std::string m_channelName;
    std::string m_controlName;
};

}
