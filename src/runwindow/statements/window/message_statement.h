#pragma once

// MESSAGE: the run window's message panel: texts, fonts, colours, states, stacking, places,
// handler tags, and the user's choice and typed line read back.

namespace runwindow {

class RunWindow;
class StatementIo;

void execMessage(StatementIo& io, RunWindow& window);

}
