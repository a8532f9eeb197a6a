/*
 * Finds the add-on programs in the bank folder and runs one of them through the shared launcher.
 * The listing gives each program's display name together with its file name, and that file name is
 * what runEditorExtension expects back. programLaunch converts the editor's launch context to the
 * launcher's, filling in a reset where none was given.
 */
#include "imageeditor/extension_programs.h"

#include "base/install_folder.h"
#include "editor/display_names.h"
#include "editor/program_engine.h"
#include "editor/program_lists.h"

namespace imageeditor {

namespace fs = std::filesystem;

namespace {

fs::path bankFolder(const fs::path& installFolder)
{
    return installFolder / "projets" / "Bank-H";
}

// Prefers the full reset, which also empties the program editor, and falls back on the engine
// alone. With neither present it does nothing.
void resetAll(const LaunchContext& context)
{
    if (context.resetProgramEditor)
        context.resetProgramEditor();
    else if (context.engine)
        context.engine->reset();
}

}

std::vector<ExtensionEntry> listEditorExtensions(const fs::path& installFolder)
{
    const fs::path folder = bankFolder(installFolder);
    // With an error code the file system calls report failure instead of throwing, so an
    // unreadable folder does not stop the menu from being built.
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        return {};
    }
    std::vector<ExtensionEntry> entries;
    for (const auto& name : editor::listFolderNames(folder)) {
        // Counts accepted programs, not files looked at, so skipped files do not use up menu
        // entries.
        if (static_cast<int>(entries.size()) >= ExtensionEntryCount)
            break;
        if (!editor::hasProgramExtension(name) || editor::isPackedPackageName(name)
            || !fs::is_regular_file(folder / base::fileNamePath(name), error))
            continue;
        entries.push_back({ editor::bankProgramDisplayName(name), name });
    }
    return entries;
}

fs::path handOverPicturePath(const fs::path& installFolder)
{
    return installFolder / "temp" / "editeur.bmp";
}

launcher::LaunchContext programLaunch(const LaunchContext& context)
{
    launcher::LaunchContext programs { context.engine, context.runner, context.keywords, context.currentDesktopFolder,
        context.restrictedMode, context.resetProgramEditor };
    // Captures the engine pointer itself and not context, because the returned object may outlive
    // that reference.
    if (!programs.resetEditor && context.engine)
        programs.resetEditor = [engine = context.engine] { engine->reset(); };
    return programs;
}

bool runEditorExtension(const LaunchContext& context, const base::Text& fileName, const std::function<void()>& windowLoaded)
{
    if (!context.engine || !context.keywords || !editor::isPlainName(fileName)) {
        // A refused run resets too, so that the engine ends up empty whether or not a program was
        // started.
        resetAll(context);
        return false;
    }
    launcher::LaunchRequest request;
    request.programPath = bankFolder(context.installFolder) / base::fileNamePath(fileName);
    request.desktopFolder = "projets";
    request.originCode = ImageEditorOrigin;
    request.windowLoaded = windowLoaded;
    return launcher::launchStoredProgram(programLaunch(context), request) == launcher::LaunchOutcome::Ran;
}

}
