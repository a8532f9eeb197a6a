// The program-file reader on any file.

#include "fuzz_files.h"

#include "kiv/compiler/program_file.h"

// Passes the input through a file on disc; the reader's result is not checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made once, then reused by later inputs.
    static const fuzz::ScratchFolder folder;
    const std::filesystem::path file = folder.write("program.bin", data, size);
    (void)kiv::readProgramFile(file);
    return 0;
}
