#pragma once

// Favourite addresses: themes are the folders under "adresses" of the install
// folder, an address book is a "*.dat" file of a theme. A book is Windows-1252
// text, CR LF ended lines: a first line ("0" when created), then a title line
// and an address line per entry, in the order they were added.

#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

struct FavouriteEntry {
    base::Text title;
    base::Text address;
};

// The most entries a book shows.
constexpr std::size_t maxShownFavourites = 51;

// The theme folders, in name order: folders not hidden (a leading ".") and
// writable by their owner.
std::vector<std::filesystem::path> listFavouriteThemes(const std::filesystem::path& adresses);

// The "*.dat" files of a theme, in name order.
std::vector<std::filesystem::path> listAddressBooks(const std::filesystem::path& theme);

// The first limit entries of a book, each value trimmed; nullopt when the
// file cannot be read.
std::optional<std::vector<FavouriteEntry>> readAddressBook(const std::filesystem::path& book,
    std::size_t limit = maxShownFavourites);

// Writes a new book holding the first line "0"; false when it exists or
// cannot be written.
bool createAddressBook(const std::filesystem::path& book);

// Appends an entry; false, the book unchanged, when it cannot be read or written.
bool appendToAddressBook(const std::filesystem::path& book, base::TextView title, base::TextView address);

// Drops every entry whose trimmed title equals title without regard to case;
// the first line and the other entries stay as they are. The book is replaced
// only by a complete new file.
bool removeFromAddressBook(const std::filesystem::path& book, base::TextView title);

}
