#pragma once

// MIDI: notes, instruments, channel volumes, the sustain pedal and a table
// of channel actions played together, on the system's MIDI output.

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeMIDI = 124;

void execMidi(StatementIo& io, StatementHost& window);

}
