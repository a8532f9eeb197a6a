#pragma once

// The names of Kiv's keywords, numbered from 0 in the order of the keyword list (base/keywords.def):
// 0 to 30 are the expression functions, 31 to the last the statements (a statement's number is its
// opcode). The built-in names come from the list. The user may rename the statements; their names
// live in "kiv.dat".

#include "base/opcodes.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace base {

class DataFileReader;
class StartWrites;

// The count and the last statement follow the list's length.
inline constexpr int KeywordCount = kiv::opcode::Count;
inline constexpr int FirstFunctionKeyword = 0;
inline constexpr int LastFunctionKeyword = 30;
inline constexpr int FirstStatementKeyword = 31;
inline constexpr int LastStatementKeyword = kiv::opcode::Last;

// The built-in names, places 0 to the last.
const std::array<std::string_view, KeywordCount>& defaultKeywordNames();

enum class KeywordFileResult {
    Read,          // the file existed and gave the statement names
    Created,       // the file was missing and was written from the table
    NotCreated,    // the file was missing and could not be written
    Unreadable,    // the file exists but cannot be read; left as it is
};

class KeywordTable {
public:
    // A table holding the built-in names.
    KeywordTable();

    // The name of a keyword; empty for a number outside 0 to LastStatementKeyword.
    const std::string& name(int number) const;
    void setName(int number, std::string name);

    // The lowest number from first to last whose name equals name exactly
    // (letter case counting; callers upper-case a token first); -1 for none.
    int numberOf(std::string_view name, int first = FirstStatementKeyword, int last = LastStatementKeyword) const;

    // Takes the names of statements 31 to the last from a keyword file's values:
    // blanks at both ends dropped; a missing value repeats the name before
    // it, and a name that is empty or equal to the one before it becomes
    // the built-in name.
    void readStatementNames(DataFileReader& reader);

    // Reads the keyword file, or writes it from the table when it is missing
    // (or always, when the start writes its files again).
    KeywordFileResult loadOrCreate(const std::filesystem::path& keywordFile, StartWrites& writes);

    // Writes the names of statements 31 to the last, one a line.
    bool save(const std::filesystem::path& keywordFile, std::string* error = nullptr) const;

private:
    std::string fileBytes() const;

    std::array<std::string, KeywordCount> m_names;
};

}
