#include "tarvel/colour.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace tarvel {

namespace {

constexpr std::int32_t SystemColourCount = 31;

// Fixed values for the system colours the palette has no role for.
constexpr std::int32_t Rgb(int r, int g, int b) { return r | g << 8 | b << 16; }

struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role; // NoRole: use fixed
    std::int32_t fixed;
};

constexpr std::array<SystemColour, SystemColourCount> SystemColours { {
    { QPalette::Active, QPalette::NoRole, Rgb(200, 200, 200) }, // scroll bar
    { QPalette::Active, QPalette::NoRole, Rgb(0, 0, 0) }, // desktop
    { QPalette::Active, QPalette::Highlight, 0 }, // active caption
    { QPalette::Inactive, QPalette::Mid, 0 }, // inactive caption
    { QPalette::Active, QPalette::Window, 0 }, // menu
    { QPalette::Active, QPalette::Base, 0 }, // window
    { QPalette::Active, QPalette::Shadow, 0 }, // window frame
    { QPalette::Active, QPalette::WindowText, 0 }, // menu text
    { QPalette::Active, QPalette::Text, 0 }, // window text
    { QPalette::Active, QPalette::HighlightedText, 0 }, // caption text
    { QPalette::Active, QPalette::Midlight, 0 }, // active border
    { QPalette::Inactive, QPalette::Midlight, 0 }, // inactive border
    { QPalette::Active, QPalette::Mid, 0 }, // application workspace
    { QPalette::Active, QPalette::Highlight, 0 }, // highlight
    { QPalette::Active, QPalette::HighlightedText, 0 }, // highlight text
    { QPalette::Active, QPalette::Button, 0 }, // button face
    { QPalette::Active, QPalette::Dark, 0 }, // button shadow
    { QPalette::Disabled, QPalette::Text, 0 }, // grey text
    { QPalette::Active, QPalette::ButtonText, 0 }, // button text
    { QPalette::Inactive, QPalette::WindowText, 0 }, // inactive caption text
    { QPalette::Active, QPalette::Light, 0 }, // button highlight
    { QPalette::Active, QPalette::Shadow, 0 }, // 3-D dark shadow
    { QPalette::Active, QPalette::Midlight, 0 }, // 3-D light
    { QPalette::Active, QPalette::ToolTipText, 0 }, // tool tip text
    { QPalette::Active, QPalette::ToolTipBase, 0 }, // tool tip background
    { QPalette::Active, QPalette::NoRole, Rgb(180, 180, 180) }, // unused index 25
    { QPalette::Active, QPalette::Link, 0 }, // hot-tracked item
    { QPalette::Active, QPalette::NoRole, Rgb(185, 209, 234) }, // active caption gradient
    { QPalette::Active, QPalette::NoRole, Rgb(215, 228, 242) }, // inactive caption gradient
    { QPalette::Active, QPalette::Highlight, 0 }, // menu highlight
    { QPalette::Active, QPalette::Window, 0 }, // menu bar
} };

}

std::int32_t GetSysColor(std::int32_t index)
{
    if (index < 0 || index >= SystemColourCount)
        return 0;
    const SystemColour& colour = SystemColours[std::size_t(index)];
    if (colour.role == QPalette::NoRole)
        return colour.fixed;
    return FromQRgb(QGuiApplication::palette().color(colour.group, colour.role).rgb());
}

std::int32_t TranslateOleColor(std::int32_t oleColour)
{
    const auto value = std::uint32_t(oleColour);
    switch (value >> 24) {
    case 0x00:
        return oleColour;
    case 0x80: {
        const auto index = std::int32_t(value & 0xFFFFFF);
        return index < SystemColourCount ? GetSysColor(index) : -1;
    }
    default:
        return -1;
    }
}

std::int32_t ResolveSysColor(std::int32_t colour)
{
    return colour < 0 ? GetSysColor(colour & 0xFF) : colour;
}

std::int32_t RoundedQuotient(std::int64_t a, std::int64_t b)
{
    std::int64_t quotient = a / b;
    const std::int64_t twiceRest = 2 * (a % b);
    if (twiceRest > b || (twiceRest == b && quotient % 2 != 0))
        ++quotient;
    return std::int32_t(quotient);
}

std::int32_t BlendColor(std::int32_t a, std::int32_t b, std::int32_t w)
{
    const auto channelsOf = [](std::int32_t colour) {
        const std::int32_t rgb = TranslateOleColor(colour);
        return rgb == -1 ? 0 : rgb;
    };
    const std::int32_t first = channelsOf(a);
    const std::int32_t second = channelsOf(b);
    std::int32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::int64_t mixed = std::int64_t(w) * ((first >> shift) & 0xFF) + std::int64_t(255 - w) * ((second >> shift) & 0xFF);
        result |= RoundedQuotient(mixed, 255) << shift;
    }
    return result;
}

}
