#pragma once

// The 664 numbered interface texts. The install folder's "lang.dat" holds
// them, one a line, each line whole (commas and quotes belong to the text);
// without it the system language's file "local\<name>.dat"
// is copied there, and without that the built-in French texts are used and
// written out as "lang.dat" and "local\french.dat".

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace base {

class InstallFolder;
class StartWrites;

inline constexpr int LanguageTextCount = 664;

// The built-in French text n (1 to 664); empty outside.
std::string_view builtInLanguageText(int n);

enum class LanguageSource {
    LanguageFile,   // read from "lang.dat"
    CopiedFile,     // the system language's file, copied to "lang.dat" and read
    BuiltIn,        // the built-in texts
};

class LanguageTable {
public:
    // A table holding the built-in texts.
    LanguageTable();

    // Text n, 1 to 664; empty outside.
    const std::string& text(int n) const;
    // Replaces text n (1 to 664); nothing outside.
    void setText(int n, std::string text);

    // Takes texts 1 to 664 from the lines of a language file, blanks at both
    // ends dropped. Texts past the last line repeat the last line's text; false
    // when there is no line at all (the table is then unchanged).
    bool readLines(std::string_view bytes);
    // readLines on a file's bytes; false when it cannot be read.
    bool read(const std::filesystem::path& file);

    // Loads the table from the install folder as start-up does, writing the
    // files that are missing (or all of them, when the start writes its files again).
    // systemLanguageName is the English name of the system's language ("French", "German").
    LanguageSource load(const InstallFolder& folder, std::string_view systemLanguageName, StartWrites& writes);

    // Writes texts 1 to 664 exactly as they stand, one a line.
    bool save(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    std::string fileBytes() const;

    std::array<std::string, LanguageTextCount + 1> m_texts;
};

}
