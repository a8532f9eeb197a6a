#include "runwindow/run_session.h"

#include "runwindow/handler_tag.h"

namespace runwindow {

bool RunSession::start()
{
    m_closeRequested = false;
    m_openedNoWindow = false;
    m_host.snapshotProgram();
    m_loaded = true;
    m_eventBusy = true;
    m_host.runProcedure(10, 1);
    m_eventBusy = false;
    if (m_host.windowOpened() && !m_host.runFailedOrStopped() && m_host.programCounterSet() && !m_closeRequested)
        return true;
    // A start procedure that failed keeps its own error; one that opened no window ends with 1.
    m_openedNoWindow = m_host.scriptError() == 0;
    if (m_openedNoWindow)
        m_host.setScriptError(1);
    end();
    return false;
}

void RunSession::forward(int key, int argument)
{
    if (m_eventBusy || !m_loaded || !m_host.programCounterSet())
        return;
    const int procedure = procedureKey(key);
    if (procedure == 0)
        return;
    m_eventBusy = true;
    m_host.runProcedure(static_cast<std::int16_t>(procedure), static_cast<std::int16_t>(argument));
    m_host.pumpIfInputWaiting();
    if (m_host.runFailedOrStopped() || m_closeRequested) {
        m_eventBusy = false;
        end();
        return;
    }
    m_host.fitLayoutIfPending();
    m_host.pumpMessages();
    m_eventBusy = false;
    if (m_closeRequested)
        end();
}

void RunSession::forwardTag(base::TextView tag)
{
    if (trimSpaces(tag).empty())
        return;
    const HandlerTag handler = parseHandlerTag(tag);
    forward(handler.key, handler.argument);
}

void RunSession::requestClose()
{
    if (!m_loaded)
        return;
    if (m_eventBusy) {
        m_closeRequested = true;
        m_host.stopProgram();
        return;
    }
    end();
}

void RunSession::end()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_endError = m_host.scriptError();
    m_endErrorPlace = m_host.errorPlace();
    // A handler still marked busy here is suspended beneath this call on the one UI thread and
    // cannot finish first, so the teardown lets messages run once and does not wait for it.
    m_host.pumpMessages();
    m_host.stopProgram();
    m_eventBusy = true;
    m_host.closeRunResources();
    m_host.rollBackProgram();
    m_host.reinitialiseRuntime();
    m_eventBusy = false;
    m_closeRequested = false;
    m_host.unloadWindow();
}

}
