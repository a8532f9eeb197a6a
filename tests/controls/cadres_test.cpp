/*
 * Tests a decorative frame at two levels. The control stores properties under clamping rules, lays
 * itself out again and notifies, while arrangePieces turns the fields and a size in twips into a
 * scene of numbered images, labels and lines. Layout tests reuse one scene for several calls,
 * because a later layout must undo what an earlier one showed. Rendering tests then check single
 * pixels, at 15 twips to the pixel. Image slots combine a piece number with a picture set, and the
 * stacking list runs from rear to front.
 */
#include "controls/cadres.h"
#include "forms/form.h"

#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using controls::Cadres;
using controls::CadresFields;
using controls::CadresScene;
using forms::Value;

// A frame of w x h twips (multiples of 15).
std::unique_ptr<Cadres> frame(int w, int h)
{
    auto c = std::make_unique<Cadres>();
    c->resize(w / 15, h / 15);
    // Reading an empty bag gives the fields their defaults and makes the first layout.
    c->readProperties({});
    return c;
}

// The magenta fill remains wherever the control paints nothing, which is how transparency is told
// from a painted colour. Only DrawChildren is passed, so Qt does not paint the widget background
// first.
QImage render(Cadres& c, QRgb under = qRgb(255, 0, 255))
{
    QImage image(c.size(), QImage::Format_RGB32);
    image.fill(under);
    c.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

gfx::Rgb at(const QImage& image, int x, int y)
{
    return gfx::fromQRgb(image.pixel(x, y));
}

// Writes a picture to look at; no expectation reads it back.
void save(Cadres& c, const std::string& name)
{
    render(c).save(QString::fromStdString((qaros::test::outputFolder() / ("cadres-" + name + ".png")).string()));
}

// Lists the border pieces of one set in ascending order, so results compare directly with literal
// lists. Piece 2 is the top edge, 4 the left and 8 the right.
std::vector<int> visibleFrame(const CadresScene& s, int set)
{
    std::vector<int> shown;
    for (int n = 1; n <= 8; ++n)
        if (s.piece(CadresScene::imageSlot(n, set)).visible)
            shown.push_back(n);
    return shown;
}

TEST(Cadres, StoresClampAsDocumented)
{
    auto c = frame(7455, 3000);
    struct Case {
        const char* name;
        int set;
        int expected;
    };
    // A tab width is raised to at least 720 and cut to the frame's 7455, but 0 stays and means no
    // tab. TypeCadre and Transparence are capped only from above, so -3 and -1 survive, whereas
    // MDCad and ALCap are held within 0 to 2.
    const Case cases[] = {
        { "Titre", 500, 720 }, { "Titre", 10000, 7455 }, { "Titre", -5, 0 }, { "Titre", 0, 0 },
        { "TypeCadre", 45, 39 }, { "TypeCadre", -3, -3 }, { "Transparence", 5, 1 }, { "Transparence", -1, -1 },
        { "MDCad", 7, 2 }, { "MDCad", -1, 0 }, { "ALCap", 7, 2 }, { "ALCap", -1, 0 },
    };
    for (const auto& k : cases) {
        EXPECT_TRUE(c->setProperty(k.name, k.set)) << k.name;
        EXPECT_EQ(c->property(k.name).toInt(), k.expected) << k.name << " " << k.set;
    }
    auto narrow = frame(600, 600);
    narrow->setProperty("Titre", 300);
    // The minimum wins over the width: 300 becomes 720 even though the frame is only 600 wide.
    EXPECT_EQ(narrow->property("Titre").toInt(), 720);
    // An unknown name is refused, not ignored silently.
    EXPECT_FALSE(c->setProperty("Couleur", 3));
}

TEST(Cadres, EveryStoreLaysOutAndNotifies)
{
    auto c = frame(3000, 1500);
    std::vector<QString> names;
    QObject::connect(c.get(), &Cadres::propertyChanged, [&](const QString& n) { names.push_back(n); });
    c->setProperty("mdcad", 1);
    c->setProperty("Caption", "Titre");
    // Names match in any letter case, but the signal carries the declared spelling, once for each
    // store.
    EXPECT_EQ(names, (std::vector<QString> { "MDCad", "Caption" }));
    // The scene is already up to date here, with no painting in between.
    EXPECT_EQ(c->scene().background, 0xFFFFFFu);
}

TEST(Cadres, NewFrameIsLightGreyOnItsOpaqueBackground)
{
    auto c = frame(3000, 1500);
    const CadresFields& f = c->fields();
    EXPECT_EQ(f.titre, 0);
    EXPECT_EQ(f.caption, "");
    EXPECT_EQ(f.typeCadre, 0);
    EXPECT_EQ(visibleFrame(c->scene(), 0), (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
    const QImage image = render(*c);
    // The frame is 200 x 100 pixels, so this is its middle.
    EXPECT_EQ(at(image, 100, 50), 0xEDEDEDu); // interior and background
    EXPECT_EQ(at(image, 100, 5), 0x8E8E8Eu); // border row 75..90 twips from the top
    EXPECT_EQ(at(image, 5, 50), 0x8E8E8Eu);
    EXPECT_EQ(at(image, 100, 99 - 6), 0x8E8E8Eu); // 90..105 twips from the bottom
    EXPECT_EQ(at(image, 199 - 6, 50), 0x8E8E8Eu);
    EXPECT_EQ(at(image, 100, 0), 0xEBEBEBu); // outer shade
    // Rounded corners: the outer corner pixel shows the outer colour, not the border.
    EXPECT_NE(at(image, 5, 5), 0x8E8E8Eu);
    EXPECT_EQ(at(image, 0, 0), 0xEDEDEDu);
    save(*c, "new");
}

TEST(Cadres, StoredMdcadAloneGivesTheWhiteFrame)
{
    auto c = std::make_unique<Cadres>();
    c->resize(200, 100);
    forms::PropertyBag bag;
    bag.write("mdcad", 1);
    c->readProperties(bag);
    EXPECT_EQ(c->fields().mdCad, 1);
    EXPECT_EQ(c->fields().typeCadre, 0);
    // One set shows at a time: the pieces of set 1 appear and those of set 0 are hidden.
    EXPECT_EQ(visibleFrame(c->scene(), 1).size(), 8u);
    EXPECT_TRUE(visibleFrame(c->scene(), 0).empty());
    const QImage image = render(*c);
    EXPECT_EQ(at(image, 100, 50), 0xFFFFFFu);
    save(*c, "white");
}

TEST(Cadres, PersistsSixEntriesWithoutDefaults)
{
    // Wide enough that the tab width of 6000 is stored without being cut.
    auto c = frame(9000, 3000);
    c->setProperty("Caption", "#558");
    c->setProperty("ALCap", 2);
    c->setProperty("Titre", 6000);
    c->setProperty("MDCad", 1);
    forms::PropertyBag bag;
    c->writeProperties(bag);
    std::vector<std::string> names;
    for (const auto& e : bag.entries())
        names.push_back(e.name);
    // TypeCadre and Transparence were left at their defaults and are therefore not written.
    EXPECT_EQ(names, (std::vector<std::string> { "Caption", "ALCap", "Titre", "MDCad" }));
    // Stored values bypass the store rules and never break the layout.
    forms::PropertyBag odd;
    odd.write("typecadre", 55);
    odd.write("titre", 100);
    odd.write("mdcad", 9);
    odd.write("transparence", -4);
    c->readProperties(odd);
    EXPECT_EQ(c->fields().typeCadre, 55);
    EXPECT_EQ(c->fields().titre, 100);
    EXPECT_EQ(c->fields().mdCad, 9);
    // The odd values are kept in the fields but tamed by the layout: -4 counts as transparent, and
    // set 9 is shown as set 2.
    EXPECT_FALSE(c->scene().opaque);
    EXPECT_EQ(visibleFrame(c->scene(), 2).size(), 8u);
    render(*c);
}

TEST(CadresLayout, TabNeedsRoomAndComesBackWhenWidened)
{
    CadresScene s;
    CadresFields f;
    f.titre = 6000;
    f.caption = base::Text("TITRE");
    f.mdCad = 1;
    // The tab needs its own 6000 plus 270 for the piece that ends it. At 5000 it is left out with
    // its caption, and the top edge runs over the full width at the very top.
    controls::arrangePieces(f, 5000, 3000, s);
    EXPECT_FALSE(s.piece(CadresScene::imageSlot(17, 1)).visible);
    EXPECT_FALSE(s.piece(CadresScene::labelSlot(2)).visible);
    EXPECT_EQ(s.piece(CadresScene::imageSlot(2, 1)).rect, QRectF(0, 0, 5000, 270));
    // Exactly 6270 is enough. The stored tab width was never altered, so widening alone brings the
    // tab back.
    controls::arrangePieces(f, 6270, 3000, s);
    EXPECT_TRUE(s.piece(CadresScene::imageSlot(17, 1)).visible);
    EXPECT_EQ(s.piece(CadresScene::imageSlot(17, 1)).rect, QRectF(0, 0, 6000, 270));
    EXPECT_EQ(s.piece(CadresScene::imageSlot(18, 1)).rect.topLeft(), QPointF(6000, 0));
    // The frame now starts 420 lower, below the tab. The top edge begins where the tab piece ends,
    // at 6270, which leaves it no width.
    EXPECT_EQ(s.piece(CadresScene::imageSlot(2, 1)).rect, QRectF(6270, 420, 0, 270));
    // The right edge is 270 wide, so it starts at 6270 - 270, and its height is 3000 - 420 = 2580.
    EXPECT_EQ(s.piece(CadresScene::imageSlot(8, 1)).rect, QRectF(6000, 420, 270, 2580));
    EXPECT_TRUE(s.piece(CadresScene::labelSlot(2)).visible);
    // The caption starts 270 in and ends with the tab: 6000 - 270 = 5730.
    EXPECT_EQ(s.piece(CadresScene::labelSlot(2)).rect, QRectF(270, 220, 5730, 255));
    EXPECT_EQ(s.piece(CadresScene::lineSlot(3)).line, QLineF(6160, 490, 6280, 490));
    // The two lines share the point x = 6160, which is 160 past the tab, so they join without a
    // gap.
    EXPECT_EQ(s.piece(CadresScene::lineSlot(4)).line, QLineF(270, 490, 6160, 490));
    // The band is rearmost, the caption just in front of it.
    EXPECT_EQ(s.stacking()[0], CadresScene::labelSlot(1));
    EXPECT_EQ(s.stacking()[1], CadresScene::labelSlot(2));
}

TEST(CadresLayout, TabWithoutCaptionAndCaptionWithoutTab)
{
    CadresScene s;
    CadresFields f;
    f.titre = 2000;
    controls::arrangePieces(f, 5000, 3000, s);
    // An empty caption hides only its label; the band and both lines of the tab remain.
    EXPECT_FALSE(s.piece(CadresScene::labelSlot(2)).visible);
    EXPECT_TRUE(s.piece(CadresScene::labelSlot(1)).visible);
    EXPECT_TRUE(s.piece(CadresScene::lineSlot(3)).visible);
    EXPECT_TRUE(s.piece(CadresScene::lineSlot(4)).visible);
    f.titre = 0;
    f.caption = base::Text("Sans onglet");
    controls::arrangePieces(f, 5000, 3000, s);
    // The caption belongs to the tab, so without one it is not shown even when it has text.
    EXPECT_FALSE(s.piece(CadresScene::labelSlot(2)).visible);
    EXPECT_FALSE(s.piece(CadresScene::labelSlot(1)).visible);
    EXPECT_FALSE(s.piece(CadresScene::lineSlot(4)).visible);
}

TEST(CadresLayout, OutOfRangeTypesGiveTheFullFrame)
{
    // Takes values from both sides of the valid types, two below 1 and two above 39.
    for (int type : { 0, -3, 40, 55 }) {
        CadresScene s;
        CadresFields f;
        f.typeCadre = 5; // an earlier layout with stubs
        controls::arrangePieces(f, 3000, 3000, s);
        f.typeCadre = type;
        controls::arrangePieces(f, 3000, 3000, s);
        EXPECT_EQ(visibleFrame(s, 0).size(), 8u) << type;
        EXPECT_FALSE(s.piece(CadresScene::lineSlot(1)).visible) << type;
        EXPECT_FALSE(s.piece(CadresScene::lineSlot(2)).visible) << type;
    }
}

TEST(CadresLayout, BevelByPictureSet)
{
    struct Case {
        int set;
        int variant;
        gfx::Rgb background;
    };
    // Sets 0 and 1 share the same bevel pictures and differ in background; set 2 has pictures of
    // its own.
    for (const Case k : { Case { 0, 0, 0xEDEDED }, Case { 1, 0, 0xFFFFFF }, Case { 2, 1, 0x111111 } }) {
        CadresScene s;
        CadresFields f;
        f.typeCadre = 5;
        f.mdCad = 2;
        // Leaves stubs and border pieces of set 2 in the scene, which the bevel layout must then
        // hide.
        controls::arrangePieces(f, 3000, 1500, s);
        f.typeCadre = 39;
        f.mdCad = k.set;
        controls::arrangePieces(f, 3000, 1500, s);
        EXPECT_EQ(s.background, k.background);
        for (int n = 9; n <= 16; ++n) {
            EXPECT_TRUE(s.piece(CadresScene::imageSlot(n, k.variant)).visible) << n;
            EXPECT_FALSE(s.piece(CadresScene::imageSlot(n, 1 - k.variant)).visible) << n;
        }
        EXPECT_TRUE(visibleFrame(s, 2).empty());
        EXPECT_FALSE(s.piece(CadresScene::lineSlot(1)).visible);
        EXPECT_FALSE(s.piece(CadresScene::lineSlot(2)).visible);
        // Placed from the far corner: 3000 - 120 = 2880 and 1500 - 225 = 1275.
        EXPECT_EQ(s.piece(CadresScene::imageSlot(15, k.variant)).rect, QRectF(2880, 1275, 120, 225));
        EXPECT_EQ(s.piece(CadresScene::imageSlot(14, k.variant)).rect, QRectF(2880, 0, 120, 1500));
        EXPECT_EQ(s.piece(CadresScene::imageSlot(12, k.variant)).rect.left(), k.variant == 1 ? 120 : 0);
        // Corners stay in front of bands and walls.
        EXPECT_GT(s.depth(CadresScene::imageSlot(9, k.variant)), s.depth(CadresScene::imageSlot(12, k.variant)));
    }
}

TEST(CadresLayout, SetChangeRecoloursTheLines)
{
    CadresScene s;
    CadresFields f;
    f.typeCadre = 2;
    f.mdCad = 2;
    controls::arrangePieces(f, 3000, 3000, s);
    EXPECT_EQ(s.lineColor, 0x707070u);
    // Only the set changes, yet the line colour must follow it and not keep the value of the
    // previous layout.
    f.mdCad = 1;
    controls::arrangePieces(f, 3000, 3000, s);
    EXPECT_EQ(s.lineColor, 0x8E8E8Eu);
    EXPECT_EQ(s.label1Back, 0xEDEDEDu);
    EXPECT_EQ(s.label2Back, 0xFFFFFFu);
}

TEST(CadresLayout, JunctionsHideCornersAndPlaceStubs)
{
    CadresScene s;
    CadresFields f;
    f.typeCadre = 2;
    f.titre = 1500;
    controls::arrangePieces(f, 6000, 3000, s);
    // Type 2 joins a neighbour at the top, so pieces 1 and 3, the top corners, are hidden and a
    // short line at each side takes their place.
    EXPECT_EQ(visibleFrame(s, 0), (std::vector<int> { 2, 4, 5, 6, 7, 8 }));
    // The stubs keep their height of 270 while the tab moves the top edge to 420.
    EXPECT_EQ(s.piece(CadresScene::lineSlot(1)).line, QLineF(5890, 270, 6000, 270));
    EXPECT_EQ(s.piece(CadresScene::lineSlot(2)).line, QLineF(0, 270, 90, 270));
    EXPECT_EQ(s.piece(CadresScene::imageSlot(2, 0)).rect.top(), 420);
    EXPECT_EQ(s.stacking().back(), CadresScene::lineSlot(2));

    // Clears the tab and all other fields, while the scene keeps the state of the type 2 layout.
    f = {};
    f.typeCadre = 8;
    controls::arrangePieces(f, 3000, 2000, s);
    EXPECT_EQ(visibleFrame(s, 0), (std::vector<int> { 1, 2, 4, 5, 6, 8 }));
    // For type 8 the stubs stand upright at 3000 - 270 = 2730: one over the last 110 twips of the
    // height, one over the first 90.
    EXPECT_EQ(s.piece(CadresScene::lineSlot(1)).line, QLineF(2730, 1890, 2730, 2000));
    EXPECT_EQ(s.piece(CadresScene::lineSlot(2)).line, QLineF(2730, 0, 2730, 90));
    // The right edge was brought to the front, the left edge sent to the back.
    EXPECT_GT(s.depth(CadresScene::imageSlot(8, 0)), s.depth(CadresScene::imageSlot(7, 0)));
    EXPECT_EQ(s.stacking()[0], CadresScene::imageSlot(4, 0));
}

TEST(CadresLayout, OpenTypesKeepTheTopWithTheTab)
{
    CadresScene s;
    CadresFields f;
    f.typeCadre = 32;
    controls::arrangePieces(f, 6000, 3000, s);
    // Type 32 is open at the top, so pieces 1 to 3 are missing until a tab needs the edge to hang
    // from.
    EXPECT_EQ(visibleFrame(s, 0), (std::vector<int> { 4, 5, 6, 7, 8 }));
    f.titre = 1500;
    controls::arrangePieces(f, 6000, 3000, s);
    EXPECT_EQ(visibleFrame(s, 0), (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
    f.typeCadre = 38;
    controls::arrangePieces(f, 6000, 3000, s);
    // Type 38 also lacks the left side; the tab brings back pieces 2 and 3 but not the corner 1.
    EXPECT_EQ(visibleFrame(s, 0), (std::vector<int> { 2, 3, 6, 7, 8 }));
    f.titre = 0;
    controls::arrangePieces(f, 6000, 3000, s);
    EXPECT_EQ(visibleFrame(s, 0), (std::vector<int> { 6, 7, 8 }));
}

TEST(CadresLayout, LowFrameWithTabKeepsSizesAtZero)
{
    CadresScene s;
    CadresFields f;
    f.titre = 1000;
    controls::arrangePieces(f, 3000, 300, s);
    // The frame starts at 420 below the tab, so the height would be 300 - 420 = -120; it is held
    // at 0.
    EXPECT_EQ(s.piece(CadresScene::imageSlot(8, 0)).rect.height(), 0);
    f.titre = 100; // stored below the store rule's minimum
    f.caption = base::Text("x");
    controls::arrangePieces(f, 3000, 3000, s);
    // The caption starts at 270 in a tab of 100, so the width would be -170 and is held at 0 too.
    EXPECT_EQ(s.piece(CadresScene::labelSlot(2)).rect.width(), 0);
}

TEST(Cadres, TransparentFrameLetsTheBackgroundThrough)
{
    auto c = frame(3000, 1500);
    c->setProperty("MDCad", 1);
    c->setProperty("Titre", 1500);
    c->setProperty("Transparence", 1);
    const QImage image = render(*c);
    EXPECT_EQ(at(image, 100, 60), 0xFF00FFu); // interior: nothing painted
    // At 2250 twips across, this is right of the tab, which ends at 1500, and above the frame's
    // start at 420.
    EXPECT_EQ(at(image, 150, 10), 0xEDEDEDu); // the title band keeps its colour
    // Row 33 starts at 495 twips, which is 420 for the tab plus the 75 at which the border row
    // lies in a frame without one.
    EXPECT_EQ(at(image, 150, 33), 0x8E8E8Eu); // the frame's top border below the tab
}

TEST(Cadres, RendersASampleOfOutlines)
{
    // Writes 27 pictures, nine types in three sets; only the full frame, type 0, also gets a tab
    // and a caption.
    for (int set = 0; set < 3; ++set)
        for (int type : { 0, 2, 8, 13, 27, 29, 33, 36, 39 }) {
            auto c = frame(3000, 1500);
            c->setProperty("MDCad", set);
            c->setProperty("TypeCadre", type);
            if (type == 0) {
                c->setProperty("Titre", 1800);
                c->setProperty("Caption", "TITRE");
                c->setProperty("ALCap", 2);
            }
            save(*c, "set" + std::to_string(set) + "-type" + std::to_string(type));
        }
}

TEST(Cadres, TakesNoInputAndRaisesNothing)
{
    forms::Form form;
    auto* c = form.add<Cadres>("Cadres6");
    // Mouse events pass through to whatever lies beneath the frame.
    EXPECT_TRUE(c->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
    // Height is given in twips: 1590 / 15 = 106 pixels. The resize lays the pieces out again, so
    // the lower ones follow to 1590 - 270 without the form being shown.
    c->setProperty("Height", 1590);
    EXPECT_EQ(c->height(), 106);
    EXPECT_EQ(c->scene().piece(CadresScene::imageSlot(5, 0)).rect.top(), 1590 - 270);
}

}
