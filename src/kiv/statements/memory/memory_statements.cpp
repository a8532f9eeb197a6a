#include "kiv/statements/memory/memory_statements.h"

#include "base/opcodes.h"
#include "kiv/engine/engine.h"

namespace kiv {

namespace {
}

void registerMemoryStatements(Engine& engine)
{
    engine.registerStatement(opcode::MEMOIRE, execMemoire);
    // The end of every run frees the banks and silences the notes.
    engine.registerRunResource({ {}, {}, [&engine] { resetSoundAndMemory(engine); } });
}

} // namespace kiv
