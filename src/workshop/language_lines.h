#pragma once

// The translation editor's reading of a language file ("lang.dat"): a text a
// line, read whole.

#include <string_view>

namespace base {
class LanguageTable;
}

namespace workshop {

// Texts 1 to 664 from the lines of a language file, each line whole (commas
// and quotes belong to the text), blanks at both ends dropped; texts past the
// last line keep what they hold. False when the file has no line.
bool readLanguageLines(base::LanguageTable& table, std::string_view bytes);

}
