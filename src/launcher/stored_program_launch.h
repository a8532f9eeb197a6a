#pragma once

// Runs a stored program file from a tool (the file manager's add-on menu, the
// gadget window): compiles every block into the engine afresh, runs it in the
// run window modally, then puts back the toolbars' background, the desktop
// folder, the procedure count and RestrictedMode as it found them, and resets
// the engine and the editor. A program that does not load runs nothing and says why: its
// file missing, no program file, or the block, line and reason of a block that does not
// compile or fit.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace base {
class KeywordTable;
}

namespace editor {
class ProgramEngine;
class ProgramRunner;
}

namespace launcher {

// What every launch shares.
struct LaunchContext {
    editor::ProgramEngine* engine = nullptr;
    editor::ProgramRunner* runner = nullptr;
    const base::KeywordTable* keywords = nullptr;
    std::string* currentDesktopFolder = nullptr; // CurrentDesktopFolder
    std::int16_t* restrictedMode = nullptr;      // RestrictedMode, as found after the run
    // Resets the engine and empties the program editor (razlpa0).
    std::function<void()> resetEditor;
};

// What differs from one launcher to the next.
struct LaunchRequest {
    std::filesystem::path programPath;  // RunningProgramPath
    std::string desktopFolder;          // CurrentDesktopFolder during the run
    int originCode = 0;                 // RunOriginCode: 113 file manager, 117 gadget window
    // Called once the program has compiled, before the run window shows.
    std::function<void()> starting;
    // Called once the run window has loaded.
    std::function<void()> windowLoaded;
    // A file that does not expand leaves the program editor as it is (the
    // engine is reset all the same).
    bool keepEditorWhenUnreadable = false;
};

enum class LaunchOutcome {
    Missing,      // no program file at that path
    Unreadable,   // the file is no program file
    CompileError, // a block did not compile or does not fit
    Ran,
};

LaunchOutcome launchStoredProgram(const LaunchContext& context, const LaunchRequest& request);

}
