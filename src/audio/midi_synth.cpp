#include "audio/midi_synth.h"

#include <fluidsynth.h>

namespace audio {

struct MidiSynth::Parts {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;

    ~Parts()
    {
        if (driver)
            delete_fluid_audio_driver(driver);
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

const std::filesystem::path& MidiSynth::soundFont()
{
    static const std::filesystem::path path = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    return path;
}

MidiSynth::MidiSynth(std::unique_ptr<Parts> parts)
    : m_parts(std::move(parts))
{
}

MidiSynth::~MidiSynth() = default;

std::unique_ptr<MidiSynth> MidiSynth::open(Output output, std::string& error)
{
    static const bool quiet = [] {
        for (const int level : { FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG })
            fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)quiet;
    auto parts = std::make_unique<Parts>();
    parts->settings = new_fluid_settings();
    if (!parts->settings) {
        error = "synthétiseur indisponible";
        return nullptr;
    }
    fluid_settings_setnum(parts->settings, "synth.sample-rate", 44100.0);
    fluid_settings_setint(parts->settings, "synth.reverb.active", 0);
    fluid_settings_setint(parts->settings, "synth.chorus.active", 0);
    parts->synth = new_fluid_synth(parts->settings);
    if (!parts->synth) {
        error = "synthétiseur indisponible";
        return nullptr;
    }
    if (fluid_synth_sfload(parts->synth, soundFont().c_str(), 1) == FLUID_FAILED) {
        error = "banque de sons introuvable : " + soundFont().string();
        return nullptr;
    }
    // Without a sound device the synthesiser still takes every message.
    if (output == Output::Device)
        parts->driver = new_fluid_audio_driver(parts->settings, parts->synth);
    return std::unique_ptr<MidiSynth>(new MidiSynth(std::move(parts)));
}

void MidiSynth::send(std::uint32_t message)
{
    fluid_synth_t* synth = m_parts->synth;
    const int status = message & 0xF0;
    const int channel = message & 0x0F;
    const int data1 = (message >> 8) & 0x7F;
    const int data2 = (message >> 16) & 0x7F;
    switch (status) {
    case 0x80: fluid_synth_noteoff(synth, channel, data1); break;
    case 0x90: fluid_synth_noteon(synth, channel, data1, data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, data1, data2); break;
    case 0xC0: fluid_synth_program_change(synth, channel, data1); break;
    case 0xE0: fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7)); break;
    default: break;
    }
}

void MidiSynth::render(std::int16_t* values, int frames)
{
    fluid_synth_write_s16(m_parts->synth, frames, values, 0, 2, values, 1, 2);
}

}
