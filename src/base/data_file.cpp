/*
 * Turns separated text into values and back, wholly in memory. The reader moves one position
 * forward through its bytes with each successful read, and the writer gathers bytes until commit
 * hands them to the file in one go. Both follow the same quoting rule, so a value given to write
 * comes back unchanged.
 */
#include "base/data_file.h"

#include "base/replacing_file.h"

#include <algorithm>

namespace base {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool readsBackAsItStands(std::string_view value)
{
    if (!value.empty() && (isBlank(value.front()) || value.front() == '"'))
        return false;
    return value.find_first_of(",\r\n") == std::string_view::npos;
}

}

DataFileReader::DataFileReader(std::string bytes)
    : m_bytes(std::move(bytes))
{
}

std::optional<DataFileReader> DataFileReader::open(const std::filesystem::path& file)
{
    std::string bytes;
    if (!readWholeFile(file, bytes))
        return std::nullopt;
    return DataFileReader(std::move(bytes));
}

bool DataFileReader::read(std::string& target)
{
    // A final separator adds no empty value: "a," and "a" both give just one.
    if (atEnd())
        return false;
    const size_t size = m_bytes.size();
    size_t at = m_position;
    while (at < size && isBlank(m_bytes[at]))
        ++at;

    std::string value;
    if (at < size && m_bytes[at] == '"') {
        ++at;
        while (at < size) {
            // Without a closing quote the value takes the rest of the data; at then becomes size +
            // 1, which the min after the loop brings back.
            const size_t quote = std::min(m_bytes.find('"', at), size);
            value.append(m_bytes, at, quote - at);
            at = quote + 1;
            if (at >= size || m_bytes[at] != '"')
                break;
            value += '"';
            ++at;
        }
        at = std::min(at, size);
        while (at < size && m_bytes[at] != ',' && !isLineEnd(m_bytes[at]))
            ++at;
    } else {
        const size_t start = at;
        while (at < size && m_bytes[at] != ',' && !isLineEnd(m_bytes[at]))
            ++at;
        value = m_bytes.substr(start, at - start);
    }

    // Just one separator is consumed, CR LF counting as one, so "a,,b" gives "a", an empty value
    // and "b".
    if (at < size && m_bytes[at] == ',')
        ++at;
    else if (at < size && m_bytes[at] == '\r')
        at += (at + 1 < size && m_bytes[at + 1] == '\n') ? 2 : 1;
    else if (at < size && m_bytes[at] == '\n')
        ++at;

    m_position = at;
    target = std::move(value);
    return true;
}

void DataFileWriter::write(std::string_view value)
{
    if (readsBackAsItStands(value)) {
        writeLine(value);
        return;
    }
    m_bytes += '"';
    // Quotes are doubled: "x (quote, x) is written as """x".
    for (const char c : value) {
        if (c == '"')
            m_bytes += '"';
        m_bytes += c;
    }
    m_bytes += "\"\r\n";
}

void DataFileWriter::writeLine(std::string_view text)
{
    m_bytes += text;
    m_bytes += "\r\n";
}

bool DataFileWriter::commit(const std::filesystem::path& file, std::string* error) const
{
    return writeWholeFile(file, m_bytes, error);
}

}
