#include "desktop/run_window_runner.h"

#include "base/install_folder.h"
#include "base/text_encoding.h"
#include "common/user_messages.h"
#include "editor/program_error_report.h"
#include "help/help_viewer.h"
#include "kiv/compiler/lister.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "runwindow/engine_link.h"
#include "runwindow/run_window.h"

namespace desktop {

namespace {

constexpr int ProgramErrorText = 113; // "Erreur dans le programme"

}

RunWindowRunner::RunWindowRunner(kiv::Engine& engine, runwindow::RunWindowSettings settings)
    : m_engine(engine)
    , m_settings(std::move(settings))
{
}

int RunWindowRunner::runModal(const editor::RunRequest& request)
{
    // Each run sets its own mode; the next one finds the mode as it was before.
    const std::int16_t restrictedBefore = m_engine.RestrictedMode;
    m_engine.RestrictedMode = static_cast<std::int16_t>(request.restrictedMode);
    m_engine.RunningProgramPath = base::fileNameText(request.programPath).bytes();
    m_engine.ProgramWebAddress = request.webAddress.bytes();
    runwindow::EngineInterpreter interpreter(m_engine);
    runwindow::RunWindow window(interpreter, m_settings);
    runwindow::LookTools tools = m_lookTools;
    // The title bar's help button of the desktop look opens the viewer on the program's help folder.
    tools.openHelp = [this, &window](const base::Text& helpFolder) {
        help::showHelpViewer({ m_settings.installFolder, base::fileNamePath(helpFolder), {} }, &window);
    };
    window.setLookTools(std::move(tools));
    m_engine.RunWindow = &window;
    const bool started = window.start();
    if (started && !request.captionNote.empty())
        window.setCaption(window.caption() + " - " + base::TextView(request.captionNote));
    if (request.windowLoaded)
        request.windowLoaded();
    if (started)
        window.exec();
    m_engine.RunWindow = nullptr;
    m_engine.RestrictedMode = restrictedBefore;
    const int error = window.session().endError();
    if (error != 0 && !window.session().openedNoWindow())
        reportRunError(error, window.session().endErrorPlace());
    return error;
}

void RunWindowRunner::reportRunError(int error, runwindow::Interpreter::ErrorPlace place)
{
    int line = 0;
    if (place.key != 0) {
        const auto listing = kiv::listProcedure(m_engine.memory(), m_engine.host() ? m_engine.host()->keywordTable() : kiv::builtInKeywords(), place.key);
        // The program counter has read at least the failing statement's first byte, at most all of it.
        line = kiv::listingLineOf(listing, place.address - 1);
    }
    common::ShowMessageText(base::TextView(editor::programErrorReport(common::languageText(ProgramErrorText), error, place.key, line)));
}

}
