#pragma once

// The in-place text editor EDitpao laid over a layout frame, and what ends an
// edit: Enter in it and DIRECTPAO K. Its tag is "box:position" while a frame is
// edited, "0:0" when closed.

#include <string>

namespace forms {
class Control;
}

namespace layout {
struct Frame;
struct LayoutState;
}

namespace runwindow {

class StatementHost;

// EDitpao, made hidden on the sheet on first use; Enter in it commits the edit.
forms::Control* frameEditor(StatementHost& host, layout::LayoutState& state);

void openFrameEditor(StatementHost& host, layout::LayoutState& state, int box, int position);
// Hidden, emptied, tag "0:0", no length limit.
void closeFrameEditor(StatementHost& host, layout::LayoutState& state);
// The edited text into the frame, the box redrawn, the editor closed.
void commitFrameEditor(StatementHost& host, layout::LayoutState& state);

}
