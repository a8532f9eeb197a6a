#pragma once

// The organiser's archives of a desktop, a theme or a program: folder archives
// "<prefix><name>.kkg" in the folders "bureau", "theme" and "logiciel" of the
// install folder's "archive" folder, each with an optional description
// "<prefix><name>.txt" beside it.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace organiser {

enum class ArchiveKind { Desktop, Theme, Program };

struct ArchiveKindInfo {
    const char* folder; // also the kind's key
    const char* prefix;
    int caption;        // language text
};
const ArchiveKindInfo& kindInfo(ArchiveKind kind);
std::optional<ArchiveKind> kindOfKey(const base::Text& key);

std::filesystem::path archiveFolder(const std::filesystem::path& installFolder, ArchiveKind kind);

struct ArchiveEntry {
    base::Text key;  // the file name without ".kkg", lower case
    base::Text name; // the file name without ".kkg", as on disk
};

// The archives of a kind, in name order; names shorter than a prefix are left out.
std::vector<ArchiveEntry> listArchives(const std::filesystem::path& installFolder, ArchiveKind kind);

// The text of a description file 2 to 65000 bytes long, its final line end dropped.
std::optional<base::Text> readDescriptionFile(const std::filesystem::path& file);
// Writes a description file, trimmed, with a final line end, replacing the old one only when complete.
bool writeDescriptionFile(const std::filesystem::path& file, const base::Text& text);
// The description beside an archive, read and written as above.
std::optional<base::Text> readDescription(const std::filesystem::path& archive);
bool writeDescription(const std::filesystem::path& archive, const base::Text& text);

// Whole kilobytes of the archive file and " KO".
base::Text archiveSizeText(std::uint64_t bytes);

// Packs folder into archive (nothing is written for a folder without files).
bool exportFolder(const std::filesystem::path& folder, const std::filesystem::path& archive);
// Packs a program (its three parts) into archive through the work folder.
bool exportProgram(const std::filesystem::path& theme, const base::Text& name, const std::filesystem::path& archive,
    const std::filesystem::path& workFolder);

// Installs an archive into target, which then holds exactly what the archive
// holds. The archive is unpacked beside target first; target is replaced only
// when that worked, so a damaged or vanished archive changes nothing.
bool installFolderArchive(const std::filesystem::path& archive, const std::filesystem::path& target);
// Installs a program archive into a theme: the program named name is replaced
// by the archive's files once they have been unpacked whole.
bool installProgramArchive(const std::filesystem::path& archive, const std::filesystem::path& theme, const base::Text& name);

// Renames an archive and its description; false when the new name is taken.
bool renameArchive(const std::filesystem::path& archive, const base::Text& newName);
void deleteArchive(const std::filesystem::path& archive);

// True for the folders of the add-on banks, whose programs the desktop's menus run.
bool isAddOnBankFolder(const std::filesystem::path& installFolder, const std::filesystem::path& folder);

}
