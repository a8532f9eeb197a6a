#pragma once

// The 3D scene statements of the run window registered with the engine, with the resets of their
// run state.

namespace kiv {
class Engine;
}

namespace runwindow {

void registerScene3DStatements(kiv::Engine& engine);

}
