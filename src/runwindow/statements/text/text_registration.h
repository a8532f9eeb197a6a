#pragma once

// The text statements of the run window registered with the engine, with the resets of their
// run state, and what the events of their controls run.

namespace kiv {
class Engine;
}

namespace runwindow {

class ControlEventHandlers;

void registerTextStatements(kiv::Engine& engine);
void registerTextEvents(ControlEventHandlers& handlers);

}
