// The expander on any bytes: it must stop at its limit, and what it accepts
// compresses back to the same bytes.

#include "base/compression.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t limit = 1 << 16;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string expanded = "unchanged";
    const base::CompressionResult result = base::expandBytes(input, expanded, limit);
    if (!result) {
        if (expanded != "unchanged")
            std::abort();
        return 0;
    }
    if (expanded.size() > limit)
        std::abort();
    std::string again;
    if (!base::expandBytes(base::compressBytes(expanded), again, limit) || again != expanded)
        std::abort();
    return 0;
}
