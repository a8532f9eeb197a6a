/*
 * Copies text while replacing the characters that could end an HTML value or start markup with
 * character references.
 */
#include "base/html_text.h"

namespace base {

std::string htmlValue(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Input is read once, so an added "&" is not escaped again: "a&b" becomes "a&amp;b".
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        case '=': out += "&#61;"; break;
        case '`': out += "&#96;"; break;
        case ' ': out += "&#32;"; break;
        case '\t': out += "&#9;"; break;
        case '\r': out += "&#13;"; break;
        case '\n': out += "&#10;"; break;
        case '\f': out += "&#12;"; break;
        default: out += c;
        }
    }
    return out;
}

}
