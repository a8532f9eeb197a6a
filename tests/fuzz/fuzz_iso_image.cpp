// The ISO 9660 reader on any image: its tree, then the bytes of every file.

#include "fuzz_files.h"

#include "disc/iso_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    const std::filesystem::path image = folder.write("image.iso", data, size);
    disc::IsoReader reader;
    if (!reader.open(image.string()))
        return 0;
    std::string bytes;
    for (const disc::IsoEntry& entry : reader.entries()) {
        if (!entry.isDirectory)
            (void)reader.read(entry, bytes);
    }
    return 0;
}
