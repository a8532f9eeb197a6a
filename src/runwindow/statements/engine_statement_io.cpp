// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/flow/flow_statements.h"

#include "runwindow/statements/engine_statement_io.h"

namespace runwindow {

// The operand reader is built anew for each call and dropped after it, here and below. Whatever
// has to last between two reads is therefore held by the engine, not by this object.
char EngineStatementIo::option()
{
    return kiv::StatementOperands(m_engine).option();
}

std::optional<std::vector<double>> EngineStatementIo::numbers(int count, bool truncate)
{
    if (!kiv::StatementOperands(m_engine).numbers(count, truncate))
        return std::nullopt;
    // Copied out of the engine's shared argument array, so a statement can read a second list and
    // still use the first. The array must hold at least count values.
    return std::vector<double>(m_engine.ArgValues.begin(), m_engine.ArgValues.begin() + count);
}

std::optional<double> EngineStatementIo::number()
{
    return kiv::StatementOperands(m_engine).number();
}

std::optional<base::Text> EngineStatementIo::text()
{
    return kiv::StatementOperands(m_engine).text();
}

bool EngineStatementIo::storeNumber(double value)
{
    return kiv::StatementOperands(m_engine).storeNumber(value);
}

bool EngineStatementIo::storeText(base::TextView value)
{
    return kiv::StatementOperands(m_engine).storeTextResult(value);
}

bool EngineStatementIo::storeTextAppended(base::TextView tail)
{
    // The target variable is read once and serves both to fetch the old text and to receive the
    // longer one. Without a variable nothing is stored.
    const auto target = kiv::StatementOperands(m_engine).textVariable();
    if (!target)
        return false;
    m_engine.StoreStrResult(m_engine.GetStrVar(target->slot, target->alias) + tail);
    // The store returns no result that is used here, so success is judged by the engine's error
    // number, where 0 is no error.
    return m_engine.ScriptError == 0;
}

bool EngineStatementIo::refusedInRestrictedMode()
{
    return kiv::refusedInRestrictedMode(m_engine);
}

bool EngineStatementIo::inRestrictedMode() const
{
    // A plain query of the engine's mode, where 1 is restricted.
    return m_engine.RestrictedMode == 1;
}

base::Text EngineStatementIo::runningProgramPath() const
{
    return base::Text(m_engine.RunningProgramPath);
}

// File access from here to heldFolder goes through the engine, so a statement does not build paths
// or open files by rules of its own.
std::filesystem::path EngineStatementIo::filePath(base::TextView text) const
{
    return kiv::scriptPath(m_engine, text);
}

base::FileDescriptor EngineStatementIo::openFoundFile(const std::filesystem::path& path) const
{
    return kiv::openFoundFile(m_engine, path);
}

bool EngineStatementIo::writeFoundFile(const std::filesystem::path& path, std::string_view bytes) const
{
    return kiv::writeFoundFile(m_engine, path, bytes);
}

const base::ConfinedFolder& EngineStatementIo::heldFolder() const
{
    // Passed on by reference, so a caller must not keep it longer than the engine's folder exists.
    return kiv::scriptRoot(m_engine);
}

base::Text EngineStatementIo::numberShown(double value) const
{
    return base::Text(m_engine.numberText(value));
}

int EngineStatementIo::numberDecimals() const
{
    // Read afresh from the engine at each call, as is the angle factor below, so a change made by
    // the script counts from the next statement.
    return m_engine.NumberTextDecimals;
}

double EngineStatementIo::angleToRadians() const
{
    return m_engine.AngleToRadians;
}

void EngineStatementIo::runAfterStatement(std::int16_t key, std::int16_t argument)
{
    // The key and the argument are handed to the engine here and now, so a statement should do
    // this as its last step.
    kiv::callProcedure(m_engine, key, argument);
}

}
