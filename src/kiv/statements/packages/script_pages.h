#pragma once
// The page files of a program's package: "www/code<n><extension>" in its
// package folder, the text in Windows-1252 followed by CR LF.

#include "base/file_descriptor.h"
#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kiv {

class Engine;
struct PackagesState;

// Kind 0 ".php", 1 ".html", 2 the extension ESCRIPT F set; nothing while no
// program file is known.
std::optional<std::filesystem::path> pagePath(const Engine& engine, const PackagesState& state, int kind, int page);
// The package folder and its "www" made when missing.
void makePageFolders(const Engine& engine);
// The page file opened beneath the install folder; no descriptor when it is
// missing, no plain file or cannot be opened.
base::FileDescriptor openPage(const Engine& engine, const std::filesystem::path& page);
// Replaces the page file by the text and CR LF, written beside it and renamed
// inside its folder opened beneath the install folder.
void writePage(const Engine& engine, const std::filesystem::path& page, base::TextView text);

} // namespace kiv
