// The run window as the run's host and as the engine's script window: the run's state passed to
// the interpreter, the controls' texts by array name, the archive progress, the speech player and the end of a run.

#include "runwindow/run_window.h"

#include "runwindow/archive_progress.h"
#include "runwindow/message_panel.h"
#include "runwindow/statements/sound/speech_player.h"

#include "controls/velmo.h"
#include "tarvel/interfaces.h"

#include <QCoreApplication>

namespace runwindow {

std::optional<std::string> RunWindow::controlText(std::string_view array, int element, std::string_view property)
{
    const forms::Control* c = control(array, element);
    if (!c || !c->hasProperty(property))
        return std::nullopt;
    return c->property(property).toText().bytes();
}

bool RunWindow::setControlText(std::string_view array, int element, std::string_view property, std::string_view text)
{
    forms::Control* c = control(array, element);
    return c && c->hasProperty(property) && c->setProperty(property, base::Text(text));
}

void RunWindow::showArchiveProgress(const ArchiveProgressPlacement& placement)
{
    m_archiveProgress->show(placement);
}

void RunWindow::hideArchiveProgress()
{
    m_archiveProgress->hide();
}

bool RunWindow::archiveProgressVisible()
{
    return m_archiveProgress->visible();
}

void RunWindow::setArchiveProgress(int value, int maximum)
{
    m_archiveProgress->set(value, maximum);
}

void RunWindow::showMessagePanel(std::string_view text)
{
    m_messagePanel->showMessage(text);
}

void RunWindow::hideMessagePanel()
{
    m_messagePanel->hide();
}

SpeechPlayer& RunWindow::speechPlayer()
{
    auto* player = findChild<SpeechPlayer*>("speaker", Qt::FindDirectChildrenOnly);
    if (!player) {
        player = new SpeechPlayer;
        player->setParent(this);
        player->setObjectName("speaker");
    }
    return *player;
}

void RunWindow::resetRunState()
{
    m_pool.reset();
    m_pages.reset();
    m_messagePanel->resetChoice();
    m_keys = {};
    setKeyPreview(false);
    m_mouse = {};
    m_joystick = {};
    m_drag->releaseGrip();
    m_frameStyle = 0;
    m_look->chromeOn = false;
    m_look->helpFolder.clear();
    m_familyStates.reset();
}

bool RunWindow::programCounterSet() const
{
    return m_interpreter.programCounterSet();
}

bool RunWindow::runFailedOrStopped() const
{
    return m_interpreter.runFailedOrStopped();
}

int RunWindow::scriptError() const
{
    return m_interpreter.scriptError();
}

void RunWindow::runProcedure(std::int16_t key, std::int16_t argument)
{
    m_interpreter.runProcedure(key, argument);
}

void RunWindow::setScriptError(int code)
{
    m_interpreter.setScriptError(code);
}

void RunWindow::stopProgram()
{
    m_interpreter.stopProgram();
}

void RunWindow::snapshotProgram()
{
    m_interpreter.snapshotProgram();
}

void RunWindow::rollBackProgram()
{
    m_interpreter.rollBackProgram();
}

void RunWindow::closeRunResources()
{
    m_timers->stopAll();
    m_interpreter.closeRunResources();
    // The work files of the sound statements. The recording file stays inside the install
    // folder's temp folder rather than at the root of a drive.
    if (m_settings.installFolder.empty())
        return;
    for (const char* name : { "-son-.wav", "capture.wav" }) {
        std::error_code ignored;
        std::filesystem::remove(m_settings.installFolder / "temp" / name, ignored);
    }
}

void RunWindow::reinitialiseRuntime()
{
    m_interpreter.reinitialiseRuntime();
    resetRunState();
}

void RunWindow::pumpMessages()
{
    QCoreApplication::processEvents();
}

void RunWindow::pumpIfInputWaiting()
{
    QCoreApplication::processEvents();
}

void RunWindow::fitLayoutIfPending()
{
    if (m_pages.layoutPending)
        fitScrollBarsOnResize();
}

void RunWindow::unloadWindow()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    hide();
    m_comboSkin.reset();
    m_skinBinder.reset();
    Q_EMIT unloaded();
}

}
