#pragma once

// Text data files of the system: values of Windows-1252 bytes, one per line,
// each line ended by CR LF, the whole file written at once.
//
// The reader takes one value at a time. Leading blanks are skipped; a value
// that begins with a double quote runs to the next lone double quote (the
// quotes are dropped, a doubled quote inside stands for one, the rest of its
// line up to a comma is skipped); any other value runs to the next comma or
// the end of the line. A read past the end of the file fails and leaves the
// target as it was.
//
// The writer puts a value between quotes only when the reader would not give
// it back as it stands otherwise (a comma, a line break, a leading blank or
// quote), so every other value is written exactly as it is.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class DataFileReader {
public:
    explicit DataFileReader(std::string bytes);

    // The reader of a whole file, or nullopt when it cannot be read.
    static std::optional<DataFileReader> open(const std::filesystem::path& file);

    // The next value into target; false at the end of the data, target unchanged.
    bool read(std::string& target);

    bool atEnd() const { return m_position >= m_bytes.size(); }

private:
    std::string m_bytes;
    size_t m_position = 0;
};

class DataFileWriter {
public:
    // Adds one value and its CR LF, quoted when it needs to be.
    void write(std::string_view value);
    // Adds text as it stands and its CR LF, for files read a whole line at a time.
    void writeLine(std::string_view text);

    const std::string& bytes() const { return m_bytes; }

    // Replaces file with everything written; false and the old file kept on failure.
    bool commit(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    std::string m_bytes;
};

}
