#pragma once

// A folder tree for the ISO tests and benchmark, made in a temporary folder:
// nested folders, 1,000 small files, a file over 4 MB, an empty file and
// names that need mapping to ISO 9660 level 1 names.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace disc::testing {

struct IsoTree {
    std::filesystem::path root;
    // The ISO path of each file ("/DOCS/README.TXT"), mapped to its local path.
    std::map<std::string, std::filesystem::path> files;
    // The ISO path of each folder.
    std::map<std::string, std::filesystem::path> folders;
};

// With collisions, two names that map to one level 1 name are added; their
// ISO paths are then left out of `files` (the two builders number them
// differently).
IsoTree makeIsoTree(const std::filesystem::path& root, bool withCollisions);

std::string readFile(const std::filesystem::path& path);

// Runs a program with arguments (no shell) and gives its standard output.
std::string runProgram(const std::vector<std::string>& arguments, int* exitCode = nullptr);

}
