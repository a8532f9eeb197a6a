#pragma once

// The named styles of the text-art designer, kept in "modt3d.dat" in the
// install folder: records of 17 lines (CR LF, Windows-1252), a name trimmed
// and in lower case followed by 16 values, in the order the styles were first
// stored. Names compare trimmed and in lower case; a blank line where a name
// is expected is passed over on its own.

#include "base/text_encoding.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace textart {

inline constexpr int StyleValueCount = 16;

// One design without its text and background.
struct TextArtStyle {
    base::Text fontName;
    int stepX = 0;  // tenths of a pixel per copy
    int stepY = -6;
    int depth = 10; // copies
    int size = 22;  // points
    std::array<int, 3> secondary { 255, 255, 255 }; // red, green, blue of the deepest copy
    std::array<int, 3> main { 50, 50, 50 };         // red, green, blue of the face
    std::uint32_t mainColour = 0x323232;            // red in the low byte
    std::uint32_t secondaryColour = 0xFFFFFF;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The 16 value lines of a record, in file order.
std::array<std::string, StyleValueCount> styleValueLines(const TextArtStyle& style);

// A value line read as a whole number: its leading number, 0 when none, halves to even.
int styleNumber(const std::string& line);
// A check box line: on only when it is exactly "1" once trimmed.
bool styleCheck(const std::string& line);

class TextArtStyles {
public:
    explicit TextArtStyles(std::filesystem::path installFolder);

    const std::filesystem::path& file() const { return m_file; }

    // The names in file order, trimmed and in lower case.
    std::vector<base::Text> names() const;
    bool contains(base::TextView name) const;
    // The value lines of the named style, trimmed; fewer than 16 when the file ends first;
    // nullopt when there is no such style or no file.
    std::optional<std::vector<std::string>> values(base::TextView name) const;
    // Adds the style at the end, or replaces the style of that name in its place. False when
    // the name is blank or the file could not be written (the old file then stays).
    bool store(base::TextView name, const TextArtStyle& style) const;
    // Removes the named style; the file goes when no style is left. False when nothing changed.
    bool remove(base::TextView name) const;

private:
    struct Record {
        base::Text name;
        std::vector<std::string> lines; // as read
    };
    std::vector<Record> read() const;
    bool write(const std::vector<Record>& records) const;

    std::filesystem::path m_file;
};

// A name as the file keeps it.
base::Text styleKey(base::TextView name);

}
