#include "launcher/stored_program_launch.h"

#include "common/user_messages.h"
#include "common/window_shape.h"
#include "editor/program_engine.h"
#include "editor/program_error_report.h"
#include "editor/program_runner.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"

namespace launcher {

namespace {

enum Text {
    FileNotFound = 133,
    CannotLoad = 135,
};

}

LaunchOutcome launchStoredProgram(const LaunchContext& context, const LaunchRequest& request)
{
    auto finish = [&](LaunchOutcome outcome) {
        if (context.resetEditor)
            context.resetEditor();
        return outcome;
    };
    std::error_code error;
    if (!std::filesystem::is_regular_file(request.programPath, error)) {
        common::ShowLanguageText(FileNotFound);
        return finish(LaunchOutcome::Missing);
    }
    const auto file = kiv::readProgramFile(request.programPath);
    editor::ProgramEngine& engine = *context.engine;
    engine.reset();
    engine.setCompiledProcedureCount(0);
    if (!file) {
        common::ShowLanguageText(CannotLoad);
        return request.keepEditorWhenUnreadable ? LaunchOutcome::Unreadable : finish(LaunchOutcome::Unreadable);
    }
    for (std::size_t k = 0; k < file.program.blocks.size(); ++k) {
        std::string source = file.program.blocks[k];
        kiv::keywordNumbersToNames(source, *context.keywords);
        engine.setLastProcedureKey(0);
        const auto result = engine.compile(source, 0, static_cast<int>(k));
        // A block too large to install would leave the program without it: it does not run either.
        if (result.error != 0 || result.blockFull || !result.installed) {
            engine.reset();
            common::ShowMessageText(base::TextView(editor::loadFailureReport(result, 10 * static_cast<int>(k + 1), file.program.version == kiv::ProgramFileVersion)));
            return finish(LaunchOutcome::CompileError);
        }
    }
    const std::string savedDesktopFolder = context.currentDesktopFolder ? *context.currentDesktopFolder : std::string();
    if (context.currentDesktopFolder)
        *context.currentDesktopFolder = request.desktopFolder;
    if (request.starting)
        request.starting();
    engine.setLastProcedureKey(10);
    const int savedCount = engine.compiledProcedureCount();
    const std::int16_t savedRestriction = context.restrictedMode ? *context.restrictedMode : 0;
    editor::RunRequest run;
    run.programPath = request.programPath;
    run.originCode = request.originCode;
    run.windowLoaded = request.windowLoaded;
    if (context.runner)
        context.runner->runModal(run);
    else if (request.windowLoaded)
        request.windowLoaded();
    // The run may have recoloured the toolbars; they take the desktop's background back.
    common::SetToolbarClassBackground(common::ToolbarBackColor);
    if (context.restrictedMode)
        *context.restrictedMode = savedRestriction;
    engine.setCompiledProcedureCount(savedCount);
    if (context.currentDesktopFolder)
        *context.currentDesktopFolder = savedDesktopFolder;
    return finish(LaunchOutcome::Ran);
}

}
