#include "app/backing_store.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cstdint>

#include <sched.h>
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
    return std::async(std::launch::async, [begin, end, page] {
        // From the end: the paint, which goes from the start, takes the pages it reaches first
        // itself. A few pages at a time, the kernel makes each ready without the fault of each,
        // and leaves a page that is already there as it is, whatever the paint writes meanwhile;
        // short calls hold the address space's lock, which the main thread's allocations wait
        // for, only briefly. Where the kernel cannot, an atomic "or 0" of each page takes it in
        // under the lock of that mapping alone and leaves the byte as it is. After each few
        // pages it gives its CPU to a thread that waits for it: the display server, woken on
        // this CPU, would otherwise wait for the rest of this thread's turn.
        constexpr std::uintptr_t pagesPerTurn = 32;
        bool populates = true;
        for (std::uintptr_t at = end; at > begin;) {
            const std::uintptr_t from = at - std::min(at - begin, pagesPerTurn * page);
            populates = populates && madvise(reinterpret_cast<void*>(from), at - from, MADV_POPULATE_WRITE) == 0;
            if (!populates) {
                for (std::uintptr_t p = at; p > from;) {
                    p -= page;
                    std::atomic_ref(*reinterpret_cast<std::uint8_t*>(p)).fetch_or(0, std::memory_order_relaxed);
                }
            }
            at = from;
            sched_yield();
        }
    });
}

}
