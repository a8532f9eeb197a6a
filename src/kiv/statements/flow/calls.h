/*
 * Declares the function that registers GROUPE and TERMINE with an engine.
 */
#pragma once

namespace kiv {

class Engine;

void registerCallStatements(Engine& engine);

}
