#pragma once

// The sample Kiv programs the install folder ships, as block texts in the
// built-in keyword names.

#include <string>
#include <vector>

namespace pictures {

struct SampleProgram {
    std::string file; // under the install folder
    std::vector<std::string> blocks;
};

std::string sampleBlock(const std::vector<std::string>& lines);
const std::vector<SampleProgram>& samplePrograms();

}
