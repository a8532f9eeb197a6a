// The small settings files of the install folder on any bytes, and the names that lead into
// it: "reglages.dat", "cache.dat", "couleur.dat" and "iis.dat" read as start-up and the colour
// chooser read them, and a Windows-1252 name, which never leads outside the folder.

#include "base/colour_memory.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/startup_settings.h"
#include "base/system_settings.h"
#include "base/windows1252.h"
#include "fuzz_files.h"

#include <cstdlib>

namespace {

bool oneLine(const std::string& value)
{
    return value.find_first_of("\r\n") == std::string::npos;
}

void checkSettings(const base::InstallFolder& install)
{
    const base::SystemSettings settings = base::loadSystemSettings(install);
    if (!oneLine(settings.fallbackMachineId) || !oneLine(settings.defaultDocumentKey) || !oneLine(settings.cipherKey)
        || !oneLine(settings.defaultFileCipherKey))
        std::abort();
    if (base::readCacheList(install).folders.size() > static_cast<std::size_t>(base::MaxCacheFolders))
        std::abort();
    (void)base::iisWebRoot(install, install.root() / "disque");
}

// The colour memory written once writes again to the same bytes, when its texts are values a
// data file gives back as written (no comma or line end, no opening quote).
void checkColourMemory(const fuzz::ScratchFolder& folder, const std::filesystem::path& file)
{
    base::ColourMemory memory;
    if (!memory.read(file))
        std::abort();
    for (int entry = 1; entry <= base::ColourMemoryEntries; ++entry)
        for (const auto& channel : memory.entry(entry).channels)
            if (channel.text.find_first_of(",\r\n") != std::string::npos || channel.text.starts_with('"'))
                return;
    const auto once = folder.path() / "once.dat";
    const auto twice = folder.path() / "twice.dat";
    base::ColourMemory again;
    std::string first;
    std::string second;
    if (!memory.write(once) || !again.read(once) || !again.write(twice) || !base::readWholeFile(once, first)
        || !base::readWholeFile(twice, second) || first != second)
        std::abort();
}

void checkName(const base::InstallFolder& install, const std::string& name)
{
    if (const auto parts = base::relativeNameParts(name))
        for (const std::string& part : *parts)
            if (part.empty() || part == "." || part == "..")
                std::abort();
    for (const auto& path : { install.path(base::TextView(name)), install.find(base::TextView(name)) })
        if (path && !base::isInsideFolder(install.root(), *path))
            std::abort();
    if (base::utf8ToWindows1252(base::windows1252ToUtf8(name)) != name)
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const fuzz::ScratchFolder folder;
    folder.clear();
    const base::InstallFolder install(folder.path());
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        for (const char* name : { "reglages.dat", "cache.dat", "iis.dat" })
            folder.write(name, data + 1, size - 1);
        checkSettings(install);
        break;
    case 1:
        checkColourMemory(folder, folder.write("couleur.dat", data + 1, size - 1));
        break;
    default:
        checkName(install, bytes);
        break;
    }
    return 0;
}
