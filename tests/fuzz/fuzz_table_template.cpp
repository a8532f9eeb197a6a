// The table builder's templates on any file: a template it reads gives settings that write back
// to a template reading the same, and a table whose structure no typed value changes. A name
// typed for a template gives a file of the site folder or none.

#include "tablebuilder/table_html.h"
#include "tablebuilder/table_template.h"

#include "base/language_table.h"
#include "base/leading_number.h"
#include "fuzz_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::size_t occurrences(const std::string& text, std::string_view part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Every typed value reaches the table escaped, so its rows are the ones the settings ask for.
// Every row after the first runs the same code: tables of more rows than a few are not made.
void checkTable(const tablebuilder::TableSettings& settings)
{
    const double rows = std::nearbyint(base::leadingNumber(settings.rows));
    const std::size_t expected = rows >= 1 && rows <= 32767 ? static_cast<std::size_t>(rows) : 1;
    if (expected > 16)
        return;
    static const base::LanguageTable texts;
    tablebuilder::TableHtmlGenerator generator(texts);
    const std::string table = generator.table(settings);
    const std::size_t rowEnds = occurrences(table, "</tr>");
    if (rowEnds < expected || rowEnds > 2 * expected + 1 || occurrences(table, "<table") != 1 || occurrences(table, "</table>") != 1)
        std::abort();
}

void checkName(const fuzz::ScratchFolder& folder, const base::Text& name)
{
    if (tablebuilder::isTemplateName(name) && tablebuilder::templatePath(folder.path(), name).parent_path() != folder.path())
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    const auto file = folder.write("modele.tbl", data, size);
    checkName(folder, base::Text(std::string(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 64))));
    const auto lines = tablebuilder::readTemplateLines(file);
    if (!lines)
        return 0;
    if (lines->size() != tablebuilder::TemplateLineCount)
        std::abort();
    const tablebuilder::TableSettings settings = tablebuilder::settingsFromTemplateLines(*lines);
    const std::vector<std::string> written = tablebuilder::templateLines(settings);
    const auto copy = folder.path() / "copie.tbl";
    if (!tablebuilder::writeTableTemplate(copy, settings))
        std::abort();
    const auto again = tablebuilder::readTemplateLines(copy);
    if (!again || *again != written || tablebuilder::templateLines(tablebuilder::settingsFromTemplateLines(*again)) != written)
        std::abort();
    const auto listed = tablebuilder::listTableTemplates(folder.path());
    if (listed.size() != 2)
        std::abort();
    checkTable(settings);
    return 0;
}
