#include "app/backing_store.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <atomic>
#include <cstdint>

#include <sched.h>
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
    return std::async(std::launch::async, [begin, end, page] {
        // A write of each page, from the end: the paint, which goes from the start, takes the
        // pages it reaches first itself. An atomic "or 0" leaves the byte as it is, whatever
        // the paint writes meanwhile; its fault takes the page in under the lock of that
        // mapping alone, so the main thread's allocations, which lock the whole address space,
        // do not wait for it. Every 64 pages it gives its CPU to a thread that waits for it: the
        // display server, woken on this CPU, would otherwise wait for the rest of this thread's turn.
        constexpr int pagesPerTurn = 64;
        int pages = 0;
        for (std::uintptr_t at = end; at > begin;) {
            at -= page;
            std::atomic_ref(*reinterpret_cast<std::uint8_t*>(at)).fetch_or(0, std::memory_order_relaxed);
            if (++pages % pagesPerTurn == 0)
                sched_yield();
        }
    });
}

}
