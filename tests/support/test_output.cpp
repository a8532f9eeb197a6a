#include "support/test_output.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace qaros::test {

std::filesystem::path outputFolder()
{
    const char* env = std::getenv("QAROS_TEST_OUTPUT");
    std::filesystem::path folder = env && *env ? env : std::filesystem::temp_directory_path() / "qaros-test-output";
    std::filesystem::create_directories(folder);
    return folder;
}

void useOwnRuntimeFolder()
{
    const auto folder = std::filesystem::temp_directory_path() / ("qaros-runtime-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

std::filesystem::path scratchFolder(std::string_view name)
{
    const auto folder = std::filesystem::temp_directory_path()
        / ("qaros-scratch-" + std::to_string(getpid())) / std::string(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}
