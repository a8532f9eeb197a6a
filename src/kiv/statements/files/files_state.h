#pragma once
// What the file statements keep for a run; emptied at start-up and after every run.

#include "kiv/statements/files/file_channels.h"

#include <string>
#include <vector>

namespace kiv {

struct FilesState {
    FileChannels channels;
    // The shared list of the folder walks and archive listings.
    std::vector<std::string> collectedFiles;
    std::vector<std::string> folderWalkList;
    std::string fileWalkMask = "*.*";
};

} // namespace kiv
