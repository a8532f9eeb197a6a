#pragma once

// The editor's add-on programs: the program files of its bank folder
// "projets/Bank-H", listed in its main menu and run in the run window over
// the editor. The program reaches the editor's picture through the hand-over
// file "editeur.bmp" of the install folder's "temp" folder: the editor writes
// it before the run and takes back what the program left in it.

#include "base/text_encoding.h"
#include "launcher/stored_program_launch.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace imageeditor {

constexpr const char* ExtensionBankFolder = "projets/Bank-H";
constexpr int ExtensionEntryCount = 30;
constexpr int ImageEditorOrigin = 115;

struct ExtensionEntry {
    base::Text text; // as shown in the menu
    base::Text tag;  // the file name as found
};

// At most 30 programs of the bank, packed packages left out; a missing bank is created and lists nothing.
std::vector<ExtensionEntry> listEditorExtensions(const std::filesystem::path& installFolder);

// The hand-over file of the editor's picture.
std::filesystem::path handOverPicturePath(const std::filesystem::path& installFolder);

// What a run needs of the system; any part may be absent.
struct LaunchContext {
    std::filesystem::path installFolder;
    editor::ProgramEngine* engine = nullptr;
    editor::ProgramRunner* runner = nullptr;
    const base::KeywordTable* keywords = nullptr;
    std::string* currentDesktopFolder = nullptr;
    // Resets the engine and empties the program editor; the engine's reset when absent.
    std::function<void()> resetProgramEditor {};
    std::int16_t* restrictedMode = nullptr; // RestrictedMode, put back as found once a run ends
};

// The same system as the shared launcher takes it.
launcher::LaunchContext programLaunch(const LaunchContext& context);

// Compiles the bank's program fileName and runs it modally; false when it did not run
// (no such program, unreadable, a block that does not compile). The engine is left empty.
bool runEditorExtension(const LaunchContext& context, const base::Text& fileName, const std::function<void()>& windowLoaded);

}
