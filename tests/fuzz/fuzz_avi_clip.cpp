// The animation controls' AVI reader on any bytes: a clip it gives has a size it allows and whole
// frames of that size, never more pixels than its bound.

#include "runwindow/clips/avi_clip.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto clip = runwindow::readAviClip(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!clip)
        return 0;
    if (clip->width <= 0 || clip->height <= 0 || clip->width > 8192 || clip->height > 8192 || clip->frames.empty())
        std::abort();
    const std::size_t pixels = std::size_t(clip->width) * std::size_t(clip->height);
    if (std::int64_t(pixels * clip->frames.size()) > runwindow::maxClipPixels)
        std::abort();
    for (const auto& frame : clip->frames)
        if (frame.size() != pixels)
            std::abort();
    return 0;
}
