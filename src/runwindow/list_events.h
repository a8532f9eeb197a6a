#pragma once

// The events of the drive, folder and file lists: a choice moves the lists linked to the chosen
// one (a drive list steers a folder list, a folder list a file list of the same layer), then the
// chosen list's own procedure is called. Also the clicks of the tree views, which forward the
// tree's tag or its selected node's, and of the toolbox bars.

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class RunWindow;

// True when the event was one of these lists' (handled or ignored).
bool handleListEvent(RunWindow& window, forms::Control& source, int kind, const forms::Event& event);

}
