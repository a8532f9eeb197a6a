#pragma once
// Numbers stored in files: kind 0 unsigned byte, 1 signed 16 bits, 2 signed
// 32 bits, 3 64-bit float, little-endian.

#include <cstddef>
#include <string>
#include <string_view>

namespace kiv {

std::size_t valueWidth(int kind);
// Kinds 0 to 2 take the value truncated toward zero; one outside the kind's range is stored as 0.
std::string valueBytes(int kind, double value);
double valueOfBytes(int kind, std::string_view bytes);

} // namespace kiv
