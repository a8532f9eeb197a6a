#pragma once

// The desktops, themes and programs the organiser arranges, on disk under the
// install folder: the desktops "projets" and "Projet1" to "Projet15", their
// themes (the folders inside them) and their programs, each the triple of a
// program file "<name>.bin", its package folder "<name>-rla" and its packed
// package "<name>-rla.bin". Names are Windows-1252 text; entries keep the
// names they have on disk.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace organiser {

inline constexpr int MaxDesktops = 15;
// The key of the theme that stands for the desktop folder itself.
inline constexpr const char* DesktopOwnTheme = "sys";

struct Desktop {
    base::Text key;    // "projets" or "projet1" to "projet15"
    int number = 0;    // 0 for the main desktop
    std::filesystem::path folder;
};

// The main desktop, then the further desktops that exist, in number order.
std::vector<Desktop> listDesktops(const std::filesystem::path& installFolder);

// The folder of a desktop key; nullopt for a key that names no desktop.
std::optional<std::filesystem::path> desktopFolder(const std::filesystem::path& installFolder, base::TextView key);

struct Theme {
    base::Text key;  // the folder's name in lower case
    base::Text name; // the folder's name as on disk
};

// The themes of a desktop folder: visible, writable real folders whose name
// holds no "-rla", in name order.
std::vector<Theme> listThemes(const std::filesystem::path& desktop);

struct Program {
    base::Text name; // the program file's name without ".bin", as on disk
    std::uint64_t bytes = 0; // the three parts together
};

// The programs of a theme folder, in name order.
std::vector<Program> listPrograms(const std::filesystem::path& theme);

// The size shown for a program: whole kilobytes, at least 1, and " KO".
base::Text sizeText(std::uint64_t bytes);

// The three parts of a program that exist.
std::vector<std::filesystem::path> programParts(const std::filesystem::path& theme, const base::Text& name);

// Copies the program stored as name into another theme under the name shown;
// false (nothing copied) when that theme has a program file of the shown name
// already, in any letter case.
bool copyProgram(const std::filesystem::path& from, const std::filesystem::path& to, const base::Text& name, const base::Text& shown);
// Renames each part of a program that exists, in whatever letter case; a part whose new
// name is taken, in any letter case, keeps its name.
void renameProgram(const std::filesystem::path& theme, const base::Text& name, const base::Text& newName);
// Deletes the parts of a program, in whatever letter case.
void deleteProgram(const std::filesystem::path& theme, const base::Text& name);

// Copies a folder tree (links are not followed); files present in to stay.
bool copyFolderTree(const std::filesystem::path& from, const std::filesystem::path& to);
// Deletes a folder tree through the guarded folder operations.
void deleteFolderTree(const std::filesystem::path& folder);

}
