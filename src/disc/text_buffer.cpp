/*
 * Keeps text in a buffer that grows by whole chunks: the size of m_buffer is the capacity, and
 * m_length says how much of it is text. Insert and Remove count from 0, while Find counts from 1
 * and returns 0 for no match, so a found position needs 1 subtracted before it is passed to them.
 */
#include "disc/text_buffer.h"

#include <algorithm>
#include <cctype>

namespace disc {

void clsStringBuilder::reserveFor(std::int64_t characters)
{
    std::int64_t capacity = std::int64_t(m_buffer.size());
    if (characters <= capacity)
        return;
    // Rounds the shortfall up to whole chunks: with a chunk of 16, going from 16 to 20 characters
    // gives 32.
    capacity += (characters - capacity + m_chunkSize - 1) / m_chunkSize * m_chunkSize;
    m_buffer.resize(std::size_t(capacity), ' ');
}

void clsStringBuilder::setTheString(std::string_view text)
{
    if (text.empty()) {
        m_buffer.clear();
        m_length = 0;
        return;
    }
    reserveFor(std::int64_t(text.size()));
    std::copy(text.begin(), text.end(), m_buffer.begin());
    m_length = std::int32_t(text.size());
}

void clsStringBuilder::Append(std::string_view text)
{
    Insert(m_length, text);
}

bool clsStringBuilder::Insert(std::int32_t index, std::string_view text)
{
    if (index < 0 || index > m_length)
        return false;
    reserveFor(std::int64_t(m_length) + std::int64_t(text.size()));
    // Taken after reserveFor, since growing the buffer can invalidate iterators.
    const auto at = m_buffer.begin() + index;
    // Copies from the end because source and target overlap: inserting "XY" at 1 in "abcd" first
    // moves "bcd" to 3, then gives "aXYbcd".
    std::copy_backward(at, m_buffer.begin() + m_length, m_buffer.begin() + m_length + std::ptrdiff_t(text.size()));
    std::copy(text.begin(), text.end(), at);
    m_length += std::int32_t(text.size());
    return true;
}

bool clsStringBuilder::Remove(std::int32_t index, std::int32_t count)
{
    if (index < 0 || count < 0 || index > m_length || std::int64_t(index) + count > m_length)
        return false;
    std::copy(m_buffer.begin() + index + count, m_buffer.begin() + m_length, m_buffer.begin() + index);
    m_length -= count;
    // m_length is already reduced here, so exactly the freed places are blanked; the capacity
    // stays.
    std::fill(m_buffer.begin() + m_length, m_buffer.begin() + m_length + count, ' ');
    return true;
}

std::int32_t clsStringBuilder::Find(std::string_view text, std::int32_t start, bool ignoreCase) const
{
    const std::size_t from = start <= 0 ? 0 : std::size_t(start - 1);
    if (text.empty() || from >= std::size_t(m_length))
        return 0;
    const std::string_view haystack(m_buffer.data(), std::size_t(m_length));
    if (!ignoreCase) {
        const auto found = haystack.find(text, from);
        return found == std::string_view::npos ? 0 : std::int32_t(found + 1);
    }
    const auto equal = [](char a, char b) {
        // The casts are needed because std::tolower is undefined for negative char values.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    const auto found = std::search(haystack.begin() + std::ptrdiff_t(from), haystack.end(), text.begin(), text.end(), equal);
    return found == haystack.end() ? 0 : std::int32_t(found - haystack.begin() + 1);
}

void clsStringBuilder::HeapMinimize()
{
    std::int32_t capacity = Capacity();
    // Stops once at most one chunk is spare, so text is never cut: chunk 16, length 5 and capacity
    // 48 end at 16.
    while (capacity - m_length > m_chunkSize)
        capacity -= m_chunkSize;
    m_buffer.resize(std::size_t(capacity));
}

}
