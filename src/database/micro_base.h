#pragma once

#include <array>
#include <string>
#include <vector>

namespace database {

// One micro database of the micro-database statement: three arrays of texts
// and three of numbers, each used from element 1 (element 0 is never stored);
// an empty array was never sized.
struct MicroBase {
    std::array<std::vector<std::string>, 3> texts;
    std::array<std::vector<double>, 3> numbers;
};

}
