/*
 * Turns the six fields and the inner size of a frame into a scene: which pieces show, where they
 * lie, in what colours and in what stacking order. The scene's constructor gives the pieces their
 * design sizes and first stacking, and arrangePieces reworks that same scene at each layout. It
 * settles the title tab first, leaves early with a bevel for type 39, and otherwise builds the
 * full frame and lets the junction or open table take pieces away. The steps must keep their
 * order, since later ones hide or restack what earlier ones showed.
 */
#include "controls/cadres_layout.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace controls {

namespace {

// Width and height of a frame corner in twips. At 15 twips to the pixel it is the 18 pixels of the
// frame pictures, so the two have to change together.
constexpr double side = 270;

// Bevel images come in two variants, the others in three picture sets. The slot numbering still
// reserves three elements for both kinds.
bool isBevel(int number) { return number >= 9 && number <= 16; }
int elementCount(int number) { return isBevel(number) ? 2 : 3; }

// Start sizes, some of which last: arrangePieces leaves the left of images 10, 12 and 16 and the
// size of the corners as given here.
QRectF designRect(int number, int element)
{
    switch (number) {
    case 1: case 3: case 5: case 7: case 18: return { 0, 0, 270, 270 };
    case 2: case 6: case 17: return { 0, 0, 1500, 270 };
    case 4: case 8: return { 0, 0, 270, 975 };
    case 9: case 11: case 13: case 15: return { 0, 0, 120, 225 };
    case 10: case 14: return { 0, 0, 120, 300 };
    case 12: return { element == 1 ? 120.0 : 0.0, 0, 2880, 135 };
    case 16: return { 0, 0, 2880, 135 };
    case 19: return { 0, 0, 270, 500 };
    default: return {};
    }
}

// Junction types: hidden corners, restacking, stub lines.
enum class Stub { None, Left, Right, Top, Bottom };
// Where a stub line sits along its side: at 270, at H - 270 or at W - 270 twips.
enum class At { P270, HLess270, WLess270 };
struct Restack {
    bool front;
    int image;
};
// What one junction type changes in the full frame. The restack entries are applied in their
// order, so of two pieces sent to the back the second ends up rearmost.
struct Junction {
    std::vector<int> hidden;
    std::vector<Restack> restack;
    Stub stub1;
    At at1;
    Stub stub2;
    At at2;
};

// B entries send an image to the back, F entries bring it to the front.
constexpr Restack B(int image) { return { false, image }; }
constexpr Restack F(int image) { return { true, image }; }

// Takes types 1 to 28 and no others, because the row is picked by type - 1 without a check;
// arrangePieces tests the range first.
const Junction& junction(int type)
{
    using enum Stub;
    using enum At;
    // Type 1, for example, hides the top right corner 3, sends the right edge 8 and then the
    // bottom edge 6 to the back, and draws one stub on the right side at a height of 270.
    static const Junction rows[] = {
        { { 3 }, { B(8), B(6) }, Right, P270, None, P270 },
        { { 1, 3 }, { B(4), B(8), B(6) }, Right, P270, Left, P270 },
        { { 1 }, { B(4), B(6) }, Left, P270, None, P270 },
        { { 7 }, { B(8), B(2) }, Right, HLess270, None, P270 },
        { { 5, 7 }, { F(6), B(2) }, Right, HLess270, Left, HLess270 },
        { { 5 }, { B(4), B(2) }, Left, HLess270, None, P270 },
        { { 7 }, { B(6), B(4) }, Bottom, WLess270, None, P270 },
        { { 3, 7 }, { F(8), B(4) }, Bottom, WLess270, Top, WLess270 },
        { { 3 }, { B(2), B(4), B(6) }, Top, WLess270, None, P270 },
        { { 5 }, { B(6), B(8) }, Bottom, P270, None, P270 },
        { { 1, 5 }, { F(4), B(8) }, Bottom, P270, Top, P270 },
        { { 1 }, { B(2), B(8) }, Top, P270, None, P270 },
        { { 1, 7 }, { B(4), B(6) }, Bottom, WLess270, Left, P270 },
        { { 3, 5 }, { B(6), B(8) }, Bottom, P270, Right, P270 },
        { { 1, 5 }, { B(4), B(6) }, Bottom, P270, Left, P270 },
        { { 3, 7 }, { B(8), B(6) }, Right, P270, Bottom, WLess270 },
        { { 5, 7 }, { B(6), B(4) }, Left, HLess270, Bottom, WLess270 },
        { { 5, 7 }, { B(6), B(8) }, Bottom, P270, Right, HLess270 },
        { { 1, 3 }, { B(2), B(4) }, Left, P270, Top, WLess270 },
        { { 1, 3 }, { B(2), B(8) }, Top, P270, Right, P270 },
        { { 1, 7 }, { B(2), B(6) }, Top, P270, Bottom, WLess270 },
        { { 3, 5 }, { B(2), B(6) }, Top, WLess270, Bottom, P270 },
        { { 1, 7 }, { B(2), B(8) }, Top, P270, Right, HLess270 },
        { { 3, 5 }, { B(2), B(4) }, Left, HLess270, Top, WLess270 },
        { { 3, 5 }, { B(4), B(8) }, Left, HLess270, Right, P270 },
        { { 1, 7 }, { B(4), B(8) }, Left, P270, Right, HLess270 },
        { { 5, 7 }, { B(6) }, Bottom, P270, Bottom, WLess270 },
        { { 1, 3 }, { B(2) }, Top, P270, Top, WLess270 },
    };
    return rows[type - 1];
}

// Open types: sides hidden always, and further pieces hidden only without the tab.
struct Open {
    std::vector<int> hidden;
    std::vector<int> hiddenWithoutTab;
};

// Takes types 29 to 38, the row being type - 29. Type 29 hides 3, 7 and 8 and so opens the right
// side; type 32 hides the top row 1, 2, 3, but not while the tab shows.
const Open& open(int type)
{
    static const Open rows[] = {
        { { 3, 7, 8 }, {} },
        { { 1, 4, 5 }, {} },
        { { 5, 6, 7 }, {} },
        { {}, { 1, 2, 3 } },
        { { 1, 3, 4, 5, 7, 8 }, {} },
        { { 5, 6, 7 }, { 1, 2, 3 } },
        { { 3, 5, 6, 7, 8 }, {} },
        { { 1, 4, 5, 6, 7 }, {} },
        { { 3, 7, 8 }, { 1, 2 } },
        { { 1, 4, 5 }, { 2, 3 } },
    };
    return rows[type - 29];
}

struct SetColors {
    gfx::Rgb background, label1, label2, label2Text, lines;
};

// The set must be 0 to 2; arrangePieces clamps it before it asks.
const SetColors& setColors(int set)
{
    static const SetColors colors[] = {
        { 0xEDEDED, 0xEDEDED, 0xEDEDED, 0x000000, 0x8E8E8E },
        { 0xFFFFFF, 0xEDEDED, 0xFFFFFF, 0x000000, 0x8E8E8E },
        { 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0x707070 },
    };
    return colors[set];
}

}

