#pragma once

// One page in and out of the frame list: page files (the frame-file form
// holding one page) and page texts (the count, then "|" and the line of each
// frame, on one line). Loading puts the frames on a target page under a page
// name, whatever page and name they were saved with.

#include "layout/frame.h"
#include "layout/frame_file.h"

#include <optional>
#include <vector>

namespace layout {

// The frames of page P in list order (none when no frame of P comes before
// the first frame without a key).
FrameList pageFrames(const FrameList& frames, int page);

// "0", or the count and "|" and the line of each frame of page P.
base::Text pageText(const FrameList& frames, int page);
// The page text of a page file's count and lines, as read.
base::Text pageTextOfFile(const FrameFileLines& file);

// A frame set from its fields for the target page: the key re-prefixed, the name given.
Frame loadedFrame(const std::vector<base::TextView>& fields, int page, base::TextView name);

// Appends the frames of a page file's lines as page P.
void appendFileFrames(FrameList& frames, const FrameFileLines& file, int page, base::TextView name);

// The frames' fields of an accepted page text (1 + 36 × count fields, count
// at least 1); nothing for a refused one.
std::optional<std::vector<std::vector<base::TextView>>> splitPageText(base::TextView text);
void appendTextFrames(FrameList& frames, const std::vector<std::vector<base::TextView>>& text, int page,
    base::TextView name);

}
