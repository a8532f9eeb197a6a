#pragma once

// The frame, page and bank files a layout statement names, read and written beneath the install
// folder held open, so that a folder link swapped in is never followed out of it.

#include "layout/frame.h"
#include "layout/frame_file.h"

#include <filesystem>
#include <optional>

namespace runwindow {

class StatementIo;

// The file at a path that io.filePath() gave; nothing when it is missing or hidden, cannot be
// read or is damaged.
std::optional<layout::FrameFileLines> loadFrameFileLines(const StatementIo& io, const std::filesystem::path& path);
std::optional<layout::FrameList> loadFrameFile(const StatementIo& io, const std::filesystem::path& path);

// The frames written beside the file and renamed over it; false (the old file kept) when a text
// cannot be carried or the write fails.
bool saveFrameFile(const StatementIo& io, const std::filesystem::path& path, const layout::FrameList& frames);

}
