#pragma once

// The one place where a text changes encoding. Inside Qaros a text is
// Windows-1252, one byte a character: the engine's and the data files' own.
// Outside, text is UTF-8: file names on disk, process arguments and the
// environment, HTTP, the messages and arguments of libraries. A boundary
// function takes a TextView for Windows-1252 text, a Utf8 for UTF-8 text and a
// std::filesystem::path for a path, and none of them converts into another
// unseen: passing a path where a text is meant, or a text where a path is
// meant, does not compile. The Qt side of the boundary is in qttext/.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace base {

class Text;

// Windows-1252 text at a boundary; it views, it does not own.
class TextView {
public:
    constexpr TextView() = default;
    constexpr TextView(const char* text) : m_bytes(text) { }
    constexpr TextView(std::string_view text) : m_bytes(text) { }
    // Bytes held in a std::string say which text they are: TextView(bytes).
    explicit TextView(const std::string& text) : m_bytes(text) { }
    TextView(const Text& text);
    // A path is not a text: fileNameText() makes one of a file name.
    TextView(const std::filesystem::path&) = delete;

    constexpr std::string_view bytes() const { return m_bytes; }
    constexpr bool empty() const { return m_bytes.empty(); }
    constexpr std::size_t size() const { return m_bytes.size(); }
    constexpr char operator[](std::size_t i) const { return m_bytes[i]; }
    constexpr std::string_view::const_iterator begin() const { return m_bytes.begin(); }
    constexpr std::string_view::const_iterator end() const { return m_bytes.end(); }
    constexpr char back() const { return m_bytes.back(); }
    constexpr std::size_t find_last_of(TextView chars) const { return m_bytes.find_last_of(chars.m_bytes); }
    constexpr std::size_t find(TextView part, std::size_t from = 0) const { return m_bytes.find(part.m_bytes, from); }
    constexpr std::size_t find_first_not_of(TextView chars) const { return m_bytes.find_first_not_of(chars.m_bytes); }
    constexpr std::size_t find_last_not_of(TextView chars) const { return m_bytes.find_last_not_of(chars.m_bytes); }
    constexpr TextView substr(std::size_t from, std::size_t count = std::string_view::npos) const { return m_bytes.substr(from, count); }

private:
    std::string_view m_bytes;
};

// A program's text, owned: Windows-1252 from the moment a statement reads it.
// It is not a std::string, nor a path, nor UTF-8: it reaches a path through
// the path rule or fileNamePath(), Qt through qttext/, a library through
// toUtf8(); bytes() gives its bytes where bytes are the job (a file's
// content, a checksum).
class Text {
public:
    using size_type = std::size_t;
    using const_iterator = std::string::const_iterator;
    using iterator = std::string::iterator;
    static constexpr size_type npos = std::string::npos;

    Text() = default;
    explicit Text(std::string bytes) : m_bytes(std::move(bytes)) { }
    explicit Text(std::string_view bytes) : m_bytes(bytes) { }
    explicit Text(const char* bytes) : m_bytes(bytes) { }
    explicit Text(TextView text) : m_bytes(text.bytes()) { }
    Text(size_type count, char c) : m_bytes(count, c) { }

    const std::string& bytes() const& { return m_bytes; }
    std::string bytes() && { return std::move(m_bytes); }

    bool empty() const { return m_bytes.empty(); }
    size_type size() const { return m_bytes.size(); }
    // The room held, for a text grown or stored in place.
    size_type capacity() const { return m_bytes.capacity(); }
    const char* data() const { return m_bytes.data(); }
    char operator[](size_type i) const { return m_bytes[i]; }
    char& operator[](size_type i) { return m_bytes[i]; }
    char front() const { return m_bytes.front(); }
    char back() const { return m_bytes.back(); }
    const_iterator begin() const { return m_bytes.begin(); }
    const_iterator end() const { return m_bytes.end(); }
    iterator begin() { return m_bytes.begin(); }
    iterator end() { return m_bytes.end(); }

