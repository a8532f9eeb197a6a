#pragma once
// What the file statements keep for a run; emptied at start-up and after every run.

#include "kiv/statements/files/file_channels.h"

#include <string>
#include <vector>

namespace kiv {

// The one directory search of the file queries: the names still to come.
struct DirectorySearch {
    std::vector<std::string> names;
    std::size_t next = 0;
    void start(std::vector<std::string> found)
    {
        names = std::move(found);
        next = 0;
    }
    void end() { start({}); }
};

struct FilesState {
    FileChannels channels;
    // The shared list of the folder walks and archive listings.
    std::vector<std::string> collectedFiles;
    std::vector<std::string> folderWalkList;
    std::string fileWalkMask = "*.*";
    DirectorySearch search;
    // The folder of the sub-folder listing in progress; empty for a file listing.
    std::string listedFolder;
};

} // namespace kiv
