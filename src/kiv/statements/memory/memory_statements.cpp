#include "kiv/statements/memory/memory_statements.h"

#include "kiv/engine/engine.h"

namespace kiv {

namespace {
constexpr int opcodeMemoire = 122;
}

void registerMemoryStatements(Engine& engine)
{
    engine.registerStatement(opcodeMemoire, execMemoire);
    // The end of every run frees the banks and silences the notes.
    engine.registerRunResource({ {}, {}, [&engine] { resetSoundAndMemory(engine); } });
}

} // namespace kiv
