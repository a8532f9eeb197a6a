#pragma once

// The system's font configuration, read on another thread while the
// application connects to the display, so that the first text shown finds it.

#include <QFont>

#include <future>
#include <vector>

namespace app {

std::future<void> readFontConfigurationAhead();

// Fills the application's font database and resolves the families of these
// fonts on another thread, while the splash is being built: the first text
// measured or painted then finds them resolved.
std::future<void> resolveFontsAhead(std::vector<QFont> fonts);

}
