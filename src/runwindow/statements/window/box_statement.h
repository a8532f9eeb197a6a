#pragma once

// BOX: opens the run window as a desktop box: full screen, a background colour and picture, the
// box bar, the box item list and the sheet viewport, hidden until the program shows it.

namespace runwindow {

class RunWindow;
class StatementIo;

void execBox(StatementIo& io, RunWindow& window);

}
