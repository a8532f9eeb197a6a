#pragma once

// Runs the program installed in the engine in the run window, modally.

#include "base/text_encoding.h"

#include <filesystem>
#include <functional>

namespace editor {

struct RunRequest {
    std::filesystem::path programPath; // RunningProgramPath
    base::Text webAddress;             // ProgramWebAddress, web programs only
    int originCode = 114;
    // RestrictedMode during the run; 1 for programs that come from outside.
    int restrictedMode = 0;
    // Added to the run window's caption once the program has opened it.
    base::Text captionNote;
    // Called once the run window has loaded (the launcher then hides its busy animation).
    std::function<void()> windowLoaded;
};

class ProgramRunner {
public:
    virtual ~ProgramRunner() = default;

    // Returns when the run window has closed: the error code the run ended with, 0 for none.
    virtual int runModal(const RunRequest& request) = 0;
};

}
