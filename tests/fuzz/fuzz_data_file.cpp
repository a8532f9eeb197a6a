// The data-file reader on any bytes: every read takes at least one byte, so
// a file of n bytes gives at most n + 1 values.

#include "base/data_file.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    base::DataFileReader reader(std::string(reinterpret_cast<const char*>(data), size));
    std::string value;
    std::size_t values = 0;
    while (reader.read(value)) {
        if (++values > size + 1)
            std::abort();
    }
    if (!reader.atEnd())
        std::abort();
    return 0;
}
