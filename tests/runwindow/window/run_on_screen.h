#pragma once

// A program's run window on a real X server, started as the desktop starts it: over the window
// the user started it from, with the engine's statements and an install folder of its own.
//
//   QWidget tool;
//   ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "PAGE(A,400,300)" }) }, tool));

#include "procedure_lines.h"
#include "window_run.h"

#include "kiv/statements/engine_statements.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace runwindow::test {

struct RunOnScreen : ::testing::Test, WindowRun {
    const std::filesystem::path folder = run.engine.InstallFolder;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X server";
        kiv::registerEngineStatements(run.engine);
    }

    // Shows the tool window, waits until it has the input, then compiles the blocks and starts
    // their run window, in place of any earlier one.
    void start(const std::vector<std::string>& blocks, QWidget& tool)
    {
        tool.resize(300, 200);
        tool.show();
        tool.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tool, 5000));
        ASSERT_TRUE(WindowRun::start(blocks));
    }
};

}
