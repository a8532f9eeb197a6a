// The ISO 9660 reader on any image: its tree, its queries, then the bytes of every file.

#include "fuzz_files.h"

#include "disc/iso_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    const std::filesystem::path image = folder.write("image.iso", data, size);
    disc::IsoReader reader;
    if (!reader.ReadISO(image.string()))
        return 0;
    std::string bytes;
    for (const disc::IsoEntry& entry : reader.entries()) {
        if (!entry.isDirectory)
            (void)reader.read(entry, bytes);
    }
    for (const std::string& directory : reader.GetSubDirs("\\"))
        (void)reader.GetSubFiles(directory);
    for (const std::string& file : reader.Fichier())
        (void)reader.ReadFileToStr(file.substr(0, file.find('\0')));
    return 0;
}
