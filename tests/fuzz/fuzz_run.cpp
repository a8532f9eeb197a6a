// Compiles any program and runs its start procedure, as a program from
// outside runs (restricted mode), for a bounded number of steps.

#include "fuzz_files.h"
#include "kiv_program.h"

#include "base/keyword_table.h"
#include "base/language_table.h"
#include "base/system_settings.h"
#include "base/text_encoding.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/system_host.h"
#include "kiv/statements/engine_statements.h"

#include <chrono>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    static const base::KeywordTable keywords;
    static base::LanguageTable texts;
    static const base::SystemSettings settings;
    static const kiv::SystemHost host(texts, settings);

    // One engine for every input; its runtime is reset before each run as the run window resets it.
    static kiv::Engine engine(&host);
    static kiv::Compiler compiler(engine.memory(), keywords);
    static const bool registered = [] {
        engine.InstallFolder = folder.path();
        engine.RunningProgramPath = base::fileNameText(folder.path() / "fuzz.bin").bytes();
        kiv::registerEngineStatements(engine);
        return true;
    }();
    (void)registered;
    engine.ResetScriptMemory();
    if (!kiv::compileProgram(compiler, engine.memory(), keywords, fuzz::programBlocks(data, size)).ok())
        return 0;
    engine.InitRuntime();
    engine.RestrictedMode = 1;
    // Bounded work: a statement on a long text costs time in proportion to it.
    engine.StepBudget = 20000;
    engine.StepDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    engine.TextLimit = 1 << 12;
    engine.startRun();
    engine.RunProcedure(10, 1);
    engine.closeRunResources();
    folder.clear();
    return 0;
}
