// Look 10: a glossy, fully rounded push button drawn from fixed pixel art in three faces
// (normal grey, hot blue, pressed darker blue). Four corner patches stay fixed; the edges and the
// middle stretch with the control.

#include "controls/isbutton.h"

#include "controls/isbutton_drawing.h"

#include <algorithm>
#include <array>
#include <optional>

namespace controls {

using gfx::Rgb;

namespace {

struct Face {
    Rgb fill;
    std::array<Rgb, 12> top; // rows 0..11
    std::array<Rgb, 11> bottom; // rows H-11..H-1
    std::array<Rgb, 18> left; // columns 0..17
    std::array<Rgb, 17> right; // columns W-17..W-1
    std::array<Rgb, 11> topLeftRow0; // columns 6..16
    std::array<Rgb, 10> topRightRow0; // columns W-17..W-8
    std::array<Rgb, 14> bottomLeftOutline; // row H-2, columns 3..16
    std::array<Rgb, 13> bottomRightOutline; // row H-2, columns W-17..W-5
    int topPatchRows; // rows of the top patches
    int bottomPatchRows; // rows of the bottom patches
};

constexpr Face normalFace {
    0xEAE7E8,
    { 0x67696A, 0xF5F4F6, 0xF3F2F4, 0xEEEEEE, 0xEBEBEB, 0xEBE8EA, 0xEBE8EA, 0xEAEAEA, 0xE1E1E1, 0xE5E2E3, 0xEAE7E8,
        0xE8EBE9 },
    { 0xE8EBE9, 0xEEF1EF, 0xF2F2F2, 0xF5F5F5, 0xFFFEFE, 0xFFFFFF, 0xFDFDFD, 0xFEFEFE, 0xFBFBFB, 0x545454, 0xC5C5C5 },
    { 0xF7F7F7, 0xA0A0A0, 0x999999, 0xC3C3C3, 0xC9C9C9, 0xD5D5D5, 0xD7D7D7, 0xDFDFDF, 0xE0E0E0, 0xE0E0E0, 0xE4E4E4,
        0xE6E8E6, 0xE8E7E7, 0xEAE7E8, 0xEAE7E8, 0xEAE7E8, 0xEAE7E8, 0xEAE7E8 },
    { 0xEAE7E8, 0xEAE7E8, 0xEAE7E8, 0xEAE7E8, 0xE7E7E7, 0xE6E6E6, 0xE4E4E4, 0xE0E0E0, 0xE0E0E0, 0xDEDEDE, 0xD9D9D9,
        0xD3D3D3, 0xCCCCCC, 0xC3C3C3, 0xA3A3A3, 0x9C9C9C, 0xF6F6F6 },
    { 0xFEFEFE, 0xE6E6E6, 0xACACAC, 0x7A7A7A, 0x6C6C6C, 0x6B6B6B, 0x6F6F6F, 0x716F6F, 0x727070, 0x676866, 0x6C6D6B },
    { 0x67696A, 0x666869, 0x716F6F, 0x6F6D6D, 0x6F706E, 0x727371, 0x6E6E6E, 0x707070, 0xA6A6A6, 0xEEEEEE },
    { 0xFEFEFE, 0xF9F9F9, 0xECECEC, 0xDADADA, 0xC1C1C1, 0x9D9D9D, 0x7B7B7B, 0x5E5E5E, 0x535353, 0x4D4D4D, 0x4B4B4B,
        0x505050, 0x525252, 0x555555 },
    { 0x545454, 0x555555, 0x525252, 0x505050, 0x535353, 0x525252, 0x616161, 0x7A7A7A, 0xA3A3A3, 0xC5C5C5, 0xDADADA,
        0xEDEDED, 0xFAFAFA },
    13,
    10,
};

constexpr Face hotFace {
    0xE2A66A,
    { 0x450608, 0xF1D4C9, 0xE5C8BD, 0xE8C0A1, 0xE0B898, 0xE3B48E, 0xE0B18B, 0xE9B47F, 0xCE9963, 0xDDA064, 0xE2A66A,
        0xE6AC76 },
    { 0xE6AC76, 0xF1B681, 0xF3BD8A, 0xFCC592, 0xF8CE97, 0xFED59E, 0xF7DDA3, 0xFFE6AD, 0xE9E2C5, 0x635D40, 0xC5C5C5 },
    { 0xF7F7F7, 0xB0A09E, 0x712E13, 0xBD5F14, 0xD17327, 0xD47F31, 0xD98C3D, 0xD9944B, 0xD7944F, 0xDC9C55, 0xDC9B57,
        0xE3A362, 0xE3A265, 0xE2A367, 0xE0A165, 0xE3A66A, 0xE3A66A, 0xE2A66A },
    { 0xE2A66A, 0xE2A66A, 0xE1A464, 0xE0A363, 0xE0A363, 0xE1A161, 0xE09F5B, 0xDE9855, 0xDC9752, 0xDB934B, 0xD68D39,
        0xD17F2D, 0xD67426, 0xC05D13, 0x7C3514, 0xAB9B98, 0xF6F6F6 },
    { 0xFEFEFE, 0xE6E5E5, 0xA9A5A5, 0x6C5E5E, 0x482729, 0x370D0C, 0x370706, 0x360605, 0x3A0606, 0x410807, 0x450707 },
    { 0x450608, 0x450608, 0x3B0707, 0x370706, 0x360507, 0x3B0F10, 0x442526, 0x604E4E, 0xA29D9E, 0xEEEEEE },
    { 0xFEFEFE, 0xF9F9F9, 0xECECEC, 0xDADADA, 0xC2C2C1, 0x9F9D9B, 0x827D75, 0x6A6353, 0x5F5941, 0x5D553B, 0x595338,
        0x5E5739, 0x5F5A3C, 0x635E3F },
    { 0x635D40, 0x615B3F, 0x60583C, 0x5D563A, 0x61583D, 0x605840, 0x6A6556, 0x7F7D75, 0xA4A3A1, 0xC5C5C5, 0xDADADA,
        0xEDEDED, 0xFAFAFA },
    11,
    12,
};

constexpr Face pressedFace {
    0xCC9B6A,
    { 0x3C090A, 0xDEC7BE, 0xD3BCB2, 0xD4B39A, 0xCCAC92, 0xCFA88A, 0xCCA587, 0xD2A77D, 0xB98E62, 0xC69464, 0xCC9B6A,
        0xD0A175 },
    { 0xD0A175, 0xDAAA7F, 0xDCB087, 0xE4B88E, 0xE1BF93, 0xE7C699, 0xE2CC9D, 0xE9D5A6, 0xD7D2BA, 0x5A563E, 0xC5C5C5 },
    { 0xF7F7F7, 0xA99D9B, 0x632D17, 0xA65A1D, 0xB96C2E, 0xBC7738, 0xC18242, 0xC2894E, 0xC18A52, 0xC59157, 0xC59159,
        0xCC9863, 0xCC9665, 0xCB9767, 0xC99565, 0xCC9A6A, 0xCC9A6A, 0xCC9B6A },
    { 0xCC9B6A, 0xCC9B6A, 0xCA9864, 0xC99763, 0xC99763, 0xCA9562, 0xC9945D, 0xC68E57, 0xC48C55, 0xC3884E, 0xBE823E,
        0xB97634, 0xBD6D2D, 0xA8581C, 0x6D3319, 0xA49794, 0xF6F6F6 },
    { 0xFEFEFE, 0xE5E4E4, 0xA5A2A2, 0x675C5C, 0x422729, 0x300E0D, 0x300A09, 0x2F0908, 0x330909, 0x390A0A, 0x3C0A0A },
    { 0x3C090A, 0x3C090A, 0x340A0A, 0x300A09, 0x2F080A, 0x341011, 0x3E2526, 0x5A4C4C, 0x9E9B9B, 0xEEEEEE },
    { 0xFEFEFE, 0xF9F9F9, 0xECECEC, 0xDADADA, 0xC1C1C1, 0x9C9B99, 0x7D7A73, 0x635E50, 0x58533F, 0x554F39, 0x514D36,
        0x554F37, 0x57523A, 0x5A563D },
    { 0x5A563E, 0x59543D, 0x58513A, 0x554F38, 0x59513B, 0x58513E, 0x646053, 0x7B7973, 0xA2A19F, 0xC5C5C5, 0xDADADA,
        0xEDEDED, 0xFAFAFA },
    11,
    12,
};

// The shadow row H-1, the same in every face.
constexpr std::array<Rgb, 12> shadowBottomLeft { 0xFCFCFC, 0xF5F5F5, 0xEBEBEB, 0xE1E1E1, 0xD6D6D6, 0xCECECE, 0xC9C9C9,
    0xC7C7C7, 0xC7C7C7, 0xC6C6C6, 0xC6C6C6, 0xC5C5C5 }; // columns 5..16
constexpr std::array<Rgb, 12> shadowBottomRight { 0xC5C5C5, 0xC5C5C5, 0xC6C6C6, 0xC6C6C6, 0xC6C6C6, 0xC9C9C9, 0xCECECE,
    0xD7D7D7, 0xE1E1E1, 0xECECEC, 0xF6F6F6, 0xFDFDFD }; // columns W-17..W-6
constexpr std::array<Rgb, 3> rimTop { 0xFDFDFD, 0xFAFAFA, 0xF7F7F7 }; // column 0, rows 8..10
constexpr std::array<Rgb, 4> rimBottom { 0xF5F5F5, 0xF7F7F7, 0xFBFBFB, 0xFEFEFE }; // column 0, rows H-10..H-7

// Unset pixels of the rounded corners: how many from the outer side in each row, counted from
// the top (or the bottom) outer row.
constexpr std::array<int, 8> unsetTopLeft { 6, 5, 3, 3, 2, 1, 1, 1 };
constexpr std::array<int, 8> unsetTopRight { 7, 5, 4, 3, 2, 1, 1, 1 };
constexpr std::array<int, 6> unsetBottomLeft { 5, 3, 2, 2, 1, 1 }; // rows H-1, H-2 ...
constexpr std::array<int, 7> unsetBottomRight { 5, 4, 3, 2, 1, 1, 1 };

template <std::size_t N>
int unsetIn(const std::array<int, N>& unset, int rowFromOuter)
{
    return rowFromOuter < int(N) ? unset[std::size_t(rowFromOuter)] : 0;
}

// The first outer row from which column j (counted from the outer side) is set.
template <std::size_t N>
int firstSetRow(const std::array<int, N>& unset, int j)
{
    int row = 0;
    while (row < int(N) && j < unset[std::size_t(row)])
        ++row;
    return row;
}

// One corner patch as a function of (j, i): j columns in from the outer side, i rows in from the
// outer row. Each pixel takes the colour of the nearer edge, measured along its row and column
// from the rounded boundary, relative to how deep each edge's band is.
template <std::size_t N>
std::optional<Rgb> patchPixel(const std::array<int, N>& unset, int j, int i, const Rgb* sideColours, int sideCount,
    const Rgb* endColours, int endCount)
{
    const int u = unsetIn(unset, i);
    if (j < u)
        return std::nullopt;
    const int alongRow = j - u;
    const int alongColumn = i - firstSetRow(unset, j);
    const Rgb side = sideColours[std::min(alongRow, sideCount - 1)];
    const Rgb end = endColours[std::min(alongColumn, endCount - 1)];
    return alongRow * endCount < alongColumn * sideCount ? side : end;
}

struct Patches {
    const Face& face;
    int W, H;

