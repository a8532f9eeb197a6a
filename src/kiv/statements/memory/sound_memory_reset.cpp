/*
 * Frees the memory banks, then ends the notes still held, with EngineResetBusy raised around both
 * steps.
 */
#include "kiv/statements/memory/memory_statements.h"

#include "kiv/engine/engine.h"

namespace kiv {

void resetSoundAndMemory(Engine& engine)
{
    engine.EngineResetBusy = 1;
    for (auto& bank : engine.MemoryBanks.banks)
        bank = MemoryBank {};
    engine.MemoryBanks.currentBank = 0;
    engine.MemoryBanks.cellKind = 0;
    auto& midi = engine.Midi;
    for (std::uint32_t channel = 1; channel <= 8; ++channel) {
        const std::uint32_t note = midi.channelNotes[channel];
        if (note == 0)
            continue;
        // The status is the low byte and the key the next: note 40 on channel 1 gives 60 * 256 +
        // 0x81 = 0x3C81.
        const std::uint32_t noteOff = (note + 20) * 256 + 0x80 + channel;
        if (midi.output)
            midi.output->sendShortMessage(noteOff);
        midi.lastMessage = noteOff;
        midi.channelNotes[channel] = 0;
    }
    engine.EngineResetBusy = 0;
}

} // namespace kiv
