/*
 * Declares the function that registers the SAUT statement with an engine.
 */
#pragma once

namespace kiv {

class Engine;

void registerJumpStatements(Engine& engine);

}