    // The left-edge colour counted from the outer side, and the right edge's likewise.
    Rgb leftFromOuter(int j) const { return face.left[std::size_t(std::min(j, 17))]; }
    Rgb rightFromOuter(int j) const { return face.right[std::size_t(16 - std::min(j, 16))]; }
    Rgb bottomFromOuter(int i) const { return face.bottom[std::size_t(10 - std::min(i, 10))]; }
    // The row where a top patch meets its bottom one: the edge colour, then the top's last row.
    Rgb leftSeam(int j) const { return j < 12 ? face.left[std::size_t(j)] : face.top[11]; }
    Rgb rightSeam(int j) const { return j < 12 ? rightFromOuter(j) : face.top[11]; }

    // The edge bands of the patches, counted from the outer side.
    std::array<Rgb, 18> leftBand() const
    {
        std::array<Rgb, 18> band {};
        for (int j = 0; j < 18; ++j)
            band[std::size_t(j)] = leftFromOuter(j);
        return band;
    }
    std::array<Rgb, 17> rightBand() const
    {
        std::array<Rgb, 17> band {};
        for (int j = 0; j < 17; ++j)
            band[std::size_t(j)] = rightFromOuter(j);
        return band;
    }
    std::array<Rgb, 11> bottomBand() const
    {
        std::array<Rgb, 11> band {};
        for (int i = 0; i < 11; ++i)
            band[std::size_t(i)] = bottomFromOuter(i);
        return band;
    }

