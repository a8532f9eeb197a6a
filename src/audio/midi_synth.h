#pragma once

// The system's MIDI output: a General MIDI synthesiser in process (FluidSynth
// with Debian's sound font, in the synthesiser module libmidi_synth.so, which
// alone links FluidSynth and is loaded on the first opening). It takes MIDI
// short messages; the sound goes to the machine's audio device, or, with the
// capture output or when no device is there, stays in the synthesiser to be
// rendered by the caller.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace audio {

class MidiSynth {
public:
    enum class Output { Device, Capture };

    // Nothing when the synthesiser, its module or its sound font cannot be
    // loaded; error then tells why, in the system's Windows-1252.
    static std::unique_ptr<MidiSynth> open(Output output, base::Text& error);
    virtual ~MidiSynth() = default;
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    // A short message: status in bits 0-7, data bytes in bits 8-15 and 16-23.
    virtual void send(std::uint32_t message) = 0;
    // The next frames of sound, 44100 Hz stereo interleaved, into values
    // (2 x frames values).
    virtual void render(std::int16_t* values, int frames) = 0;

    static const std::filesystem::path& soundFont()
    {
        static const std::filesystem::path path = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
        return path;
    }

protected:
    MidiSynth() = default;
};

// The synthesiser module's entry: the synthesiser of output, or nothing and why (in UTF-8).
inline constexpr const char* MidiSynthModule = "libmidi_synth.so";
inline constexpr const char* MidiSynthEntry = "qaros_open_midi_synth";
using MidiSynthFunction = void(MidiSynth::Output output, std::unique_ptr<MidiSynth>& synth, std::string& error);

}
