#include "kiv/engine/script_path.h"

#include "kiv/engine/engine.h"

#include "base/confined_path.h"
#include "base/install_folder.h"

#include <system_error>

namespace kiv {

std::filesystem::path scriptPath(const Engine& engine, base::TextView text)
{
    return base::confinedPath(engine.InstallFolder, engine.CurrentFolder, text);
}

std::filesystem::path scriptFolder(const Engine& engine)
{
    return engine.CurrentFolder.empty() ? engine.InstallFolder : engine.CurrentFolder;
}

std::filesystem::path scriptDiskPath(const Engine& engine, base::TextView text)
{
    return base::confinedPath("/", scriptFolder(engine), text);
}

bool scriptFileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return !base::fileNameText(path.filename()).starts_with('.') && std::filesystem::is_regular_file(path, error);
}

std::string pathText(const std::filesystem::path& path)
{
    return base::fileNameText(path);
}

} // namespace kiv
