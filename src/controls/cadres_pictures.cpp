/*
 * Draws the frame and bevel pictures pixel by pixel from small tables of grey levels. The two
 * public functions look in a cache by image number and set or variant, and draw on the first
 * request. A frame edge repeats one profile of levels along its length, and a frame corner bends
 * two such profiles round an arc; bevel pieces read their levels straight from the tables. The
 * caches are shared by all callers and have no lock, so the calls belong on one thread.
 */
#include "controls/cadres_pictures.h"

#include "gfx/color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace controls {

namespace {

// Pixels per side of a frame picture, which at 15 twips each makes the 270 twips of a corner in
// the layout.
constexpr int pieceSize = 18;
constexpr double arcRadius = 8;

// Grey levels across an edge from the outside in: shade, the border, then interior.
struct EdgeProfile {
    std::vector<int> levels;
    int border; // index of the border in levels
};

// One picture set as grey levels; put writes a level to red, green and blue alike.
struct FrameSet {
    int interior;
    int border;
    int outer;
    // The order must follow the Side values, because profile uses the side as an index.
    std::array<std::vector<int>, 4> shade; // top, left, bottom, right
};

// A set outside 0 to 2 takes the nearest one, so 5 gives the black set.
const FrameSet& frameSet(int set)
{
    static const FrameSet sets[] = {
        { 0xED, 0x8E, 0xED, { { { 0xEB, 0xE9, 0xE7, 0xE2, 0xDA }, { 0xE9, 0xE6, 0xE1, 0xDB, 0xD7 }, { 0xEB, 0xE6, 0xE2, 0xDD, 0xD6, 0xCF }, { 0xEB, 0xE9, 0xE5, 0xE0, 0xDA, 0xD6 } } } },
        { 0xFF, 0x8E, 0xED, { { { 0xEB, 0xE9, 0xE7, 0xE2, 0xDA }, { 0xE9, 0xE6, 0xE1, 0xDB, 0xD7 }, { 0xEB, 0xE6, 0xE2, 0xDD, 0xD6, 0xCF }, { 0xEB, 0xE9, 0xE5, 0xE0, 0xDA, 0xD6 } } } },
        { 0x00, 0x71, 0x12, { { { 0x14, 0x16, 0x18, 0x1D, 0x25 }, { 0x16, 0x19, 0x1E, 0x24, 0x28 }, { 0x14, 0x19, 0x1D, 0x22, 0x29, 0x30 }, { 0x14, 0x16, 0x1A, 0x1F, 0x25, 0x29 } } } },
    };
    return sets[std::clamp(set, 0, 2)];
}

enum Side { Top = 0, Left = 1, Bottom = 2, Right = 3 };

// Fills a side up to 18 levels. The top has 5 shade levels, so its border is at index 5 and 12
// interior levels follow; the bottom has 6, with the border at 6. A shade list may hold at most 17
// levels to leave room for the border.
EdgeProfile profile(const FrameSet& set, Side side)
{
    EdgeProfile p { set.shade[side], static_cast<int>(set.shade[side].size()) };
    p.levels.push_back(set.border);
    while (p.levels.size() < pieceSize)
        p.levels.push_back(set.interior);
    return p;
}

// Level at a depth in pixels from the outside; pixel k's centre lies at k + 0.5.
double levelAt(const EdgeProfile& p, double depth, int outer)
{
    const double position = depth - 0.5;
    // Outside the first pixel centre the level fades to the outer colour over one pixel: depth 0.5
    // gives the first level, depth 0 the halfway value, and -0.5 or less the outer colour.
    if (position < 0)
        return outer + (p.levels[0] - outer) * std::clamp(depth + 0.5, 0.0, 1.0);
    const int k = static_cast<int>(std::floor(position));
    // Past the last centre the last level holds, which also keeps k + 1 below within the list.
    if (k >= static_cast<int>(p.levels.size()) - 1)
        return p.levels.back();
    // Depth 3.2 gives position 2.7, so k is 2 and the result is 30 % of level 2 and 70 % of level
    // 3.
    const double t = position - k;
    return p.levels[static_cast<std::size_t>(k)] * (1 - t) + p.levels[static_cast<std::size_t>(k) + 1] * t;
}

QImage grey(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

void put(QImage& image, int x, int y, double level)
{
    // Rounds before clamping, so a blended value slightly out of range still lands on 0 or 255.
    const int g = std::clamp(static_cast<int>(std::lround(level)), 0, 255);
    image.setPixel(x, y, qRgb(g, g, g));
}

// An edge picture: the profile across, the same all along.
QImage edgePicture(const FrameSet& set, Side side)
{
    const EdgeProfile p = profile(set, side);
    QImage image = grey(pieceSize, pieceSize);
    for (int a = 0; a < pieceSize; ++a)
        for (int depth = 0; depth < pieceSize; ++depth) {
            const int level = p.levels[static_cast<std::size_t>(depth)];
            // Depth counts from the outside, so bottom and right are mirrored: depth 0 of the
            // bottom edge is row 17.
            switch (side) {
            case Top: put(image, a, depth, level); break;
            case Left: put(image, depth, a, level); break;
            case Bottom: put(image, a, pieceSize - 1 - depth, level); break;
            case Right: put(image, pieceSize - 1 - depth, a, level); break;
            }
        }
    return image;
}

// A corner joining a horizontal edge (top or bottom) and a vertical one (left
// or right) by a smoothed quarter arc; outside the arc the set's outer colour.
QImage cornerPicture(const FrameSet& set, Side horizontal, Side vertical)
{
    const EdgeProfile h = profile(set, horizontal);
    const EdgeProfile v = profile(set, vertical);
    // The arc's centre lies one radius further in than both borders. For a top left corner both
    // borders are at index 5, which puts them at 5.5 and the centre at 13.5.
    const double bx = v.border + 0.5; // border depth from the vertical side
    const double by = h.border + 0.5; // border depth from the horizontal side
    const double cx = bx + arcRadius;
    const double cy = by + arcRadius;
    QImage image = grey(pieceSize, pieceSize);
    for (int py = 0; py < pieceSize; ++py)
        for (int px = 0; px < pieceSize; ++px) {
            // Local coordinates: u from the vertical side, w from the horizontal side.
            const int lx = vertical == Left ? px : pieceSize - 1 - px;
            const int ly = horizontal == Top ? py : pieceSize - 1 - py;
            const double u = lx + 0.5;
            const double w = ly + 0.5;
            double level;
            // Four zones: interior beyond the centre both ways, a straight run of the horizontal
            // edge, a straight run of the vertical edge, and the arc in the remaining quarter.
            if (u >= cx && w >= cy)
                level = set.interior;
            else if (u >= cx)
                level = levelAt(h, w, set.outer);
            else if (w >= cy)
                level = levelAt(v, u, set.outer);
            else {
                // d is 0 on the arc, positive towards the centre and negative outside. Added to
                // the border depth it tells how far into the profile the pixel lies.
                const double r = std::hypot(cx - u, cy - w);
                const double d = arcRadius - r;
                // Runs from 0 level with the centre beside the vertical edge to 1 above it next to
                // the horizontal edge. At both ends one profile counts alone, so the arc meets the
                // straight runs without a step.
                const double towardsHorizontal = std::atan2(cy - w, cx - u) / (M_PI / 2);
                level = levelAt(v, bx + d, set.outer) * (1 - towardsHorizontal) + levelAt(h, by + d, set.outer) * towardsHorizontal;
            }
            put(image, px, py, level);
        }
    return image;
}

// Levels from the outside in: 9 for the bands, 8 for the walls. The lengths must match bandHeight
// and wallWidth in bevelPicture, which indexes them unchecked.
struct BevelVariant {
    std::vector<int> band;
    std::vector<int> leftWall;
    std::vector<int> rightWall;
};

const BevelVariant& bevelVariant(int variant)
{
    static const BevelVariant variants[] = {
        { { 0x9C, 0xEB, 0xD6, 0xEB, 0xF4, 0xF9, 0xFD, 0xB9, 0x9C }, { 0x9C, 0xF6, 0xEF, 0xDF, 0xDF, 0xDF, 0xDF, 0xC2 }, { 0x9C, 0xDF, 0xDF, 0xDF, 0xDF, 0xEF, 0xF6, 0xC2 } },
        { { 0x63, 0x14, 0x29, 0x14, 0x0B, 0x06, 0x02, 0x46, 0x63 }, { 0x63, 0x09, 0x10, 0x20, 0x20, 0x20, 0x20, 0x3D }, { 0x63, 0x20, 0x20, 0x20, 0x20, 0x10, 0x09, 0x3D } },
    };
    return variants[std::clamp(variant, 0, 1)];
}

QImage bevelPicture(int number, const BevelVariant& b)
{
    // Sizes in pixels that match the design rectangles at 15 twips each: a band of 192 x 9 is 2880
    // x 135, a corner of 8 x 15 is 120 x 225.
    constexpr int bandWidth = 192, bandHeight = 9, wallWidth = 8, wallHeight = 20, cornerHeight = 15;
    auto at = [](const std::vector<int>& levels, int depth) { return levels[static_cast<std::size_t>(depth)]; };
    switch (number) {
    case 12: case 16: {
        QImage image = grey(bandWidth, bandHeight);
        for (int y = 0; y < bandHeight; ++y)
            for (int x = 0; x < bandWidth; ++x)
                put(image, x, y, at(b.band, number == 12 ? y : bandHeight - 1 - y));
        return image;
    }
    case 10: case 14: {
        QImage image = grey(wallWidth, wallHeight);
        for (int y = 0; y < wallHeight; ++y)
            for (int x = 0; x < wallWidth; ++x)
                put(image, x, y, number == 10 ? at(b.leftWall, x) : at(b.rightWall, wallWidth - 1 - x));
        return image;
    }
    default: {
        // Corners: 9 top-left, 11 bottom-left, 13 top-right, 15 bottom-right;
        // band and wall meet on the diagonal.
        const bool top = number == 9 || number == 13;
        const bool left = number == 9 || number == 11;
        const auto& wall = left ? b.leftWall : b.rightWall;
        QImage image = grey(wallWidth, cornerHeight);
        for (int y = 0; y < cornerHeight; ++y)
            for (int x = 0; x < wallWidth; ++x) {
                const int bandDepth = top ? y : cornerHeight - 1 - y;
                const int wallDepth = left ? x : wallWidth - 1 - x;
                // In corner 9 the pixel x = 5, y = 2 has band depth 2 and wall depth 5 and takes
                // band level 2; x = 2, y = 5 takes wall level 2. Equal depths go to the band.
                const bool onBand = bandDepth < bandHeight && bandDepth <= wallDepth;
                put(image, x, y, onBand ? at(b.band, bandDepth) : at(wall, wallDepth));
            }
        return image;
    }
    }
}

}

QImage cadresFramePicture(int number, int set)
{
    // Keyed by the numbers as passed, before the set is clamped. QImage shares its pixels between
    // copies, so returning a cached picture is cheap.
    static std::map<std::pair<int, int>, QImage> cache;
    const auto key = std::make_pair(number, set);
    if (const auto it = cache.find(key); it != cache.end())
        return it->second;
    const FrameSet& s = frameSet(set);
    QImage image;
    switch (number) {
    case 1: image = cornerPicture(s, Top, Left); break;
    // The tab pieces 17, 18 and 19 are drawn like 2, 3 and 8, yet cached under their own numbers.
    case 2: case 17: image = edgePicture(s, Top); break;
    case 3: case 18: image = cornerPicture(s, Top, Right); break;
    case 4: image = edgePicture(s, Left); break;
    case 5: image = cornerPicture(s, Bottom, Left); break;
    case 6: image = edgePicture(s, Bottom); break;
    case 7: image = cornerPicture(s, Bottom, Right); break;
    case 8: case 19: image = edgePicture(s, Right); break;
    // Any other number gives a null picture, which is not cached.
    default: return {};
    }
    cache.emplace(key, image);
    return image;
}

QImage cadresBevelPicture(int number, int variant)
{
    // Has to come first, because bevelPicture draws a corner for every number it does not name.
    if (number < 9 || number > 16)
        return {};
    static std::map<std::pair<int, int>, QImage> cache;
    const auto key = std::make_pair(number, variant);
    if (const auto it = cache.find(key); it != cache.end())
        return it->second;
    QImage image = bevelPicture(number, bevelVariant(variant));
    cache.emplace(key, image);
    return image;
}

}
