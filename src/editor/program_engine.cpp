#include "editor/program_engine.h"

#include "kiv/compiler/compiler.h"
#include "kiv/compiler/lister.h"

namespace editor {

CompilerEngine::CompilerEngine(kiv::EngineMemory& memory, const base::KeywordTable& keywords)
    : m_memory(memory)
    , m_keywords(keywords)
    , m_compiler(std::make_unique<kiv::Compiler>(memory, keywords))
{
    if (m_memory.CodeAreaLimit == 0)
        reset();
}

CompilerEngine::~CompilerEngine() = default;

int CompilerEngine::lastProcedureKey() const
{
    return m_memory.LastProcedureKey;
}

int CompilerEngine::compiledProcedureCount() const
{
    return m_memory.CompiledProcedureCount;
}

void CompilerEngine::reset()
{
    // Stands in for the engine's run-time reset of the code area and the procedure table.
    m_memory.blocks = kiv::MemoryBlocks();
    m_memory.CodeAreaUsedEnd = kiv::CodeAreaBase;
    m_memory.CodeAreaLimit = kiv::CodeAreaBase + kiv::CodeAreaSize;
    m_memory.CompiledProcedureCount = 0;
    m_memory.LastProcedureKey = 0;
    m_memory.TableHeapNext = kiv::TableHeapAddr;
    m_memory.TableHeapEnd = kiv::TableHeapAddr + kiv::TableHeapUsed;
    m_memory.VariableNames = {};
}

CompileOutcome CompilerEngine::compile(std::string source, int key, int blockIndex)
{
    const auto result = m_compiler->compileProcedure(source, key, blockIndex);
    return { result.error, result.errorLine, result.blockFull, result.installed };
}

ListOutcome CompilerEngine::list(int key)
{
    auto result = kiv::listProcedure(m_memory, m_keywords, key);
    return { std::move(result.text), result.error };
}

std::string CompilerEngine::procedureName(int block) const
{
    return m_compiler->procedureName(block);
}

void CompilerEngine::setLastProcedureKey(int key)
{
    m_memory.LastProcedureKey = static_cast<std::int16_t>(key);
}

void CompilerEngine::setCompiledProcedureCount(int count)
{
    m_memory.CompiledProcedureCount = static_cast<std::int16_t>(count);
}

int CompilerEngine::bytesUsed() const
{
    return m_memory.CodeAreaUsedEnd > kiv::CodeAreaBase ? m_memory.CodeAreaUsedEnd - kiv::CodeAreaBase : 0;
}

}
