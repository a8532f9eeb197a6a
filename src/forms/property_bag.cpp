/*
 * Keeps a control's stored settings in two separate lists, one of values and one of pictures, both
 * matched with equalsIgnoringCase. Fonts are packed into a text and stored among the values, so
 * contains(), remove() and entries() cover fonts but not pictures.
 */
#include "forms/property_bag.h"

#include "forms/control.h"

#include <QStringList>

#include <algorithm>

namespace forms {

// Folds only A to Z, whatever the locale; other bytes, accented letters included, must match
// exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// The pointer leads into m_entries, so adding or removing an entry can invalidate it.
const PropertyBag::Entry* PropertyBag::find(std::string_view name) const
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return equalsIgnoringCase(e.name, name); });
    return it == m_entries.end() ? nullptr : &*it;
}

Value PropertyBag::read(std::string_view name, const Value& defaultValue) const
{
    const Entry* e = find(name);
    return e ? e->value : defaultValue;
}

void PropertyBag::write(std::string_view name, const Value& value, const Value& defaultValue)
{
    if (value == defaultValue) {
        // An older entry has to go, or read() would still return it instead of the default.
        remove(name);
        return;
    }
    write(name, value);
}

void PropertyBag::write(std::string_view name, const Value& value)
{
    // The cast is allowed because this method is not const. An existing entry keeps its place and
    // the spelling of its first name.
    if (auto* e = const_cast<Entry*>(find(name))) {
        e->value = value;
        return;
    }
    m_entries.push_back({ std::string(name), value });
}

bool PropertyBag::contains(std::string_view name) const
{
    return find(name) != nullptr;
}

void PropertyBag::remove(std::string_view name)
{
    std::erase_if(m_entries, [&](const Entry& e) { return equalsIgnoringCase(e.name, name); });
}

QFont PropertyBag::readFont(std::string_view name, const QFont& defaultFont) const
{
    const Entry* e = find(name);
    if (!e)
        return defaultFont;
    const QStringList parts = qttext::toQString(e->value.toText()).split(QLatin1Char('|'));
    // Any other number of parts gives the default font as a whole.
    if (parts.size() != 6)
        return defaultFont;
    QFont font(parts[0]);
    bool ok = false;
    const double size = parts[1].toDouble(&ok);
    // An unreadable or non-positive size is skipped, while the family and the style flags still
    // apply. Qt reports -1 for a font sized in pixels.
    if (ok && size > 0)
        font.setPointSizeF(size);
    font.setBold(parts[2] == QLatin1String("1"));
    font.setItalic(parts[3] == QLatin1String("1"));
    font.setUnderline(parts[4] == QLatin1String("1"));
    font.setStrikeOut(parts[5] == QLatin1String("1"));
    return font;
}

void PropertyBag::writeFont(std::string_view name, const QFont& font)
{
    // Bold Arial at 9.5 points becomes "Arial|9.5|1|0|0|0"; readFont() relies on this order.
    const QString text = QStringList { font.family(), QString::number(font.pointSizeF()), font.bold() ? "1" : "0",
        font.italic() ? "1" : "0", font.underline() ? "1" : "0", font.strikeOut() ? "1" : "0" }
                             .join(QLatin1Char('|'));
    write(name, Value(qttext::fromQString(text)));
}

QImage PropertyBag::readPicture(std::string_view name) const
{
    for (const auto& [n, picture] : m_pictures)
        if (equalsIgnoringCase(n, name))
            return picture;
    // An unknown name gives a null image.
    return {};
}

void PropertyBag::writePicture(std::string_view name, const QImage& picture)
{
    for (auto& [n, p] : m_pictures)
        if (equalsIgnoringCase(n, name)) {
            p = picture;
            return;
        }
    m_pictures.emplace_back(std::string(name), picture);
}

}
