#pragma once

// The HTML of the table builder's table: the bare table for the page editor
// ("tableau.tab") or a page around it for the preview ("testtableau.htm").
// Every line ends with CR LF; every typed value is written through
// base::htmlValue.

#include "tablebuilder/table_settings.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace base {
class LanguageTable;
}

namespace tablebuilder {

inline constexpr const char* ResultFileName = "tableau.tab";
inline constexpr const char* PreviewFileName = "testtableau.htm";

class TableHtmlGenerator {
public:
    explicit TableHtmlGenerator(const base::LanguageTable& texts) : m_texts(texts) { }

    // The table text. A row count outside 16 bits takes the one read last
    // (0 at first); below 1 it is 1.
    std::string table(const TableSettings& settings);

    // The preview page around a table text.
    static std::string page(const std::string& table);

    // Writes text and one more CR LF as a complete new file; false when it
    // cannot be written (the old file, if any, stays).
    static bool write(const std::filesystem::path& file, const std::string& text);

private:
    int rowCount(const base::Text& text);
    bool meansPicture(const base::Text& kind) const;

    const base::LanguageTable& m_texts;
    std::int16_t m_lastRowCount = 0;
};

}
