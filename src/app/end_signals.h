#pragma once

// SIGTERM, SIGINT and SIGHUP end Qaros as quitting does: atEnd runs on the
// user-interface thread (it stops what must not outlive Qaros), then the
// event loops end.

#include <functional>

namespace app {

// Needs the application object; a later call replaces atEnd.
void endOnSignals(std::function<void()> atEnd);

}
