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

std::filesystem::path scratchFolder(std::string_view name)
{
    const auto folder = std::filesystem::temp_directory_path()
        / ("qaros-scratch-" + std::to_string(getpid())) / std::string(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}
