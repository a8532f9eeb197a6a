// The folder-archive reader on any file: its table, then unpacking into a
// folder, which must gain nothing outside it.

#include "fuzz_files.h"

#include "base/zim_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    folder.clear();
    const std::filesystem::path archive = folder.write("archive.zim", data, size);
    const std::filesystem::path target = folder.path() / "unpacked";
    std::filesystem::create_directory(target);
    const auto index = base::zim::readIndex(archive);
    const base::zim::ExtractResult result = base::zim::extractArchive(archive, target);
    if (index.has_value() != result.readable)
        std::abort();
    if (index && !index->entries.empty())
        (void)base::zim::extractEntry(archive, index->entries.front().name, folder.path() / "entry");
    // Nothing but the archive, the unpacked folder and the one entry is left beside them.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "archive.zim" && name != "unpacked" && name != "entry")
            std::abort();
    }
    return 0;
}
