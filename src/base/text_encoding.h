#pragma once

// The one place where a text changes encoding. Inside Qaros a text is
// Windows-1252, one byte a character: the engine's and the data files' own.
// Outside, text is UTF-8: file names on disk, process arguments and the
// environment, HTTP, the messages and arguments of libraries. A boundary
// function takes a TextView for Windows-1252 text, a Utf8 for UTF-8 text and a
// std::filesystem::path for a path, and none of them converts into another
// unseen: passing a path where a text is meant, or a text where a path is
// meant, does not compile. The Qt side of the boundary is in qttext/.

#include <filesystem>
#include <string>
#include <string_view>

namespace base {

// Windows-1252 text at a boundary; it views, it does not own.
class TextView {
public:
    constexpr TextView() = default;
    constexpr TextView(const char* text) : m_bytes(text) { }
    constexpr TextView(std::string_view text) : m_bytes(text) { }
    TextView(const std::string& text) : m_bytes(text) { }
    // A path is not a text: fileNameText() makes one of a file name.
    TextView(const std::filesystem::path&) = delete;

    constexpr std::string_view bytes() const { return m_bytes; }

private:
    std::string_view m_bytes;
};

// UTF-8 text, as the outside world holds it.
class Utf8 {
public:
    explicit Utf8(std::string bytes) : m_bytes(std::move(bytes)) { }

    const std::string& bytes() const { return m_bytes; }
    const char* c_str() const { return m_bytes.c_str(); }

private:
    std::string m_bytes;
};

// For a library call, a process argument or the environment, an HTTP request.
Utf8 toUtf8(TextView text);

// What a library, a process or a server says, as text: characters with no
// Windows-1252 byte, and malformed bytes, become '?'.
std::string fromUtf8(std::string_view utf8);

// A Windows-1252 name as the path that names it on disk, and a name on disk as
// text. Neither resolves, confines or changes letter case: that is the path
// rule's work (confined_path.h).
std::filesystem::path fileNamePath(TextView text);
std::string fileNameText(const std::filesystem::path& name);
std::string fileNameText(TextView) = delete; // a text is already a text

// A path as a library, a process or a URL wants it written.
Utf8 pathUtf8(const std::filesystem::path& path);
Utf8 pathUtf8(TextView) = delete; // fileNamePath() first

// UTF-8 that arrives in pieces, as text: a character split between two
// pieces is kept back and decoded whole with the next one.
class Utf8Stream {
public:
    // The text of what has arrived, less an unfinished character at its end.
    std::string decode(std::string_view piece);
    // The text of what was kept back once nothing more comes ('?' for it).
    std::string finish();

private:
    std::string m_kept;
};

}
