#pragma once

// A rich-text document as the RTF reader gives it and the writer takes it:
// paragraphs of runs, each run a text of one character format or a picture.
// Text is UTF-8; a line break inside a paragraph is U+2028, a tab '\t'.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace richtext {

// Whether a character belongs in a run's text: no control characters but
// the tab, no lone surrogates.
bool isTextCharacter(char32_t codePoint);

enum class Alignment { Left, Centre, Right, Justify };

struct CharFormat {
    std::string font; // empty: the reader's default
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<std::uint32_t> colour; // 0x00BBGGRR; none: the automatic colour

    bool operator==(const CharFormat&) const = default;
};

enum class PictureKind { Png, Jpeg, Bmp };

struct Picture {
    std::string data;      // the whole file: PNG, JPEG or BMP with its file header
    int widthTwips = 0;    // shown size, 0 when not known
    int heightTwips = 0;

    bool operator==(const Picture&) const = default;
};

// The kind of picture data by its first bytes.
std::optional<PictureKind> pictureKind(const std::string& data);

struct Run {
    CharFormat format;
    std::string text;
    std::optional<Picture> picture; // a picture run has no text

    bool operator==(const Run&) const = default;
};

struct Paragraph {
    Alignment alignment = Alignment::Left;
    bool bullet = false;
    std::vector<Run> runs;

    bool operator==(const Paragraph&) const = default;

    // Appends text, joining it to the last run when the format is the same.
    void addText(const CharFormat& format, std::string_view text);
    void addPicture(const CharFormat& format, Picture picture);
};

struct Document {
    std::vector<Paragraph> paragraphs;

    bool operator==(const Document&) const = default;

    // The text of the paragraphs, each ended by separator but the last.
    std::string plainText(std::string_view separator = "\n") const;
};

}
