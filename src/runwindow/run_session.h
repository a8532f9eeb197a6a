#pragma once

// One run of a Kiv program in the run window: the start procedure, events forwarded to
// procedures one at a time (an event that arrives while a procedure runs is dropped, not
// queued), and the one teardown that every way of ending the run goes through.

#include "base/text_encoding.h"
#include "runwindow/interpreter.h"

#include <string_view>

namespace runwindow {

// What a run needs of the interpreter and of the window.
class RunHost : public Interpreter {
public:
    virtual bool windowOpened() const = 0;
    virtual void pumpMessages() = 0;
    virtual void pumpIfInputWaiting() = 0;
    // Fits the sheet's scroll bars when a statement changed the layout.
    virtual void fitLayoutIfPending() = 0;
    virtual void unloadWindow() = 0;
};

class RunSession {
public:
    explicit RunSession(RunHost& host)
        : m_host(host)
    {
    }

    // Runs the start procedure (key 10, argument 1). True when the window stays open; otherwise
    // the run has ended with ScriptError 1 and the window is unloaded.
    bool start();

    // Runs the procedure of an event unless one is running or no program runs.
    void forward(int key, int argument);
    // Reads a HandlerTag and forwards it; an empty tag does nothing.
    void forwardTag(base::TextView tag);

    // A close of the window by any means. While a procedure runs, the program is stopped and the
    // run ends as soon as that procedure has returned.
    void requestClose();

    // The teardown; a second call finds nothing left to do.
    void end();

    bool eventBusy() const { return m_eventBusy; }
    bool loaded() const { return m_loaded; }
    // The ScriptError with which the last run ended (the teardown clears the interpreter's).
    int endError() const { return m_endError; }
    // Where that error arose.
    Interpreter::ErrorPlace endErrorPlace() const { return m_endErrorPlace; }
    // The start procedure ended without an error of its own but opened no window (a program
    // that works without one); the run still ends with ScriptError 1.
    bool openedNoWindow() const { return m_openedNoWindow; }

private:
    RunHost& m_host;
    bool m_loaded = false;
    bool m_eventBusy = false;
    bool m_closeRequested = false;
    int m_endError = 0;
    Interpreter::ErrorPlace m_endErrorPlace;
    bool m_openedNoWindow = false;
};

}
