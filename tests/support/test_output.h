#pragma once

#include <filesystem>
#include <string_view>

namespace qaros::test {

// Folder where tests leave what they render (PNG files) for a person to look at.
std::filesystem::path outputFolder();

// A fresh, empty folder for one test; removed and made again on each call.
std::filesystem::path scratchFolder(std::string_view name);

}
