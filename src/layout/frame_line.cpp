#include "layout/frame_line.h"

#include "layout/frame_list.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <variant>

namespace layout {

namespace {

using FieldMember = std::variant<std::string Frame::*, base::Text Frame::*, std::uint8_t Frame::*, std::int16_t Frame::*, std::int32_t Frame::*>;

// The fields in line order.
const FieldMember lineFields[lineFieldCount] = {
    &Frame::key, &Frame::name, &Frame::caption, &Frame::borderSides, &Frame::borderWidth, &Frame::borderColor,
    &Frame::fillColor, &Frame::left, &Frame::top, &Frame::width, &Frame::height, &Frame::visible, &Frame::active,
    &Frame::textColor, &Frame::fontSize, &Frame::fontBold, &Frame::fontItalic, &Frame::fontUnderline,
    &Frame::pictureSizing, &Frame::pictureAlignH, &Frame::pictureAlignV, &Frame::pictureTransparentColor,
    &Frame::textAlign, &Frame::textBlockAlign, &Frame::textAlignV, &Frame::wrapWidth, &Frame::spareByte,
    &Frame::editMaxLength, &Frame::action, &Frame::actionKey, &Frame::actionArg, &Frame::layer, &Frame::fontName,
    &Frame::picturePath, &Frame::text, &Frame::spareText,
};

template <class Number>
void setNumber(Number& field, std::string_view text)
{
    const double value = fieldNumber(text);
    if (std::isnan(value) || value < std::numeric_limits<Number>::min() || value > std::numeric_limits<Number>::max())
        return;
    field = static_cast<Number>(value);
}

}

std::string formatFrameLine(const Frame& frame)
{
    std::string line;
    for (int i = 0; i < lineFieldCount; ++i) {
        if (i > 0)
            line += '|';
        std::visit(
            [&](auto member) {
                const auto& value = frame.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    line += value;
                else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, base::Text>)
                    line += value.bytes(); // the line's field
                else
                    line += std::to_string(static_cast<long long>(value));
            },
            lineFields[i]);
    }
    return line;
}

bool fitsFrameLine(const Frame& frame)
{
    for (const FieldMember& field : lineFields) {
        const auto* key = std::get_if<std::string Frame::*>(&field);
        const auto* text = std::get_if<base::Text Frame::*>(&field);
        if ((key && (frame.**key).find('|') != std::string::npos) || (text && (frame.**text).contains('|')))
            return false;
    }
    return true;
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t bar = line.find('|', start);
        if (bar == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
}

void setFromFields(Frame& frame, const std::vector<std::string_view>& fields)
{
    const size_t count = std::min<size_t>(fields.size(), lineFieldCount);
    for (size_t i = 0; i < count; ++i)
        std::visit(
            [&](auto member) {
                auto& value = frame.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    value = std::string(fields[i]);
                else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, base::Text>)
                    value = base::Text(fields[i]);
                else
                    setNumber(value, fields[i]);
            },
            lineFields[i]);
}

bool parseFrameLine(std::string_view line, Frame& frame, bool wholeLine)
{
    const std::vector<std::string_view> fields = splitFields(line);
    if (wholeLine && fields.size() != lineFieldCount)
        return false;
    setFromFields(frame, fields);
    return true;
}

}
