#pragma once

// The statements of shared resource folders and program packages: RLC, RLA,
// DSCRIPT and ESCRIPT.

#include "base/text_encoding.h"

#include <string>

namespace kiv {

class Engine;

// What the statements keep for a run; emptied at start-up and after every run.
struct PackagesState {
    std::string selectedResourceFolder; // RLC G
    base::Text pageExtension { ".dat" }; // the third page kind of DSCRIPT and ESCRIPT
};

void registerPackageStatements(Engine& engine);

void execRlc(Engine& engine, PackagesState& state);
void execRla(Engine& engine);
void execDscript(Engine& engine, PackagesState& state);
void execEscript(Engine& engine, PackagesState& state);

} // namespace kiv
