#pragma once

// A Kiv program run in a real run window, as the desktop runs it: the engine with its statements,
// the program compiled into it, and the window the engine runs its statements on. A fixture of
// the window's tests derives from it beside ::testing::Test; the family tests use host_program.h.
//
//   struct Clicks : ::testing::Test, test::WindowRun { };
//   ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "n=0", "PAGE(A,640,480)" }) }));
//   EXPECT_EQ(run.global("n"), "0");

#include "kiv_run.h"

#include "runwindow/run_window.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace runwindow::test {

struct WindowRun {
    explicit WindowRun(std::filesystem::path install = qaros::test::installFolderOfThisTest())
        : run(std::move(install))
    {
    }
    ~WindowRun()
    {
        window.reset();
        run.engine.RunWindow = nullptr;
    }
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    // Compiles the blocks (procedures 10, 20 ...) and makes their run window, linked to the engine,
    // in place of any earlier one, not yet started; false, and the test failed, when the program
    // does not compile.
    bool open(const std::vector<std::string>& blocks, RunWindowSettings settings = {})
    {
        window.reset();
        run.engine.RunWindow = nullptr;
        if (!run.load(blocks)) {
            ADD_FAILURE() << "the program does not compile";
            return false;
        }
        window = std::make_unique<RunWindow>(run.interpreter, std::move(settings));
        run.engine.RunWindow = window.get();
        return true;
    }
    // Starts the window opened, which runs procedure 10; false, with the run's error written out,
    // when its start ends the run.
    bool startWindow()
    {
        if (window->start())
            return true;
        std::cerr << "the run ended at its start: ScriptError " << window->session().endError() << "\n";
        return false;
    }
    // Opens the window and starts it; false when the program does not compile or its start ends
    // the run.
    bool start(const std::vector<std::string>& blocks, RunWindowSettings settings = {})
    {
        return open(blocks, std::move(settings)) && startWindow();
    }
    // Starts the window and shows it.
    bool startShown(const std::vector<std::string>& blocks, RunWindowSettings settings = {})
    {
        if (!start(blocks, std::move(settings)))
            return false;
        window->show();
        return true;
    }

    // Settings with the work files of the run under its install folder.
    RunWindowSettings workInInstallFolder() const { return { {}, run.engine.InstallFolder }; }

    KivRun run;
    std::unique_ptr<RunWindow> window;
};

}