CadresScene::CadresScene()
{
    // Fills all 19 x 3 = 57 image slots, also the third element of the bevel images, which is
    // never put in the stacking below.
    for (int number = 1; number <= 19; ++number)
        for (int element = 0; element < 3; ++element) {
            CadresPiece& p = m_pieces[static_cast<std::size_t>(imageSlot(number, element))];
            p.kind = PieceKind::Image;
            p.number = number;
            p.element = element;
            p.rect = designRect(number, element);
        }
    for (int n = 1; n <= 4; ++n) {
        line(n).kind = PieceKind::Line;
        line(n).number = n;
    }
    for (int n = 1; n <= 2; ++n) {
        label(n).kind = PieceKind::Label;
        label(n).number = n;
    }
    // The heights 420 and 255 are lasting: arrangePieces reads them back from the rectangles and
    // changes the widths alone.
    label(1).rect = { 0, 0, 1500, 420 };
    label(2).rect = { 270, 220, 1500, 255 };

    // Design stacking, rearmost first: labels, bevel walls and bands, bevel
    // corners, title tab, frame edges, frame corners, lines.
    m_stacking = { labelSlot(1), labelSlot(2) };
    for (int number : { 10, 12, 14, 16, 9, 11, 13, 15 })
        for (int e = 0; e < 2; ++e)
            m_stacking.push_back(imageSlot(number, e));
    for (int number : { 17, 19, 18, 2, 4, 6, 8, 1, 3, 5, 7 })
        for (int e = 0; e < 3; ++e)
            m_stacking.push_back(imageSlot(number, e));
    for (int n = 1; n <= 4; ++n)
        m_stacking.push_back(lineSlot(n));
}

// Erasing before adding keeps a slot from standing in the list twice, and the other slots keep
// their order among themselves.
void CadresScene::bringToFront(int slot)
{
    std::erase(m_stacking, slot);
    m_stacking.push_back(slot);
}

void CadresScene::sendToBack(int slot)
{
    std::erase(m_stacking, slot);
    m_stacking.insert(m_stacking.begin(), slot);
}

