#pragma once

// Text gathered in a buffer that grows by whole chunks, so that appending
// many pieces does not copy the whole text each time. The characters after
// the text are spare room.

#include <cstdint>
#include <string>
#include <string_view>

namespace disc {

class clsStringBuilder {
public:
    std::int32_t length() const { return m_length; }
    std::int32_t Capacity() const { return std::int32_t(m_buffer.size()); }
    std::int32_t ChunkSize() const { return m_chunkSize; }
    // A chunk size below 1 is taken as 1.
    void setChunkSize(std::int32_t characters) { m_chunkSize = characters < 1 ? 1 : characters; }

    std::string ToString() const { return m_buffer.substr(0, std::size_t(m_length)); }
    // An empty text empties the buffer, its capacity included.
    void setTheString(std::string_view text);
    void Append(std::string_view text);
    // False, nothing changed, when index lies outside 0..length.
    bool Insert(std::int32_t index, std::string_view text);
    // False, nothing changed, when the range does not lie within the text.
    bool Remove(std::int32_t index, std::int32_t count);
    // The 1-based position of text from start (the first character when start
    // is 0 or less); ignoreCase compares letters of either case; 0 when none.
    std::int32_t Find(std::string_view text, std::int32_t start = 0, bool ignoreCase = false) const;
    // Gives back spare room beyond one chunk.
    void HeapMinimize();

private:
    void reserveFor(std::int64_t characters);

    std::string m_buffer;
    std::int32_t m_length = 0;
    std::int32_t m_chunkSize = 8192;
};

}
