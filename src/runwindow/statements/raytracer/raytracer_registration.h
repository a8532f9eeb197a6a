#pragma once

// The ray tracer statements of the run window registered with the engine, with the resets of their
// run state.

namespace kiv {
class Engine;
}

namespace runwindow {

void registerRayTracerStatements(kiv::Engine& engine);

}
