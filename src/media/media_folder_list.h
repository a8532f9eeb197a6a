#pragma once

// The media folder lists "adrmp3.dat", "adrvideo.dat" and "adrimage.dat"
// (Windows-1252, CR LF): two lines per entry, the folder's path and its
// display name.

#include "base/text_encoding.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace media {

inline constexpr std::size_t MaxMediaFolders = 65;
// The path of an entry being removed; never written.
inline constexpr std::string_view RemovedFolder = "--";

struct MediaFolder {
    base::Text path;
    base::Text name;
};

// A picture of the picture folders: a name whose last four letters, in any
// case, are ".jpg", ".bmp", ".gif", ".png" or ".cbm" ("photo.jpeg" is none).
bool isFolderPictureName(const base::Text& name);

// The entries of a list, at most MaxMediaFolders (later ones are not read).
// Blank path lines are skipped; the line after a path is its name, even when
// blank; a path on the last line is its own name. Nothing for a missing file.
std::vector<MediaFolder> readMediaFolderList(const std::filesystem::path& file);

// Writes the entries whose path is not RemovedFolder; a list left empty has no
// file. False when the new file could not be written (the old one is kept).
bool writeMediaFolderList(const std::filesystem::path& file, const std::vector<MediaFolder>& entries);

}
