#pragma once

// The frame file, which also serves as page file and bank file: Windows-1252
// text, CR LF line ends, line 1 the frame count in decimal, then one frame
// line per frame. No header, version or closing line.

#include "layout/frame.h"

#include "base/file_descriptor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// The whole file for the frames.
std::string frameFileBytes(const FrameList& frames);

// False when a text holds a "|", which the line form cannot carry: such frames are not saved.
bool fitsFrameFile(const FrameList& frames);

struct FrameFileLines {
    std::string countText; // line 1 up to its first comma
    int count = 0;         // that text read as a number; 0 for 0 or less
    std::vector<base::Text> lines; // the count's frame lines
};

// The count and frame lines of a file. A text that held a line break splits
// its frame line in the file; such a line is joined again with the ones after
// it (by CR LF) until it has its 36 fields (a break in the last field, the
// spare text, cannot be told from the line end). Nothing when the file cannot be
// read, has no count line, or holds fewer complete frame lines than its
// count announces; lines past the count are ignored.
std::optional<FrameFileLines> decodeFrameFileLines(std::string_view bytes);
// The same for a file already open; nothing also when it cannot be read.
std::optional<FrameFileLines> readFrameFileLines(const base::FileDescriptor& file);

// The frames of a frame file, each set from its line; nothing as above.
std::optional<FrameList> decodeFrameFile(std::string_view bytes);
std::optional<FrameList> readFrameFile(const base::FileDescriptor& file);

}
