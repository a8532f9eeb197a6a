#pragma once

// Runs the program installed in the engine in the run window, modally.

#include "editor/program_runner.h"

#include <filesystem>

namespace kiv {
class Engine;
}

namespace desktop {

class RunWindowRunner : public editor::ProgramRunner {
public:
    RunWindowRunner(kiv::Engine& engine, std::filesystem::path skinPictureFolder);

    int runModal(const editor::RunRequest& request) override;

private:
    kiv::Engine& m_engine;
    std::filesystem::path m_skinPictureFolder;
};

}
