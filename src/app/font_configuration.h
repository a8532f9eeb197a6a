#pragma once

// The system's font configuration, read on another thread while the
// application connects to the display, so that the first text shown finds it.

#include <future>

namespace app {

std::shared_future<void> readFontConfigurationAhead();

// Fills the application's font database on another thread once the
// application exists and the configuration is read: a database filled before
// would read the whole configuration a second time. The database is shared
// between threads; font engines are each thread's own, so the splash loads its
// own on the main thread.
std::future<void> fillFontDatabaseAhead(std::shared_future<void> configuration);

}
