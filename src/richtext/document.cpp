/*
 * Holds the small operations on the rich-text model: testing characters, telling picture kinds
 * apart, appending runs and joining the plain text.
 */
#include "richtext/document.h"

namespace richtext {

bool isTextCharacter(char32_t codePoint)
{
    if (codePoint == '\t')
        return true;
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0))
        return false;
    return !(codePoint >= 0xD800 && codePoint < 0xE000) && codePoint <= 0x10FFFF;
}

std::optional<PictureKind> pictureKind(const std::string& data)
{
    // Data shorter than a signature, empty data included, does not match it.
    if (data.starts_with("\x89PNG"))
        return PictureKind::Png;
    if (data.starts_with("\xFF\xD8"))
        return PictureKind::Jpeg;
    if (data.starts_with("BM"))
        return PictureKind::Bmp;
    return std::nullopt;
}

void Paragraph::addText(const CharFormat& format, std::string_view text)
{
    if (text.empty())
        return;
    // A picture run is never extended, since it carries no text. Otherwise "ab" and then "cd" in
    // one format give the single run "abcd".
    if (!runs.empty() && !runs.back().picture && runs.back().format == format) {
        runs.back().text += text;
        return;
    }
    runs.push_back(Run{format, std::string(text), std::nullopt});
}

void Paragraph::addPicture(const CharFormat& format, Picture picture)
{
    runs.push_back(Run{format, {}, std::move(picture)});
}

std::string Document::plainText(std::string_view separator) const
{
    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        // An empty paragraph still counts: "a", "" and "b" give "a\n\nb". Picture runs add
        // nothing.
        if (i > 0)
            text += separator;
        for (const Run& run : paragraphs[i].runs)
            text += run.text;
    }
    return text;
}

}
