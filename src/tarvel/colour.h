#pragma once

#include <QColor>

#include <cstdint>

// Colours are 0x00BBGGRR (red in the low byte); a value with the high bit set names a system
// colour by the index in its low bits.
namespace tarvel {

inline QColor ToQColor(std::uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

inline std::int32_t FromQRgb(QRgb rgb)
{
    return std::int32_t(std::uint32_t(qRed(rgb)) | std::uint32_t(qGreen(rgb)) << 8 | std::uint32_t(qBlue(rgb)) << 16);
}

// The current value of a system colour (indexes 0 to 30); 0 for any other index.
std::int32_t GetSysColor(std::int32_t index);

// An OLE colour as RGB: a system colour becomes its current value; -1 when it cannot be
// translated (an unknown system colour index or an invalid high byte).
std::int32_t TranslateOleColor(std::int32_t oleColour);

// A value with the high bit set becomes the system colour of its low byte; others stay.
std::int32_t ResolveSysColor(std::int32_t colour);

// a / b rounded to the nearest whole number, halves to the even neighbour (a >= 0, b > 0).
std::int32_t RoundedQuotient(std::int64_t a, std::int64_t b);

// Weighted mix of two OLE colours: weight w (0 to 255) of a, the rest of b; each channel
// rounded halves to even. A colour that cannot be translated counts as black.
std::int32_t BlendColor(std::int32_t a, std::int32_t b, std::int32_t w);

}
