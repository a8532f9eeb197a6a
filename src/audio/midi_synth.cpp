#include "audio/midi_synth.h"

#include "base/module_entry.h"
#include "base/text_encoding.h"

namespace audio {

std::unique_ptr<MidiSynth> MidiSynth::open(Output output, base::Text& error)
{
    // Loaded on the first opening: a program that plays no MIDI never loads FluidSynth.
    static auto* const openSynth = base::moduleFunction<MidiSynthFunction>(MidiSynthModule, MidiSynthEntry);
    std::unique_ptr<MidiSynth> synth;
    std::string reason;
    if (!openSynth)
        reason = "synthétiseur indisponible";
    else
        openSynth(output, synth, reason);
    // The module speaks UTF-8, as its library and the file names do.
    error = base::fromUtf8(reason);
    return synth;
}

}
