// The data-file reader on any bytes: every read takes at least one byte, so
// a file of n bytes gives at most n + 1 values; the values read, written
// again, read back the same.

#include "base/data_file.h"

#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    base::DataFileReader reader(std::string(reinterpret_cast<const char*>(data), size));
    std::string value;
    std::vector<std::string> values;
    base::DataFileWriter writer;
    while (reader.read(value)) {
        if (values.size() >= size + 1)
            std::abort();
        writer.write(value);
        values.push_back(value);
    }
    if (!reader.atEnd())
        std::abort();

    base::DataFileReader again(writer.bytes());
    for (const std::string& expected : values)
        if (!again.read(value) || value != expected)
            std::abort();
    if (again.read(value))
        std::abort();
    return 0;
}
