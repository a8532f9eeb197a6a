// The run window's own parts at an event: keys, timers, menus, the desktop box, the look's
// buttons, the calculator, the sheet's tabs, the scroll bars and the message panel; every other
// control's event goes on through the control event table.

#include "runwindow/run_window.h"

#include "runwindow/control_events.h"
#include "runwindow/handler_tag.h"
#include "runwindow/html_editor_focus.h"
#include "runwindow/message_panel.h"

#include "controls/cool_list.h"
#include "forms/menu.h"
#include "forms/timer.h"

namespace runwindow {

// The close item, the look's close buttons, the box's close image and closeEvent all end here, so
// the order of the steps holds for each of them. The program's close procedure is forwarded first
// and the session is asked to close last.
void RunWindow::closeByUser(bool disableFirst)
{
    if (!m_session.loaded())
        return;
    if (disableFirst)
        setEnabled(false);
    // Key 0 means that the program has set no close procedure. The steps below run in either case.
    if (const ProcedureCall close = m_interpreter.closeHandler(); close.key != 0)
        m_session.forward(close.key, close.argument);
    pumpIfInputWaiting();
    m_keys.mode = 0;
    m_session.requestClose();
}

// The tests run from the window's own parts to the program's controls, and the first branch that
// returns ends the handling. An event reaches routeControlEvent only when no earlier branch took
// it, so a new branch must stand above that call. KeyDown is the exception among the keys: after
// it is recorded it goes on down, unless it is an Escape that closes the window.
void RunWindow::onEvent(forms::Control& source, forms::Event& event)
{
    if (event.name == "KeyDown" && !event.args.empty()) {
        m_keys.keyPressed(event.args[0].toInt());
        // Escape closes the window as its close button does, whichever control has the focus,
        // unless the program reads it; the control does not get it then.
        if (event.args[0].toInt() == 0x1B && !m_keys.takesEscape()) {
            event.args[0] = 0;
            // This leads to closeEvent, which hides the window and calls closeByUser(false), so
            // the window is not disabled first as it is for the close item.
            close();
            return;
        }
    }
    if (event.name == "KeyUp") {
        if (!event.args.empty())
            m_keys.keyLifted(event.args[0].toInt());
        // The window's own releases, those of its controls too under key preview.
        if (&source == this && !event.args.empty())
            m_keys.keyReleased(event.args[0].toInt(), [this](int key, int argument) { m_session.forward(key, argument); });
        return;
    }
    if (event.name == "Timer") {
        // The cast is unchecked: an event named Timer has to come from a forms::Timer.
        onTimer(static_cast<forms::Timer&>(source));
        return;
    }
    if (event.name == "Click" && &source == m_menus->closeItem()) {
        closeByUser(true);
        return;
    }
    if (event.name == "Click" && m_menus->isProgramItem(source)) {
        onMenuItem(source);
        return;
    }
    if (event.name == "Click"
        && (&source == m_box->closeImage() || &source == m_box->listButton() || &source == m_box->items())) {
        onBoxEvent(source);
        return;
    }
    if (event.name == "Click" && (m_look->titleButtonIndex(source) >= 0 || m_look->rowButtonIndex(source) >= 0)) {
        onLookButton(source, m_look->titleButtonIndex(source) >= 0);
        return;
    }
    if (event.name == "Click" && m_calculator->isKey(source)) {
        m_calculator->keyClicked(source);
        return;
    }
    if (event.name == "Click" && &source == m_sheetTabs) {
        sheetTabClicked(m_sheetTabs->property("CurrentTab").toInt());
        return;
    }
    if (keepFocusOffHtmlEditor(*this, source, event))
        return;
    // Other events of the two bars stop here too and never reach the control event table.
    if (&source == m_hScroll || &source == m_vScroll) {
        if (event.name == "Change" || event.name == "Scroll")
            onScroll(source);
        return;
    }
    // A click on a part other than the input line answers the panel, and so does Enter (13) in the
    // input line. Everything else from the panel's parts is dropped.
    if (const auto part = m_messagePanel->partOf(source); part != MessagePanel::PartCount) {
        const bool enter = part == MessagePanel::InputLine && event.name == "KeyPress" && !event.args.empty()
            && event.args[0].toInt() == 13;
        if ((part != MessagePanel::InputLine && event.name == "Click") || enter)
            m_messagePanel->answer(part, m_session);
        return;
    }
    routeControlEvent(*this, source, event);
}

void RunWindow::dragObject(forms::Control& object, Dragged what, int index, int buttons, double x, double y)
{
    switch (what) {
    case Dragged::Thumbnail: m_drag->step(object, ObjectDrag::Vignette, index, buttons, x, y); return;
    case Dragged::Frame: m_drag->step(object, ObjectDrag::Frame, index, buttons, x, y); return;
    case Dragged::ImageObject: m_drag->step(object, ObjectDrag::ImageObject, index, buttons, x, y); return;
    }
}

void RunWindow::onTimer(forms::Timer& timer)
{
    // The program's timers carry their procedure in their tag. A timer that is neither one of
    // these nor the joystick poll does nothing.
    if (m_timers->indexOf(timer) >= 0)
        m_session.forwardTag(timer.tag());
    else if (&timer == &m_timers->joystickPoll())
        pollJoystick(m_joystick, m_joystickDevice, [this](int key, int argument) { m_session.forward(key, argument); });
}

void RunWindow::onMenuItem(const forms::Control& item)
{
    const base::Text tag = trimSpaces(item.tag());
    if (tag.empty())
        return;
    const HandlerTag handler = parseHandlerTag(tag);
    const int key = procedureKey(handler.key);
    if (key == 0) {
        m_messagePanel->hide();
        return;
    }
    kiv::CommonMenuHandler& common = m_interpreter.commonMenuHandler();
    // With the common handler on, one procedure serves all items, so the chosen item is stored
    // before the call. For an item with key 5 and argument 2 and a common handler 9 and 1, 5 and 2
    // are stored and 9 and 1 are forwarded.
    if (common.on != 0) {
        common.lastItemKey = static_cast<std::int16_t>(key);
        common.lastItemArgument = handler.argument;
        m_session.forward(common.key, common.argument);
    } else {
        m_session.forward(key, handler.argument);
    }
}

void RunWindow::onBoxEvent(const forms::Control& source)
{
    if (&source == m_box->listButton()) {
        m_box->toggleItems();
        return;
    }
    if (&source == m_box->items()) {
        const int item = m_box->items()->listIndex();
        if (item < 0)
            return;
        const DesktopBox::Handler handler = m_box->handler(item);
        m_session.forward(handler.key, handler.argument);
        // The panel is hidden only after the forward call has returned.
        m_box->itemPanel()->setVisible(false);
        pumpMessages();
        return;
    }
    const base::Text tag = trimSpaces(source.tag());
    if (tag.empty())
        return;
    const HandlerTag handler = parseHandlerTag(tag);
    // Both numbers must be nonzero to run a procedure: key 5 with argument 0 closes the run
    // instead.
    if (handler.key != 0 && handler.argument != 0)
        m_session.forward(handler.key, handler.argument);
    else
        closeByUser(false);
}

void RunWindow::onLookButton(const forms::Control& button, bool titleBar)
{
    if (!m_look->chromeOn || m_session.eventBusy())
        return;
    const base::Text tag = trimSpaces(button.tag());
    // The tag "0:0", which buildTemplates gives to element 0 of each array, stands for no
    // procedure. A title-bar button then falls back to its built-in action by index, and a row
    // button does nothing.
    if (tag != "0:0") {
        const HandlerTag handler = parseHandlerTag(tag);
        m_session.forward(handler.key, handler.argument);
        return;
    }
    if (!titleBar)
        return;
    switch (button.index()) {
    case 0:
    case 3: closeByUser(true); return;
    case 1:
        if (m_lookTools.openBrowser)
            m_lookTools.openBrowser();
        pumpIfInputWaiting();
        return;
    case 2:
        if (m_lookTools.openImageEditor)
            m_lookTools.openImageEditor();
        return;
    case 4:
        pumpMessages();
        if (m_lookTools.openHelp)
            m_lookTools.openHelp(m_look->helpFolder);
        pumpMessages();
        return;
    default: return;
    }
}

}
