#pragma once

// The includes between the folders of src/: which folder's file includes which folder's header,
// and the includes that close a loop of folders.

#include "source_files.h"

#include <string>
#include <vector>

namespace sources {

// An include between two sibling folders: for a file of a/b/x and a header of a/c/y, the folders
// a/b and a/c. A file including a header of its own folder, of a folder around it or of a folder
// inside it makes none.
struct FolderInclude {
    std::string from;
    std::string to;
    Line line;
};

// The header an include line names ("folder/file.h"); empty when the line includes none.
std::string includedHeader(const std::string& text);

// The folder include of a line of file that includes header, if it joins two sibling folders.
std::vector<FolderInclude> folderIncludes(const std::vector<std::pair<Line, std::string>>& lineAndHeader);

// The includes whose folder `to` includes, directly or through other folders, folder `from` again.
std::vector<FolderInclude> includesInLoops(const std::vector<FolderInclude>& includes);

// "from -> to: file:line: text" for each include, one a line, for a failure message.
std::string listed(const std::vector<FolderInclude>& includes);

}
