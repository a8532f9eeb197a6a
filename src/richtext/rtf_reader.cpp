#include "richtext/rtf_reader.h"

#include "base/windows1252.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace richtext {

namespace {

enum class Destination { Text, Skip, FontTable, ColourTable, Picture, Bullet };

// Destinations whose content is not text even without "\*".
using namespace std::string_view_literals;

constexpr std::array skippedDestinations = {
    "author"sv, "buptim"sv, "comment"sv, "creatim"sv, "doccomm"sv, "footer"sv, "footerf"sv,
    "footerl"sv, "footerr"sv, "footnote"sv, "ftncn"sv, "ftnsep"sv, "ftnsepc"sv, "generator"sv, "header"sv,
    "headerf"sv, "headerl"sv, "headerr"sv, "info"sv, "keywords"sv, "listoverridetable"sv, "listtable"sv,
    "listtext"sv, "nonshppict"sv, "operator"sv, "pntext"sv, "printim"sv, "private"sv, "revtim"sv, "rsidtbl"sv,
    "stylesheet"sv, "subject"sv, "title"sv, "txe"sv, "xe"sv, "fldinst"sv, "themedata"sv, "colorschememapping"sv,
    "datastore"sv, "latentstyles"sv, "xmlnstbl"sv, "objdata"sv, "objclass"sv, "objname"sv, "mmathPr"sv,
};

// Destinations that hold text after "\*".
constexpr std::array textDestinations = {std::string_view("shppict"sv), "fldrslt"sv};

struct GroupState {
    Destination destination = Destination::Text;
    CharFormat format;
    int fontNumber = -1; // -1: the document's default font
    bool hidden = false;
    int unicodeSkip = 1;
    bool ownsPicture = false;
};

// A picture's size in twips, goal and scaled alike, so that what is read writes back the same.
constexpr int MaxPictureTwips = 1 << 24;

int scaledTwips(int goal, int scalePercent)
{
    return static_cast<int>(std::min<long long>(static_cast<long long>(goal) * scalePercent / 100, MaxPictureTwips));
}

struct PictureState {
    std::string kind; // "png", "jpeg", "bmp" or empty for one we do not take
    std::string data;
    int hexHigh = -1;
    int widthGoal = 0;
    int heightGoal = 0;
    int scaleX = 100;
    int scaleY = 100;
};

struct ColourEntry {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool given = false;
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A bitmap kept in RTF without its 14-byte file header, made whole again.
std::string bmpFromDib(const std::string& dib)
{
    if (dib.size() < 4)
        return {};
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(dib[i]); };
    const std::uint32_t headerSize = byteAt(0) | (byteAt(1) << 8) | (byteAt(2) << 16) | (std::uint32_t(byteAt(3)) << 24);
    std::uint32_t paletteSize = 0;
    if (headerSize >= 40 && dib.size() >= 36) {
        const unsigned bits = byteAt(14) | (byteAt(15) << 8);
        std::uint32_t used = byteAt(32) | (byteAt(33) << 8) | (byteAt(34) << 16) | (std::uint32_t(byteAt(35)) << 24);
        if (used == 0 && bits <= 8)
            used = 1u << bits;
        paletteSize = std::min<std::uint32_t>(used, 256) * 4;
        const unsigned compression = byteAt(16) | (byteAt(17) << 8);
        if (headerSize == 40 && (compression == 3 || compression == 6))
            paletteSize += compression == 3 ? 12 : 16;
    }
    const std::uint64_t offset = 14 + std::uint64_t(std::min<std::size_t>(headerSize, dib.size())) + paletteSize;
    const std::uint64_t total = 14 + dib.size();
    std::string bmp = "BM";
    for (const std::uint64_t value : {total, std::uint64_t(0), offset}) {
        for (int i = 0; i < 4; ++i)
            bmp += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bmp + dib;
}

class Reader {
public:
    explicit Reader(std::string_view rtf) : m_in(rtf) { }

    Document read()
    {
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            if (c == '{') {
                if (m_stack.size() < maxDepth)
                    m_stack.push_back(state());
                else
                    ++m_excessDepth;
            } else if (c == '}') {
                if (m_excessDepth > 0)
                    --m_excessDepth;
                else
                    closeGroup();
            } else if (c == '\\') {
                controlSequence();
            } else if (c != '\r' && c != '\n') {
                character(static_cast<unsigned char>(c));
            }
        }
        while (m_stack.size() > 1)
            closeGroup();
        flushText();
        if (!m_paragraph.runs.empty())
            m_document.paragraphs.push_back(std::move(m_paragraph));
        return std::move(m_document);
    }

private:
    GroupState& state() { return m_stack.back(); }

