#pragma once

// The one place where every statement family that needs no window is
// registered with an engine: its handlers, and its run-time defaults and
// end-of-run reset with the run-resource registry. Every launcher and test
// driver calls it before the engine's first InitRuntime.

namespace kiv {

class Engine;

void registerEngineStatements(Engine& engine);

}
