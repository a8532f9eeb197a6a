/*
 * Passes the editor's requests to the Kiv engine's memory and to a compiler built over that same
 * memory. Compiling, listing and the procedure counters share this one state. The engine and the
 * keyword table are held by reference, so both must outlive the object.
 */
#include "editor/program_engine.h"

#include "kiv/compiler/compiler.h"
#include "kiv/compiler/lister.h"
#include "kiv/engine/engine.h"

#include <QCoreApplication>

namespace editor {

CompilerEngine::CompilerEngine(kiv::Engine& engine, const base::KeywordTable& keywords)
    : m_engine(engine)
    , m_keywords(keywords)
    , m_compiler(std::make_unique<kiv::Compiler>(engine.memory(), keywords))
{
    // With a limit other than 0 there is no reset, and procedures already in the engine stay
    // installed.
    if (m_engine.memory().CodeAreaLimit == 0)
        reset();
}

CompilerEngine::~CompilerEngine() = default;

int CompilerEngine::lastProcedureKey() const
{
    return m_engine.memory().LastProcedureKey;
}

int CompilerEngine::compiledProcedureCount() const
{
    return m_engine.memory().CompiledProcedureCount;
}

void CompilerEngine::reset()
{
    // The flag goes up before the reset is asked for; the loop below then runs Qt events until it
    // reads 0, so other event handlers can run before this returns.
    m_engine.EngineResetBusy = 1;
    m_engine.memory().CompiledProcedureCount = 0;
    m_engine.ResetScriptMemory();
    while (m_engine.EngineResetBusy)
        QCoreApplication::processEvents();
}

CompileOutcome CompilerEngine::compile(std::string source, int key, int blockIndex)
{
    const auto result = m_compiler->compileProcedure(base::TextView(source), key, blockIndex);
    return { result.error, result.errorLine, result.blockFull, result.installed };
}

ListOutcome CompilerEngine::list(int key)
{
    auto result = kiv::listProcedure(m_engine.memory(), m_keywords, key);
    return { std::move(result.text), result.error };
}

std::string CompilerEngine::procedureName(int block) const
{
    return m_compiler->procedureName(block);
}

void CompilerEngine::setLastProcedureKey(int key)
{
    m_engine.memory().LastProcedureKey = static_cast<std::int16_t>(key);
}

void CompilerEngine::setCompiledProcedureCount(int count)
{
    m_engine.memory().CompiledProcedureCount = static_cast<std::int16_t>(count);
}

int CompilerEngine::bytesUsed() const
{
    // An end at or below the base counts as 0 bytes rather than a negative size.
    return m_engine.memory().CodeAreaUsedEnd > kiv::CodeAreaBase ? m_engine.memory().CodeAreaUsedEnd - kiv::CodeAreaBase : 0;
}

}
