#pragma once

// A sequence of rows kept in chunks of at most MaxChunk rows, with the running count of rows up
// to the end of each chunk: a row is found by halving the counts, and an insert or removal in the
// middle moves the rows of one chunk and updates one count a chunk, not every row after it.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace forms {

template <class Row>
class ChunkedRows {
public:
    int size() const { return m_ends.empty() ? 0 : m_ends.back(); }

    const Row& at(int index) const
    {
        const auto [chunk, offset] = locate(index);
        return m_chunks[chunk][offset];
    }

    Row& at(int index)
    {
        const auto [chunk, offset] = locate(index);
        return m_chunks[chunk][offset];
    }

    // For rows where isBefore holds on a first run and fails on the rest, the index of the first
    // row where it fails (size() when none): the chunks are halved by their last rows, then the
    // rows of the one chunk.
    template <class Predicate>
    int partitionPoint(Predicate isBefore) const
    {
        const auto chunk = std::partition_point(m_chunks.begin(), m_chunks.end(),
            [&](const std::vector<Row>& rows) { return isBefore(rows.back()); });
        if (chunk == m_chunks.end())
            return size();
        const auto row = std::partition_point(chunk->begin(), chunk->end(), isBefore);
        const std::size_t k = static_cast<std::size_t>(chunk - m_chunks.begin());
        return (k == 0 ? 0 : m_ends[k - 1]) + static_cast<int>(row - chunk->begin());
    }

    // index from 0 to size().
    void insert(int index, Row row)
    {
        if (m_chunks.empty()) {
            m_chunks.emplace_back();
            m_ends.push_back(0);
        }
        const auto [chunk, offset] = index == size() ? Place { m_chunks.size() - 1, m_chunks.back().size() } : locate(index);
        std::vector<Row>& rows = m_chunks[chunk];
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(offset), std::move(row));
        for (std::size_t k = chunk; k < m_ends.size(); ++k)
            ++m_ends[k];
        if (rows.size() > MaxChunk)
            split(chunk);
    }

    // index from 0 to size() - 1.
    void erase(int index)
    {
        const auto [chunk, offset] = locate(index);
        std::vector<Row>& rows = m_chunks[chunk];
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(offset));
        for (std::size_t k = chunk; k < m_ends.size(); ++k)
            --m_ends[k];
        if (rows.empty()) {
            m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(chunk));
            m_ends.erase(m_ends.begin() + static_cast<std::ptrdiff_t>(chunk));
        }
    }

    void clear()
    {
        m_chunks.clear();
        m_ends.clear();
    }

private:
    static constexpr std::size_t MaxChunk = 512;

    struct Place {
        std::size_t chunk;
        std::size_t offset;
    };

    // The chunk holding row index (0 to size() - 1) and the row's place in it.
    Place locate(int index) const
    {
        const std::size_t chunk = static_cast<std::size_t>(std::upper_bound(m_ends.begin(), m_ends.end(), index) - m_ends.begin());
        const int start = chunk == 0 ? 0 : m_ends[chunk - 1];
        return { chunk, static_cast<std::size_t>(index - start) };
    }

    // Moves the second half of a full chunk into a new chunk after it.
    void split(std::size_t chunk)
    {
        std::vector<Row>& rows = m_chunks[chunk];
        const auto half = rows.begin() + static_cast<std::ptrdiff_t>(rows.size() / 2);
        std::vector<Row> tail(std::make_move_iterator(half), std::make_move_iterator(rows.end()));
        rows.erase(half, rows.end());
        const int end = m_ends[chunk];
        m_ends[chunk] = end - static_cast<int>(tail.size());
        m_chunks.insert(m_chunks.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(tail));
        m_ends.insert(m_ends.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, end);
    }

    std::vector<std::vector<Row>> m_chunks;
    std::vector<int> m_ends;
};

}
