#pragma once

// Playlist files "<group>/<name>.dat" (Windows-1252, CR LF): the entry count,
// then one line per entry "name|title|path".

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_encoding.h"

namespace media {

struct PlaylistEntry {
    base::Text name;
    base::Text title;
    base::Text path; // the media file, as text of the file
};

// The entries of the first N lines after the count whose line holds exactly
// three fields and whose path names an existing visible file; later lines are
// ignored. Nothing for a file that cannot be read.
std::vector<PlaylistEntry> readPlaylist(const std::filesystem::path& file);

// Writes the entries whose path is not blank, replacing the file only when the
// new one is complete.
bool writePlaylist(const std::filesystem::path& file, const std::vector<PlaylistEntry>& entries);

// The file a playlist entry's path names.
std::filesystem::path mediaPath(const base::Text& text);

}