    std::optional<Rgb> topLeft(int x, int y) const
    {
        if (y == 10)
            return face.left[std::size_t(x)];
        if (y > 10)
            return y == 11 ? leftSeam(x) : bottomLeft(x, H - 10);
        if (y == 0 && x >= 6)
            return face.topLeftRow0[std::size_t(x - 6)];
        if (x == 0 && y >= 8)
            return rimTop[std::size_t(y - 8)];
        const auto side = leftBand();
        return patchPixel(unsetTopLeft, x, y, side.data(), 18, face.top.data(), 11);
    }

    std::optional<Rgb> topRight(int x, int y) const
    {
        const int j = W - 1 - x;
        if (y == 10)
            return face.right[std::size_t(x - (W - 17))];
        if (y > 10)
            return y == 11 ? rightSeam(j) : bottomRight(x, H - 10);
        if (x == W - 17)
            return face.top[std::size_t(y)];
        if (y == 0 && j >= 7)
            return face.topRightRow0[std::size_t(x - (W - 17))];
        const auto side = rightBand();
        return patchPixel(unsetTopRight, j, y, side.data(), 17, face.top.data(), 11);
    }

    std::optional<Rgb> bottomLeft(int x, int y) const
    {
        const int i = H - 1 - y;
        if (i >= 10)
            return i == 10 ? leftSeam(x) : *topLeft(x, 10);
        if (i == 0 && x >= 5)
            return shadowBottomLeft[std::size_t(x - 5)];
        if (i == 1 && x >= 3)
            return face.bottomLeftOutline[std::size_t(x - 3)];
        if (x == 0 && i >= 6)
            return rimBottom[std::size_t(9 - i)];
        const auto side = leftBand();
        const auto end = bottomBand();
        return patchPixel(unsetBottomLeft, x, i, side.data(), 18, end.data(), 10);
    }

