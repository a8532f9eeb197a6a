// The synthesiser module: the MIDI synthesiser over FluidSynth.

#include "audio/midi_synth.h"

#include <fluidsynth.h>

#include <type_traits>

namespace audio {

namespace {

// The entry function fills the three raw pointers one after another, so a null pointer marks a
// step that was not reached, and an instance dropped half built frees just what it holds.
class FluidMidiSynth final : public MidiSynth {
public:
    ~FluidMidiSynth() override
    {
        // The driver goes first, since its thread pulls sound from the synthesiser; the settings
        // go last, since both others were made from them.
        if (driver)
            delete_fluid_audio_driver(driver);
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }

    void send(std::uint32_t message) override
    {
        // For example 0x007F3C91 splits into status 0x90, channel 1, data1 60 and data2 127.
        const int status = message & 0xF0;
        const int channel = message & 0x0F;
        const int data1 = (message >> 8) & 0x7F;
        const int data2 = (message >> 16) & 0x7F;
        switch (status) {
        case 0x80: fluid_synth_noteoff(synth, channel, data1); break;
        case 0x90: fluid_synth_noteon(synth, channel, data1, data2); break;
        case 0xB0: fluid_synth_cc(synth, channel, data1, data2); break;
        case 0xC0: fluid_synth_program_change(synth, channel, data1); break;
        // The low seven bits come first: data bytes 0 and 64 give 8192, the centre of the 14-bit
        // bend range.
        case 0xE0: fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7)); break;
        default: break;
        }
    }

    void render(std::int16_t* values, int frames) override
    {
        // Both channels go to the same array, left from index 0 and right from index 1 in steps of
        // 2, which interleaves them.
        fluid_synth_write_s16(synth, frames, values, 0, 2, values, 1, 2);
    }

    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
};

}

}

extern "C" void qaros_open_midi_synth(audio::MidiSynth::Output output, std::unique_ptr<audio::MidiSynth>& opened, std::string& error)
{
    static_assert(std::is_same_v<decltype(qaros_open_midi_synth), audio::MidiSynthFunction>);
    // The static initialiser runs once per process, ahead of the first FluidSynth object, so that
    // creating one prints nothing either.
    static const bool quiet = [] {
        for (const int level : { FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG })
            fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)quiet;
    auto made = std::make_unique<audio::FluidMidiSynth>();
    made->settings = new_fluid_settings();
    if (!made->settings) {
        error = "synthétiseur indisponible";
        return;
    }
    // The settings must be in place before new_fluid_synth, which reads them as it builds the
    // synthesiser.
    fluid_settings_setnum(made->settings, "synth.sample-rate", 44100.0);
    fluid_settings_setint(made->settings, "synth.reverb.active", 0);
    fluid_settings_setint(made->settings, "synth.chorus.active", 0);
    made->synth = new_fluid_synth(made->settings);
    if (!made->synth) {
        error = "synthétiseur indisponible";
        return;
    }
    if (fluid_synth_sfload(made->synth, audio::MidiSynth::soundFont().c_str(), 1) == FLUID_FAILED) {
        // The module speaks UTF-8, the path's own bytes; the caller takes the text in.
        error = std::string("banque de sons introuvable : ") + audio::MidiSynth::soundFont().c_str();
        return;
    }
    // Without a sound device the synthesiser still takes every message.
    if (output == audio::MidiSynth::Output::Device)
        made->driver = new_fluid_audio_driver(made->settings, made->synth);
    // The caller's pointer is set only here, so every early return leaves it as it was and frees
    // the partial instance.
    opened = std::move(made);
}
