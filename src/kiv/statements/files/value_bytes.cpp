/*
 * Converts numbers to the bytes a file holds and back through a 64-bit word, ordering the bytes by
 * shifts so that the result does not depend on the machine's own order.
 */
#include "kiv/statements/files/value_bytes.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kiv {

std::size_t valueWidth(int kind)
{
    switch (kind) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    default: return 8;
    }
}

std::string valueBytes(int kind, double value)
{
    std::uint64_t bits = 0;
    if (kind == 3) {
        std::memcpy(&bits, &value, 8);
    } else {
        const double whole = std::trunc(value);
        const double low = kind == 0 ? 0 : kind == 1 ? -32768.0 : -2147483648.0;
        const double high = kind == 0 ? 255 : kind == 1 ? 32767.0 : 2147483647.0;
        // Tested before the cast, which is undefined for a double too large for 64 bits; NaN fails
        // the test and gives 0. With kind 1, -2.7 becomes -2, stored as FE FF.
        bits = (whole >= low && whole <= high) ? static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)) : 0;
    }
    std::string bytes(valueWidth(kind), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

double valueOfBytes(int kind, std::string_view bytes)
{
    std::uint64_t bits = 0;
    // Missing high bytes count as 0; bytes past the eighth are ignored.
    for (std::size_t i = 0; i < bytes.size() && i < 8; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    switch (kind) {
    case 0: return static_cast<double>(bits & 0xFF);
    // The narrow cast restores the sign: FE FF is 0xFFFE, read as -2.
    case 1: return static_cast<std::int16_t>(bits & 0xFFFF);
    case 2: return static_cast<std::int32_t>(bits & 0xFFFFFFFF);
    default: {
        double value = 0;
        std::memcpy(&value, &bits, 8);
        return value;
    }
    }
}

} // namespace kiv
