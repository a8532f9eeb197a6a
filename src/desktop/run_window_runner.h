#pragma once

// Runs the program installed in the engine in the run window, modally.

#include "editor/program_runner.h"
#include "runwindow/run_window.h"

namespace kiv {
class Engine;
}

namespace desktop {

class RunWindowRunner : public editor::ProgramRunner {
public:
    RunWindowRunner(kiv::Engine& engine, runwindow::RunWindowSettings settings);

    // A run that ends on an error shows it, with its block, line and reason, whoever started it.
    int runModal(const editor::RunRequest& request) override;
    // The tools the run window's title-bar buttons open.
    void setLookTools(runwindow::LookTools tools) { m_lookTools = std::move(tools); }

private:
    void reportRunError(int error, runwindow::Interpreter::ErrorPlace place);

    kiv::Engine& m_engine;
    runwindow::RunWindowSettings m_settings;
    runwindow::LookTools m_lookTools;
};

}
