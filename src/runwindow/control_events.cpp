#include "runwindow/control_events.h"

#include "runwindow/control_kind.h"
#include "runwindow/handler_tag.h"
#include "runwindow/list_events.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/buttons/menu_toolbar_statements.h"
#include "runwindow/statements/buttons/tab_strip_statements.h"
#include "runwindow/statements/buttons/toolbar_statements.h"
#include "runwindow/statements/drawing/graphique_statement.h"
#include "runwindow/statements/lists/colist_statements.h"
#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/pictures/image_objects.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sprites/mover.h"
#include "runwindow/statements/views/toolbox_bar_statements.h"
#include "runwindow/statements/views/tree_statements.h"

#include "base/text.h"
#include "forms/control.h"
#include "forms/date_controls.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace runwindow {

namespace {

// The classes whose Click runs the element's procedure.
bool clickRuns(ControlClass c)
{
    switch (c) {
    case ControlClass::IsButton:
    case ControlClass::CheckBox:
    case ControlClass::OptionButton:
    case ControlClass::Label:
    case ControlClass::RichTextBox: return true;
    default: return false;
    }
}

// The classes whose DblClick runs the element's procedure.
bool doubleClickRuns(ControlClass c)
{
    return c == ControlClass::Grid || c == ControlClass::ListView || c == ControlClass::CoolList;
}

// The month calendar's DateClick and the date picker's Click run the control's procedure, also
// before the window's first activation.
bool datePicked(const forms::Control& source, const forms::Event& event)
{
    if (dynamic_cast<const forms::MonthView*>(&source))
        return event.name == "DateClick";
    return dynamic_cast<const forms::DatePicker*>(&source) && event.name == "Click";
}

// The classes whose Change runs the element's procedure once the window has been activated.
bool changeRuns(ControlClass c)
{
    return c == ControlClass::UpDown || c == ControlClass::HorizontalScrollBar || c == ControlClass::VerticalScrollBar;
}

// Lists and combo boxes run the element's procedure only when a text is displayed (for a list
// box its selected item): Click of combo boxes, image combos and the check-box lists, DblClick of
// the lists. FList1 alone trims the text before the test.
bool runsWithText(int kind, std::string_view event)
{
    switch (kind) {
    case 25: case 26: case 27: case 28: case 79: case 80: return event == "Click";
    case 35: case 36: return event == "DblClick";
    default: return false;
    }
}

using Handler = void (*)(RunWindow& window, forms::Control& source, int kind, const forms::Event& event);

// Every kind without a handler of its own: its class (or its text) says which events run it.
void classEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (runsWithText(kind, event.name)) {
        const std::string text = source.property("Text").toText().bytes();
        if (!(kind == 36 ? trimSpaces(text) : std::string_view(text)).empty())
            window.session().forwardTag(source.tag().bytes());
        return;
    }
    const ControlClass controlClass = controlKindInfo(kind)->controlClass;
    if ((event.name == "Click" && clickRuns(controlClass)) || (event.name == "DblClick" && doubleClickRuns(controlClass))
        || (event.name == "Change" && changeRuns(controlClass) && window.firstActivationDone()))
        window.session().forwardTag(source.tag().bytes());
}

// A move of a thumbnail or an image object drags it while dragging is on; a release lets go. A
// released image object records the click and runs the image objects' procedure while their
// clicks are enabled; a thumbnail dropped while dragging is on hands its tag on.
void objectMouse(RunWindow& window, forms::Control& object, int kind, const forms::Event& event)
{
    if (event.name == "MouseUp") {
        window.objectDrag().releaseGrip();
        if (kind == kind::Obimage) {
            ImageObjectClicks& clicks = imageObjectClicks(window);
            clicks.lastClicked = clicks.enabled == 0 ? 0 : static_cast<std::int16_t>(object.index());
            if (clicks.enabled != 0)
                window.session().forward(clicks.key, clicks.argument);
        }
        if (kind == kind::Vignette && moveSettings(window).dragEnabled == 1)
            window.session().forwardTag(object.tag().bytes());
        return;
    }
    if (event.args.size() < 4)
        return;
    window.objectDrag().step(object, kind == kind::Vignette ? ObjectDrag::Vignette : ObjectDrag::ImageObject,
        object.index(), static_cast<std::int16_t>(event.args[0].toInt()), event.args[2].toNumber(),
        event.args[3].toNumber());
}

bool movesOrReleases(const forms::Event& event)
{
    return event.name == "MouseMove" || event.name == "MouseUp";
}

void imageObjectEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (movesOrReleases(event))
        objectMouse(window, source, kind, event);
    else
        classEvent(window, source, kind, event);
}

// A thumbnail hands its tag on at a click, or at its drop while dragging is on.
void thumbnailEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (movesOrReleases(event))
        objectMouse(window, source, kind, event);
    else if (event.name == "Click" && moveSettings(window).dragEnabled == 0)
        window.session().forwardTag(source.tag().bytes());
}

void driveListEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (event.name == "Click")
        driveChosen(window, source, kind == kind::Drive ? kind::DirF : kind::DirFF, kind == kind::Drive ? kind::File : kind::FileF);
}

void folderListEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (event.name == "Change")
        folderChanged(window, source, kind == kind::DirF ? kind::File : kind::FileF);
}

void fileListEvent(RunWindow& window, forms::Control& source, int, const forms::Event& event)
{
    if (event.name == "DblClick" && !trimSpaces(textProperty(&source, "FileName")).empty())
        window.session().forwardTag(source.tag().bytes());
}

void treeEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (event.name == "Click")
        window.session().forwardTag(treeClickTag(window, kind, source));
}

void toolboxBarEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (event.name == "BarClick" || event.name == "ItemClick")
        toolboxBarClicked(window, kind, source, event);
}

void toolbarEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (event.name == "ButtonClick")
        toolbarButtonClicked(window, kind, source, event);
}

void menuToolbarEvent(RunWindow& window, forms::Control& source, int, const forms::Event& event)
{
    if (event.name == "ButtonMenuClick")
        menuToolbarEntryChosen(window, source, event);
}

void chartEvent(RunWindow& window, forms::Control& source, int, const forms::Event& event)
{
    if (event.name == "PointSelected" && event.args.size() >= 2)
        chartPointSelected(window, source, event.args[0].toInt(), event.args[1].toInt());
}

void tabStripEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (event.name == "Click")
        tabStripClicked(window, kind, source);
}

// Enter in an input box runs the procedure and is still typed into the box.
void inputBoxEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (event.name != "KeyPress") {
        classEvent(window, source, kind, event);
        return;
    }
    if (!event.args.empty() && event.args[0].toInt() == 13)
        window.session().forwardTag(source.tag().bytes());
}

// The handler of each kind.
const std::array<Handler, controlKindCount>& handlers()
{
    static const std::array<Handler, controlKindCount> table = [] {
        std::array<Handler, controlKindCount> t;
        for (int kind = 0; kind < controlKindCount; ++kind) {
            const ControlClass c = controlKindInfo(kind)->controlClass;
            t[kind] = c == ControlClass::Chart ? chartEvent : c == ControlClass::TabStrip ? tabStripEvent : classEvent;
        }
        t[kind::Obimage] = imageObjectEvent;
        t[kind::Vignette] = thumbnailEvent;
        t[kind::Drive] = t[kind::DriveF] = driveListEvent;
        t[kind::DirF] = t[kind::DirFF] = folderListEvent;
        t[kind::File] = t[kind::FileF] = fileListEvent;
        t[kind::Tree] = t[kind::FTree] = treeEvent;
        t[kind::ListB] = t[kind::FlistB] = toolboxBarEvent;
        t[kind::Toolb] = t[kind::fToolb] = toolbarEvent;
        t[kind::LToolb] = t[kind::LLToolb] = menuToolbarEvent;
        t[kind::Saisie] = t[kind::SSaisie] = inputBoxEvent;
        return t;
    }();
    return table;
}

// Picture frame n (0 to 24), the sheet or the window; -1 for any other control.
int mouseTarget(RunWindow& window, const forms::Control& source)
{
    if (&source == &window)
        return windowMouseTarget;
    if (&source == window.sheet())
        return sheetMouseTarget;
    if (base::equalsIgnoringCase(source.name(), "OPicture") && source.index() >= 0 && source.index() < sheetMouseTarget)
        return source.index();
    return -1;
}

// The mouse of a picture frame, the sheet or the window: the last event recorded, a selection
// edited by the mouse, a frame dragged and dropped, and the press zones' procedures.
void mouseEvent(RunWindow& window, int target, const forms::Event& event)
{
    if (event.args.size() < 4)
        return;
    const int button = static_cast<std::int16_t>(event.args[0].toInt());
    const double x = event.args[2].toNumber();
    const double y = event.args[3].toNumber();
    RunSession& session = window.session();
    window.mouse().last = { target == sheetMouseTarget ? x - window.pages().pageOffset : x, y, button, target };
    const bool surface = target < windowMouseTarget;
    if (event.name == "MouseMove") {
        // A frame being dragged does not edit its selection.
        if (surface && !session.eventBusy() && (target == sheetMouseTarget || moveSettings(window).dragEnabled == 0))
            moveSelectionByMouse(window, target, button, x, y);
        else if (surface && target < sheetMouseTarget)
            window.objectDrag().step(*window.control("OPicture", target), ObjectDrag::Frame, target, button, x, y);
        return;
    }
    if (event.name == "MouseUp") {
        if (!surface)
            return;
        const EditRelease release = endSelectionEdit(window, target, button);
        if (target < sheetMouseTarget)
            window.objectDrag().releaseGrip();
        if (session.eventBusy())
            return;
        if (release.endedEdit)
            session.forward(release.procedure.key, release.procedure.argument);
        else if (target < sheetMouseTarget && moveSettings(window).dragEnabled == 1)
            session.forwardTag(window.control("OPicture", target)->tag().bytes()); // the drop of a dragged frame
        return;
    }
    if (event.name != "MouseDown" || session.eventBusy() || pressForSelectionEdit(window))
        return;
    if (const auto request = window.mouse().zoneProcedure(target, button, x, y))
        session.forward(request->key, request->argument);
}

}

void routeControlEvent(RunWindow& window, forms::Control& source, const forms::Event& event)
{
    if (const int target = mouseTarget(window, source); target >= 0) {
        if (event.name == "MouseDown" || event.name == "MouseMove" || event.name == "MouseUp") {
            mouseEvent(window, target, event);
            return;
        }
        // A double click on a picture frame hands its tag on.
        if (event.name == "DblClick" && target < sheetMouseTarget) {
            window.session().forwardTag(source.tag().bytes());
            return;
        }
    }
    if (datePicked(source, event)) {
        window.session().forwardTag(source.tag().bytes());
        return;
    }
    if (isMultiColumnList(source)) {
        if (event.name == "Click" && !source.property("Text").toText().empty())
            window.session().forwardTag(source.tag().bytes());
        return;
    }
    if (const int kind = window.kindOf(source); kind >= 0)
        handlers()[static_cast<std::size_t>(kind)](window, source, kind, event);
}

}
