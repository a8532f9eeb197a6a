/*
 * Reads and writes the lists of media folders as pairs of text lines, and recognises picture names
 * by their ending. Reading and writing share the limit of MaxMediaFolders. An entry is removed by
 * giving it the path RemovedFolder and writing the list again.
 */
#include "media/media_folder_list.h"

#include "base/data_file.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "media/text_lines.h"

namespace media {

namespace fs = std::filesystem;

bool isFolderPictureName(const base::Text& name)
{
    if (name.size() < 4)
        return false;
    const base::Text ending = base::lowerCase(name.substr(name.size() - 4));
    return ending == ".jpg" || ending == ".bmp" || ending == ".gif" || ending == ".png" || ending == ".cbm";
}

std::vector<MediaFolder> readMediaFolderList(const fs::path& file)
{
    std::string bytes;
    if (!base::readWholeFile(file, bytes))
        return {};
    const auto lines = splitTextLines(bytes);
    std::vector<MediaFolder> entries;
    for (std::size_t i = 0; i < lines.size() && entries.size() < MaxMediaFolders; ++i) {
        base::Text path = base::trimBlanks(base::TextView(lines[i]));
        if (path.empty())
            continue;
        // The ++i consumes the name line. The lines "/a", "", "/b" give "/a" with an empty name,
        // then "/b" named "/b".
        base::Text name = i + 1 < lines.size() ? base::trimBlanks(base::TextView(lines[++i])) : path;
        entries.push_back({ std::move(path), std::move(name) });
    }
    return entries;
}

bool writeMediaFolderList(const fs::path& file, const std::vector<MediaFolder>& entries)
{
    base::DataFileWriter writer;
    std::size_t written = 0;
    for (const auto& entry : entries) {
        if (entry.path == RemovedFolder || written == MaxMediaFolders)
            continue;
        writer.writeLine(entry.path.bytes());
        writer.writeLine(entry.name.bytes());
        ++written;
    }
    std::error_code error;
    // Removing a file that does not exist is no error, so this still answers true.
    if (written == 0) {
        fs::remove(file, error);
        return !error;
    }
    return writer.commit(file);
}

}
