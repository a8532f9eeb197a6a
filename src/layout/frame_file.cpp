#include "layout/frame_file.h"

#include "layout/frame_line.h"
#include "layout/frame_list.h"

#include "base/data_file.h"
#include "base/replacing_file.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>

namespace layout {

std::string frameFileBytes(const FrameList& frames)
{
    base::DataFileWriter writer;
    writer.writeLine(std::to_string(frames.size()));
    for (const Frame& frame : frames)
        writer.writeLine(formatFrameLine(frame).bytes()); // the file's line
    return writer.bytes();
}

bool fitsFrameFile(const FrameList& frames)
{
    return std::all_of(frames.begin(), frames.end(), fitsFrameLine);
}

std::optional<FrameFileLines> decodeFrameFileLines(std::string_view bytes)
{
    const std::vector<std::string> lines = base::splitLines(bytes);
    if (lines.empty())
        return std::nullopt;

    FrameFileLines result;
    base::DataFileReader countReader(lines[0]);
    countReader.read(result.countText);
    const double count = fieldNumber(base::TextView(result.countText));
    if (std::isnan(count) || count <= 0)
        return result;
    // Each frame needs a line of its own: a count past the lines there is is damage.
    if (count > static_cast<double>(lines.size() - 1))
        return std::nullopt;
    result.count = static_cast<int>(count);

    size_t next = 1;
    for (int k = 0; k < result.count; ++k) {
        if (next >= lines.size())
            return std::nullopt;
        base::Text line(lines[next++]);
        while (splitFields(line).size() < static_cast<size_t>(lineFieldCount)) {
            if (next >= lines.size())
                return std::nullopt;
            line += "\r\n";
            line += base::TextView(lines[next++]);
        }
        result.lines.push_back(std::move(line));
    }
    return result;
}

std::optional<FrameFileLines> readFrameFileLines(const base::FileDescriptor& file)
{
    std::string bytes;
    if (!base::readOpenFile(file, bytes))
        return std::nullopt;
    return decodeFrameFileLines(bytes);
}

std::optional<FrameList> decodeFrameFile(std::string_view bytes)
{
    const std::optional<FrameFileLines> read = decodeFrameFileLines(bytes);
    if (!read)
        return std::nullopt;
    FrameList frames(read->lines.size());
    for (size_t i = 0; i < frames.size(); ++i)
        parseFrameLine(read->lines[i], frames[i], false);
    return frames;
}

}

namespace layout {

std::optional<FrameList> readFrameFile(const base::FileDescriptor& file)
{
    std::string bytes;
    if (!base::readOpenFile(file, bytes))
        return std::nullopt;
    return decodeFrameFile(bytes);
}

}
