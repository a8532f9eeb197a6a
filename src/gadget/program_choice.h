#pragma once

// What the gadget program chooser lists: the desktop folders "projets" and
// "projet1" to "projet15", their theme folders and the programs in them, a
// page of ten entries at a time.

#include "base/text_encoding.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gadget {

inline constexpr int MaxDesktopIndex = 15;
inline constexpr int MaxListedEntries = 50;

// "projets" for 0, "projet" and the number for 1 to 15.
base::Text desktopFolderName(int index);

// The theme folders of a desktop folder, as shown: plain folders only (no
// link, not hidden, writable), add-on banks ("bank-*") and package folders
// ("*-rla") left out, lower-cased and capitalised; at most 50.
std::vector<base::Text> listThemes(const std::filesystem::path& desktopFolder);

// The programs of a folder, as shown: its ".bin" files but packages, without
// the extension, capitalised; at most 50.
std::vector<base::Text> listPrograms(const std::filesystem::path& folder);

// Which entries one page of a list shows. Entry 0 is the list's own first
// entry (divers, or the way back); count is the number of entries after it.
struct Page {
    int first = 0;
    int last = 0;            // inclusive
    bool toolbarShown = false;
    bool backShown = false;  // buttons 1 and 2
    bool forwardShown = false;
};
Page listPage(int count, int page, int rows);

}
