#pragma once

// Small helpers on Windows-1252 text.

#include "base/text_encoding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The text without the spaces and tabs at both ends.
Text trimBlanks(TextView text);

// Letter case of one Windows-1252 character: ASCII, the accented Latin letters
// and the pairs of the 0x80 row (Š š, Œ œ, Ž ž, Ÿ ÿ). Other bytes stay.
char upperCase(char c);
char lowerCase(char c);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
Text upperCase(const Text& text);
Text lowerCase(const Text& text);

bool equalsIgnoringCase(TextView a, TextView b);
// Whether part stands somewhere in text (the empty part everywhere), letters compared without case.
bool containsIgnoringCase(TextView text, TextView part);

// The lines of a text, each without its line break (LF or CR LF); a break at the very end
// starts no further line.
std::vector<std::string> splitLines(std::string_view bytes);

// The whole number nearest to value, halves to even, held within 32 bits.
std::int32_t roundToInt32(double value);

// Replaces every occurrence of from, left to right and without overlaps; an
// empty from changes nothing.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

// Appends line and a CR LF.
void appendLine(std::string& bytes, std::string_view line);

}
