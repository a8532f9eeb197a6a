/*
 * Splits the bytes of a language file into lines and puts them, trimmed, into the table's numbered
 * texts.
 */
#include "workshop/language_lines.h"

#include "base/language_table.h"
#include "base/text.h"

namespace workshop {

bool readLanguageLines(base::LanguageTable& table, std::string_view bytes)
{
    if (bytes.empty())
        return false;
    std::size_t start = 0;
    for (int n = 1; n <= base::LanguageTextCount && start < bytes.size(); ++n) {
        auto end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        auto line = bytes.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        table.setText(n, base::trimBlanks(line));
        // "Yes\r\nNo\n" sets text 1 to "Yes" and text 2 to "No"; start then equals the size, so
        // the last line end adds no empty text.
        start = end + 1;
    }
    return true;
}

}
