#pragma once
// The notes sounding on the MIDI output: for channels 1 to 8 the note number
// + 1 (1 to 88, 0 silent); the channel's key is that value + 20.

#include <array>
#include <cstdint>

namespace kiv {

// The open MIDI output, given by the application; none: messages go nowhere.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;
    virtual void sendShortMessage(std::uint32_t message) = 0;
};

struct MidiNotes {
    std::array<std::uint8_t, 9> channelNotes {}; // by channel 1..8, index 0 unused
    MidiOutput* output = nullptr;
    std::uint32_t lastMessage = 0;
};

} // namespace kiv
