/*
 * Builds markup pieces from plain values; both functions return a new string and keep no state.
 */
#include "web/html_text.h"

namespace web {

std::string escapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // One pass over the input, so the & of an entity just written is not escaped again.
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string colourToHtmlHex(std::int32_t colour)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    const auto value = static_cast<std::uint32_t>(colour);
    std::string hex;
    // The low byte comes out first: 0x00FF8040 gives 4080FF.
    for (const int shift : { 0, 8, 16 }) {
        const auto byte = (value >> shift) & 0xFF;
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

}
