#pragma once

// The run window on the Kiv engine: the interpreter side of a run and the registration of the
// window's statements and of what the events of their controls run.

#include "runwindow/interpreter.h"

namespace kiv {
class Engine;
}

namespace runwindow {

class EngineInterpreter : public Interpreter {
public:
    // Message boxes of the engine's statements show as the system's message box.
    explicit EngineInterpreter(kiv::Engine& engine);

    bool programCounterSet() const override;
    bool runFailedOrStopped() const override;
    int scriptError() const override;
    void runProcedure(std::int16_t key, std::int16_t argument) override;
    void setScriptError(int code) override;
    void stopProgram() override;
    void snapshotProgram() override;
    void rollBackProgram() override;
    void closeRunResources() override;
    void reinitialiseRuntime() override;
    ProcedureCall closeHandler() const override;
    ErrorPlace errorPlace() const override;
    kiv::CommonMenuHandler& commonMenuHandler() override;
    void registerControlEvents(ControlEventHandlers& handlers) const override;

private:
    kiv::Engine& m_engine;
};

// Registers the statements of every family of the run window, each family by its own registration
// function. They work on the engine's run window; without one they fail with ScriptError 1.
void registerRunWindowStatements(kiv::Engine& engine);
// Registers what the events of the controls of every family run, each family by its own
// registration function.
void registerRunWindowEvents(ControlEventHandlers& handlers);

}
