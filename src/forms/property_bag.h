#pragma once

// The stored property set of a control: named values, names matched without
// regard to case, kept in the order they were first written. Writing a value
// equal to its default stores nothing (and forgets an older entry).

#include "forms/value.h"

#include <QFont>
#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace forms {

class PropertyBag {
public:
    struct Entry {
        std::string name;
        Value value;
    };

    Value read(std::string_view name, const Value& defaultValue) const;
    void write(std::string_view name, const Value& value, const Value& defaultValue);
    // Stores the value whatever it is.
    void write(std::string_view name, const Value& value);
    bool contains(std::string_view name) const;
    void remove(std::string_view name);

    // Fonts are kept as one text: name, size, bold, italic, underline, strikethrough.
    QFont readFont(std::string_view name, const QFont& defaultFont) const;
    void writeFont(std::string_view name, const QFont& font);

    // Pictures are kept beside the values.
    QImage readPicture(std::string_view name) const;
    void writePicture(std::string_view name, const QImage& picture);

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    const Entry* find(std::string_view name) const;

    std::vector<Entry> m_entries;
    std::vector<std::pair<std::string, QImage>> m_pictures;
};

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}
