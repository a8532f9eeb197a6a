#include "base/data_file.h"

#include "base/replacing_file.h"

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
    if (atEnd())
        return false;
    const size_t size = m_bytes.size();
    size_t at = m_position;
    while (at < size && isBlank(m_bytes[at]))
        ++at;

    std::string value;
    if (at < size && m_bytes[at] == '"') {
        const size_t close = m_bytes.find('"', at + 1);
        const size_t end = close == std::string::npos ? size : close;
        value = m_bytes.substr(at + 1, end - at - 1);
        at = close == std::string::npos ? size : close + 1;
        while (at < size && m_bytes[at] != ',' && !isLineEnd(m_bytes[at]))
            ++at;
    } else {
        const size_t start = at;
        while (at < size && m_bytes[at] != ',' && !isLineEnd(m_bytes[at]))
            ++at;
        value = m_bytes.substr(start, at - start);
    }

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
    m_bytes += value;
    m_bytes += "\r\n";
}

bool DataFileWriter::commit(const std::filesystem::path& file, std::string* error) const
{
    return writeWholeFile(file, m_bytes, error);
}

}
