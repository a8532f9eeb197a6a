#pragma once

// A run window started by a three-procedure Kiv program: procedure 10 opens the window and runs
// the lines given; 20 records its argument in n and counts calls in c; 30 runs the lines given.

#include "kiv_run.h"
#include "procedure_lines.h"

#include "runwindow/run_window.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace runwindow::test {

struct WindowProgram : ::testing::Test {
    std::filesystem::path install = qaros::test::installFolderOfThisTest();
    KivRun run { install };
    std::unique_ptr<RunWindow> window;

    bool start(std::vector<std::string> first, std::vector<std::string> third = { "x=0" })
    {
        first.insert(first.begin(), { "!\tKIV", "n=0", "c=0", "PAGE(A,800,600)" });
        EXPECT_TRUE(run.load({ procedureLines(first), procedureLines({ "!\tAppel", "n=V0", "c=c+1" }), procedureLines(third) }));
        window = std::make_unique<RunWindow>(run.interpreter);
        run.engine.RunWindow = window.get();
        if (!window->start())
            return false;
        window->show();
        return true;
    }
};

}
