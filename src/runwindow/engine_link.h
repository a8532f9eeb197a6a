#pragma once

// The run window on the Kiv engine: the interpreter side of a run, the operands of the window's
// statements, and the registration of those statements.

#include "runwindow/interpreter.h"
#include "runwindow/statements/statement_io.h"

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

private:
    kiv::Engine& m_engine;
};

class EngineStatementIo : public StatementIo {
public:
    explicit EngineStatementIo(kiv::Engine& engine)
        : m_engine(engine)
    {
    }

    char option() override;
    std::optional<std::vector<double>> numbers(int count, bool truncate) override;
    std::optional<double> number() override;
    std::optional<std::string> text() override;
    bool storeNumber(double value) override;
    bool storeText(const std::string& value) override;
    bool storeTextAppended(const std::string& tail) override;
    bool refusedInRestrictedMode() override;
    bool inRestrictedMode() const override;
    std::string runningProgramPath() const override;
    std::filesystem::path filePath(std::string_view text) const override;
    base::FileDescriptor openFoundFile(const std::filesystem::path& path) const override;
    std::string numberShown(double value) const override;
    int numberDecimals() const override;
    double angleToRadians() const override;
    void runAfterStatement(std::int16_t key, std::int16_t argument) override;

private:
    kiv::Engine& m_engine;
};

// Registers the statements of every family of the run window, each family by its own registration
// function. They work on the engine's run window; without one they fail with ScriptError 1.
void registerRunWindowStatements(kiv::Engine& engine);

}
