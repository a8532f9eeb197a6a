#pragma once

// The memory a window's first paint fills, made ready ahead of that paint.

#include <future>

class QWidget;

namespace app {

// Makes the native window of the top-level window and its backing store at the window's size,
// and faults in the store's pages on another thread, from its end, while the first paint
// fills it from its start; the pages' contents stay as they are. Nothing to wait for when
// the store is not an image in this process's memory.
std::future<void> faultInBackingStore(QWidget& window);

}
