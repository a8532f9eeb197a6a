#include "runwindow/control_events.h"

#include "runwindow/control_kind.h"
#include "runwindow/input/mouse_input.h"
#include "runwindow/run_window.h"

#include "base/number_text.h"
#include "base/text.h"
#include "forms/control.h"
#include "forms/date_controls.h"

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

// Every kind without a handler of its own, and every event its handler leaves: its class (or its
// text) says which events run it.
void classEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event)
{
    if (runsWithText(kind, event.name)) {
        const base::Text text = source.property("Text").toText();
        if (!(kind == 36 ? trimSpaces(text) : text).empty())
            window.session().forwardTag(source.tag());
        return;
    }
    const ControlClass controlClass = controlKindInfo(kind)->controlClass;
    if ((event.name == "Click" && clickRuns(controlClass)) || (event.name == "DblClick" && doubleClickRuns(controlClass))
        || (event.name == "Change" && changeRuns(controlClass) && window.firstActivationDone()))
        window.session().forwardTag(source.tag());
}

// Picture frame n (0 to 24), the sheet or the window; -1 for any other control.
int mouseTarget(RunWindow& window, const forms::Control& source)
{
    if (&source == &window)
        return windowMouseTarget;
    if (&source == window.sheet())
        return sheetMouseTarget;
    if (base::equalsIgnoringCase(base::TextView(source.name()), "OPicture") && source.index() >= 0 && source.index() < sheetMouseTarget)
        return source.index();
    return -1;
}

}

void routeControlEvent(RunWindow& window, forms::Control& source, const forms::Event& event)
{
    if (const int target = mouseTarget(window, source); target >= 0) {
        if (event.name == "MouseDown" || event.name == "MouseMove" || event.name == "MouseUp") {
            if (const MouseHandler mouse = window.controlEventHandlers().mouse())
                mouse(window, target, event);
            return;
        }
        // A double click on a picture frame hands its tag on.
        if (event.name == "DblClick" && target < sheetMouseTarget) {
            window.session().forwardTag(source.tag());
            return;
        }
    }
    if (datePicked(source, event)) {
        window.session().forwardTag(source.tag());
        return;
    }
    if (window.isMultiColumnList(source)) {
        if (event.name == "Click" && !source.property("Text").toText().empty())
            window.session().forwardTag(source.tag());
        return;
    }
    const int kind = window.kindOf(source);
    if (kind < 0)
        return;
    const ControlEventHandler handler = window.controlEventHandlers().of(kind);
    if (!handler || !handler(window, source, kind, event))
        classEvent(window, source, kind, event);
}

}
