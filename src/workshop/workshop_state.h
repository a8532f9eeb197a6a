#pragma once

// What the workshop's sub-panels share: the install folder and the folders
// the workshop menu chose last.

#include "base/text_encoding.h"

#include <filesystem>
#include <string_view>
#include <vector>

class QWidget;

namespace workshop {

struct Twips;

struct WorkshopState {
    std::filesystem::path installFolder;
    std::filesystem::path workshopFolder; // WorkshopFolder: the program's package folder or its "code-ext"
    std::filesystem::path resourceFolder; // ResourceFolder: the package folder the resources panel shows
};

// Puts a widget at a place given in twips; a negative size leaves it as it is.
void place(QWidget* widget, const Twips& twips);

// The names (as text) of the folders a panel lists: real folders, not hidden (a name beginning with
// "."), that the user may write; in name order.
std::vector<base::Text> listFolders(const std::filesystem::path& folder);
// The names (as text) of the files of folder matching mask, any letter case, in name order.
std::vector<base::Text> listFiles(const std::filesystem::path& folder, std::string_view mask);

}
