#pragma once

#include <filesystem>
#include <string_view>

namespace qaros::test {

// Folder where tests leave what they render (PNG files) for a person to look at.
std::filesystem::path outputFolder();

// A fresh, empty folder for one test; removed and made again on each call.
std::filesystem::path scratchFolder(std::string_view name);

// A fresh, empty install folder of its own for one test: "Donn\u00e9es \u00c9l\u00e8ve/qaros" in
// scratchFolder(name).
std::filesystem::path installFolder(std::string_view name);

// installFolder() named after the running test, for a fixture shared by many tests.
std::filesystem::path installFolderOfThisTest();

// Gives this test process a runtime folder of its own (XDG_RUNTIME_DIR), so
// that its single-instance lock is apart from the user's and from other test
// runs. Call before anything reads the variable.
void useOwnRuntimeFolder();

}