    void closeGroup()
    {
        if (m_stack.size() <= 1)
            return;
        flushText();
        const GroupState closed = m_stack.back();
        m_stack.pop_back();
        if (closed.ownsPicture)
            finishPicture();
        if (closed.destination == Destination::FontTable && state().destination != Destination::FontTable)
            commitFontName();
        m_pendingSkip = 0;
    }

    void controlSequence()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const std::size_t start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]) && m_pos - start < 32)
            ++m_pos;
        const std::string_view word = m_in.substr(start, m_pos - start);
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
            ++m_pos;
        bool negative = false;
        bool hasParameter = false;
        long long parameter = 0;
        if (m_pos < m_in.size() && m_in[m_pos] == '-' && m_pos + 1 < m_in.size() && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            if (digits++ < 10)
                parameter = parameter * 10 + (m_in[m_pos] - '0');
            hasParameter = true;
            ++m_pos;
        }
        if (negative)
            parameter = -parameter;
        parameter = std::clamp<long long>(parameter, -2147483647LL, 2147483647LL);
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        controlWord(word, hasParameter, static_cast<int>(parameter));
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(static_cast<unsigned char>(c));
            break;
        case '\'': {
            const int high = m_pos < m_in.size() ? hexValue(m_in[m_pos]) : -1;
            const int low = m_pos + 1 < m_in.size() ? hexValue(m_in[m_pos + 1]) : -1;
            if (high < 0 || low < 0)
                break;
            m_pos += 2;
            character(static_cast<unsigned char>(high * 16 + low));
            break;
        }
        case '*':
            m_starred = true;
            return;
        case '~':
            text(0xA0);
            break;
        case '_':
            text(0x2011);
            break;
        case '\r':
        case '\n':
            if (state().destination == Destination::Text)
                endParagraph();
            break;
        default:
            break;
        }
        m_starred = false;
    }

    void controlWord(std::string_view word, bool hasParameter, int parameter)
    {
        const bool starred = m_starred;
        m_starred = false;
        GroupState& s = state();
        if (s.destination == Destination::Skip) {
            if (word == "bin" && hasParameter)
                skipBinary(parameter, nullptr);
            return;
        }
        if (destinationWord(word, starred))
            return;
        const bool on = !hasParameter || parameter != 0;
        switch (s.destination) {
        case Destination::FontTable:
            if (word == "f" && hasParameter) {
                commitFontName();
                m_tableFont = parameter;
            }
            return;
        case Destination::ColourTable:
            if (word == "red")
                m_colour.red = std::clamp(parameter, 0, 255), m_colour.given = true;
            else if (word == "green")
                m_colour.green = std::clamp(parameter, 0, 255), m_colour.given = true;
            else if (word == "blue")
                m_colour.blue = std::clamp(parameter, 0, 255), m_colour.given = true;
            return;
        case Destination::Picture:
            pictureWord(word, hasParameter, parameter);
            return;
        case Destination::Bullet:
            return;
        case Destination::Text:
        case Destination::Skip:
            break;
        }
        m_pendingSkip = 0;
        CharFormat& f = s.format;
        if (word == "par") {
            endParagraph();
        } else if (word == "pard") {
            flushText();
            m_alignment = Alignment::Left;
            m_bullet = false;
        } else if (word == "plain") {
            flushText();
            f = CharFormat{};
            s.fontNumber = -1;
            s.hidden = false;
        } else if (word == "b") {
            formatChange(f.bold, on);
        } else if (word == "i") {
            formatChange(f.italic, on);
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "uldash" || word == "uldashd"
            || word == "uldashdd" || word == "ulth" || word == "ulw" || word == "ulwave" || word == "uldouble") {
            formatChange(f.underline, on);
        } else if (word == "ulnone") {
            formatChange(f.underline, false);
        } else if (word == "strike" || word == "striked") {
            formatChange(f.strike, on);
        } else if (word == "v") {
            flushText();
            s.hidden = on;
        } else if (word == "fs" && hasParameter) {
            flushText();
            f.halfPoints = std::clamp(parameter, 2, 3276);
        } else if (word == "f" && hasParameter) {
            flushText();
            s.fontNumber = parameter;
        } else if (word == "cf" && hasParameter) {
            flushText();
            f.colour = colourAt(parameter);
        } else if (word == "deff" && hasParameter) {
            m_defaultFont = parameter;
        } else if (word == "uc" && hasParameter) {
            s.unicodeSkip = std::clamp(parameter, 0, 10);
        } else if (word == "u" && hasParameter) {
            unicode(parameter);
        } else if (word == "ql") {
            m_alignment = Alignment::Left;
        } else if (word == "qc") {
            m_alignment = Alignment::Centre;
        } else if (word == "qr") {
            m_alignment = Alignment::Right;
        } else if (word == "qj") {
            m_alignment = Alignment::Justify;
        } else if (word == "ls" && hasParameter) {
            m_bullet = parameter > 0;
        } else if (word == "tab" || word == "cell") {
            text('\t');
        } else if (word == "line") {
            text(0x2028);
        } else if (word == "row") {
            endParagraph();
        } else if (word == "bin" && hasParameter) {
            skipBinary(parameter, nullptr);
        } else if (word == "emdash") {
            text(0x2014);
        } else if (word == "endash") {
            text(0x2013);
        } else if (word == "bullet") {
            text(0x2022);
        } else if (word == "lquote") {
            text(0x2018);
        } else if (word == "rquote") {
            text(0x2019);
        } else if (word == "ldblquote") {
            text(0x201C);
        } else if (word == "rdblquote") {
            text(0x201D);
        } else if (word == "emspace" || word == "enspace" || word == "qmspace") {
            text(' ');
        }
    }

    // A word that starts a destination; true when it was one. Inside a
    // table or a picture every "\*" group is skipped.
    bool destinationWord(std::string_view word, bool starred)
    {
        GroupState& s = state();
        const auto listed = [word](const auto& list) { return std::find(list.begin(), list.end(), word) != list.end(); };
        if (s.destination != Destination::Text) {
            if (!starred)
                return false;
            s.destination = Destination::Skip;
            return true;
        }
        if (word == "fonttbl") {
            s.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            s.destination = Destination::ColourTable;
            m_colours.clear();
            m_colour = {};
        } else if (word == "pict") {
            flushText();
            s.destination = Destination::Picture;
            s.ownsPicture = true;
            m_picture = {};
        } else if (word == "pn") {
            s.destination = Destination::Bullet;
            m_bullet = true;
        } else if (listed(skippedDestinations) || (starred && !listed(textDestinations))) {
            flushText();
            s.destination = Destination::Skip;
        } else {
            return false;
        }
        return true;
    }

    void pictureWord(std::string_view word, bool hasParameter, int parameter)
    {
        if (word == "pngblip")
            m_picture.kind = "png";
        else if (word == "jpegblip")
            m_picture.kind = "jpeg";
        else if (word == "dibitmap")
            m_picture.kind = "bmp";
        else if (word == "emfblip" || word == "wmetafile" || word == "macpict" || word == "wbitmap")
            m_picture.kind = "other";
        else if (word == "picwgoal" && hasParameter)
            m_picture.widthGoal = std::clamp(parameter, 0, MaxPictureTwips);
        else if (word == "pichgoal" && hasParameter)
            m_picture.heightGoal = std::clamp(parameter, 0, MaxPictureTwips);
        else if (word == "picscalex" && hasParameter)
            m_picture.scaleX = std::clamp(parameter, 1, 10000);
        else if (word == "picscaley" && hasParameter)
            m_picture.scaleY = std::clamp(parameter, 1, 10000);
        else if (word == "bin" && hasParameter)
            skipBinary(parameter, &m_picture.data);
    }

    void skipBinary(int count, std::string* into)
    {
        const std::size_t length = std::min<std::size_t>(std::max(count, 0), m_in.size() - m_pos);
        if (into)
            into->append(m_in.substr(m_pos, length));
        m_pos += length;
    }

    void character(unsigned char byte)
    {
        switch (state().destination) {
        case Destination::Text:
            if (m_pendingSkip > 0) {
                --m_pendingSkip;
                return;
            }
            text(byte == '\t' ? U'\t' : base::windows1252ToCodePoint(byte));
            return;
        case Destination::FontTable:
            if (byte == ';')
                commitFontName();
            else if (const char32_t cp = base::windows1252ToCodePoint(byte); m_tableFont >= 0 && cp != '\t' && isTextCharacter(cp))
                base::appendUtf8(m_fontName, cp);
            return;
        case Destination::ColourTable:
            if (byte == ';') {
                m_colours.push_back(m_colour);
                m_colour = {};
            }
            return;
        case Destination::Picture: {
            const int value = hexValue(static_cast<char>(byte));
            if (value < 0)
                return;
            if (m_picture.hexHigh < 0) {
                m_picture.hexHigh = value;
            } else {
                m_picture.data += static_cast<char>(m_picture.hexHigh * 16 + value);
                m_picture.hexHigh = -1;
            }
            return;
        }
        case Destination::Skip:
        case Destination::Bullet:
            return;
        }
    }

    void unicode(int value)
    {
        if (value < 0)
            value += 65536;
        const auto unit = static_cast<char32_t>(value);
        if (unit >= 0xD800 && unit < 0xDC00) {
            m_highSurrogate = unit;
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            if (m_highSurrogate)
                text(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
            m_highSurrogate = 0;
        } else {
            text(unit);
        }
        m_pendingSkip = state().unicodeSkip;
    }

    void text(char32_t codePoint)
    {
        if (state().destination == Destination::Text && !state().hidden && isTextCharacter(codePoint))
            base::appendUtf8(m_text, codePoint);
    }

    void formatChange(bool& property, bool on)
    {
        flushText();
        property = on;
    }

    void flushText()
    {
        if (m_text.empty())
            return;
        m_paragraph.addText(resolved(state()), m_text);
        m_text.clear();
    }

    CharFormat resolved(const GroupState& s) const
    {
        CharFormat format = s.format;
        const auto font = m_fonts.find(s.fontNumber >= 0 ? s.fontNumber : m_defaultFont);
        format.font = font != m_fonts.end() ? font->second : std::string();
        return format;
    }

    void endParagraph()
    {
        flushText();
        m_paragraph.alignment = m_alignment;
        m_paragraph.bullet = m_bullet;
        m_document.paragraphs.push_back(std::move(m_paragraph));
        m_paragraph = {};
    }

    void commitFontName()
    {
        if (m_tableFont >= 0) {
            std::string name = m_fontName;
            while (!name.empty() && name.back() == ' ')
                name.pop_back();
            while (!name.empty() && name.front() == ' ')
                name.erase(0, 1);
            m_fonts.try_emplace(m_tableFont, std::move(name));
        }
        m_tableFont = -1;
        m_fontName.clear();
    }

    std::optional<std::uint32_t> colourAt(int index) const
    {
        if (index < 0 || index >= static_cast<int>(m_colours.size()) || !m_colours[index].given)
            return std::nullopt;
        const ColourEntry& c = m_colours[index];
        return std::uint32_t(c.red) | (std::uint32_t(c.green) << 8) | (std::uint32_t(c.blue) << 16);
    }

    void finishPicture()
    {
        Picture picture;
        if (m_picture.kind == "bmp")
            picture.data = bmpFromDib(m_picture.data);
        else if ((m_picture.kind == "png" && pictureKind(m_picture.data) == PictureKind::Png)
            || (m_picture.kind == "jpeg" && pictureKind(m_picture.data) == PictureKind::Jpeg))
            picture.data = std::move(m_picture.data);
        picture.widthTwips = scaledTwips(m_picture.widthGoal, m_picture.scaleX);
        picture.heightTwips = scaledTwips(m_picture.heightGoal, m_picture.scaleY);
        m_picture = {};
        if (picture.data.empty() || !pictureKind(picture.data) || state().destination != Destination::Text)
            return;
        flushText();
        m_paragraph.addPicture(resolved(state()), std::move(picture));
    }

    // Groups nested deeper than this share the state of the deepest one.
    static constexpr std::size_t maxDepth = 1000;

    std::string_view m_in;
    std::size_t m_pos = 0;
    std::size_t m_excessDepth = 0;
    std::vector<GroupState> m_stack{GroupState{}};
    bool m_starred = false;
    int m_pendingSkip = 0;
    char32_t m_highSurrogate = 0;

    std::map<int, std::string> m_fonts;
    int m_defaultFont = -1;
    int m_tableFont = -1;
    std::string m_fontName;
    std::vector<ColourEntry> m_colours;
    ColourEntry m_colour;
    PictureState m_picture;

    Alignment m_alignment = Alignment::Left;
    bool m_bullet = false;
    std::string m_text;
    Paragraph m_paragraph;
    Document m_document;
};

}

bool looksLikeRtf(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && text.substr(start).starts_with("{\\rtf");
}

Document readRtf(std::string_view rtf)
{
    return Reader(rtf).read();
}

}
