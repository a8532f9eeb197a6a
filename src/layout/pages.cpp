#include "layout/pages.h"

#include "layout/frame_list.h"

#include "base/text.h"

#include <array>
#include <vector>

namespace layout {

namespace {

// The frames up to, not including, the first one without a key.
size_t blankKeyEnd(const FrameList& frames)
{
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].key.empty())
            return i;
    return frames.size();
}

// The number of a frame's key on its page.
int numberOnPage(const Frame& frame)
{
    return numberOfKey(frame.key);
}

using Flags = std::array<bool, 256>;

bool inTable(int value)
{
    return value >= 0 && value <= 255;
}

Census countFlags(const Flags& flags)
{
    Census census;
    for (int i = 1; i <= 255; ++i)
        if (flags[i]) {
            ++census.count;
            census.highest = i;
        }
    return census;
}

// Removes the marked frames, keeping the order of the others.
void removeMarked(FrameList& frames, const std::vector<bool>& marked)
{
    FrameList kept;
    kept.reserve(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        if (!marked[i])
            kept.push_back(std::move(frames[i]));
    frames = std::move(kept);
}

}

Census pageCensus(const FrameList& frames)
{
    Flags flags {};
    const size_t end = blankKeyEnd(frames);
    for (size_t i = 0; i < end; ++i)
        if (const int page = pageOfKey(frames[i].key); inTable(page))
            flags[page] = true;
    return countFlags(flags);
}

Census frameCensus(const FrameList& frames, int page)
{
    Flags flags {};
    const size_t end = blankKeyEnd(frames);
    for (size_t i = 0; i < end; ++i)
        if (isOnPage(frames[i], page))
            if (const int number = numberOnPage(frames[i]); inTable(number))
                flags[number] = true;
    return countFlags(flags);
}

bool removePage(FrameList& frames, int page)
{
    std::vector<bool> marked(frames.size(), false);
    bool any = false;
    const size_t end = blankKeyEnd(frames);
    for (size_t i = 0; i < end; ++i)
        if (isOnPage(frames[i], page))
            marked[i] = any = true;
    if (any)
        removeMarked(frames, marked);
    return any;
}

