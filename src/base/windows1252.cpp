/*
 * Converts text between Windows-1252 bytes and UTF-8 by way of Unicode code points. Going out,
 * each byte becomes a code point that appendUtf8 encodes; coming in, utf8ToCodePoints decodes the
 * text and codePointToWindows1252 looks for a matching byte. One table of 32 code points serves
 * both directions, indexed one way and searched the other, so a change to it changes both. Nothing
 * here keeps state, and text that cannot be converted shows up as replacement characters, not as
 * an error.
 */
#include "base/windows1252.h"

#include <array>

namespace base {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest equal their byte.
constexpr std::array<char32_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}

void appendUtf8(std::string& out, char32_t cp)
{
    // The lead byte tells the length and each further byte carries six bits: 0x20AC takes the
    // three-byte branch and gives 0xE2 0x82 0xAC.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t windows1252ToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return highControls[byte - 0x80];
    return byte;
}

char codePointToWindows1252(char32_t codePoint)
{
    // U+0080 to U+009F must go through the search below: U+0081 is found at index 1 and gives
    // 0x81, but U+0080 is not in the table and gives '?'.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < highControls.size(); ++i) {
        if (highControls[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

std::string windows1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        appendUtf8(out, windows1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::u32string utf8ToCodePoints(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        }
        // A length still 0 means that the byte cannot start a sequence. The size test keeps the
        // loop from reading past the end when the last sequence is cut short.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += char32_t{0xFFFD};
            // Only the lead byte is given up, so decoding resumes at the next one: 0xE2 0x41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        out += cp;
        i += length;
    }
    return out;
}

std::string utf8ToWindows1252(std::string_view text)
{
    std::string out;
    for (const char32_t cp : utf8ToCodePoints(text))
        out += codePointToWindows1252(cp);
    return out;
}

}
