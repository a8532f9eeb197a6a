#pragma once

// Colours are 0x00BBGGRR (red in the low byte) everywhere; a value with the
// high bit set is a system colour whose index is in the low byte. They become
// QColor only at the Qt call.

#include <QColor>

#include <cstdint>

namespace gfx {

using Rgb = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b)
{
    return static_cast<Rgb>(r & 0xFF) | static_cast<Rgb>(g & 0xFF) << 8 | static_cast<Rgb>(b & 0xFF) << 16;
}
constexpr int red(Rgb c) { return static_cast<int>(c & 0xFF); }
constexpr int green(Rgb c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int blue(Rgb c) { return static_cast<int>(c >> 16 & 0xFF); }

constexpr bool isSystemColor(Rgb c) { return (c & 0x80000000u) != 0; }

// Indices of the system colours, as OLE colour values hold them in the low byte.
enum SystemColorIndex : int {
    ScrollBar = 0, Desktop = 1, ActiveCaption = 2, InactiveCaption = 3, Menu = 4, Window = 5,
    WindowFrame = 6, MenuText = 7, WindowText = 8, CaptionText = 9, ActiveBorder = 10,
    InactiveBorder = 11, AppWorkspace = 12, Highlight = 13, HighlightText = 14, ButtonFace = 15,
    ButtonShadow = 16, GrayText = 17, ButtonText = 18, InactiveCaptionText = 19,
    ButtonHighlight = 20, DarkShadow3D = 21, Light3D = 22, InfoText = 23, InfoBackground = 24,
    HotLight = 26, GradientActiveCaption = 27, GradientInactiveCaption = 28, MenuHighlight = 29,
    MenuBar = 30,
};

constexpr Rgb systemColorValue(SystemColorIndex index) { return 0x80000000u | static_cast<Rgb>(index); }

// The current value of system colour index (GetSysColor); black for an unknown index.
Rgb systemColor(int index);

// A system colour value becomes its current colour; any other value keeps its low 24 bits.
Rgb resolveColor(Rgb c);

// Like OleTranslateColor: false for a system colour with an unknown index or
// a value with bits 24 to 30 set.
bool translateColor(Rgb c, Rgb& out);

inline QColor toQColor(Rgb c)
{
    const Rgb v = resolveColor(c);
    return QColor(red(v), green(v), blue(v));
}

inline Rgb fromQColor(const QColor& c)
{
    return rgb(c.red(), c.green(), c.blue());
}

inline Rgb fromQRgb(unsigned int argb)
{
    return rgb(static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF), static_cast<int>(argb & 0xFF));
}

inline unsigned int toQRgb(Rgb c)
{
    const Rgb v = resolveColor(c);
    return 0xFF000000u | static_cast<unsigned>(red(v)) << 16 | static_cast<unsigned>(green(v)) << 8 | static_cast<unsigned>(blue(v));
}

}
