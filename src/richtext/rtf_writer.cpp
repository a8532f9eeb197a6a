/*
 * Turns a document into one RTF string. The body is built before the header, because formatting
 * the runs is what fills the font and colour tables that have to stand in front of it. Runs refer
 * to a font or colour by its position in these tables, so entries are appended and never moved.
 * Text and font names both pass through the same escaping, so neither can break the group
 * structure.
 */
#include "richtext/rtf_writer.h"

#include "base/windows1252.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace richtext {

namespace {

// Returns the position of value, appending it if it is not yet there, so equal values share one
// entry: A, B, A give 0, 1, 0 and a list of two.
template <typename T>
int indexIn(std::vector<T>& list, const T& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end())
        return static_cast<int>(found - list.begin());
    list.push_back(value);
    return static_cast<int>(list.size() - 1);
}

// Nothing closes the number, so what follows must not be a digit. Callers go on with a backslash,
// a space, a line break, ';' or '?'.
void appendNumber(std::string& out, std::string_view word, long long value)
{
    out += '\\';
    out += word;
    out += std::to_string(value);
}

// High half first: 0xE4 gives "e4". The unsigned parameter keeps both indices within 0..15.
void appendHexByte(std::string& out, unsigned char byte)
{
    constexpr std::string_view digits = "0123456789abcdef";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

void appendText(std::string& out, std::string_view utf8)
{
    for (const char32_t cp : base::utf8ToCodePoints(utf8)) {
        if (!isTextCharacter(cp))
            continue;
        // These three are RTF syntax and would open or close groups or start control words if
        // written bare.
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\t') {
            // The space ends the control word and is swallowed by the reader; without it a
            // following letter would become part of the word.
            out += "\\tab ";
        } else if (cp == 0x2028) {
            out += "\\line ";
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (const char byte = base::codePointToWindows1252(cp); byte != '?') {
            // A '?' from the conversion means that the code page lacks the character. A real '?'
            // is ASCII and was taken by the branch above.
            out += "\\'";
            appendHexByte(out, static_cast<unsigned char>(byte));
        } else if (cp < 0x10000) {
            appendNumber(out, "u", static_cast<std::int16_t>(cp));
            out += '?';
        } else {
            // Beyond 16 bits a surrogate pair is written: U+1F600 gives 0xD83D and 0xDE00, written
            // as -10179 and -8704.
            const char32_t value = cp - 0x10000;
            appendNumber(out, "u", static_cast<std::int16_t>(0xD800 + (value >> 10)));
            out += '?';
            appendNumber(out, "u", static_cast<std::int16_t>(0xDC00 + (value & 0x3FF)));
            out += '?';
        }
    }
}

class Writer {
public:
    explicit Writer(const Document& document) : m_document(document) { }

    std::string write()
    {
        std::string body;
        for (const Paragraph& paragraph : m_document.paragraphs)
            appendParagraph(body, paragraph);

        // Font 0, the font of the first run, is the default font, unless a run
        // leaves its font to the reader.
        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1";
        if (!m_fonts.empty() && !m_runWithoutFont)
            out += "\\deff0";
        out += "{\\fonttbl";
        for (std::size_t i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f" + std::to_string(i) + "\\fnil ";
            appendText(out, m_fonts[i]);
            out += ";}";
        }
        // The lone ';' is entry 0, the automatic colour. Real colours therefore start at 1, which
        // the + 1 in appendFormat matches.
        out += "}\r\n{\\colortbl ;";
        for (const std::uint32_t colour : m_colours) {
            appendNumber(out, "red", colour & 0xFF);
            appendNumber(out, "green", (colour >> 8) & 0xFF);
            appendNumber(out, "blue", (colour >> 16) & 0xFF);
            out += ';';
        }
        out += "}\r\n";
        out += body;
        out += "}\r\n";
        return out;
    }

private:
    void appendParagraph(std::string& out, const Paragraph& paragraph)
    {
        // Resets the paragraph properties, so that a bullet's indents do not carry over to the
        // next paragraph.
        out += "\\pard";
        switch (paragraph.alignment) {
        case Alignment::Left: out += "\\ql"; break;
        case Alignment::Centre: out += "\\qc"; break;
        case Alignment::Right: out += "\\qr"; break;
        case Alignment::Justify: out += "\\qj"; break;
        }
        if (paragraph.bullet)
            out += "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li360";
        for (const Run& run : paragraph.runs) {
            appendFormat(out, run.format);
            if (run.picture)
                appendPicture(out, *run.picture);
            else
                appendText(out, run.text);
        }
        out += "\\par\r\n";
    }

    void appendFormat(std::string& out, const CharFormat& format)
    {
        // Resets the character properties, so just the attributes that are on need writing for
        // each run.
        out += "\\plain";
        if (!format.font.empty())
            appendNumber(out, "f", indexIn(m_fonts, format.font));
        else
            m_runWithoutFont = true;
        appendNumber(out, "fs", format.halfPoints);
        if (format.bold)
            out += "\\b";
        if (format.italic)
            out += "\\i";
        if (format.underline)
            out += "\\ul";
        if (format.strike)
            out += "\\strike";
        // The mask drops the top byte, so colours differing only there share an entry.
        if (format.colour)
            appendNumber(out, "cf", indexIn(m_colours, *format.colour & 0xFFFFFF) + 1);
        // Ends the last control word. Without it the text "12" after \fs24 would read as \fs2412.
        out += ' ';
    }

    static void appendPicture(std::string& out, const Picture& picture)
    {
        const auto kind = pictureKind(picture.data);
        if (!kind)
            return;
        std::string_view data = picture.data;
        out += "{\\pict";
        switch (*kind) {
        case PictureKind::Png: out += "\\pngblip"; break;
        case PictureKind::Jpeg: out += "\\jpegblip"; break;
        case PictureKind::Bmp:
            // A DIB is a BMP without its 14-byte file header, so the header is cut off here.
            out += "\\dibitmap0";
            data.remove_prefix(std::min<std::size_t>(14, data.size()));
            break;
        }
        if (picture.widthTwips > 0)
            appendNumber(out, "picwgoal", picture.widthTwips);
        if (picture.heightTwips > 0)
            appendNumber(out, "pichgoal", picture.heightTwips);
        out += "\r\n";
        // Breaks the line after every 64 bytes, that is 128 digits.
        for (std::size_t i = 0; i < data.size(); ++i) {
            appendHexByte(out, static_cast<unsigned char>(data[i]));
            if (i % 64 == 63)
                out += "\r\n";
        }
        out += "}";
    }

    const Document& m_document;
    std::vector<std::string> m_fonts;
    std::vector<std::uint32_t> m_colours;
    bool m_runWithoutFont = false;
};

}

std::string writeRtf(const Document& document)
{
    return Writer(document).write();
}

}
