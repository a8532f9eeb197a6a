#pragma once

// The system's font configuration, read on another thread while the
// application connects to the display, so that the first text shown finds it.

#include <future>

namespace app {

std::future<void> readFontConfigurationAhead();

}
