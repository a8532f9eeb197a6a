#pragma once

// The memory banks of a run: MEMOIRE, and the reset that frees every bank and
// silences the notes still sounding.

#include <cstdint>
#include <string>

namespace kiv {

class Engine;
struct MemoryBank;

void registerMemoryStatements(Engine& engine);

void execMemoire(Engine& engine);
// The hexadecimal and character dump of option Q into a text box of the run window.
void showBankDump(Engine& engine);

// Frees the ten banks, clears the bank selection and sends a note-off for
// every channel still sounding, under the reset handshake.
void resetSoundAndMemory(Engine& engine);

} // namespace kiv
