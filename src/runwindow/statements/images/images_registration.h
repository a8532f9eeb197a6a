#pragma once

// The image statements of the run window registered with the engine, with the resets of their
// run state.

namespace kiv {
class Engine;
}

namespace runwindow {

void registerImageStatements(kiv::Engine& engine);

}
