/*
 * Turns playlist files into entries and back. Reading splits the whole file into lines, takes the
 * count from the first and keeps the entries whose media file is found through mediaPath().
 * Writing settles which entries stay before the first line goes out. No state is kept between
 * calls.
 */
#include "media/playlist_file.h"

#include "base/data_file.h"
#include "base/install_folder.h"
#include "base/leading_number.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "media/text_lines.h"
#include "base/text_encoding.h"

namespace media {

namespace fs = std::filesystem;

namespace {

// An error while testing the file counts as not visible.
bool isVisibleFile(const fs::path& file)
{
    std::error_code error;
    return fs::is_regular_file(file, error) && !base::fileNameText(file.filename()).starts_with('.');
}

}

fs::path mediaPath(const base::Text& text)
{
    return base::fileNamePath(base::trimBlanks(text));
}

std::vector<PlaylistEntry> readPlaylist(const fs::path& file)
{
    std::string bytes;
    if (!base::readWholeFile(file, bytes))
        return {};
    const auto lines = splitTextLines(bytes);
    if (lines.empty())
        return {};
    // The count caps the loop below: with a count of 2 and three entry lines, i = 3 ends it.
    const double count = base::leadingNumber(base::trimBlanks(base::TextView(lines[0])));
    std::vector<PlaylistEntry> entries;
    for (std::size_t i = 1; i < lines.size() && double(i) <= count; ++i) {
        const auto fields = splitFields(lines[i], '|');
        if (fields.size() != 3)
            continue;
        PlaylistEntry entry { base::Text(fields[0]), base::Text(fields[1]), base::Text(fields[2]) };
        if (isVisibleFile(mediaPath(entry.path)))
            entries.push_back(std::move(entry));
    }
    return entries;
}

bool writePlaylist(const fs::path& file, const std::vector<PlaylistEntry>& entries)
{
    // The count line comes first, so blank paths are sorted out beforehand. The pointers refer to
    // the caller's entries and hold for this call.
    std::vector<const PlaylistEntry*> kept;
    for (const auto& entry : entries)
        if (!base::trimBlanks(entry.path).empty())
            kept.push_back(&entry);
    base::DataFileWriter writer;
    writer.writeLine(std::to_string(kept.size()));
    for (const auto* entry : kept)
        writer.writeLine((entry->name + "|" + entry->title + "|" + entry->path).bytes());
    return writer.commit(file);
}

}
