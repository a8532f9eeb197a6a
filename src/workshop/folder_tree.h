#pragma once

// Fills a tree panel from a folder: one group per listed sub-folder, one
// entry per file of it matching the pattern.

#include <filesystem>
#include <string>

namespace workshop {

class ToolboxTree;

enum class FolderTreeKind {
    SourceModels, // "*.txt", entry keys without the extension
    Resources,    // every file, entry keys with the extension
};

// The tree must be empty. Returns the key of group 1, empty when the tree got no group.
std::string fillFolderTree(ToolboxTree& tree, const std::filesystem::path& root, FolderTreeKind kind);

// The path of an entry's file under the root: its key with ':' read as '/'.
std::string entryRelativePath(std::string key);

// The caption of a file: its name less the last four characters, capitalised.
std::string entryCaption(const std::string& fileName);

// A name typed for a group, model or resource: one part of a path, not empty.
bool isTypedName(const std::string& name);

}
