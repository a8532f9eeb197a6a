#include "imageeditor/extension_programs.h"

#include "base/install_folder.h"
#include "editor/display_names.h"
#include "editor/program_engine.h"
#include "editor/program_lists.h"
#include "editor/program_runner.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"

namespace imageeditor {

namespace fs = std::filesystem;

namespace {

fs::path bankFolder(const fs::path& installFolder)
{
    return installFolder / "projets" / "Bank-H";
}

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
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        return {};
    }
    std::vector<ExtensionEntry> entries;
    for (const auto& name : editor::listFolderNames(folder)) {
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

bool runEditorExtension(const LaunchContext& context, const std::string& fileName, const std::function<void()>& windowLoaded)
{
    std::error_code error;
    const fs::path path = bankFolder(context.installFolder) / base::fileNamePath(fileName);
    if (!context.engine || !context.keywords || !editor::isPlainName(fileName) || !fs::is_regular_file(path, error)) {
        resetAll(context);
        return false;
    }
    auto& engine = *context.engine;
    const auto file = kiv::readProgramFile(path);
    engine.setCompiledProcedureCount(0);
    engine.reset();
    engine.setCompiledProcedureCount(0);
    if (!file)
        return false;
    for (std::size_t k = 0; k < file.program.blocks.size(); ++k) {
        std::string source = file.program.blocks[k];
        kiv::keywordNumbersToNames(source, *context.keywords);
        engine.setLastProcedureKey(0);
        const auto outcome = engine.compile(source, 0, static_cast<int>(k));
        if (outcome.error != 0 || outcome.blockFull || !outcome.installed) {
            engine.reset();
            resetAll(context);
            return false;
        }
    }
    const std::string saved = context.currentDesktopFolder ? *context.currentDesktopFolder : std::string();
    if (context.currentDesktopFolder)
        *context.currentDesktopFolder = "projets";
    engine.setLastProcedureKey(10);
    editor::RunRequest request;
    request.programPath = path;
    request.originCode = ImageEditorOrigin;
    request.windowLoaded = windowLoaded;
    if (context.runner)
        context.runner->runModal(request);
    if (context.currentDesktopFolder)
        *context.currentDesktopFolder = saved;
    resetAll(context);
    return true;
}

}
