#include "base/plain_letters.h"

#include <array>

namespace base {

namespace {

// The plain form of each byte from 0x80 on; empty where the byte stays.
constexpr std::array<std::string_view, 128> PlainForms = [] {
    std::array<std::string_view, 128> forms {};
    const auto set = [&forms](unsigned char from, unsigned char to, std::string_view plain) {
        for (unsigned c = from; c <= to; ++c)
            forms[c - 0x80] = plain;
    };
    set(0x83, 0x83, "f");
    set(0x8A, 0x8A, "S");
    set(0x8C, 0x8C, "OE");
    set(0x8E, 0x8E, "Z");
    set(0x9A, 0x9A, "s");
    set(0x9C, 0x9C, "oe");
    set(0x9E, 0x9E, "z");
    set(0x9F, 0x9F, "Y");
    set(0xC0, 0xC5, "A");
    set(0xC6, 0xC6, "AE");
    set(0xC7, 0xC7, "C");
    set(0xC8, 0xCB, "E");
    set(0xCC, 0xCF, "I");
    set(0xD0, 0xD0, "D");
    set(0xD1, 0xD1, "N");
    set(0xD2, 0xD6, "O");
    set(0xD8, 0xD8, "O");
    set(0xD9, 0xDC, "U");
    set(0xDD, 0xDD, "Y");
    set(0xDE, 0xDE, "TH");
    set(0xDF, 0xDF, "ss");
    set(0xE0, 0xE5, "a");
    set(0xE6, 0xE6, "ae");
    set(0xE7, 0xE7, "c");
    set(0xE8, 0xEB, "e");
    set(0xEC, 0xEF, "i");
    set(0xF0, 0xF0, "d");
    set(0xF1, 0xF1, "n");
    set(0xF2, 0xF6, "o");
    set(0xF8, 0xF8, "o");
    set(0xF9, 0xFC, "u");
    set(0xFD, 0xFD, "y");
    set(0xFE, 0xFE, "th");
    set(0xFF, 0xFF, "y");
    return forms;
}();

}

std::string plainLetters(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const std::string_view form = byte >= 0x80 ? PlainForms[byte - 0x80] : std::string_view();
        if (form.empty())
            plain += c;
        else
            plain += form;
    }
    return plain;
}

}
