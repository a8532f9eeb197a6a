/*
 * Tests fill a map of callbacks by procedure key, let the run window call them, then read the log
 * of calls and the counters. A callback stops the run or sets an error through the same object,
 * and the window sees both in the state queries.
 */
#pragma once

// An interpreter whose procedures are C++ functions, for run-window tests without programs; the
// events of the controls run what every family registered.

#include "runwindow/engine_link.h"
#include "runwindow/interpreter.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace runwindow::test {

class FakeInterpreter : public Interpreter {
public:
    bool programCounterSet() const override { return programCounter; }
    bool runFailedOrStopped() const override { return errorCode != 0 || stopFlag; }
    int scriptError() const override { return errorCode; }
    void runProcedure(std::int16_t key, std::int16_t argument) override
    {
        // Each run clears the last error, but a stop flag from an earlier run stays until
        // reinitialiseRuntime.
        errorCode = 0;
        programCounter = true;
        // Logged before the lookup, so a key with no callback still leaves its entry: key 20 with
        // argument 1 gives "20:1".
        calls.push_back(std::to_string(key) + ":" + std::to_string(argument));
        if (auto body = procedures.find(key); body != procedures.end())
            body->second(argument);
        // A callback that called stopProgram left the counter cleared; only here does that become
        // a lasting stop.
        if (!programCounter)
            stopFlag = true;
    }
    void setScriptError(int code) override { errorCode = code; }
    void stopProgram() override { programCounter = false; }
    void snapshotProgram() override { ++snapshots; }
    void rollBackProgram() override { ++rollBacks; }
    void closeRunResources() override { ++closes; }
    void reinitialiseRuntime() override { stopFlag = false; }
    void registerControlEvents(ControlEventHandlers& handlers) const override { registerRunWindowEvents(handlers); }

    bool programCounter = true;
    bool stopFlag = false;
    int errorCode = 0;
    int snapshots = 0;
    int rollBacks = 0;
    int closes = 0;
    std::map<int, std::function<void(int)>> procedures;
    std::vector<std::string> calls;
};

}
