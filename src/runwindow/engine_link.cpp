// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/flow/flow_statements.h"

#include "runwindow/engine_link.h"

#include "runwindow/run_window.h"
#include "common/message_box.h"
#include "runwindow/statements/buttons/buttons_registration.h"
#include "runwindow/statements/drawing/drawing_registration.h"
#include "runwindow/statements/images/images_registration.h"
#include "runwindow/statements/input/input_registration.h"
#include "runwindow/statements/layout/layout_statements.h"
#include "runwindow/statements/lists/lists_registration.h"
#include "runwindow/statements/network/network_statements.h"
#include "runwindow/statements/pictures/pictures_registration.h"
#include "runwindow/statements/raytracer/raytracer_registration.h"
#include "runwindow/statements/richtext/richtext_registration.h"
#include "runwindow/statements/scene3d/scene3d_registration.h"
#include "runwindow/statements/sound/sound_registration.h"
#include "runwindow/statements/sprites/sprites_registration.h"
#include "runwindow/statements/text/text_registration.h"
#include "runwindow/statements/values/values_registration.h"
#include "runwindow/statements/views/views_registration.h"
#include "runwindow/statements/web/web_registration.h"
#include "runwindow/statements/window/window_registration.h"
#include "runwindow/statements/window_statement.h"

#include <cstring>

