// The layout frame file reader on any bytes: a file it accepts holds exactly its count's frames,
// and the frames write back to a file that reads as the same frames.

#include "layout/frame_file.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = layout::decodeFrameFileLines(bytes);
    const auto frames = layout::decodeFrameFile(bytes);
    if (lines.has_value() != frames.has_value())
        std::abort();
    if (!frames)
        return 0;
    if (frames->size() != static_cast<std::size_t>(lines->count) || frames->size() > size)
        std::abort();
    const std::string written = layout::frameFileBytes(*frames);
    const auto again = layout::decodeFrameFile(written);
    if (!again || again->size() != frames->size())
        std::abort();
    // Texts without "|" and line breaks read back whole.
    for (std::size_t i = 0; i < frames->size(); ++i) {
        const layout::Frame& a = (*frames)[i];
        bool plain = true;
        const std::initializer_list<std::string_view> texts
            = { a.key, a.name.bytes(), a.caption.bytes(), a.fontName.bytes(), a.picturePath.bytes(), a.text.bytes(), a.spareText.bytes() };
        for (const std::string_view text : texts)
            plain = plain && text.find_first_of("|\r\n") == std::string_view::npos;
        if (plain && !(a == (*again)[i]))
            std::abort();
    }
    return 0;
}
