#pragma once

// The system's MIDI output: a General MIDI synthesiser in process (FluidSynth
// with Debian's sound font). It takes MIDI short messages; the sound goes to
// the machine's audio device, or, with the capture output or when no device
// is there, stays in the synthesiser to be rendered by the caller.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace audio {

class MidiSynth {
public:
    enum class Output { Device, Capture };

    // Nothing when the synthesiser or its sound font cannot be loaded; error
    // then tells why.
    static std::unique_ptr<MidiSynth> open(Output output, std::string& error);
    ~MidiSynth();
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    // A short message: status in bits 0-7, data bytes in bits 8-15 and 16-23.
    void send(std::uint32_t message);
    // The next frames of sound, 44100 Hz stereo interleaved, into values
    // (2 x frames values).
    void render(std::int16_t* values, int frames);

    static const std::filesystem::path& soundFont();

private:
    struct Parts;
    explicit MidiSynth(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> m_parts;
};

}
