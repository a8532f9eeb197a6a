#pragma once

// The picture statements of the run window registered with the engine, with the resets of their
// run state, and what the events of their controls and the mouse of the frames run.

namespace kiv {
class Engine;
}

namespace runwindow {

class ControlEventHandlers;

void registerPictureStatements(kiv::Engine& engine);
void registerPictureEvents(ControlEventHandlers& handlers);

}
