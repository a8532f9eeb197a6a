#include "layout/frame_list.h"

#include "base/leading_number.h"
#include "base/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace layout {

namespace {

std::int32_t heldInt32(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

}

std::string makeFrameKey(int page, int number)
{
    return std::to_string(page) + ":" + std::to_string(number);
}

std::string makePagePrefix(int page)
{
    return std::to_string(page) + ":";
}

bool isOnPage(const Frame& frame, int page)
{
    return frame.key.starts_with(makePagePrefix(page));
}

double fieldNumber(base::TextView text)
{
    return kiv::roundHalfEven(base::leadingNumber(text, kiv::TextNumber));
}

std::int32_t pageOfKey(std::string_view key)
{
    const size_t colon = key.find(':');
    if (colon == std::string_view::npos)
        return 0;
    return heldInt32(fieldNumber(key.substr(0, colon)));
}

std::int32_t numberOfKey(std::string_view key)
{
    const size_t colon = key.find(':');
    return heldInt32(fieldNumber(colon == std::string_view::npos ? key : key.substr(colon + 1)));
}

std::string rekeyed(std::string_view key, int page)
{
    const size_t colon = key.find(':');
    return makePagePrefix(page) + std::string(colon == std::string_view::npos ? key : key.substr(colon + 1));
}

int findFrame(const FrameList& frames, std::string_view key)
{
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].key == key)
            return static_cast<int>(i + 1);
    return 0;
}

Frame createdFrame(base::TextView name, base::TextView caption, int page, int number, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height)
{
    Frame frame;
    frame.key = makeFrameKey(page, number);
    frame.name = base::Text(name);
    frame.caption = base::Text(caption);
    frame.left = left;
    frame.top = top;
    frame.width = width;
    frame.height = height;
    frame.fillColor = 0xFFFFFF;
    frame.visible = 1;
    frame.active = 1;
    return frame;
}

void deleteFrame(FrameList& frames, int position)
{
    if (position < 1 || position > static_cast<int>(frames.size()))
        return;
    frames.erase(frames.begin() + (position - 1));
}

}