    std::optional<Rgb> bottomRight(int x, int y) const
    {
        const int i = H - 1 - y;
        const int j = W - 1 - x;
        if (i >= 10)
            return i == 10 ? rightSeam(j) : *topRight(x, 10);
        if (i == 0 && x <= W - 6)
            return shadowBottomRight[std::size_t(x - (W - 17))];
        if (i == 1 && x <= W - 5)
            return face.bottomRightOutline[std::size_t(x - (W - 17))];
        if (x == W - 17)
            return face.bottom[std::size_t(10 - i)];
        const auto side = rightBand();
        const auto end = bottomBand();
        return patchPixel(unsetBottomRight, j, i, side.data(), 17, end.data(), 10);
    }
};

void paintFace(gfx::Canvas& dc, const Face& face, int W, int H)
{
    isbutton::fillBoxColor(dc, 18, 11, W - 34, H - 19, face.fill);
    const Patches patches { face, W, H };
    auto patch = [&](int x0, int y0, int rows, auto pixel) {
        for (int y = y0; y < y0 + rows; ++y)
            for (int x = x0; x < x0 + 17; ++x)
                if (const std::optional<Rgb> c = pixel(x, y))
                    dc.setPixel(x, y, *c);
    };
    patch(0, 0, face.topPatchRows, [&](int x, int y) { return patches.topLeft(x, y); });
    patch(0, H - face.bottomPatchRows, face.bottomPatchRows, [&](int x, int y) { return patches.bottomLeft(x, y); });
    patch(W - 17, 0, face.topPatchRows, [&](int x, int y) { return patches.topRight(x, y); });
    patch(W - 17, H - face.bottomPatchRows, face.bottomPatchRows, [&](int x, int y) { return patches.bottomRight(x, y); });
    for (int x = 0; x <= 17; ++x)
        dc.line(x, 11, x, H - 10, face.left[std::size_t(x)]);
    for (int x = W - 17; x <= W - 1; ++x)
        dc.line(x, 11, x, H - 10, face.right[std::size_t(x - (W - 17))]);
    for (int y = 0; y <= 11; ++y)
        dc.line(17, y, W - 17, y, face.top[std::size_t(y)]);
    for (int y = H - 11; y <= H - 1; ++y)
        dc.line(17, y, W - 17, y, face.bottom[std::size_t(y - (H - 11))]);
}

}

void IsButton::paintStyle10(int state)
{
    const bool hot = state == 2 || ((state == 1 || state == 4) && m_hasFocus);
    const Face& face = hot ? hotFace : state == 1 || state == 4 ? normalFace : pressedFace;
    // The corners left unset show the button face colour.
    setBackground(gfx::systemColor(gfx::ButtonFace));
    paintFace(surface(), face, width(), height());
}

}
