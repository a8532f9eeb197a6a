#pragma once

// AVI clips of the animation controls: the first video stream of a RIFF "AVI " file, its frames
// uncompressed (8, 16, 24 or 32 bits a pixel) or run-length coded (RLE8, RLE4), decoded into
// 0xAARRGGBB pixels, top row first. Every length is checked against the bytes that hold it.
// No Qt: the reader is built alone for fuzzing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace runwindow {

struct AviClip {
    int width = 0;
    int height = 0;
    std::int64_t microsecondsPerFrame = 0;
    std::vector<std::vector<std::uint32_t>> frames;
};

// The most pixels of all frames together, and the largest file read.
constexpr std::int64_t maxClipPixels = 32 * 1024 * 1024;
constexpr std::uintmax_t maxClipFileBytes = 256 * 1024 * 1024;

// Nothing when the bytes hold no video stream this reader decodes.
std::optional<AviClip> readAviClip(std::string_view bytes);
std::optional<AviClip> readAviClipFile(const std::filesystem::path& file);

}
