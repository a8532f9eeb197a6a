#pragma once

// The thirty folders of the install folder that every start makes sure of.

#include <array>
#include <string_view>

namespace base {

class InstallFolder;

// The folders in creation order, each parent before its children.
const std::array<std::string_view, 30>& dataFolderNames();

// Creates the folders that are missing; a name taken by a file, or a folder
// that cannot be made, is skipped. Existing folders are left as they are.
void createDataFolders(const InstallFolder& folder);

// Creates one folder of the install folder unless an entry of that name exists.
void createFolderIfMissing(const InstallFolder& folder, std::string_view name);

}
