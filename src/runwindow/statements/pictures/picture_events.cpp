/*
 * Turns mouse events on image objects, thumbnails, frames, the sheet and the window into drags,
 * selection edits and runs of event procedures. Moves feed the host's drag state, and a release
 * over an object or frame ends it before a procedure is started. The drag setting and the image
 * objects' click settings decide what a release or click runs.
 */
#include "runwindow/statements/pictures/picture_events.h"

#include "runwindow/input/mouse_input.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/pictures/image_objects.h"
#include "runwindow/statements/sprites/mover.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "forms/control.h"

#include <cstdint>

namespace runwindow {

namespace {

bool movesOrReleases(const forms::Event& event)
{
    return event.name == "MouseMove" || event.name == "MouseUp";
}

// A move with the buttons and the place of the event on the object.
void dragStep(StatementHost& host, forms::Control& object, StatementHost::Dragged what, const forms::Event& event)
{
    // Buttons, x and y are arguments 0, 2 and 3, so an event with fewer than four is ignored.
    if (event.args.size() < 4)
        return;
    host.dragObject(object, what, object.index(), static_cast<std::int16_t>(event.args[0].toInt()),
        event.args[2].toNumber(), event.args[3].toNumber());
}

}

bool imageObjectEvent(StatementHost& host, forms::Control& object, int, const forms::Event& event)
{
    if (!movesOrReleases(event))
        return false;
    if (event.name == "MouseMove") {
        dragStep(host, object, StatementHost::Dragged::ImageObject, event);
        return true;
    }
    host.releaseDraggedObject();
    ImageObjectClicks& clicks = imageObjectClicks(host);
    // Recorded before the procedure starts, so that it can already read the object's index with
    // OBJETX option W.
    clicks.lastClicked = clicks.enabled == 0 ? 0 : static_cast<std::int16_t>(object.index());
    if (clicks.enabled != 0)
        host.runEventProcedure(clicks.key, clicks.argument);
    return true;
}

bool thumbnailEvent(StatementHost& host, forms::Control& thumbnail, int, const forms::Event& event)
{
    if (event.name == "MouseMove") {
        dragStep(host, thumbnail, StatementHost::Dragged::Thumbnail, event);
    } else if (event.name == "MouseUp") {
        host.releaseDraggedObject();
        // One press can bring both a release and a click; testing for 1 here and for 0 there keeps
        // the tag from running twice.
        if (moveSettings(host).dragEnabled == 1)
            host.runTagProcedure(thumbnail.tag());
    } else if (event.name == "Click" && moveSettings(host).dragEnabled == 0) {
        host.runTagProcedure(thumbnail.tag());
    }
    return true;
}

void surfaceMouseEvent(StatementHost& host, int target, const forms::Event& event)
{
    if (event.args.size() < 4)
        return;
    const int button = static_cast<std::int16_t>(event.args[0].toInt());
    const double x = event.args[2].toNumber();
    const double y = event.args[3].toNumber();
    // Set first, so a procedure started below finds this event. Only the sheet's x is taken back
    // to the page: 700 with an offset of 640 is recorded as 60, while selections and zones get
    // 700.
    host.mouse().last = { target == sheetMouseTarget ? x - host.pages().pageOffset : x, y, button, target };
    const bool surface = target < windowMouseTarget;
    const bool frame = target < sheetMouseTarget;
    if (event.name == "MouseMove") {
        // A frame being dragged does not edit its selection.
        if (surface && !host.eventProcedureRunning() && (!frame || moveSettings(host).dragEnabled == 0))
            moveSelectionByMouse(host, target, button, x, y);
        else if (frame)
            host.dragObject(*pictureFrame(host, target), StatementHost::Dragged::Frame, target, button, x, y);
        return;
    }
    if (event.name == "MouseUp") {
        if (!surface)
            return;
        // The edit and the drag end even while an event procedure is running; only the start of
        // another is held back. An ended edit takes precedence over the frame's tag.
        const EditRelease release = endSelectionEdit(host, target, button);
        if (frame)
            host.releaseDraggedObject();
        if (host.eventProcedureRunning())
            return;
        if (release.endedEdit)
            host.runEventProcedure(release.procedure.key, release.procedure.argument);
        else if (frame && moveSettings(host).dragEnabled == 1)
            host.runTagProcedure(pictureFrame(host, target)->tag()); // the drop of a dragged frame
        return;
    }
    // The selection edit is asked last and may take the press, in which case no zone is looked up.
    if (event.name != "MouseDown" || host.eventProcedureRunning() || pressForSelectionEdit(host))
        return;
    if (const auto request = host.mouse().zoneProcedure(target, button, x, y))
        host.runEventProcedure(request->key, request->argument);
}

}
