#pragma once

// The session bus, reached on another thread as soon as the application
// exists. The first text the splash shows sets up accessibility, which asks
// for the session bus and waits for it; without a bus running, finding that
// out takes milliseconds (the bus library tries to launch one). Asked for
// ahead, the answer is there by then, and the splash measures its fonts
// meanwhile. The connection is the process's one session bus either way.

#include <future>

namespace app {

std::future<void> connectSessionBusAhead();

}
