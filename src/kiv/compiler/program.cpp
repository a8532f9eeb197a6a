/*
 * Converts between stored program blocks, which hold keywords as numbers, and the procedures in
 * engine memory. Compiling puts the current names in first; listing goes the other way and turns
 * names back into numbers.
 */
#include "kiv/compiler/program.h"

#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/lister.h"

namespace kiv {

ProgramCompileResult compileProgram(Compiler& compiler, EngineMemory& memory, const base::KeywordTable& keywords, const std::vector<std::string>& blocks)
{
    ProgramCompileResult result;
    for (size_t i = 0; i < blocks.size(); ++i) {
        std::string source = blocks[i];
        keywordNumbersToNames(source, keywords);
        // installProcedure leaves its last key here, so it is reset for every block.
        memory.LastProcedureKey = 0;
        result.compile = compiler.compileProcedure(base::TextView(source), 0, static_cast<int>(i));
        if (!result.compile.ok()) {
            // Counts from 1, while compileProcedure gets the index from 0. The first failure ends
            // the run.
            result.failedBlock = static_cast<int>(i) + 1;
            return result;
        }
        result.installedBlocks += result.compile.installed ? 1 : 0;
    }
    return result;
}

std::optional<std::vector<std::string>> listProgram(EngineMemory& memory, const base::KeywordTable& keywords, std::string* error)
{
    std::vector<std::string> blocks;
    // Relies on installed keys running 10, 20, 30 without gaps: block 3 is key 30.
    for (int block = 1; block <= memory.CompiledProcedureCount; ++block) {
        ListResult listing = listProcedure(memory, keywords, block * 10);
        if (listing.error != 0 || !listing.complete) {
            if (error)
                *error = "block " + std::to_string(block) + " does not list completely";
            return std::nullopt;
        }
        keywordNamesToNumbers(listing.text, keywords);
        blocks.push_back(std::move(listing.text));
    }
    return blocks;
}

bool storeProgram(const std::filesystem::path& file, EngineMemory& memory, const base::KeywordTable& keywords, std::string* error)
{
    const std::optional<std::vector<std::string>> blocks = listProgram(memory, keywords, error);
    // The file is written only when every block could be listed.
    return blocks && writeProgramFile(file, *blocks, error);
}

}
