/*
 * Makes the folders that tests write to. The output folder is kept from run to run, while the
 * scratch and runtime folders carry the process id and go at normal exit. An install folder is
 * built inside a scratch folder, so asking for the same name again empties it.
 */
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>
#include <string>

#include <unistd.h>

namespace qaros::test {

namespace {

// A folder of this test process under the temporary folder, removed when the process ends.
class ProcessFolder {
public:
    explicit ProcessFolder(const std::string& prefix)
        : m_path(std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid())))
    {
    }
    ~ProcessFolder()
    {
        // The error code form keeps a failed removal from throwing out of the destructor, which
        // would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}

std::filesystem::path outputFolder()
{
    const char* env = std::getenv("QAROS_TEST_OUTPUT");
    // A variable that is set but empty counts as unset.
    std::filesystem::path folder = env && *env ? env : std::filesystem::temp_directory_path() / "qaros-test-output";
    std::filesystem::create_directories(folder);
    return folder;
}

void useOwnRuntimeFolder()
{
    static const ProcessFolder runtime("qaros-runtime-");
    const auto& folder = runtime.path();
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

std::filesystem::path scratchFolder(std::string_view name)
{
    static const ProcessFolder scratch("qaros-scratch-");
    // Within one process the same name gives the same path, so a second call wipes the first
    // caller's files.
    const auto folder = scratch.path() / std::string(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path installFolder(std::string_view name)
{
    const auto folder = scratchFolder(name) / "Donn\u00e9es \u00c9l\u00e8ve" / "qaros";
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path installFolderOfThisTest()
{
    // There is a current test only while one runs; outside it this pointer is null.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return installFolder(std::string(test->test_suite_name()) + "." + test->name());
}

}
