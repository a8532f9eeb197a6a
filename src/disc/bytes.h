/*
 * Builds and splits multi-byte numbers one byte at a time, so the result depends neither on the
 * host's byte order nor on the pointer's alignment. No length is checked: the caller must provide
 * the two, three or four bytes that are touched.
 */
#pragma once

// Big-endian and little-endian fields of command blocks, replies and images.

#include <cstdint>
#include <vector>

namespace disc {

using Bytes = std::vector<std::uint8_t>;

// Bytes of an audio sector, and of a data sector's user data.
constexpr std::int32_t AudioSectorSize = 2352;
constexpr std::int32_t DataSectorSize = 2048;

// Bytes 0x12, 0x34 give 0x1234 here and 0x3412 in le16.
inline std::uint32_t be16(const std::uint8_t* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }
inline std::uint32_t be24(const std::uint8_t* p) { return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]; }
inline std::uint32_t be32(const std::uint8_t* p)
{
    // Each byte is widened before its shift; as an int, a top byte of 0x80 or more would not fit
    // once moved up 24 places.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
inline std::uint32_t le16(const std::uint8_t* p) { return (std::uint32_t(p[1]) << 8) | p[0]; }
inline std::uint32_t le32(const std::uint8_t* p)
{
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

// Higher bits are dropped without notice: 0x12345 is stored as 0x23, 0x45.
inline void putBe16(std::uint8_t* p, std::uint32_t v) { p[0] = std::uint8_t(v >> 8); p[1] = std::uint8_t(v); }
inline void putBe24(std::uint8_t* p, std::uint32_t v)
{
    p[0] = std::uint8_t(v >> 16); p[1] = std::uint8_t(v >> 8); p[2] = std::uint8_t(v);
}
inline void putBe32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = std::uint8_t(v >> 24); p[1] = std::uint8_t(v >> 16); p[2] = std::uint8_t(v >> 8); p[3] = std::uint8_t(v);
}
inline void putLe16(std::uint8_t* p, std::uint32_t v) { p[0] = std::uint8_t(v); p[1] = std::uint8_t(v >> 8); }
inline void putLe32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = std::uint8_t(v); p[1] = std::uint8_t(v >> 8); p[2] = std::uint8_t(v >> 16); p[3] = std::uint8_t(v >> 24);
}

}
