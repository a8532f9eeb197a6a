// Compiling a whole program of 64 blocks, and running a compiled Kiv loop of
// a million passes.

#include "base/keyword_table.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/flow/flow_statements.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace kiv;

// Each block is a title line, eight groups of five lines and a closing TERMINE(B), 42 lines in
// all, so the program has 2,688. The block number goes into the title, the message text and the
// GROUPE number (10 for block 1, 640 for block 64), so no two blocks have the same text.
std::vector<std::string> sixtyFourBlocks()
{
    std::vector<std::string> blocks;
    for (int block = 1; block <= 64; ++block) {
        std::string text = "!\tBloc " + std::to_string(block) + "\r\n";
        for (int line = 0; line < 8; ++line) {
            text += "x" + std::to_string(line) + "=x" + std::to_string(line) + "+MAX(V1," + std::to_string(line) + ")*2-(V0/3)\r\n";
            text += "SI(T,x" + std::to_string(line) + ">10,V2)\r\n";
            text += "\tGROUPE(A," + std::to_string(block * 10) + ",1,2,3)\r\n";
            text += "SI(F)\r\n";
            text += "MESSAGE(A,texte du bloc " + std::to_string(block) + ")\r\n";
        }
        text += "TERMINE(B)\r\n";
        blocks.push_back(std::move(text));
    }
    return blocks;
}

void compileSixtyFourBlocks(benchmark::State& state)
{
    const base::KeywordTable keywords;
    const std::vector<std::string> blocks = sixtyFourBlocks();
    Engine engine;
    Compiler compiler(engine.memory(), keywords);
    for (auto _ : state) {
        // The reset stands inside the loop, so its cost is part of the measured time, along with
        // compiling all the blocks.
        engine.ResetScriptMemory();
        const ProgramCompileResult result = compileProgram(compiler, engine.memory(), keywords, blocks);
        if (!result.ok() || engine.memory().CompiledProcedureCount != 64)
            state.SkipWithError("the program does not compile");
    }
}
BENCHMARK(compileSixtyFourBlocks)->Unit(benchmark::kMillisecond);

void runMillionPassLoop(benchmark::State& state)
{
    const base::KeywordTable keywords;
    Engine engine;
    registerFlowStatements(engine);
    engine.InitRuntime();
    engine.ResetScriptMemory();
    Compiler compiler(engine.memory(), keywords);
    const std::vector<std::string> program = { "n=0\r\nREPETE(I,1000000)\r\n\tn=n+1\r\n\ty=n*2-V1\r\nREPETE(B)\r\nTERMINE(B)\r\n" };
    // The program is compiled once, before timing starts; returning here leaves the benchmark with
    // an error instead of a figure for code that never compiled.
    if (!compileProgram(compiler, engine.memory(), keywords, program).ok()) {
        state.SkipWithError("the loop does not compile");
        return;
    }
    // One iteration is a full run of a million passes, so a result of 50 ms means 50 ns per pass.
    // The script itself sets n back to 0, which gives every iteration the same count to work
    // through.
    for (auto _ : state) {
        // Clearing the flag before each run keeps a stop left by the previous one from carrying
        // over.
        engine.StopFlag = 0;
        engine.RunProcedure(10, 1);
        if (engine.ScriptError != 0)
            state.SkipWithError("the loop fails");
    }
}
BENCHMARK(runMillionPassLoop)->Unit(benchmark::kMillisecond);

}
