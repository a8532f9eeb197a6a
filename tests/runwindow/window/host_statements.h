#pragma once

// The statements of a family run one at a time with their operands on a shown test host.
//
//   struct Lists : test::HostStatements { ... };
//   run(execListBox, 'A', { 1.0, ... }, Layer::Sheet);

#include "scripted_io.h"
#include "test_host.h"

#include "support/test_output.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace runwindow::test {

struct HostStatements : ::testing::Test {
    using Exec = void (*)(StatementIo&, StatementHost&, Layer);

    TestHost host;
    std::filesystem::path install = qaros::test::installFolderOfThisTest();

    HostStatements()
    {
        host.install = install;
        host.windowControl().show();
    }

    // One statement of the given letter; every operand is read.
    ScriptedIo run(Exec exec, char letter, std::vector<Operand> operands, Layer layer)
    {
        ScriptedIo io(install, letter, std::move(operands));
        exec(io, host, layer);
        EXPECT_TRUE(io.allRead()) << letter;
        return io;
    }

    // Sheet page 2 of 3 current, so that sheet elements lie a page further right.
    void showSecondPage() { host.showPage(2, 3); }
};

}
