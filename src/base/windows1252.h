#pragma once

// Text inside Qaros is a std::string of Windows-1252 bytes, one byte a character.
// These convert it to and from UTF-8 where it meets the outside world.

#include <string>
#include <string_view>

namespace base {

// The Unicode code point of one Windows-1252 byte. The five codes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control of the same value, so every byte round-trips.
char32_t windows1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when it has none.
char codePointToWindows1252(char32_t codePoint);

std::string windows1252ToUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t codePoint);

// The code points of UTF-8 text; a malformed byte gives U+FFFD.
std::u32string utf8ToCodePoints(std::string_view text);

// Characters with no Windows-1252 byte become '?'; malformed UTF-8 bytes too.
std::string utf8ToWindows1252(std::string_view text);

}
