#pragma once

// Small helpers on Windows-1252 text.

#include <string>
#include <string_view>

namespace base {

// The text without the spaces and tabs at both ends.
std::string trimBlanks(std::string_view text);

// Letter case of one Windows-1252 character: ASCII, the accented Latin letters
// and the pairs of the 0x80 row (Š š, Œ œ, Ž ž, Ÿ ÿ). Other bytes stay.
char upperCase(char c);
char lowerCase(char c);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}
