/*
 * Keeps table settings as a plain text file with one value per line, where the position of a line
 * alone tells its meaning. Saving goes from templateLines to writeTableTemplate; loading goes from
 * readTemplateLines, which refuses a file with too few lines, to settingsFromTemplateLines. The
 * two conversions must therefore change together. The remaining functions deal with template
 * names: testing one, turning it into a path and listing those found in a folder.
 */
#include "tablebuilder/table_template.h"

#include "base/bare_name.h"
#include "base/data_file.h"
#include "base/leading_number.h"
#include "base/text.h"
#include "base/install_folder.h"

#include <fstream>
#include <iterator>

namespace tablebuilder {

namespace {

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::int32_t readNumber(const std::string& value)
{
    return base::roundToInt32(base::leadingNumber(base::TextView(value)));
}

}

// The empty name is ruled out first, since it would otherwise give a file called just ".tbl",
// which listTableTemplates skips.
bool isTemplateName(base::TextView name)
{
    return !name.empty() && base::isBareName(name);
}

std::filesystem::path templatePath(const std::filesystem::path& siteFolder, base::TextView name)
{
    return siteFolder / base::fileNamePath(base::Text(name) + ".tbl");
}

// The order of this list is the file format: inserting or moving an entry shifts the later lines
// and breaks the numbers used in settingsFromTemplateLines as well as existing templates. It
// yields 38 lines, and the title kind is not among them.
std::vector<std::string> templateLines(const TableSettings& s)
{
    // A line of the template file holds a text's bytes, trimmed but for the title switches.
    auto field = [](const base::Text& text) { return text.bytes(); };
    // Used for typed and chosen texts; the picture names go through field alone and are written as
    // they stand.
    auto t = [&](const base::Text& text) { return field(base::trimBlanks(text)); };
    return {
        number(s.layout),
        field(s.titleSwitches[0]), field(s.titleSwitches[1]), field(s.titleSwitches[2]), field(s.titleSwitches[3]),
        t(s.layoutName), t(s.rows), t(s.width), t(s.height),
        number(s.tableColour),
        t(s.border), t(s.alignment), t(s.spacing), t(s.padding),
        number(s.cellColours[0]), number(s.titleColour), number(s.borderColour),
        t(s.columnWidths[0]), number(s.cellColours[1]), t(s.columnWidths[1]),
        number(s.cellColours[2]), t(s.columnWidths[2]), number(s.cellColours[3]), t(s.columnWidths[3]),
        t(s.repeatTitle), t(s.titleHeight), t(s.rowHeight),
        field(s.pictures[0]), field(s.pictures[1]), field(s.pictures[2]), field(s.pictures[3]), field(s.pictures[4]), field(s.pictures[5]),
        t(s.tableKind), t(s.columnKinds[0]), t(s.columnKinds[1]), t(s.columnKinds[2]), t(s.columnKinds[3]),
    };
}

TableSettings settingsFromTemplateLines(const std::vector<std::string>& lines)
{
    TableSettings s;
    auto line = [&](int n) -> const std::string& { return lines[static_cast<std::size_t>(n - 1)]; };
    auto typed = [&](int n) { return base::trimBlanks(base::TextView(line(n))); };
    s.layout = readNumber(line(1));
    for (int k = 0; k < 4; ++k)
        s.titleSwitches[static_cast<std::size_t>(k)] = typed(2 + k);
    s.layoutName = typed(6);
    s.rows = typed(7);
    s.width = typed(8);
    s.height = typed(9);
    s.tableColour = readNumber(line(10));
    s.border = typed(11);
    s.alignment = typed(12);
    s.spacing = typed(13);
    s.padding = typed(14);
    s.cellColours[0] = readNumber(line(15));
    s.titleColour = readNumber(line(16));
    s.borderColour = readNumber(line(17));
    s.columnWidths[0] = typed(18);
    s.cellColours[1] = readNumber(line(19));
    s.columnWidths[1] = typed(20);
    s.cellColours[2] = readNumber(line(21));
    s.columnWidths[2] = typed(22);
    s.cellColours[3] = readNumber(line(23));
    s.columnWidths[3] = typed(24);
    s.repeatTitle = typed(25);
    s.titleHeight = typed(26);
    s.rowHeight = typed(27);
    for (int k = 0; k < 6; ++k)
        s.pictures[static_cast<std::size_t>(k)] = typed(28 + k);
    s.tableKind = typed(34);
    for (int k = 0; k < 4; ++k)
        s.columnKinds[static_cast<std::size_t>(k)] = typed(35 + k);
    // No line holds the title kind, so loaded settings always have it empty.
    s.titleKind.clear();
    return s;
}

bool writeTableTemplate(const std::filesystem::path& file, const TableSettings& settings)
{
    base::DataFileWriter writer;
    for (const std::string& line : templateLines(settings))
        writer.writeLine(line);
    return writer.commit(file);
}

// Gives either exactly TemplateLineCount lines or nothing; a file that cannot be opened and one
// that is too short look the same to the caller. Lines beyond that count are ignored.
std::optional<std::vector<std::string>> readTemplateLines(const std::filesystem::path& file)
{
    // Binary mode passes the bytes on unchanged on every platform; the line ends are taken off
    // below.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Empty lines count, because an empty setting still holds its position: "5", CR LF, CR LF,
    // "ab" gives "5", "" and "ab". A line end that closes the file adds no further line.
    while (start < bytes.size() && static_cast<int>(lines.size()) < TemplateLineCount) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // Removes a single CR, so files with CR LF and with bare LF both read the same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    if (static_cast<int>(lines.size()) < TemplateLineCount)
        return std::nullopt;
    return lines;
}

std::vector<base::Text> listTableTemplates(const std::filesystem::path& siteFolder)
{
    std::vector<base::Text> names;
    std::error_code error;
    // The error code forms do not throw: a folder that cannot be opened gives an empty list, and a
    // failed step ends the loop with the names found so far.
    for (auto it = std::filesystem::directory_iterator(siteFolder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        // An error set here does not stop the listing, as the increment that follows continue sets
        // the code anew before the loop tests it.
        if (!it->is_regular_file(error))
            continue;
        const base::Text name = base::trimBlanks(base::fileNameText(it->path().filename()));
        // The length test also keeps the subtraction from wrapping round. "menu.TBL" is listed as
        // "menu", while ".tbl" and other names starting with a dot are skipped.
        if (name.size() <= 4 || name.starts_with('.') || !base::equalsIgnoringCase(name.substr(name.size() - 4), ".tbl"))
            continue;
        names.push_back(name.substr(0, name.size() - 4));
    }
    // The names stand in the order the directory gave them, which the standard leaves unspecified.
    return names;
}

}
