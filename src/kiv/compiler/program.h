#pragma once

// A whole program between its file and the engine: its blocks compiled in
// order (block i as key 10 × i), or its installed procedures listed back.
// The caller resets the engine before compiling a program.

#include "kiv/compiler/compiler.h"
#include "kiv/compiler/program_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace base {
class KeywordTable;
}

namespace kiv {

struct ProgramCompileResult {
    CompileResult compile;  // of the last block compiled: the failing one on failure
    int failedBlock = 0;    // 1-based; 0 when every block compiled
    int installedBlocks = 0;

    bool ok() const { return failedBlock == 0; }
};

// Compiles the stored blocks (keywords in numbered form) one after the other
// and stops at the first that does not compile or does not fit.
ProgramCompileResult compileProgram(Compiler& compiler, EngineMemory& memory, const base::KeywordTable& keywords, const std::vector<std::string>& blocks);

// The installed procedures as stored blocks; nothing when one of them does
// not list completely (a store must not lose code).
std::optional<std::vector<std::string>> listProgram(EngineMemory& memory, const base::KeywordTable& keywords, std::string* error = nullptr);

// Lists the installed program and replaces the file with it.
bool storeProgram(const std::filesystem::path& file, EngineMemory& memory, const base::KeywordTable& keywords, std::string* error = nullptr);

}