bool removeFrameByKey(FrameList& frames, int page, int number)
{
    const std::string key = makeFrameKey(page, number);
    const size_t end = blankKeyEnd(frames);
    for (size_t i = 0; i < end; ++i)
        if (frames[i].key == key) {
            frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    return false;
}

int renumberPages(FrameList& frames)
{
    Flags used {};
    const size_t end = blankKeyEnd(frames);
    for (size_t i = 0; i < end; ++i)
        if (const int page = pageOfKey(frames[i].key); inTable(page))
            used[page] = true;
    const Census census = countFlags(used);
    if (census.count == census.highest)
        return census.count;
    for (int p = 1; p <= census.highest; ++p) {
        if (used[p])
            continue;
        int q = p + 1;
        while (q <= census.highest && !used[q])
            ++q;
        if (q > census.highest)
            break;
        for (size_t i = 0; i < end; ++i)
            if (isOnPage(frames[i], q))
                frames[i].key = rekeyed(frames[i].key, p);
        used[q] = false;
        used[p] = true;
    }
    return census.count;
}

int renumberFrames(FrameList& frames, int page)
{
    const size_t end = blankKeyEnd(frames);
    int count = 0;
    int highest = 0;
    Flags used {};
    int recorded = 0;
    for (size_t i = 0; i < end && recorded < 255; ++i) {
        if (!isOnPage(frames[i], page))
            continue;
        ++recorded;
        const int number = numberOnPage(frames[i]);
        if (number != 0)
            ++count;
        if (!inTable(number))
            continue;
        used[number] = true;
        highest = std::max(highest, number);
    }
    if (count == highest)
        return count;
    for (int p = 1; p <= highest; ++p) {
        if (used[p])
            continue;
        int q = p + 1;
        while (q <= highest && !used[q])
            ++q;
        if (q > highest)
            break;
        const std::string from = makeFrameKey(page, q);
        for (size_t i = 0; i < end; ++i)
            if (frames[i].key == from) {
                frames[i].key = makeFrameKey(page, p);
                break;
            }
        used[q] = false;
        used[p] = true;
    }
    return count;
}

void appendPageCopy(FrameList& frames, int source, int target, base::TextView name)
{
    const size_t end = blankKeyEnd(frames);
    for (size_t i = 0; i < end; ++i) {
        if (!isOnPage(frames[i], source))
            continue;
        Frame copy = frames[i];
        copy.key = rekeyed(copy.key, target);
        copy.name = base::Text(name);
        frames.push_back(std::move(copy));
    }
}

void shiftPagesUp(FrameList& frames, int page)
{
    for (Frame& frame : frames) {
        if (frame.key.empty())
            continue;
        const std::int32_t own = pageOfKey(frame.key);
        if (frame.key.find(':') != std::string::npos && own >= page && own < 0x7FFFFFFF)
            frame.key = rekeyed(frame.key, own + 1);
    }
}

base::Text cloneName(int page)
{
    return base::Text("Clone : " + std::to_string(page));
}

int copyPage(FrameList& frames, int page, base::TextView name)
{
    if (frames.empty())
        return 0;
    const int newPage = pageCensus(frames).highest + 1;
    appendPageCopy(frames, page, newPage, name);
    return newPage;
}

bool insertPageCopy(FrameList& frames, int source, int target, base::TextView name)
{
    if (frames.empty() || source == target)
        return false;
    const Census census = pageCensus(frames);
    if (source > census.highest || target > census.highest)
        return false;
    bool found = false;
    for (const Frame& frame : frames)
        if (!frame.key.empty() && isOnPage(frame, source))
            found = true;
    if (!found)
        return false;
    shiftPagesUp(frames, target);
    if (target < source)
        ++source;
    appendPageCopy(frames, source, target, name);
    return true;
}

bool swapPages(FrameList& frames, int first, int second)
{
    if (first == second || frames.empty())
        return false;
    const size_t end = blankKeyEnd(frames);
    bool onFirst = false, onSecond = false;
    for (size_t i = 0; i < end; ++i) {
        onFirst = onFirst || isOnPage(frames[i], first);
        onSecond = onSecond || isOnPage(frames[i], second);
    }
    if (!onFirst || !onSecond)
        return false;
    for (size_t i = 0; i < end; ++i) {
        if (isOnPage(frames[i], first))
            frames[i].key = rekeyed(frames[i].key, second);
        else if (isOnPage(frames[i], second))
            frames[i].key = rekeyed(frames[i].key, first);
    }
    return true;
}

bool hasPage(const FrameList& frames, int page)
{
    const size_t end = blankKeyEnd(frames);
    for (size_t i = 0; i < end; ++i)
        if (isOnPage(frames[i], page))
            return true;
    return false;
}

bool hasFrameKey(const FrameList& frames, int page, int number)
{
    const std::string key = makeFrameKey(page, number);
    const size_t end = blankKeyEnd(frames);
    for (size_t i = 0; i < end; ++i)
        if (frames[i].key == key)
            return true;
    return false;
}

int findPageByName(const FrameList& frames, base::TextView name)
{
    const base::Text wanted = base::lowerCase(base::Text(name));
    for (const Frame& frame : frames) {
        if (frame.name.empty())
            return 0;
        if (base::lowerCase(frame.name) == wanted)
            return pageOfKey(frame.key);
    }
    return 0;
}

base::Text pageName(const FrameList& frames, int page)
{
    for (const Frame& frame : frames)
        if (!frame.key.empty() && isOnPage(frame, page))
            return frame.name;
    return {};
}

bool setPageName(FrameList& frames, int page, base::TextView name)
{
    if (name.empty())
        return false;
    bool any = false;
    for (Frame& frame : frames)
        if (!frame.key.empty() && isOnPage(frame, page)) {
            frame.name = base::Text(name);
            any = true;
        }
    return any;
}

int findFrameByCaption(const FrameList& frames, int page, base::TextView caption)
{
    const base::Text wanted = base::lowerCase(base::Text(caption));
    const size_t end = blankKeyEnd(frames);
    for (size_t i = 0; i < end; ++i)
        if (isOnPage(frames[i], page) && base::lowerCase(frames[i].caption) == wanted)
            return numberOnPage(frames[i]);
    return 0;
}

base::Text frameCaption(const FrameList& frames, int page, int number)
{
    const int position = findFrame(frames, makeFrameKey(page, number));
    return position == 0 ? base::Text() : frames[static_cast<size_t>(position - 1)].caption;
}

bool setFrameCaption(FrameList& frames, int page, int number, base::TextView caption)
{
    if (caption.empty())
        return false;
    const std::string key = makeFrameKey(page, number);
    bool any = false;
    for (Frame& frame : frames)
        if (frame.key == key) {
            frame.caption = base::Text(caption);
            any = true;
        }
    return any;
}

}
