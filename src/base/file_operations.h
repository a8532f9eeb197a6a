#pragma once

// Shared file and folder operations. Emptying and removing folders is
// guarded here, for every caller: only real folders (not symbolic links)
// strictly inside one of the deletable roots are touched, and the walk never
// follows a symbolic link: each folder is held open and the next one opened
// beneath it.

#include "base/confined_path.h"
#include "base/file_descriptor.h"
#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class LanguageTable;

// The folders inside which folders may be emptied and removed (the install
// folder, the user's cache folder). None until start-up sets them.
void setDeletableRoots(std::vector<std::filesystem::path> roots);

// True when folder is a real folder strictly inside a deletable root.
bool mayEmptyFolder(const std::filesystem::path& folder);

// Files deleted by emptyFolder since the last reset.
std::int16_t deletedFileCount();
void resetDeletedFileCount();

// Deletes every file and sub-folder of folder and keeps the folder. Files the
// user cannot write stay, and so do folders that still hold something.
// Answers the number of files deleted (also added to deletedFileCount).
int emptyFolder(const std::filesystem::path& folder);
// emptyFolder for the folder name of the folder held open (parent), opened beneath it.
int emptyFolder(const FileDescriptor& parent, const std::string& name);

// Deletes the folder's files (read-only ones too) and sub-folders,
// then the folder. Hidden entries (names beginning with ".") are left, so a
// folder holding one stays. True when the folder is gone.
bool removeFolderTree(const std::filesystem::path& folder);
// removeFolderTree for the folder name of the folder held open (parent), opened beneath it.
bool removeFolderTree(const FileDescriptor& parent, const std::string& name);

// Renames or moves from to to; an existing to is never replaced. 0 on
// success, else an error number.
int renameWithShell(const std::filesystem::path& from, const std::filesystem::path& to);

enum class ShellOperation { Move = 1, Copy = 2, Delete = 3, Rename = 4 };

// Copy puts a file or a whole folder into the folder to (under its own name),
// or at the path to when that is no folder; files that exist there already
// are kept. Move and rename never replace; delete moves to the trash.
bool shellFileOperation(const std::filesystem::path& from, const std::filesystem::path& to, ShellOperation operation);
// The copy of shellFileOperation from one entry of a folder held open to
// another: every folder of the copy is opened beneath the one before, so
// nothing is read or written through a link, and a folder is never copied
// into itself.
bool copyIntoHeld(const ConfinedEntry& from, const ConfinedEntry& to);

// Where the desktop's lists of applications are looked for.
struct ApplicationFolders {
    std::vector<std::filesystem::path> configFolders; // holding mimeapps.list, in order
    std::vector<std::filesystem::path> dataFolders;   // holding mime/ and applications/, in order
};
ApplicationFolders userApplicationFolders();

// The program that opens file (relative to folder unless absolute), as the
// desktop's default application of its type says; empty when there is none.
Text findAssociatedProgram(TextView file, TextView folder,
    const ApplicationFolders& folders = userApplicationFolders());

// How the desktop opens a file: the default application of its type with the
// file, inside the session's terminal when the application asks for one.
struct FileOpening {
    std::vector<std::string> command; // empty when the file cannot be opened
    // The application found, whose terminal is missing: the command is empty.
    std::optional<std::filesystem::path> terminalMissingFor;
};
FileOpening openingCommand(const std::filesystem::path& file,
    const ApplicationFolders& folders = userApplicationFolders());

// Starts a command line, split into a program and its arguments (never read
// by a shell), without waiting. False when the program could not be started.
bool launchProgram(std::string_view commandLine);

// The type of the drive that holds path, as a language text: 81 unknown,
// 82 removable, 83 fixed, 84 network, 85 CD-ROM, 86 RAM disk; 112 when the
// path does not exist. A drive letter ("C", "C:", "C:\") stands for "/".
std::string driveTypeText(std::string_view drive, const LanguageTable& texts);
// The number of that language text.
int driveTypeTextNumber(TextView drive);

// Whether a mounted volume holds path, or its nearest existing folder when path does not exist.
bool isOnMountedVolume(const std::filesystem::path& path);

}
