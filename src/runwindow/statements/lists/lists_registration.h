#pragma once

// The list statements of the run window registered with the engine, with the resets of their
// run state, and what the events of their controls run.

namespace kiv {
class Engine;
}

namespace runwindow {

class ControlEventHandlers;

void registerListStatements(kiv::Engine& engine);
void registerListEvents(ControlEventHandlers& handlers);

}
