#include "layout/layers.h"

#include "layout/frame_list.h"

#include <array>

namespace layout {

void closeLayerGaps(FrameList& frames, int page)
{
    std::array<bool, 256> used {};
    int highest = -1;
    for (const Frame& frame : frames)
        if (isOnPage(frame, page)) {
            used[frame.layer] = true;
            highest = std::max<int>(highest, frame.layer);
        }
    if (highest < 2)
        return;
    for (int e = highest; e >= 1; --e) {
        if (used[static_cast<size_t>(e)])
            continue;
        for (Frame& frame : frames)
            if (isOnPage(frame, page) && frame.layer > e)
                --frame.layer;
    }
}

LayerSummary describeLayers(const FrameList& frames, int page)
{
    std::array<bool, 256> used {};
    LayerSummary summary;
    bool any = false;
    for (const Frame& frame : frames) {
        if (!isOnPage(frame, page))
            continue;
        if (!used[frame.layer])
            ++summary.count;
        used[frame.layer] = true;
        summary.lowest = any ? std::min<int>(summary.lowest, frame.layer) : frame.layer;
        summary.highest = any ? std::max<int>(summary.highest, frame.layer) : frame.layer;
        any = true;
    }
    return summary;
}

int countLayerFrames(const FrameList& frames, int page, int layer)
{
    int count = 0;
    for (const Frame& frame : frames)
        if (isOnPage(frame, page) && frame.layer == layer)
            ++count;
    return count;
}

void removeLayer(FrameList& frames, int page, int layer)
{
    std::erase_if(frames, [&](const Frame& frame) { return isOnPage(frame, page) && frame.layer == layer; });
}

void copyLayer(FrameList& frames, int sourcePage, int sourceLayer, int targetPage, int targetLayer, base::TextView name)
{
    std::array<bool, 256> used {};
    const std::string prefix = makePagePrefix(targetPage);
    for (const Frame& frame : frames)
        if (isOnPage(frame, targetPage)) {
            const double number = fieldNumber(std::string_view(frame.key).substr(prefix.size()));
            if (number >= 0 && number <= 255)
                used[static_cast<size_t>(number)] = true;
        }
    const size_t end = frames.size();
    for (size_t c = 0; c < end; ++c) {
        if (!isOnPage(frames[c], sourcePage) || frames[c].layer != sourceLayer)
            continue;
        int k = 1;
        while (k <= 255 && used[static_cast<size_t>(k)])
            ++k;
        if (k > 255)
            continue;
        used[static_cast<size_t>(k)] = true;
        Frame copy = frames[c];
        copy.key = makeFrameKey(targetPage, k);
        copy.name = base::Text(name);
        copy.layer = static_cast<std::uint8_t>(targetLayer);
        frames.push_back(std::move(copy));
    }
}

}
