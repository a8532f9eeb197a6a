#pragma once

// The program file: the text of a program's blocks, compressed as a whole.
// Expanded, it is CR LF lines: the version, the block count, then for each
// block a length line (the text's length + 2) followed by the block text and
// CR LF, and last "fin". Block i is the procedure of key 10 × i. Block texts
// hold their statement keywords in numbered form ("#43#(").

#include "kiv/engine/memory_blocks.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

inline constexpr int ProgramFileVersion = 339;
inline constexpr int MaxProgramBlocks = 64;
// The most a program text can hold: every block as large as the code area, with
// its length line, and the version, count and end lines.
inline constexpr std::size_t MaxProgramTextSize = MaxProgramBlocks * (CodeAreaSize + 16) + 32;

struct ProgramText {
    int version = ProgramFileVersion;
    // The count line as written; blocks holds that many texts when it is
    // positive, none otherwise.
    long blockCount = 0;
    std::vector<std::string> blocks;
};

enum class ProgramFileStatus {
    Ok,
    Unreadable,    // the file cannot be read
    NotCompressed, // the file is no complete compressed program (truncated or foreign)
    TooLarge,      // the file expands past what a program can hold
    Malformed,     // a number line or a block length does not fit the text
};

struct ProgramFileResult {
    ProgramFileStatus status = ProgramFileStatus::Ok;
    std::string message;
    ProgramText program;

    explicit operator bool() const { return status == ProgramFileStatus::Ok; }
};

// The expanded text of a program of these blocks.
std::string formatProgramText(const std::vector<std::string>& blocks, int version = ProgramFileVersion);

// Reads an expanded program text; refuses lengths that leave the text.
ProgramFileResult parseProgramText(std::string_view text);

ProgramFileResult readProgramFile(const std::filesystem::path& file);

// Replaces the file only by a complete new one; false (old file kept) on failure.
bool writeProgramFile(const std::filesystem::path& file, const std::vector<std::string>& blocks, std::string* error = nullptr);

}