// A slot that is not in the stacking gives the size of the list, one past the frontmost position.
int CadresScene::depth(int slot) const
{
    const auto it = std::find(m_stacking.begin(), m_stacking.end(), slot);
    return static_cast<int>(it - m_stacking.begin());
}

void arrangePieces(const CadresFields& fields, double W, double H, CadresScene& scene)
{
    // Keeps the set inside the colour table and inside the three elements of an image, whatever
    // number the field holds.
    const int s = std::clamp(fields.mdCad, 0, 2);
    // Width of the title tab. It shows when it is not 0 and leaves room for a corner beside it: a
    // tab of 1500 needs an inner width of at least 1770.
    const double T = fields.titre;
    auto frame = [&](int number) -> CadresPiece& { return scene.image(number, s); };
    auto setLeft = [](CadresPiece& p, double v) { p.rect.moveLeft(v); };
    auto setTop = [](CadresPiece& p, double v) { p.rect.moveTop(v); };
    // A negative width becomes 0, and the left edge stays where it is. Set the left before the
    // width, or in any order, but do not expect the right edge to hold.
    auto setWidth = [](CadresPiece& p, double v) { p.rect.setWidth(std::max(0.0, v)); };
    auto setHeight = [](CadresPiece& p, double v) { p.rect.setHeight(std::max(0.0, v)); };
    auto showLine = [&](int n, QPointF from, QPointF to) {
        scene.line(n).line = QLineF(from, to);
        scene.line(n).visible = true;
        scene.bringToFront(CadresScene::lineSlot(n));
    };

    // 1. Title tab, 2. background, 3. labels hidden.
    const bool tab = T != 0 && W >= T + side;
    scene.opaque = fields.transparence == 0;
    scene.label(1).visible = false;
    scene.label(2).visible = false;

    // The bevel replaces the whole frame, so everything else is hidden first. The branch returns
    // before the later steps, which is why opacity and the hidden labels are settled above it.
    if (fields.typeCadre == 39) {
        for (int number = 1; number <= 19; ++number)
            for (int e = 0; e < elementCount(number); ++e)
                scene.image(number, e).visible = false;
        for (int n = 1; n <= 4; ++n)
            scene.line(n).visible = false;
        // The black set uses the dark variant 1; grey and white share the light variant 0.
        const int v = s == 2 ? 1 : 0;
        scene.background = s == 0 ? 0xEDEDED : s == 1 ? 0xFFFFFF : 0x111111;
        // Shows one bevel image. A coordinate passed as nullopt keeps the value the piece already
        // has.
        auto place = [&](int number, std::optional<double> left, std::optional<double> top, std::optional<double> width, std::optional<double> height) {
            CadresPiece& p = scene.image(number, v);
            p.visible = true;
            if (left)
                setLeft(p, *left);
            if (top)
                setTop(p, *top);
            if (width)
                setWidth(p, *width);
            if (height)
                setHeight(p, *height);
        };
        const std::nullopt_t keep = std::nullopt;
        place(9, 0.0, 0.0, keep, keep);
        place(13, W - 120, 0.0, keep, keep);
        place(11, 0.0, H - 225, keep, keep);
        place(15, W - 120, H - 225, keep, keep);
        // Bands and walls run the full width or height and pass under the corners, which the
        // design stacking puts in front of them; nothing in this routine restacks bevel images.
        place(12, keep, 0.0, W, keep);
        place(16, keep, H - 135, W, keep);
        place(10, keep, 0.0, keep, H);
        place(14, W - 120, 0.0, keep, H);
        return;
    }

    // 5. Bevel, title tab and the title lines hidden.
    for (int number = 9; number <= 16; ++number)
        for (int e = 0; e < 2; ++e)
            scene.image(number, e).visible = false;
    for (int number = 17; number <= 19; ++number)
        for (int e = 0; e < 3; ++e)
            scene.image(number, e).visible = false;
    scene.line(3).visible = false;
    scene.line(4).visible = false;

    // 6. Left and right columns.
    for (int number : { 1, 4, 5, 6 })
        setLeft(frame(number), 0);
    // The bottom edge spans the whole width. Its ends are covered by corners 5 and 7, which step
    // 12 puts in front.
    setWidth(frame(6), W);
    for (int number : { 3, 8, 7 })
        setLeft(frame(number), W - side);

    // 7. Top row, with or without the tab.
    if (!tab) {
        for (int number : { 1, 2, 3, 4, 8 })
            setTop(frame(number), 0);
        setLeft(frame(2), 0);
        setWidth(frame(2), W);
        setHeight(frame(4), H);
        setHeight(frame(8), H);
    } else {
        for (int number : { 17, 18, 19 })
            scene.image(number, s).visible = true;
        // The tab is a top edge as wide as T, a corner at its right end, and a right edge that
        // starts at the same point and lies behind that corner.
        scene.image(17, s).rect.moveTopLeft({ 0, 0 });
        scene.image(18, s).rect.moveTopLeft({ T, 0 });
        scene.image(19, s).rect.moveTopLeft({ T, 0 });
        setTop(frame(1), 0);
        setTop(frame(4), 0);
        // With the tab, the rest of the top row and the right edge start 420 twips lower, while
        // corner 1 and the left edge stay at the top as part of the tab.
        for (int number : { 2, 3, 8 })
            setTop(frame(number), 420);
        setLeft(frame(2), T + side);
        // For W = 4500 and T = 1500 the top edge starts at 1770 and is 2730 wide, so it ends at
        // 4500, under corner 3.
        setWidth(frame(2), W - side - T);
        setHeight(frame(4), H);
        // Below 420 twips of inner height the right edge keeps no height.
        setHeight(frame(8), H - 420);
        setWidth(scene.image(17, s), T);
        showLine(3, { T + 160, 490 }, { T + 280, 490 });
        if (!fields.caption.empty()) {
            CadresPiece& caption = scene.label(2);
            caption.rect = QRectF(270, 220, std::max(0.0, T - 270), caption.rect.height());
            scene.caption = fields.caption;
            scene.captionAlign = std::clamp(fields.alCap, 0, 2);
            // The caption goes to the back before the band does, so the band ends up behind the
            // caption and cannot cover it.
            scene.sendToBack(CadresScene::labelSlot(2));
            caption.visible = true;
        }
        CadresPiece& band = scene.label(1);
        band.rect = QRectF(0, 0, W, band.rect.height());
        scene.sendToBack(CadresScene::labelSlot(1));
        band.visible = true;
        showLine(4, { 270, 490 }, { T + 160, 490 });
    }

    // 8. Bottom row, 9. the frame shown.
    for (int number : { 5, 6, 7 })
        setTop(frame(number), H - side);
    for (int number = 1; number <= 8; ++number)
        frame(number).visible = true;

    // 10. Colours of the set; the other sets hidden.
    const SetColors& colors = setColors(s);
    scene.background = colors.background;
    scene.label1Back = colors.label1;
    scene.label2Back = colors.label2;
    scene.label2Text = colors.label2Text;
    scene.lineColor = colors.lines;
    // Without this the pieces of the set used by an earlier layout would still show after a change
    // of set.
    for (int number = 1; number <= 8; ++number)
        for (int e = 0; e < 3; ++e)
            if (e != s)
                scene.image(number, e).visible = false;

    // 11. Stubs hidden, 12. corners in front of the edges.
    scene.line(1).visible = false;
    scene.line(2).visible = false;
    // Edges first and corners last, so the corners cover the edge ends. It also undoes the
    // restacking left by an earlier outline type.
    for (int number : { 2, 4, 6, 8, 1, 3, 5, 7 })
        scene.bringToFront(CadresScene::imageSlot(number, s));

    // 13. The outline type.
    const int type = fields.typeCadre;
    // Type 0 and numbers without a table entry keep the full frame.
    if (type >= 1 && type <= 28) {
        const Junction& row = junction(type);
        for (int number : row.hidden)
            frame(number).visible = false;
        for (const Restack& r : row.restack) {
            const int slot = CadresScene::imageSlot(r.image, s);
            if (r.front)
                scene.bringToFront(slot);
            else
                scene.sendToBack(slot);
        }
        // With H = 3000, HLess270 gives 2730.
        auto where = [&](At at) { return at == At::P270 ? side : at == At::HLess270 ? H - side : W - side; };
        auto stub = [&](int n, Stub kind, At at) {
            const double v = where(at);
            switch (kind) {
            case Stub::Left: showLine(n, { 0, v }, { 90, v }); break;
            case Stub::Right: showLine(n, { W - 110, v }, { W, v }); break;
            case Stub::Top: showLine(n, { v, 0 }, { v, 90 }); break;
            case Stub::Bottom: showLine(n, { v, H - 110 }, { v, H }); break;
            case Stub::None: break;
            }
        };
        stub(1, row.stub1, row.at1);
        stub(2, row.stub2, row.at2);
    } else if (type >= 29 && type <= 38) {
        const Open& row = open(type);
        for (int number : row.hidden)
            frame(number).visible = false;
        // While the tab shows, these top pieces stay visible, since they carry the outline on from
        // the tab.
        if (!tab)
            for (int number : row.hiddenWithoutTab)
                frame(number).visible = false;
    }
}

}
