#include "app/backing_store.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace app {

std::future<void> faultInBackingStore(QWidget& window)
{
    window.winId();
    QBackingStore* store = window.backingStore();
    if (!store)
        return {};
    store->resize(window.size());
    const QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto& image = *static_cast<const QImage*>(device);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(image.constBits());
    const std::uintptr_t begin = start & ~(page - 1);
    const std::uintptr_t end = (start + static_cast<std::uintptr_t>(image.sizeInBytes()) + page - 1) & ~(page - 1);
    return std::async(std::launch::async, [begin, end] {
        // Chunk by chunk from the end: the paint, which goes from the start, takes the
        // pages it reaches first itself. A range that cannot be faulted in stays as it is.
        constexpr std::uintptr_t chunk = 64 * 4096;
        for (std::uintptr_t top = end; top > begin;) {
            const std::uintptr_t bottom = top - std::min(chunk, top - begin);
            madvise(reinterpret_cast<void*>(bottom), top - bottom, MADV_POPULATE_WRITE);
            top = bottom;
        }
    });
}

}