    size_type find(TextView part, size_type from = 0) const { return m_bytes.find(part.bytes(), from); }
    size_type find(char c, size_type from = 0) const { return m_bytes.find(c, from); }
    size_type rfind(TextView part, size_type from = npos) const { return m_bytes.rfind(part.bytes(), from); }
    size_type rfind(char c, size_type from = npos) const { return m_bytes.rfind(c, from); }
    size_type find_first_of(TextView chars, size_type from = 0) const { return m_bytes.find_first_of(chars.bytes(), from); }
    size_type find_last_of(TextView chars, size_type from = npos) const { return m_bytes.find_last_of(chars.bytes(), from); }
    size_type find_first_not_of(TextView chars, size_type from = 0) const { return m_bytes.find_first_not_of(chars.bytes(), from); }
    size_type find_last_not_of(TextView chars, size_type from = npos) const { return m_bytes.find_last_not_of(chars.bytes(), from); }
    bool starts_with(TextView part) const { return m_bytes.starts_with(part.bytes()); }
    bool starts_with(char c) const { return m_bytes.starts_with(c); }
    bool ends_with(TextView part) const { return m_bytes.ends_with(part.bytes()); }
    bool ends_with(char c) const { return m_bytes.ends_with(c); }
    bool contains(TextView part) const { return m_bytes.find(part.bytes()) != npos; }
    bool contains(char c) const { return m_bytes.find(c) != npos; }
    Text substr(size_type from = 0, size_type count = npos) const { return Text(m_bytes.substr(from, count)); }

    void clear() { m_bytes.clear(); }
    // In its room; part may be a part of this text.
    void assign(TextView part) { m_bytes.assign(part.bytes()); }
    void swap(Text& other) noexcept { m_bytes.swap(other.m_bytes); }
    void resize(size_type size, char c = '\0') { m_bytes.resize(size, c); }
    void reserve(size_type size) { m_bytes.reserve(size); }
    void push_back(char c) { m_bytes.push_back(c); }
    void pop_back() { m_bytes.pop_back(); }
    Text& erase(size_type from = 0, size_type count = npos)
    {
        m_bytes.erase(from, count);
        return *this;
    }
    Text& insert(size_type at, TextView part)
    {
        m_bytes.insert(at, part.bytes());
        return *this;
    }
    Text& replace(size_type from, size_type count, TextView part)
    {
        m_bytes.replace(from, count, part.bytes());
        return *this;
    }
    Text& operator+=(TextView tail)
    {
        m_bytes += tail.bytes();
        return *this;
    }
    Text& operator+=(char c)
    {
        m_bytes += c;
        return *this;
    }

    // Removes every c; how many there were.
    friend size_type erase(Text& text, char c) { return std::erase(text.m_bytes, c); }

    friend bool operator==(const Text& a, const Text& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator==(const Text& a, TextView b) { return a.m_bytes == b.bytes(); }
    friend std::strong_ordering operator<=>(const Text& a, const Text& b) { return a.m_bytes <=> b.m_bytes; }
    friend std::strong_ordering operator<=>(const Text& a, TextView b) { return std::string_view(a.m_bytes) <=> b.bytes(); }

    friend Text operator+(const Text& a, const Text& b) { return Text(a.m_bytes + b.m_bytes); }
    friend Text operator+(Text a, TextView b) { return std::move(a += b); }
    friend Text operator+(TextView a, const Text& b) { return Text(std::string(a.bytes()) + b.m_bytes); }
    friend Text operator+(Text a, char c) { return std::move(a += c); }
    friend Text operator+(char c, const Text& b) { return Text(c + b.m_bytes); }

private:
    std::string m_bytes;
};

inline TextView::TextView(const Text& text) : m_bytes(text.bytes()) { }

static_assert(!std::is_convertible_v<const std::string&, TextView>, "bytes in a std::string become a text only explicitly");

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
Text fromUtf8(std::string_view utf8);

// A Windows-1252 name as the path that names it on disk, and a name on disk as
// text. Neither resolves, confines or changes letter case: that is the path
// rule's work (confined_path.h).
std::filesystem::path fileNamePath(TextView text);
Text fileNameText(const std::filesystem::path& name);
Text fileNameText(TextView) = delete; // a text is already a text
Text fileNameText(const std::string&) = delete; // bytes are no path: fileNamePath() first

// A path as a library, a process or a URL wants it written.
Utf8 pathUtf8(const std::filesystem::path& path);
Utf8 pathUtf8(TextView) = delete; // fileNamePath() first
Utf8 pathUtf8(const std::string&) = delete; // fileNamePath() first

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

template <>
struct std::hash<base::Text> {
    std::size_t operator()(const base::Text& text) const noexcept { return std::hash<std::string>()(text.bytes()); }
};
