#pragma once

// The threads the raster paint engine shares a large fill among, started ahead of the first
// paint that needs them.

#include <future>

namespace app {

// Fills a small image on another thread the way a full-screen window's first paint fills it,
// so that the paint engine's thread pool has its threads started before that paint asks for
// them; nothing is drawn anywhere else.
std::future<void> startPaintThreads();

}
