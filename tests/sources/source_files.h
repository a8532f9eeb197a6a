#pragma once

// The lines of the project's sources, for tests of rules that hold in every file.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sources {

struct Line {
    std::filesystem::path file; // relative to the folder read
    int number = 0;
    std::string text;
};

// Every line of the .h and .cpp files under a folder of the project (src/ or tests/) for which
// keep() is true.
std::vector<Line> linesWhere(const std::function<bool(const Line&)>& keep, const std::filesystem::path& folder = "src");

// "file:line: text" for each line, one a line, for a failure message.
std::string listed(const std::vector<Line>& lines);

}
