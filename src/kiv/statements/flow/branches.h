/*
 * Declares the function that registers the branch statements with an engine.
 */
#pragma once

namespace kiv {

class Engine;

void registerBranchStatements(Engine& engine);

}