namespace runwindow {

namespace {

constexpr std::int32_t procedureTableSize = 384;
constexpr std::int32_t procedureEntrySize = 6;

// Sets every byte of a range of engine memory to 0; a range outside the blocks is left alone.
void clearCodeRange(kiv::Engine& engine, kiv::Address start, std::int32_t length)
{
    if (length <= 0)
        return;
    if (std::uint8_t* bytes = engine.blocks().data(start, length))
        std::memset(bytes, 0, static_cast<std::size_t>(length));
}

}

EngineInterpreter::EngineInterpreter(kiv::Engine& engine)
    : m_engine(engine)
{
    m_engine.ShowMessageBox = [](const std::string& text) {
        common::fmsgbox& box = common::fmsgbox::instance();
        box.lemes = text;
        box.Show();
    };
}

bool EngineInterpreter::programCounterSet() const
{
    return m_engine.ProgramCounter != 0;
}

bool EngineInterpreter::runFailedOrStopped() const
{
    return m_engine.ScriptError != 0 || m_engine.StopFlag == 1;
}

int EngineInterpreter::scriptError() const
{
    return m_engine.ScriptError;
}

void EngineInterpreter::runProcedure(std::int16_t key, std::int16_t argument)
{
    m_engine.RunProcedure(key, argument);
}

void EngineInterpreter::setScriptError(int code)
{
    m_engine.ScriptError = static_cast<std::int16_t>(code);
}

Interpreter::ErrorPlace EngineInterpreter::errorPlace() const
{
    if (m_engine.ScriptError == 0)
        return {};
    return { m_engine.ErrorProcKey, m_engine.ErrorAddress };
}

void EngineInterpreter::stopProgram()
{
    m_engine.ProgramCounter = 0;
}

void EngineInterpreter::snapshotProgram()
{
    m_engine.startRun();
}

void EngineInterpreter::rollBackProgram()
{
    kiv::EngineMemory& memory = m_engine.memory();
    const kiv::Address codeTop = m_engine.ProgramCodeTop;
    const std::int16_t procedureCount = m_engine.ProgramProcedureCount;
    if (memory.CodeAreaUsedEnd == codeTop)
        return;
    clearCodeRange(m_engine, codeTop, static_cast<std::int32_t>(memory.CodeAreaLimit - codeTop));
    memory.CodeAreaUsedEnd = codeTop;
    memory.CompiledProcedureCount = procedureCount;
    memory.LastProcedureKey = static_cast<std::int16_t>(procedureCount * 10);
    clearCodeRange(m_engine, kiv::ProcTableAddr + procedureEntrySize * procedureCount,
        procedureTableSize - procedureEntrySize * procedureCount);
}

void EngineInterpreter::closeRunResources()
{
    m_engine.closeRunResources();
}

void EngineInterpreter::reinitialiseRuntime()
{
    m_engine.InitRuntime();
}

Interpreter::ProcedureCall EngineInterpreter::closeHandler() const
{
    return { m_engine.CloseHandler.key, m_engine.CloseHandler.argument };
}

kiv::CommonMenuHandler& EngineInterpreter::commonMenuHandler()
{
    return m_engine.MenuHandler;
}

char EngineStatementIo::option()
{
    return kiv::StatementOperands(m_engine).option();
}

std::optional<std::vector<double>> EngineStatementIo::numbers(int count, bool truncate)
{
    if (!kiv::StatementOperands(m_engine).numbers(count, truncate))
        return std::nullopt;
    return std::vector<double>(m_engine.ArgValues.begin(), m_engine.ArgValues.begin() + count);
}

std::optional<double> EngineStatementIo::number()
{
    return kiv::StatementOperands(m_engine).number();
}

std::optional<std::string> EngineStatementIo::text()
{
    return kiv::StatementOperands(m_engine).text();
}

bool EngineStatementIo::storeNumber(double value)
{
    return kiv::StatementOperands(m_engine).storeNumber(value);
}

bool EngineStatementIo::storeText(const std::string& value)
{
    return kiv::StatementOperands(m_engine).storeTextResult(value);
}

bool EngineStatementIo::storeTextAppended(const std::string& tail)
{
    const auto target = kiv::StatementOperands(m_engine).textVariable();
    if (!target)
        return false;
    m_engine.StoreStrResult(m_engine.GetStrVar(target->slot, target->alias) + tail);
    return m_engine.ScriptError == 0;
}

bool EngineStatementIo::refusedInRestrictedMode()
{
    return kiv::refusedInRestrictedMode(m_engine);
}

bool EngineStatementIo::inRestrictedMode() const
{
    return m_engine.RestrictedMode == 1;
}

std::string EngineStatementIo::runningProgramPath() const
{
    return m_engine.RunningProgramPath;
}

std::filesystem::path EngineStatementIo::filePath(std::string_view text) const
{
    return kiv::scriptPath(m_engine, text);
}

base::FileDescriptor EngineStatementIo::openFoundFile(const std::filesystem::path& path) const
{
    return kiv::openFoundFile(m_engine, path);
}

std::string EngineStatementIo::numberShown(double value) const
{
    return m_engine.numberText(value);
}

int EngineStatementIo::numberDecimals() const
{
    return m_engine.NumberTextDecimals;
}

double EngineStatementIo::angleToRadians() const
{
    return m_engine.AngleToRadians;
}

void EngineStatementIo::runAfterStatement(std::int16_t key, std::int16_t argument)
{
    kiv::callProcedure(m_engine, key, argument);
}

void registerWindowStatement(kiv::Engine& engine, int opcode, WindowStatement run)
{
    engine.registerStatement(opcode, [run](kiv::Engine& e) {
        auto* window = dynamic_cast<RunWindow*>(e.RunWindow);
        if (!window) {
            e.fail(1);
            return;
        }
        EngineStatementIo io(e);
        run(io, *window);
    });
}

void registerRunWindowStatements(kiv::Engine& engine)
{
    registerWindowStatements(engine);
    registerPictureStatements(engine);
    registerImageStatements(engine);
    registerSpriteStatements(engine);
    registerTextStatements(engine);
    registerWebStatements(engine);
    registerListStatements(engine);
    registerViewStatements(engine);
    registerButtonStatements(engine);
    registerValueStatements(engine);
    registerDrawingStatements(engine);
    registerRichTextStatements(engine);
    registerLayoutStatements(engine);
    registerNetworkStatements(engine);
    registerSoundStatements(engine);
    registerInputStatements(engine);
    registerScene3DStatements(engine);
    registerRayTracerStatements(engine);
}

}
