/*
 * Turns a base's catalogue entry into text lines and such lines back into tables. Writing puts a
 * count before each group of tables or fields, and parsing takes as many as the count says or the
 * lines allow. LineCursor hands out one line at a time, so the reads in parseSchema and readField
 * must keep the order of the writes in schemaBytes. limitText and readLimit carry the limits, here
 * and in the column files of sub-tables.
 */
#include "database/schema_file.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "base/replacing_file.h"
#include "base/text.h"

#include <cmath>

namespace database {

base::Text comparableName(base::TextView name)
{
    return base::lowerCase(kiv::trimSpaces(base::Text(name)));
}

std::string limitText(double value)
{
    // Below 1e15 the product stays under 1e30 and cannot overflow; other values, infinities and
    // NaN among them, pass unrounded.
    if (std::isfinite(value) && std::fabs(value) < 1e15)
        value = std::nearbyint(value * 1e15) / 1e15;
    // -1e-16 rounds to -0, which compares equal to 0 and is replaced by it.
    if (value == 0)
        value = 0; // no "-0"
    return kiv::FormatNumberText(kiv::numberToTrimmedText(value));
}

double readLimit(const std::string& line)
{
    return kiv::regionalNumber(line);
}

using ::base::appendLine;

namespace {

// One comma-separated item of a line: blanks around it dropped, quotes removed.
base::Text textItem(const std::string& line)
{
    const base::Text trimmed = base::trimBlanks(base::Text(line));
    // Within quotes a comma belongs to the text: "a,b" gives a,b, while a,b without quotes gives
    // a. A quote never closed takes the rest of the line.
    if (!trimmed.empty() && trimmed[0] == '"') {
        const auto close = trimmed.find('"', 1);
        return trimmed.substr(1, close == base::Text::npos ? base::Text::npos : close - 1);
    }
    return base::trimBlanks(trimmed.substr(0, trimmed.find(',')));
}

std::int16_t numberItem(const std::string& line)
{
    const double value = std::nearbyint(base::leadingNumber(textItem(line), kiv::TextNumber));
    // Written as a negated comparison so that NaN ends here too; the cast below would be undefined
    // for NaN or a value out of range.
    if (!(value >= -32768))
        return -32768;
    if (value > 32767)
        return 32767;
    return static_cast<std::int16_t>(value);
}

class LineCursor {
public:
    explicit LineCursor(std::vector<std::string> lines)
        : m_lines(std::move(lines))
    {
    }
    bool next(std::string& line)
    {
        if (m_at >= m_lines.size())
            return false;
        line = m_lines[m_at++];
        return true;
    }

private:
    std::vector<std::string> m_lines;
    std::size_t m_at = 0;
};

bool readField(LineCursor& lines, DatabaseField& field)
{
    std::string name, type, limit1, limit2;
    if (!lines.next(name) || !lines.next(type) || !lines.next(limit1) || !lines.next(limit2))
        return false;
    field.Name = textItem(name);
    field.FieldType = numberItem(type);
    field.Limit1 = readLimit(limit1);
    field.Limit2 = readLimit(limit2);
    return true;
}

}

std::string schemaBytes(const DatabaseBase& base)
{
    std::string bytes;
    appendLine(bytes, kiv::trimSpaces(base.Name).bytes());
    appendLine(bytes, kiv::trimSpaces(base::TextView(base.CreationDate)).bytes());
    // Counted first, with the same test as the loop below: the reader takes its number of tables
    // from this line, so the two must agree.
    int tables = 0;
    for (const auto& table : base.Tables)
        tables += table.Name != DeletedTableMark;
    appendLine(bytes, std::to_string(tables));
    for (const auto& table : base.Tables) {
        if (table.Name == DeletedTableMark)
            continue;
        appendLine(bytes, table.Name.bytes());
        appendLine(bytes, std::to_string(table.SlotLength));
        int fields = 0;
        for (const auto& field : table.Fields)
            fields += field.Name != RemovedFieldMark;
        appendLine(bytes, std::to_string(fields));
        for (const auto& field : table.Fields) {
            if (field.Name == RemovedFieldMark)
                continue;
            appendLine(bytes, field.Name.bytes());
            appendLine(bytes, std::to_string(field.FieldType));
            appendLine(bytes, limitText(field.Limit1));
            appendLine(bytes, limitText(field.Limit2));
        }
    }
    return bytes;
}

SchemaContent parseSchema(const std::string& bytes)
{
    SchemaContent content;
    LineCursor lines(base::splitLines(bytes));
    std::string line;
    // The first line, the base's name, is read and dropped; the second replaces it in line.
    if (!lines.next(line) || !lines.next(line))
        return content;
    content.creationDate = kiv::trimSpaces(base::TextView(line)).bytes();
    if (!lines.next(line))
        return content;
    const int tableCount = numberItem(line);
    for (int t = 0; t < tableCount; ++t) {
        std::string name, slotLength, fieldCount;
        if (!lines.next(name) || !lines.next(slotLength) || !lines.next(fieldCount))
            break;
        DatabaseTable table;
        table.Name = textItem(name);
        table.SlotLength = numberItem(slotLength);
        const int fields = numberItem(fieldCount);
        bool whole = true;
        for (int f = 0; f < fields && whole; ++f) {
            DatabaseField field;
            whole = readField(lines, field);
            if (whole)
                table.Fields.push_back(std::move(field));
        }
        // Added even when its fields broke off, with those read whole up to there; the lines are
        // then used up, so the loop ends.
        content.tables.push_back(std::move(table));
        if (!whole)
            break;
    }
    return content;
}

std::optional<SchemaContent> readSchemaFile(const Database& database, const std::filesystem::path& file)
{
    std::string bytes;
    if (!database.readFile(file, bytes))
        return std::nullopt;
    return parseSchema(bytes);
}

}
