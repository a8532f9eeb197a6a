// The program-text parser on any text: a text it accepts is written back to
// the same blocks.

#include "kiv/compiler/program_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kiv::ProgramFileResult parsed = kiv::parseProgramText(text);
    if (!parsed)
        return 0;
    const kiv::ProgramFileResult again = kiv::parseProgramText(kiv::formatProgramText(parsed.program.blocks, parsed.program.version));
    if (!again || again.program.blocks != parsed.program.blocks)
        std::abort();
    return 0;
}
