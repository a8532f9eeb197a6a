#pragma once

// MIDI: notes, instruments, channel volumes, the sustain pedal and a table
// of channel actions played together, on the system's MIDI output.

namespace runwindow {

class StatementHost;
class StatementIo;

void execMidi(StatementIo& io, StatementHost& host);

}
