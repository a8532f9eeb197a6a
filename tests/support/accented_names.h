#pragma once

// The names every tool is driven with: accents, the signs Windows-1252 holds beyond Latin-1,
// quotes and capitals. Each is given as the engine's Windows-1252 text and as the UTF-8 that
// names it on disk and that Qt shows.

#include "base/text_encoding.h"

#include <filesystem>
#include <set>
#include <string>

namespace qaros::test {

struct AccentedName {
    const char* text; // Windows-1252
    const char* utf8;
};

inline constexpr AccentedName accentedNames[] = {
    { "\xC9t\xE9", "\u00c9t\u00e9" },
    { "Th\xE9\xE2tre \xC9t\xE9", "Th\u00e9\u00e2tre \u00c9t\u00e9" },
    { "Mon Caf\xE9", "Mon Caf\u00e9" },
    { "\x9Cuvre", "\u0153uvre" },
    { "prix \x80", "prix \u20ac" },
    { "\xAB" "citation\xBB", "\u00abcitation\u00bb" },
    { "Photo \xC9t\xE9.JPG", "Photo \u00c9t\u00e9.JPG" },
    { "MAJUSCULES", "MAJUSCULES" },
};

// An install folder's place under a path with capitals and accents.
inline constexpr const char* accentedFolder = "Marie \u00c9lo\u00efse/Dossier \u00c9t\u00e9";

// The names of a folder's entries as text, to see that a name was stored as itself and once.
inline std::set<std::string> namesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(base::fileNameText(entry.path().filename()).bytes());
    return names;
}

}
