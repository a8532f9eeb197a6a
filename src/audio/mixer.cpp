/*
 * Reads and sets one control of the ALSA card "hw:0" as a percentage. clsMixer keeps the names and
 * raw range of the chosen control and converts between percent and raw values, while AlsaMixer
 * turns component types into ALSA elements and talks to the card. A choice has to succeed before
 * reads and writes reach an element; the constructor makes the first one, the speakers' volume. A
 * null device stands for a missing card, and clsMixer checks for it before each use.
 */
#include "audio/mixer.h"

#include <alsa/asoundlib.h>

#include <cmath>

namespace audio {

namespace {

// The mixer lines by component type: the card's element and its direction.
struct Line {
    std::int32_t componentType;
    const char* element;
    bool capture;
};
constexpr Line Lines[] = {
    { MixerSpeakersLine, "Master", false },
    { 5, "Headphone", false },  // headphones
    { 7, "Capture", true },     // wave input
    { 0x1002, "Line", false },  // line in
    { 0x1003, "Mic", false },   // microphone
    { 0x1005, "CD", false },    // compact disc
    { 0x1008, "PCM", false },   // wave output
};

class AlsaMixer final : public MixerDevice {
public:
    explicit AlsaMixer(snd_mixer_t* handle)
        : m_handle(handle)
    {
    }
    // The elements belong to the handle, so m_element is not freed separately and is invalid once
    // the handle is closed.
    ~AlsaMixer() override { snd_mixer_close(m_handle); }

    std::optional<Control> choose(std::int32_t componentType, std::int32_t controlType) override
    {
        // Cleared first, so that after a failed choice read and write have no element to act on
        // instead of still moving the previous control.
        m_element = nullptr;
        const Line* line = nullptr;
        for (const Line& l : Lines)
            if (l.componentType == componentType)
                line = &l;
        if (!line || (controlType != MixerVolumeControl && controlType != MixerMuteControl))
            return std::nullopt;
        snd_mixer_selem_id_t* id = nullptr;
        // The id lives on this function's stack and needs no free.
        snd_mixer_selem_id_alloca(&id);
        snd_mixer_selem_id_set_index(id, 0);
        snd_mixer_selem_id_set_name(id, line->element);
        snd_mixer_elem_t* element = snd_mixer_find_selem(m_handle, id);
        if (!element)
            return std::nullopt;
        // These two may change even if a check below fails; they have no effect while m_element is
        // null.
        m_capture = line->capture;
        m_mute = controlType == MixerMuteControl;
        // The range 0 to 1 already fits a switch; a volume replaces it below. The name grows in
        // parts, for example "Master Playback Volume".
        Control control { line->element, std::string(line->element) + (m_capture ? " Capture" : " Playback"), 0, 1 };
        if (m_mute) {
            if (!(m_capture ? snd_mixer_selem_has_capture_switch(element) : snd_mixer_selem_has_playback_switch(element)))
                return std::nullopt;
            control.controlName += " Switch";
        } else {
            if (!(m_capture ? snd_mixer_selem_has_capture_volume(element) : snd_mixer_selem_has_playback_volume(element)))
                return std::nullopt;
            long minimum = 0;
            long maximum = 0;
            if (m_capture)
                snd_mixer_selem_get_capture_volume_range(element, &minimum, &maximum);
            else
                snd_mixer_selem_get_playback_volume_range(element, &minimum, &maximum);
            control.minimum = std::int32_t(minimum);
            control.maximum = std::int32_t(maximum);
            control.controlName += " Volume";
        }
        // Stored only after the switch or volume is known to exist, so read and write need not
        // check that again.
        m_element = element;
        return control;
    }

