#pragma once

// Fills a tree panel from a folder: one group per listed sub-folder, one
// entry per file of it matching the pattern.

#include "base/text_encoding.h"

#include <filesystem>

namespace workshop {

class ToolboxTree;

enum class FolderTreeKind {
    SourceModels, // "*.txt", entry keys without the extension
    Resources,    // every file, entry keys with the extension
};

// The tree must be empty. Returns the key of group 1, empty when the tree got no group.
base::Text fillFolderTree(ToolboxTree& tree, const std::filesystem::path& root, FolderTreeKind kind);

// The path of an entry's file under the root: its key with ':' read as '/'.
base::Text entryRelativePath(base::Text key);

// The caption of a file: its name less the last four characters, capitalised.
base::Text entryCaption(const base::Text& fileName);

// A name typed for a group, model or resource: one part of a path, not empty.
bool isTypedName(const base::Text& name);

}
