// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/sound/sound_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "audio/snd_ctrl.h"
#include "runwindow/statements/sound/audio_statement.h"
#include "runwindow/statements/sound/avi_statement.h"
#include "runwindow/statements/sound/midi_output.h"
#include "runwindow/statements/sound/midi_statement.h"
#include "runwindow/statements/sound/vocal_statement.h"
#include "runwindow/statements/sound/wav_statement.h"

namespace runwindow {

// Binds each sound opcode to its function and gives the engine the callbacks that reset or release
// what the statements keep between calls. The callbacks capture nothing and reach that state
// through functions such as midiOutput.
void registerSoundStatements(kiv::Engine& engine)
{
    // Holds engine by reference, which suffices because the lambda is used only within this
    // function.
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::WAV, [](StatementIo& io, StatementHost& host) { execWav(io, host); });
    engine.registerRunResource({ {}, {}, [] {
        audio::SndStop();
        audio::SndClose();
    } });
    on(kiv::opcode::MIDI, [](StatementIo& io, StatementHost& host) { execMidi(io, host); });
    on(kiv::opcode::AUDIO, [](StatementIo& io, StatementHost& host) { execAudio(io, host); });
    on(kiv::opcode::VOCAL, [](StatementIo& io, StatementHost& host) { execVocal(io, host); });
    on(kiv::opcode::AVI, [](StatementIo& io, StatementHost& host) { execAvi(io, host); });
    engine.registerRunResource({ {}, {}, [] { closeAviRecording(); } });
    engine.registerRunResource({ [] { midiOutput().channelNotes = {}; }, [] { midiOutput().open = false; }, [] {
        MidiOutput& midi = midiOutput();
        // Drops the synthesiser only while open is true. If open was already cleared, the
        // synthesiser remains and receives the releases below; if it was dropped here, the loop
        // just empties the note slots.
        midi.switchOutput(0);
        for (int c = 1; c <= 8; ++c)
            if (midi.channelNotes[c] > 0)
                midi.releaseNote(c);
    } });
}

}
