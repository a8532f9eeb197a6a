// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/engine_link.h"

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

#include <cstring>

namespace runwindow {

namespace {

// At 6 bytes an entry the table has room for 64 procedures.
constexpr std::int32_t procedureTableSize = 384;
constexpr std::int32_t procedureEntrySize = 6;

// Sets every byte of a range of engine memory to 0; a range outside the blocks is left alone.
void clearCodeRange(kiv::Engine& engine, kiv::Address start, std::int32_t length)
{
    // A full table or code area leaves nothing to clear and arrives here as length 0.
    if (length <= 0)
        return;
    if (std::uint8_t* bytes = engine.blocks().data(start, length))
        std::memset(bytes, 0, static_cast<std::size_t>(length));
}

}

// The handler captures nothing, so it does not depend on this object staying alive. All messages
// go through the one shared box, whose text is replaced before each showing.
EngineInterpreter::EngineInterpreter(kiv::Engine& engine)
    : m_engine(engine)
{
    m_engine.ShowMessageBox = [](const std::string& text) {
        common::fmsgbox& box = common::fmsgbox::instance();
        box.lemes = base::Text(text);
        box.Show();
    };
}

bool EngineInterpreter::programCounterSet() const
{
    return m_engine.ProgramCounter != 0;
}

// Two separate signs end a run: any non-zero error code, or a stop flag of exactly 1.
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
    // The engine keeps the code in 16 bits, so a larger value wraps: 70000 would be stored as
    // 4464.
    m_engine.ScriptError = static_cast<std::int16_t>(code);
}

// Without an error the place is the default one, so a key and address left from an earlier error
// are not reported.
Interpreter::ErrorPlace EngineInterpreter::errorPlace() const
{
    if (m_engine.ScriptError == 0)
        return {};
    return { m_engine.ErrorProcKey, m_engine.ErrorAddress };
}

// Clearing the counter makes programCounterSet false. It sets neither the error code nor the stop
// flag, so runFailedOrStopped does not change through this call.
void EngineInterpreter::stopProgram()
{
    m_engine.ProgramCounter = 0;
}

void EngineInterpreter::snapshotProgram()
{
    m_engine.startRun();
}

// Takes the engine's code area and procedure table back to the recorded program top, dropping
// whatever was compiled after it. Both marks are copied first, and the order matters further down:
// the old used end is compared before it is overwritten.
void EngineInterpreter::rollBackProgram()
{
    kiv::EngineMemory& memory = m_engine.memory();
    const kiv::Address codeTop = m_engine.ProgramCodeTop;
    const std::int16_t procedureCount = m_engine.ProgramProcedureCount;
    // Code that ends at the recorded top means nothing was added, so the counts and the table stay
    // as they are.
    if (memory.CodeAreaUsedEnd == codeTop)
        return;
    // Clears up to the limit of the area, not just to the old used end, so no stale bytes remain
    // above the program.
    clearCodeRange(m_engine, codeTop, static_cast<std::int32_t>(memory.CodeAreaLimit - codeTop));
    memory.CodeAreaUsedEnd = codeTop;
    memory.CompiledProcedureCount = procedureCount;
    // Keys run in steps of ten, so with 5 procedures the last key is 50. The table is then cleared
    // from byte 30 on, for 384 - 30 = 354 bytes, which keeps the five entries in use.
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

// Hands out a reference into the engine, so what the caller writes takes effect there directly and
// the reference is good only as long as the engine lives.
kiv::CommonMenuHandler& EngineInterpreter::commonMenuHandler()
{
    return m_engine.MenuHandler;
}

// Uses nothing of the engine; it only passes the table on to the families' own registrations.
void EngineInterpreter::registerControlEvents(ControlEventHandlers& handlers) const
{
    registerRunWindowEvents(handlers);
}

// A new family of statements has to be added to this list, and also to registerRunWindowEvents if
// its controls raise events.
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

// Shorter than the statement list: just the families with a registration function for control
// events are called.
void registerRunWindowEvents(ControlEventHandlers& handlers)
{
    registerPictureEvents(handlers);
    registerTextEvents(handlers);
    registerListEvents(handlers);
    registerViewEvents(handlers);
    registerButtonEvents(handlers);
    registerDrawingEvents(handlers);
}

}
