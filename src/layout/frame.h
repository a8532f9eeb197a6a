#pragma once

// One frame of a layout page: a rectangle of a picture box that can show a
// fill, a border, a picture and a wrapped text. Its texts are a program's;
// colours are 0x00BBGGRR.

#include "base/text_encoding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace layout {

struct Frame {
    base::Text name;
    base::Text caption;
    std::string key; // "page:number", e.g. "3:12"
    std::uint8_t borderSides = 0;
    std::uint8_t borderWidth = 0;
    std::int32_t borderColor = 0;
    std::int32_t fillColor = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint8_t visible = 0;
    std::uint8_t active = 0;
    base::Text fontName;
    std::int32_t textColor = 0;
    std::uint8_t fontSize = 0;
    std::uint8_t fontBold = 0;
    std::uint8_t fontItalic = 0;
    std::uint8_t fontUnderline = 0;
    base::Text picturePath;
    std::uint8_t pictureSizing = 0;
    std::uint8_t pictureAlignH = 0;
    std::uint8_t pictureAlignV = 0;
    std::int32_t pictureTransparentColor = 0;
    base::Text text;
    std::uint8_t textAlign = 0;
    std::uint8_t textBlockAlign = 0;
    std::uint8_t textAlignV = 0;
    std::int16_t wrapWidth = 0;
    std::uint8_t spareByte = 0;
    std::int16_t editMaxLength = 0;
    std::uint8_t action = 0;
    std::int16_t actionKey = 0;
    std::int16_t actionArg = 0;
    std::uint8_t layer = 0;
    base::Text spareText;

    bool operator==(const Frame&) const = default;
};

// Frames in list order; position p (1..n) of the statements is element p - 1.
using FrameList = std::vector<Frame>;

}
