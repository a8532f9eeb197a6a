#pragma once

// A procedure block from its lines: CR LF after each, closed by TERMINE(B).

#include <string>
#include <vector>

namespace runwindow::test {

inline std::string procedureLines(const std::vector<std::string>& text)
{
    std::string out;
    for (const std::string& l : text)
        out += l + "\r\n";
    return out + "TERMINE(B)\r\n";
}

}
