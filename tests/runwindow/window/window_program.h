#pragma once

// A run window started by a three-procedure Kiv program: procedure 10 opens the window and runs
// the lines given; 20 records its argument in n and counts calls in c; 30 runs the lines given.

#include "procedure_lines.h"
#include "window_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace runwindow::test {

struct WindowProgram : ::testing::Test, WindowRun {
    const std::filesystem::path install = run.engine.InstallFolder;

    bool start(std::vector<std::string> first, std::vector<std::string> third = { "x=0" })
    {
        first.insert(first.begin(), { "!\tKIV", "n=0", "c=0", "PAGE(A,800,600)" });
        return startShown({ procedureLines(first), procedureLines({ "!\tAppel", "n=V0", "c=c+1" }), procedureLines(third) });
    }
};

}
