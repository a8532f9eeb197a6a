#include "web/address_book.h"

#include "base/data_file.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/path_checks.h"
#include "base/replacing_file.h"
#include "base/text.h"

#include <algorithm>
#include <system_error>

namespace web {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> sortedEntries(const fs::path& folder, bool folders)
{
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::file_status status = it->symlink_status(error);
        if (error)
            break;
        const base::Text name = base::fileNameText(it->path().filename());
        if (name.empty() || name.front() == '.')
            continue;
        if (folders) {
            if (fs::is_directory(status) && (status.permissions() & fs::perms::owner_write) != fs::perms::none)
                entries.push_back(it->path());
        } else if (fs::is_regular_file(status) && base::matchesFileMask(name, "*.dat")) {
            entries.push_back(it->path());
        }
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::optional<std::vector<std::string>> readLines(const fs::path& book)
{
    std::string bytes;
    if (!base::isFile(book) || !base::readWholeFile(book, bytes))
        return std::nullopt;
    return base::splitLines(bytes);
}

bool writeLines(const fs::path& book, const std::vector<std::string>& lines)
{
    base::DataFileWriter writer;
    for (const std::string& line : lines)
        writer.writeLine(line);
    return writer.commit(book);
}

}

std::vector<fs::path> listFavouriteThemes(const fs::path& adresses)
{
    return sortedEntries(adresses, true);
}

std::vector<fs::path> listAddressBooks(const fs::path& theme)
{
    return sortedEntries(theme, false);
}

std::optional<std::vector<FavouriteEntry>> readAddressBook(const fs::path& book, std::size_t limit)
{
    const auto lines = readLines(book);
    if (!lines)
        return std::nullopt;
    std::vector<FavouriteEntry> entries;
    for (std::size_t i = 1; i < lines->size() && entries.size() < limit; i += 2) {
        FavouriteEntry entry { base::trimBlanks(base::TextView((*lines)[i])), {} };
        if (i + 1 < lines->size())
            entry.address = base::trimBlanks(base::TextView((*lines)[i + 1]));
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool createAddressBook(const fs::path& book)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(book, error)))
        return false;
    return writeLines(book, { "0" });
}

bool appendToAddressBook(const fs::path& book, base::TextView title, base::TextView address)
{
    auto lines = readLines(book);
    if (!lines)
        return false;
    lines->emplace_back(title.bytes());
    lines->emplace_back(address.bytes());
    return writeLines(book, *lines);
}

bool removeFromAddressBook(const fs::path& book, base::TextView title)
{
    const auto lines = readLines(book);
    if (!lines)
        return false;
    const base::Text chosen = base::trimBlanks(base::Text(title));
    std::vector<std::string> kept;
    if (!lines->empty())
        kept.push_back(lines->front());
    for (std::size_t i = 1; i < lines->size(); i += 2) {
        if (base::equalsIgnoringCase(base::trimBlanks(base::TextView((*lines)[i])), chosen))
            continue;
        kept.push_back((*lines)[i]);
        if (i + 1 < lines->size())
            kept.push_back((*lines)[i + 1]);
    }
    return writeLines(book, kept);
}

}
