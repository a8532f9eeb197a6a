#pragma once

// A Kiv program run on a test host in place of a run window: its start procedure runs as the run
// window runs it, its family statements reach the host, and its globals are read back.
//
//   test::HostProgram program(qaros::test::installFolder("famille"));
//   ASSERT_TRUE(program.start({ "!\tKIV\r\nPAGE(A,640,480)\r\n...TERMINE(B)\r\n" }));
//   EXPECT_EQ(program.run.global("n"), "3");

#include "kiv_run.h"
#include "test_host.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace runwindow::test {

struct HostProgram {
    explicit HostProgram(std::filesystem::path install, QSize sheetSize = { 640, 480 })
        : run(std::move(install))
        , host(sheetSize)
    {
        host.install = run.engine.InstallFolder;
        run.engine.RunWindow = &host;
    }
    ~HostProgram() { run.engine.RunWindow = nullptr; }
    HostProgram(const HostProgram&) = delete;
    HostProgram& operator=(const HostProgram&) = delete;

    // Compiles the blocks and runs the start procedure (procedure 10, argument 1); false, with the
    // error written out, when the program does not compile or its start fails.
    bool start(const std::vector<std::string>& blocks)
    {
        if (!run.load(blocks)) {
            std::cerr << "the program does not compile\n";
            return false;
        }
        return runProcedure(10, 1);
    }
    // Runs a procedure as an event of the window runs it; false when the run fails or stops,
    // which ends the run with its resources closed, as the window ends it.
    bool runProcedure(int key, int argument)
    {
        run.interpreter.runProcedure(static_cast<std::int16_t>(key), static_cast<std::int16_t>(argument));
        if (run.interpreter.runFailedOrStopped()) {
            std::cerr << "the run ended: ScriptError " << run.interpreter.scriptError() << "\n";
            run.interpreter.closeRunResources();
            return false;
        }
        return true;
    }

    KivRun run;
    TestHost host;
};

}
