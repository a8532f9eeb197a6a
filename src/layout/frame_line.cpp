#include "layout/frame_line.h"

#include "layout/frame_list.h"

#include <algorithm>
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
void setNumber(Number& field, base::TextView text)
{
    const double value = fieldNumber(text);
    if (std::isnan(value) || value < std::numeric_limits<Number>::min() || value > std::numeric_limits<Number>::max())
        return;
    field = static_cast<Number>(value);
}

}

base::Text formatFrameLine(const Frame& frame)
{
    base::Text line;
    for (int i = 0; i < lineFieldCount; ++i) {
        if (i > 0)
            line += '|';
        std::visit(
            [&](auto member) {
                const auto& value = frame.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    line += base::TextView(value);
                else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, base::Text>)
                    line += value;
                else
                    line += base::TextView(std::to_string(static_cast<long long>(value)));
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

std::vector<base::TextView> splitFields(base::TextView line)
{
    std::vector<base::TextView> fields;
    size_t start = 0;
    for (;;) {
        const auto bar = std::find(line.begin() + static_cast<std::ptrdiff_t>(start), line.end(), '|');
        if (bar == line.end()) {
            fields.push_back(line.substr(start));
            return fields;
        }
        const size_t at = static_cast<size_t>(bar - line.begin());
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
}

void setFromFields(Frame& frame, const std::vector<base::TextView>& fields)
{
    const size_t count = std::min<size_t>(fields.size(), lineFieldCount);
    for (size_t i = 0; i < count; ++i)
        std::visit(
            [&](auto member) {
                auto& value = frame.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    value = std::string(fields[i].bytes()); // the key field
                else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, base::Text>)
                    value = base::Text(fields[i]);
                else
                    setNumber(value, fields[i]);
            },
            lineFields[i]);
}

bool parseFrameLine(base::TextView line, Frame& frame, bool wholeLine)
{
    const std::vector<base::TextView> fields = splitFields(line);
    if (wholeLine && fields.size() != lineFieldCount)
        return false;
    setFromFields(frame, fields);
    return true;
}

}
