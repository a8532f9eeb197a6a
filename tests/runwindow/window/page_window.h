#pragma once

// A shown run window whose start procedure (10) sets a 640 x 480 page, with no call recorded yet:
// the statements under test run on it one at a time with their operands.

#include "fake_interpreter.h"
#include "scripted_io.h"

#include "runwindow/run_window.h"
#include "runwindow/statements/window/page_statement.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace runwindow::test {

struct PageWindow : ::testing::Test {
    using Exec = void (*)(StatementIo&, StatementHost&, Layer);

    FakeInterpreter interpreter;
    RunWindow window { interpreter };
    std::filesystem::path install = qaros::test::installFolderOfThisTest();

    // One statement of the given letter; every operand is read.
    ScriptedIo run(Exec exec, char letter, std::vector<Operand> operands, Layer layer)
    {
        ScriptedIo io(install, letter, std::move(operands));
        exec(io, window, layer);
        EXPECT_TRUE(io.allRead()) << letter;
        return io;
    }

    void SetUp() override
    {
        interpreter.procedures[10] = [this](int) {
            ScriptedIo io(install, 'A', { 640.0, 480.0 });
            execPage(io, window);
        };
        ASSERT_TRUE(window.start());
        window.show();
        interpreter.calls.clear();
    }

    // Sheet page 2 shown, so that sheet elements lie 640 further right.
    void showSecondPage()
    {
        ScriptedIo pages(install, 'L', { 3.0 });
        execPage(pages, window);
        ScriptedIo show(install, 'M', { 2.0, 0.0 });
        execPage(show, window);
    }
};

}
