#pragma once

// A page-layout frame file whose one text frame the in-place edit box opens on.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace runwindow::test {

// One text frame, 100 x 30 at (10, 10) on page 1, with the text "ab", that a click edits in
// place in an edit box of at most lengthLimit characters.
inline void writeEditableFrame(const std::filesystem::path& file, int lengthLimit = 20)
{
    std::vector<std::string> fields(36, "0");
    fields[0] = "1:1";
    fields[1] = fields[2] = "";
    fields[7] = fields[8] = "10";
    fields[9] = "100";
    fields[10] = "30";
    fields[11] = fields[12] = "1";
    fields[6] = "16777215";
    fields[27] = std::to_string(lengthLimit);
    fields[28] = "3";
    fields[32] = fields[33] = fields[35] = "";
    fields[34] = "ab";
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "|" : "") + fields[i];
    std::ofstream(file, std::ios::binary) << "1\r\n" << line << "\r\n";
}

}
