// The start of a run as every launcher makes it, and the refusal of a
// statement in restricted mode.

#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"

namespace kiv {

namespace {
constexpr int notAllowedText = 352;
}

void Engine::startRun()
{
    StopFlag = 0;
    ProgramProcedureCount = m_memory.CompiledProcedureCount;
    ProgramCodeTop = m_memory.CodeAreaUsedEnd;
}

void Engine::StopScriptNotAllowed()
{
    ProgramCounter = 0;
    StopFlag = 1;
    if (ShowMessageBox)
        ShowMessageBox(m_host ? m_host->languageText(notAllowedText) : std::string());
    else if (m_host)
        m_host->tellScriptNotAllowed();
}

} // namespace kiv
