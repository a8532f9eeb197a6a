#pragma once
// The files that programs name. A program writes "\" or "/" between folders
// and Windows-1252 names; a relative path starts at the engine's current
// folder, the install folder until a program changes it.

#include "base/confined_path.h"
#include "base/replacing_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kiv {

class Engine;

// The install folder held open, by which every program file is opened, listed or changed.
const base::ConfinedFolder& scriptRoot(const Engine& engine);

// A path that scriptPath() or a listing found, opened beneath the install
// folder held open: no descriptor when it is missing, outside or cannot be opened.
base::FileDescriptor openFoundFile(const Engine& engine, const std::filesystem::path& path,
    base::OpenFor use = base::OpenFor::Reading);
// A folder that scriptPath() found, opened beneath the install folder held open
// (O_PATH unless it is to be read): no descriptor when it is missing, no folder,
// outside or cannot be opened.
base::FileDescriptor openFoundFolder(const Engine& engine, const std::filesystem::path& path,
    base::OpenFor use = base::OpenFor::Facts);
// Makes the folder that scriptPath() found and those above it that are missing, each
// beneath the install folder held open.
void makeFoundFolder(const Engine& engine, const std::filesystem::path& path);

// The path a program's text names, by the one path rule of base/confined_path.h
// inside the install folder: an empty path, which names no file, when the
// text is empty, holds a control character or leads outside.
std::filesystem::path scriptPath(const Engine& engine, base::TextView text);

// The file a program's text names, opened by the same rule relative to the
// install folder held open (see base::ConfinedFolder::open); no descriptor
// when it names no file or cannot be opened.
base::FileDescriptor openScriptFile(const Engine& engine, base::TextView text, base::OpenFor use,
    base::IfMissing missing = base::IfMissing::Create);

// The whole file a program's text names, read through openScriptFile; false
// when it names no file the statements see (scriptFileExists), cannot be read
// or holds more than mostBytes.
bool readScriptFile(const Engine& engine, base::TextView text, std::string& bytes,
    std::size_t mostBytes = std::string().max_size());

// The new whole content of the file a program's text names: written beside it
// in its folder, held open, and renamed over it on commit; the writer is not
// open when the text names no file.
std::unique_ptr<base::ReplacingFile> replaceScriptFile(const Engine& engine, base::TextView text);
// bytes through replaceScriptFile; false (the old file kept) when the write fails.
bool writeScriptFile(const Engine& engine, base::TextView text, std::string_view bytes);
// writeScriptFile for a path that scriptPath() gave.
bool writeFoundFile(const Engine& engine, const std::filesystem::path& path, std::string_view bytes);

// The folder relative paths start at: the current folder, else the install folder.
std::filesystem::path scriptFolder(const Engine& engine);

// The path of a disk or drive that a program's text names, for the questions about
// disks (label, space, presence): the same rule without the confinement.
std::filesystem::path scriptDiskPath(const Engine& engine, base::TextView text);

// A file exists for the statements when it is a regular file (or a link to
// one) whose name does not begin with "." (hidden); folders do not count.
bool scriptFileExists(const std::filesystem::path& path);
// The same for an open file whose program text was text.
bool scriptFileExists(const base::FileDescriptor& file, base::TextView text);

// A path as a program reads it: Windows-1252, "/" between folders.
std::string pathText(const std::filesystem::path& path);

} // namespace kiv
