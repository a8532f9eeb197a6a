#pragma once

// What the events of the image objects and the thumbnails run, and the mouse of the picture frames,
// the sheet and the window.

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class StatementHost;

// A move drags the image object while dragging is on; a release lets go of it, records the click
// and runs the image objects' procedure while their clicks are enabled. Other events are left to
// its class.
bool imageObjectEvent(StatementHost& host, forms::Control& object, int kind, const forms::Event& event);
// A move drags the thumbnail while dragging is on; a release lets go of it and, while dragging is
// on, hands its tag on, as a click does while dragging is off.
bool thumbnailEvent(StatementHost& host, forms::Control& thumbnail, int kind, const forms::Event& event);
// The last event recorded, a selection edited by the mouse, a frame dragged and dropped, and the
// press zones' procedures.
void surfaceMouseEvent(StatementHost& host, int target, const forms::Event& event);

}
