#pragma once
// What the file statements keep for a run; emptied at start-up and after every run.

#include "base/text_encoding.h"
#include "kiv/statements/files/file_channels.h"

#include <vector>

namespace kiv {

// The one directory search of the file queries: the names still to come.
struct DirectorySearch {
    std::vector<base::Text> names;
    std::size_t next = 0;
    void start(std::vector<base::Text> found)
    {
        names = std::move(found);
        next = 0;
    }
    void end() { start({}); }
};

struct FilesState {
    FileChannels channels;
    // The shared list of the folder walks and archive listings.
    std::vector<base::Text> collectedFiles;
    std::vector<base::Text> folderWalkList;
    base::Text fileWalkMask { "*.*" };
    DirectorySearch search;
    // The folder of the sub-folder listing in progress; empty for a file listing.
    base::Text listedFolder;
};

} // namespace kiv
