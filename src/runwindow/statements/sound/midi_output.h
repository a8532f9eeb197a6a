#pragma once

// The one MIDI output of the system, opened on demand on the in-process
// synthesiser: control and program changes with their 50 ms pause, the
// notes each channel holds, and the box that tells the user when the output
// cannot be opened.

#include "audio/midi_synth.h"

#include <array>
#include <cstdint>
#include <memory>

namespace runwindow {

struct MidiOutput {
    bool open = false;
    std::uint32_t lastMessage = 0;
    // For MIDI channel number c (1..8): 0, or the held note's index + 1.
    std::array<int, 9> channelNotes {};
    // One planned action per channel: action, program, note, velocity.
    std::array<std::array<std::uint8_t, 4>, 8> chordTable {};
    // Where the sound goes; the capture output lets the caller render it.
    audio::MidiSynth::Output output = audio::MidiSynth::Output::Device;
    std::unique_ptr<audio::MidiSynth> synth;

    // Mode 1 (re)opens the output and selects the starting instrument; any
    // other mode closes an open output.
    void switchOutput(int mode);
    // Sends a short message on the output, when there is one.
    void send(std::uint32_t message);
    void controlChange(int controller, int value, int channel);
    void programChange(int program, int channel);
    // The note-off of the note channel c holds, then the channel holds nothing.
    void releaseNote(int c);
};

MidiOutput& midiOutput();

}
