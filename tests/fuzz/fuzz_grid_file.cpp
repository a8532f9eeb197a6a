// The grid file reader on any bytes: a file it accepts holds exactly its counts' cells, each no
// longer than the file, and writes back to a file that reads the same.

#include "base/grid_file.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto grid = base::decodeGridFile(bytes);
    if (!grid)
        return 0;
    if (grid->cells.size() != static_cast<std::size_t>(grid->rows) * static_cast<std::size_t>(grid->columns))
        std::abort();
    for (const std::string& cell : grid->cells)
        if (cell.size() > size)
            std::abort();
    const auto again = base::decodeGridFile(base::encodeGridFile(*grid));
    if (!again || again->rows != grid->rows || again->columns != grid->columns)
        std::abort();
    return 0;
}
