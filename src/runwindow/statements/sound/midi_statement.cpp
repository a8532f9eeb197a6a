/*
 * Carries out the MIDI options on the shared output. Channel operands 0..7 become channels 1..8,
 * and each channel has one slot for its held note. The options that act on a channel directly open
 * the output when needed, whereas the planned table is filled, read and cleared without touching
 * it. Playing the table does not open the output either, so its messages sound only if a
 * synthesiser is already there.
 */
#include "runwindow/statements/sound/midi_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sound/midi_output.h"

namespace runwindow {

namespace {

struct Midi {
    StatementIo& io;
    MidiOutput& out = midiOutput();

    // The operands, truncated; the output opened when it is closed.
    std::optional<std::vector<double>> opening(int count)
    {
        auto v = io.numbers(count, true);
        // Opened only after the operands were read without error. If opening fails, open stays
        // false, so the next such statement tries again, and the messages of this one are dropped
        // in send.
        if (v && !out.open)
            out.switchOutput(1);
        return v;
    }
    static int channel(double v) { return kiv::wholeInRange(v, 0, 7) + 1; }

    void noteOn(int c, int note, int velocity)
    {
        // Index 0..87 becomes MIDI note 21..108, the range of a piano: index 39 is note 60, middle
        // C.
        out.send(std::uint32_t(0x90 + c) | std::uint32_t(note + 21) << 8 | std::uint32_t(velocity) << 16);
        // Stored one higher, so that index 0 differs from 0, which means no held note.
        out.channelNotes[c] = note + 1;
    }

    void setState()
    {
        const auto v = io.numbers(1, true);
        if (!v)
            return;
        const int state = kiv::wholeInRange((*v)[0], 0, 1);
        // Acts only on a change. Asking for 1 while already open would otherwise rebuild the
        // synthesiser and lose the chosen instruments.
        if (state != int(out.open))
            out.switchOutput(state);
    }

    void play()
    {
        const auto v = opening(3);
        if (!v)
            return;
        const int c = channel((*v)[0]);
        // Must come before noteOn, which overwrites the slot and with it the only record of the
        // old note.
        out.releaseNote(c);
        noteOn(c, kiv::wholeInRange((*v)[1], 0, 87), kiv::wholeInRange((*v)[2], 0, 127));
    }

    void releaseAll()
    {
        if (!out.open)
            out.switchOutput(1);
        // Starts at 1 because slot 0 is not used for a channel.
        for (int c = 1; c <= 8; ++c)
            if (out.channelNotes[c] > 0)
                out.releaseNote(c);
    }

    void planEntry()
    {
        const auto v = io.numbers(5, true);
        if (!v)
            return;
        const auto& a = *v;
        // The ranges keep the index within the eight rows and each field within a byte, so the
        // casts lose nothing.
        out.chordTable[kiv::wholeInRange(a[0], 0, 7)] = { std::uint8_t(kiv::wholeInRange(a[1], 0, 2)), std::uint8_t(kiv::wholeInRange(a[2], 0, 127)),
            std::uint8_t(kiv::wholeInRange(a[3], 0, 87)), std::uint8_t(kiv::wholeInRange(a[4], 0, 127)) };
    }

    void readEntry()
    {
        const auto v = io.numbers(1, true);
        if (!v)
            return;
        for (const std::uint8_t field : out.chordTable[kiv::wholeInRange((*v)[0], 0, 7)])
            if (!io.storeNumber(field))
                return;
    }

    void playTable()
    {
        for (int i = 0; i < 8; ++i) {
            // Row i plays on channel i + 1. Action 1 starts a note, 2 releases the held one, and 0
            // leaves the channel alone.
            const auto& [action, program, note, velocity] = out.chordTable[i];
            const int c = i + 1;
            if (action == 1) {
                // Program 0 keeps the channel's current instrument. Each change also waits 50 ms,
                // which delays the rows after it.
                if (program != 0)
                    out.programChange(program, c);
                noteOn(c, note, velocity);
            } else if (action == 2) {
                out.releaseNote(c);
            }
        }
    }
};

}

void execMidi(StatementIo& io, StatementHost&)
{
    Midi m { io };
    switch (io.option()) {
    case 'A': m.setState(); break;
    case 'B': io.storeNumber(m.out.open ? 1 : 0); break;
    case 'C':
        if (const auto v = m.opening(2))
            m.out.programChange(kiv::wholeInRange((*v)[1], 0, 127), Midi::channel((*v)[0]));
        break;
    case 'D':
        // Controller 7 is the channel volume in the MIDI standard.
        if (const auto v = m.opening(2))
            m.out.controlChange(7, kiv::wholeInRange((*v)[1], 0, 127), Midi::channel((*v)[0]));
        break;
    case 'E': m.play(); break;
    case 'F':
        if (const auto v = m.opening(1))
            m.out.releaseNote(Midi::channel((*v)[0]));
        break;
    case 'G':
        // Controller 64 is the sustain pedal: 127 presses it, 0 lifts it.
        if (const auto v = m.opening(2))
            m.out.controlChange(64, kiv::wholeInRange((*v)[1], 0, 1) == 1 ? 127 : 0, Midi::channel((*v)[0]));
        break;
    case 'H': m.releaseAll(); break;
    case 'I': m.planEntry(); break;
    case 'J': m.readEntry(); break;
    case 'K': m.playTable(); break;
    // Zeroes every action, so playing the table then does nothing.
    case 'L': m.out.chordTable = {}; break;
    default: break;
    }
}

}
