#pragma once

// What the run window needs of the Kiv interpreter to run a program; the engine's side of a run.

#include "kiv/engine/menu_handler.h"

#include <cstdint>

namespace runwindow {

class ControlEventHandlers;

class Interpreter {
public:
    virtual ~Interpreter() = default;

    virtual bool programCounterSet() const = 0;
    // ScriptError not 0, or the stop flag set.
    virtual bool runFailedOrStopped() const = 0;
    virtual int scriptError() const = 0;
    virtual void runProcedure(std::int16_t key, std::int16_t argument) = 0;
    virtual void setScriptError(int code) = 0;
    // Program counter 0, so a procedure inside a statement stops after it.
    virtual void stopProgram() = 0;

    // The code area and procedure table as installed when the run starts.
    virtual void snapshotProgram() = 0;
    virtual void rollBackProgram() = 0;
    // Closes what the run opened in every statement family.
    virtual void closeRunResources() = 0;
    // The interpreter's run-time state made anew.
    virtual void reinitialiseRuntime() = 0;

    struct ProcedureCall {
        std::int16_t key = 0;
        std::int16_t argument = 0;
    };
    // The procedure that runs when the window is closed (none: key 0).
    virtual ProcedureCall closeHandler() const { return {}; }
    // Where the run's error arose: the procedure's key and the code address (0 when not known).
    struct ErrorPlace {
        std::int16_t key = 0;
        std::int32_t address = 0;
    };
    virtual ErrorPlace errorPlace() const { return {}; }
    virtual kiv::CommonMenuHandler& commonMenuHandler() { return m_commonMenuHandler; }
    // What the events of the window's controls run, registered by the statement families whose
    // statements the interpreter runs; none by default.
    virtual void registerControlEvents(ControlEventHandlers&) const { }

private:
    kiv::CommonMenuHandler m_commonMenuHandler;
};

}
