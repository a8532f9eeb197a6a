#include "textart/text_art_styles.h"

#include "base/leading_number.h"
#include "base/replacing_file.h"
#include "base/text.h"

#include <cmath>

namespace textart {

namespace fs = std::filesystem;

base::Text styleKey(base::TextView name)
{
    return base::lowerCase(base::trimBlanks(base::Text(name)));
}

std::array<std::string, StyleValueCount> styleValueLines(const TextArtStyle& s)
{
    auto n = [](long long v) { return std::to_string(v); };
    auto check = [](bool on) { return std::string(on ? "1" : "0"); };
    // A record line holds the name's bytes.
    return { base::trimBlanks(s.fontName).bytes(), n(s.stepX), n(s.stepY), n(s.depth), n(s.size), n(s.secondary[0]),
        n(s.secondary[1]), n(s.secondary[2]), n(s.main[0]), n(s.main[1]), n(s.main[2]), n(s.mainColour),
        n(s.secondaryColour), check(s.bold), check(s.italic), check(s.underline) };
}

int styleNumber(const std::string& line)
{
    const double value = base::leadingNumber(base::TextView(line));
    return std::isfinite(value) ? base::roundToInt32(value) : 0;
}

bool styleCheck(const std::string& line)
{
    return base::trimBlanks(base::TextView(line)) == "1";
}

TextArtStyles::TextArtStyles(fs::path installFolder)
    : m_file(std::move(installFolder) / "modt3d.dat")
{
}

std::vector<TextArtStyles::Record> TextArtStyles::read() const
{
    std::string bytes;
    if (!base::readWholeFile(m_file, bytes))
        return {};
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    std::vector<Record> records;
    for (std::size_t i = 0; i < lines.size();) {
        base::Text name = styleKey(base::TextView(lines[i++]));
        if (name.empty())
            continue;
        Record record { std::move(name), {} };
        for (int k = 0; k < StyleValueCount && i < lines.size(); ++k)
            record.lines.push_back(lines[i++]);
        records.push_back(std::move(record));
    }
    return records;
}

bool TextArtStyles::write(const std::vector<Record>& records) const
{
    std::error_code error;
    if (records.empty())
        return fs::remove(m_file, error) || !fs::exists(m_file, error);
    std::string bytes;
    for (const Record& record : records) {
        bytes += record.name.bytes() + "\r\n";
        for (const std::string& line : record.lines)
            bytes += line + "\r\n";
    }
    return base::writeWholeFile(m_file, bytes);
}

std::vector<base::Text> TextArtStyles::names() const
{
    std::vector<base::Text> names;
    for (Record& record : read())
        names.push_back(std::move(record.name));
    return names;
}

bool TextArtStyles::contains(base::TextView name) const
{
    return values(name).has_value();
}

std::optional<std::vector<std::string>> TextArtStyles::values(base::TextView name) const
{
    const base::Text key = styleKey(name);
    for (Record& record : read())
        if (record.name == key) {
            for (std::string& line : record.lines)
                line = base::trimBlanks(base::TextView(line)).bytes();
            return std::move(record.lines);
        }
    return std::nullopt;
}

bool TextArtStyles::store(base::TextView name, const TextArtStyle& style) const
{
    const base::Text key = styleKey(name);
    if (key.empty())
        return false;
    const auto lines = styleValueLines(style);
    Record fresh { key, { lines.begin(), lines.end() } };
    std::vector<Record> records = read();
    bool replaced = false;
    for (Record& record : records)
        if (record.name == key && !replaced) {
            record = fresh;
            replaced = true;
        }
    if (!replaced)
        records.push_back(std::move(fresh));
    return write(records);
}

bool TextArtStyles::remove(base::TextView name) const
{
    const base::Text key = styleKey(name);
    std::vector<Record> records = read();
    const auto before = records.size();
    std::erase_if(records, [&](const Record& record) { return record.name == key; });
    if (key.empty() || records.size() == before)
        return false;
    return write(records);
}

}
