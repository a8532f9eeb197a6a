// The compiler on any program: it compiles or fails with an error, and what
// it installed lists back.

#include "kiv_program.h"

#include "base/keyword_table.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const base::KeywordTable keywords;
    // One engine for every input, reset before each as the editor resets it
    // before it compiles a program.
    static kiv::Engine engine;
    static kiv::Compiler compiler(engine.memory(), keywords);
    engine.ResetScriptMemory();
    const kiv::ProgramCompileResult compiled = kiv::compileProgram(compiler, engine.memory(), keywords, fuzz::programBlocks(data, size));
    if (compiled.ok())
        (void)kiv::listProgram(engine.memory(), keywords);
    return 0;
}
