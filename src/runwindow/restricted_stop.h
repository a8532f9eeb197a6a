#pragma once

// A statement refused in restricted mode: the program stops at its next fetch and the user is
// told that the function is not allowed.

namespace kiv {
class Engine;
}

namespace runwindow {

constexpr int notAllowedText = 352;

void stopScriptNotAllowed(kiv::Engine& engine);

// The notice alone, for the engine host: lets pending messages run and shows text 352.
void tellScriptNotAllowed();

}