    std::optional<std::int32_t> read() override
    {
        if (!m_element)
            return std::nullopt;
        // ALSA keeps element values in memory; handling the pending events first brings in changes
        // made by other programs.
        snd_mixer_handle_events(m_handle);
        // The front left channel stands for the whole line, whereas write sets all channels alike.
        const auto channel = SND_MIXER_SCHN_FRONT_LEFT;
        if (m_mute) {
            int on = 0;
            const int failed = m_capture ? snd_mixer_selem_get_capture_switch(m_element, channel, &on)
                                         : snd_mixer_selem_get_playback_switch(m_element, channel, &on);
            // The mute control is on when the line's switch is off.
            return failed ? std::nullopt : std::optional<std::int32_t>(on ? 0 : 1);
        }
        long value = 0;
        const int failed = m_capture ? snd_mixer_selem_get_capture_volume(m_element, channel, &value)
                                     : snd_mixer_selem_get_playback_volume(m_element, channel, &value);
        return failed ? std::nullopt : std::optional<std::int32_t>(std::int32_t(value));
    }

    void write(std::int32_t raw) override
    {
        if (!m_element)
            return;
        // The inverse of read: a nonzero raw value mutes, which means turning the line's switch
        // off.
        if (m_mute) {
            if (m_capture)
                snd_mixer_selem_set_capture_switch_all(m_element, raw ? 0 : 1);
            else
                snd_mixer_selem_set_playback_switch_all(m_element, raw ? 0 : 1);
        } else if (m_capture) {
            snd_mixer_selem_set_capture_volume_all(m_element, raw);
        } else {
            snd_mixer_selem_set_playback_volume_all(m_element, raw);
        }
    }

private:
    snd_mixer_t* m_handle;
    snd_mixer_elem_t* m_element = nullptr;
    bool m_capture = false;
    bool m_mute = false;
};

}

std::unique_ptr<MixerDevice> MixerDevice::openFirstCard()
{
    snd_mixer_t* handle = nullptr;
    if (snd_mixer_open(&handle, 0) < 0)
        return nullptr;
    // The order matters: the card is attached and the element classes registered before loading
    // fills in the elements. No AlsaMixer owns the handle yet, so a failure has to close it here.
    if (snd_mixer_attach(handle, "hw:0") < 0 || snd_mixer_selem_register(handle, nullptr, nullptr) < 0 || snd_mixer_load(handle) < 0) {
        snd_mixer_close(handle);
        return nullptr;
    }
    return std::make_unique<AlsaMixer>(handle);
}

clsMixer::clsMixer()
    : clsMixer(MixerDevice::openFirstCard())
{
}

clsMixer::clsMixer(std::unique_ptr<MixerDevice> device)
    : m_device(std::move(device))
{
    Choose(MixerSpeakersLine, MixerVolumeControl);
}

bool clsMixer::Choose(std::int32_t componentType, std::int32_t controlType)
{
    m_success = m_device != nullptr;
    if (!m_device)
        return false;
    // Only the names are emptied before the attempt; after a failed choice the range is still that
    // of the previous control.
    m_channelName.clear();
    m_controlName.clear();
    const auto control = m_device->choose(componentType, controlType);
    if (!control) {
        m_success = false;
        return false;
    }
    // The names cross over here: ControlName returns the line's name and ChannelName the
    // control's.
    m_controlName = control->lineName;
    m_channelName = control->controlName;
    m_minimum = control->minimum;
    m_maximum = control->maximum;
    return true;
}

std::int32_t clsMixer::Value() const
{
    // An empty range would make the division below divide by zero.
    if (!m_device || m_maximum == m_minimum)
        return 0;
    const auto raw = m_device->read();
    if (!raw)
        return 0;
    // With a range of 0 to 87, raw 65 is 74.7 percent and reads as 75. The subtraction is done in
    // double, so a wide range cannot overflow 32 bits.
    return std::int32_t(std::nearbyint((double(*raw) - m_minimum) * 100 / (double(m_maximum) - m_minimum)));
}

void clsMixer::setValue(std::int32_t percent)
{
    if (!m_device || percent < 0 || percent > 100)
        return;
    // The reverse step: 75 percent of 0 to 87 is 65.25, written as 65. On a coarse range the value
    // read back can differ from the one set.
    m_device->write(std::int32_t(std::nearbyint((double(m_maximum) - m_minimum) * percent / 100 + m_minimum)));
}

}
