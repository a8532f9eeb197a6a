#pragma once

// The value of a property reached by name: a number, a Windows-1252 text or a
// Boolean. Conversions follow the classic rules: True is -1 as a number, a
// text reads as the number it starts with, a number is True when not 0.

#include "base/text_encoding.h"

#include <cstdint>
#include <variant>

namespace forms {

class Value {
public:
    Value() : m_data(0.0) { }
    Value(double v) : m_data(v) { }
    Value(int v) : m_data(static_cast<double>(v)) { }
    Value(long v) : m_data(static_cast<double>(v)) { }
    Value(long long v) : m_data(static_cast<double>(v)) { }
    Value(unsigned v) : m_data(static_cast<double>(v)) { }
    Value(bool v) : m_data(v) { }
    Value(const char* v) : m_data(base::Text(v)) { }
    Value(base::Text v) : m_data(std::move(v)) { }

    bool isNumber() const { return std::holds_alternative<double>(m_data); }
    bool isText() const { return std::holds_alternative<base::Text>(m_data); }
    bool isBool() const { return std::holds_alternative<bool>(m_data); }

    double toNumber() const;
    // Rounded half to even and held within 32 bits.
    std::int32_t toInt() const;
    // Rounded and held within 16 bits, as a 16-bit property keeps it.
    std::int16_t toInt16() const;
    // A colour: the number taken as 32 unsigned bits.
    std::uint32_t toColor() const;
    base::Text toText() const;
    bool toBool() const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<double, base::Text, bool> m_data;
};

}
