#pragma once

// The program a Kiv fuzz input stands for: a program text when it is one,
// else the input itself as the source of block 1.

#include "kiv/compiler/program_file.h"

#include <string>
#include <vector>

namespace fuzz {

inline std::vector<std::string> programBlocks(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    kiv::ProgramFileResult parsed = kiv::parseProgramText(input);
    if (parsed && !parsed.program.blocks.empty())
        return std::move(parsed.program.blocks);
    return { std::string(input) };
}

}
