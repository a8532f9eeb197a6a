#pragma once
// Path lookups of the file statements. A file is hidden when its name begins
// with "."; nothing is a system file; read-only means the user cannot write it.
// The normal filter finds visible files, the folder filter visible files and
// folders. A path whose last part holds "*" or "?" looks up its first match.

#include "base/text_encoding.h"

#include <filesystem>
#include <string>
#include <vector>

struct stat;

namespace kiv {

class Engine;

namespace files {

enum class Filter { Normal, Folder };

// Every path here is one that scriptPath() found, and is opened, listed and
// changed beneath the install folder held open (scriptRoot()): a link leading
// outside names nothing.

// Attribute bits: 1 read-only, 2 hidden, 16 folder, 32 archive (every file);
// 0 for a path that does not exist.
int attributes(const Engine& engine, const std::filesystem::path& path);
// The facts of the entry at path (a link followed inside the install folder only); false when it is not there.
bool statusOf(const Engine& engine, const std::filesystem::path& path, struct stat& status);
// Takes the write permissions away (writable false) or gives the owner's back; a
// file with another hard link, which may lead outside, is left as it is.
bool changeWritable(const Engine& engine, const std::filesystem::path& path, bool writable);
// A folder as the listings count one: attributes exactly 16 or 48.
bool isPlainFolder(const Engine& engine, const std::filesystem::path& path);

// The visible entry names of folder that match mask and pass the filter, in
// name order. A mask ending in "." (not "*.*") matches names without a dot.
// An empty folder (a path refused) lists nothing.
std::vector<base::Text> listEntries(const Engine& engine, const std::filesystem::path& folder, base::TextView mask, Filter filter);
// The first entry a path text finds: the exact path, or the first match of
// the mask in its last part; a text ending in a separator finds the first
// entry of that folder. Nothing found: an empty path. The text is a program's
// path (scriptPath()).
std::filesystem::path lookup(const Engine& engine, base::TextView text, Filter filter);
bool found(const Engine& engine, base::TextView text, Filter filter);

// The text before its last "/" or "\" (with the separator), and after it.
base::Text folderPart(base::TextView text);
base::Text namePart(base::TextView text);
// A folder text with one closing separator / without it.
base::Text withClosingSeparator(base::TextView folder);
base::Text withoutClosingSeparator(base::TextView folder);

// Copies a file; an existing target is replaced only by a complete copy.
bool copyFile(const Engine& engine, const std::filesystem::path& from, const std::filesystem::path& to);
// Deletes a file, read-only or not.
bool deleteFile(const Engine& engine, const std::filesystem::path& path);

// The label of the file system that holds path; empty when it has none.
base::Text volumeLabel(const std::filesystem::path& path);
// A drive is present: a mounted volume holds the path (or its nearest existing folder). A drive
// letter ("C", "C:", "C:\\...") names no mount point, so such a path counts only when it exists.
bool isDriveListed(const Engine& engine, base::TextView text);

} // namespace files

} // namespace kiv
