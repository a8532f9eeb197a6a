// The RTF reader on any bytes; what it reads, written and read again, is equal.

#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const richtext::Document document = richtext::readRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (richtext::readRtf(richtext::writeRtf(document)) != document)
        std::abort();
    return 0;
}
