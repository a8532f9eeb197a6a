#include "layout/page_files.h"

#include "layout/frame_line.h"
#include "layout/frame_list.h"

namespace layout {

FrameList pageFrames(const FrameList& frames, int page)
{
    bool beforeBlank = false;
    for (const Frame& frame : frames) {
        if (frame.key.empty())
            break;
        beforeBlank = beforeBlank || isOnPage(frame, page);
    }
    FrameList result;
    if (!beforeBlank)
        return result;
    for (const Frame& frame : frames)
        if (isOnPage(frame, page))
            result.push_back(frame);
    return result;
}

base::Text pageText(const FrameList& frames, int page)
{
    FrameList onPage;
    for (const Frame& frame : frames)
        if (isOnPage(frame, page))
            onPage.push_back(frame);
    base::Text text(std::to_string(onPage.size()));
    for (const Frame& frame : onPage)
        text += "|" + formatFrameLine(frame);
    return text;
}

base::Text pageTextOfFile(const FrameFileLines& file)
{
    base::Text text(file.countText);
    for (const base::Text& line : file.lines)
        text += "|" + line;
    return text;
}

Frame loadedFrame(const std::vector<base::TextView>& fields, int page, base::TextView name)
{
    Frame frame;
    setFromFields(frame, fields);
    frame.key = rekeyed(frame.key, page);
    frame.name = base::Text(name);
    return frame;
}

void appendFileFrames(FrameList& frames, const FrameFileLines& file, int page, base::TextView name)
{
    for (const base::Text& line : file.lines)
        frames.push_back(loadedFrame(splitFields(line), page, name));
}

std::optional<std::vector<std::vector<base::TextView>>> splitPageText(base::TextView text)
{
    const std::vector<base::TextView> fields = splitFields(text);
    const size_t m = fields.size() - 1;
    const double count = fieldNumber(fields[0]);
    if (m <= 1 || !(count >= 1) || count * lineFieldCount != static_cast<double>(m))
        return std::nullopt;
    std::vector<std::vector<base::TextView>> frames;
    for (size_t k = 0; k < m / lineFieldCount; ++k)
        frames.emplace_back(fields.begin() + static_cast<std::ptrdiff_t>(1 + k * lineFieldCount),
            fields.begin() + static_cast<std::ptrdiff_t>(1 + (k + 1) * lineFieldCount));
    return frames;
}

void appendTextFrames(FrameList& frames, const std::vector<std::vector<base::TextView>>& text, int page,
    base::TextView name)
{
    for (const auto& fields : text)
        frames.push_back(loadedFrame(fields, page, name));
}

}
