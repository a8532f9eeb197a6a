#include "gfx/color.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace gfx {

namespace {

struct SystemColorEntry {
    std::optional<QPalette::ColorRole> role;
    QPalette::ColorGroup group;
    Rgb fixed; // used where no palette role fits, or without an application
};

constexpr auto active = QPalette::Active;

// System-colour index to palette role; the fixed values are the classic defaults.
const std::array<SystemColorEntry, 31>& table()
{
    static const std::array<SystemColorEntry, 31> entries = { {
        { std::nullopt, active, rgb(0xC8, 0xC8, 0xC8) },          // 0 scroll bar
        { std::nullopt, active, rgb(0x00, 0x00, 0x00) },          // 1 desktop
        { std::nullopt, active, rgb(0x99, 0xB4, 0xD1) },          // 2 active caption
        { std::nullopt, active, rgb(0xBF, 0xCD, 0xDB) },          // 3 inactive caption
        { QPalette::Window, active, rgb(0xF0, 0xF0, 0xF0) },      // 4 menu
        { QPalette::Base, active, rgb(0xFF, 0xFF, 0xFF) },        // 5 window
        { std::nullopt, active, rgb(0x64, 0x64, 0x64) },          // 6 window frame
        { QPalette::WindowText, active, rgb(0x00, 0x00, 0x00) },  // 7 menu text
        { QPalette::Text, active, rgb(0x00, 0x00, 0x00) },        // 8 window text
        { std::nullopt, active, rgb(0x00, 0x00, 0x00) },          // 9 caption text
        { std::nullopt, active, rgb(0xB4, 0xB4, 0xB4) },          // 10 active border
        { std::nullopt, active, rgb(0xF4, 0xF7, 0xFC) },          // 11 inactive border
        { QPalette::Mid, active, rgb(0xAB, 0xAB, 0xAB) },         // 12 application workspace
        { QPalette::Highlight, active, rgb(0x33, 0x99, 0xFF) },   // 13 highlight
        { QPalette::HighlightedText, active, rgb(0xFF, 0xFF, 0xFF) }, // 14 highlight text
        { QPalette::Button, active, rgb(0xF0, 0xF0, 0xF0) },      // 15 button face
        { QPalette::Dark, active, rgb(0xA0, 0xA0, 0xA0) },        // 16 button shadow
        { QPalette::Text, QPalette::Disabled, rgb(0x6D, 0x6D, 0x6D) }, // 17 grey text
        { QPalette::ButtonText, active, rgb(0x00, 0x00, 0x00) },  // 18 button text
        { std::nullopt, active, rgb(0x43, 0x4E, 0x54) },          // 19 inactive caption text
        { QPalette::Light, active, rgb(0xFF, 0xFF, 0xFF) },       // 20 button highlight
        { QPalette::Shadow, active, rgb(0x69, 0x69, 0x69) },      // 21 3D dark shadow
        { QPalette::Midlight, active, rgb(0xE3, 0xE3, 0xE3) },    // 22 3D light
        { QPalette::ToolTipText, active, rgb(0x00, 0x00, 0x00) }, // 23 info text
        { QPalette::ToolTipBase, active, rgb(0xFF, 0xFF, 0xE1) }, // 24 info background
        { std::nullopt, active, rgb(0x00, 0x00, 0x00) },          // 25 unused
        { QPalette::Link, active, rgb(0x00, 0x66, 0xCC) },        // 26 hot light
        { std::nullopt, active, rgb(0xB9, 0xD1, 0xEA) },          // 27 gradient active caption
        { std::nullopt, active, rgb(0xD7, 0xE4, 0xF2) },          // 28 gradient inactive caption
        { QPalette::Highlight, active, rgb(0x33, 0x99, 0xFF) },   // 29 menu highlight
        { QPalette::Window, active, rgb(0xF0, 0xF0, 0xF0) },      // 30 menu bar
    } };
    return entries;
}

}

Rgb systemColor(int index)
{
    if (index < 0 || index >= static_cast<int>(table().size()))
        return 0;
    const auto& entry = table()[static_cast<std::size_t>(index)];
    if (!entry.role || !qGuiApp)
        return entry.fixed;
    return fromQColor(QGuiApplication::palette().color(entry.group, *entry.role));
}

Rgb resolveColor(Rgb c)
{
    if (isSystemColor(c))
        return systemColor(static_cast<int>(c & 0xFF));
    return c & 0xFFFFFF;
}

bool translateColor(Rgb c, Rgb& out)
{
    if (isSystemColor(c)) {
        const Rgb index = c & 0x7FFFFFFF;
        if (index >= table().size())
            return false;
        out = systemColor(static_cast<int>(index));
        return true;
    }
    if (c > 0xFFFFFF)
        return false;
    out = c;
    return true;
}

}
