#include "audio/midi_synth.h"

#include "base/module_entry.h"

namespace audio {

std::unique_ptr<MidiSynth> MidiSynth::open(Output output, std::string& error)
{
    // Loaded on the first opening: a program that plays no MIDI never loads FluidSynth.
    static auto* const openSynth = base::moduleFunction<MidiSynthFunction>(MidiSynthModule, MidiSynthEntry);
    std::unique_ptr<MidiSynth> synth;
    if (!openSynth)
        error = "synthétiseur indisponible";
    else
        openSynth(output, synth, error);
    return synth;
}

}
