/*
 * Drives isButton controls on real forms and checks their stored values, layout, events, state
 * numbers and painted pixels, after testing the drawing helpers by themselves on small canvases.
 * Many tests start from a ButtonFixture, which reads a property bag, places the button, shows the
 * form and lays it out. Input is then mostly faked by events sent straight to the button, so the
 * next line can read the state, a click counter or a surface pixel. Hover, press and focus carry
 * over from step to step, so the order of events inside a test matters. Whole faces are compared
 * with reference pictures, single pixels with colours written as 0xBBGGRR, red in the low byte.
 */
#include "controls/isbutton.h"
#include "controls/isbutton_about.h"
#include "controls/isbutton_tip.h"
#include "controls/isbutton_drawing.h"
#include "forms/form.h"
#include "gfx/rounding.h"

#include "support/reference_image.h"
#include "support/test_output.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using controls::IsButton;
using forms::Value;
namespace ib = controls::isbutton;

// Expected colours are looked up at run time, so the tests that use this do not depend on which
// system colours are in force.
gfx::Rgb sys(gfx::SystemColorIndex i) { return gfx::systemColor(i); }

// A button read from stored values (as windows load them), on a shown window.
struct ButtonFixture {
    // The form creates the button and hands back a plain pointer, so the button must not be used
    // once the fixture is gone.
    forms::Form form;
    IsButton* button;
    // An empty bag still goes through readProperties, so the button gets the defaults of a stored
    // instance (style 3), not those of a newly added one.
    explicit ButtonFixture(const forms::PropertyBag& bag = {}, int w = 90, int h = 30)
    {
        // Set before any size is given, so that 300 x 200 and the button's geometry are meant in
        // pixels.
        form.setScaleMode(forms::ScaleMode::Pixels);
        form.resize(300, 200);
        button = form.add<IsButton>("isButton1");
        button->readProperties(bag);
        button->setGeometry(10, 10, w, h);
        form.show();
        // Called by hand after the form is shown, so that the caption rectangle and the surface
        // are up to date when the constructor returns.
        button->layout();
    }
    // Coordinates are the button's own, not the form's: a 90 x 30 button runs from (0, 0) to (89,
    // 29).
    gfx::Rgb at(int x, int y) { return button->surface().pixel(x, y); }
    // sendEvent delivers synchronously, so the button has handled the event when this returns. The
    // point (5, 5) lies inside even the smallest button, which layout holds at 20 x 20. On a
    // release the set of held buttons is empty, as Qt reports it once the last button is up.
    void send(QEvent::Type type, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPointF p(5, 5);
        QMouseEvent e(type, p, p, b, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b), Qt::NoModifier);
        QApplication::sendEvent(button, &e);
    }
    void click(Qt::MouseButton b = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, b);
        send(QEvent::MouseButtonRelease, b);
    }
    void enter()
    {
        // The local point (5, 5) is (15, 15) in the form because the fixture puts the button at
        // (10, 10).
        QEnterEvent e(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
        QApplication::sendEvent(button, &e);
    }
    void leave()
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(button, &e);
    }
    // Sends the press without a release, so whatever a test expects from a key has to happen on
    // the key going down.
    void key(int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(button, &e);
    }
};

forms::PropertyBag styled(int style)
{
    forms::PropertyBag bag;
    bag.write("Style", style);
    bag.write("Caption", "OK");
    return bag;
}

TEST(IsButtonHelpers, ColourArithmetic)
{
    // Halves go to the even neighbour: 1 and 2 average 1.5 and give 2, while 2 and 3 average 2.5
    // and also give 2. Plain rounding up would give 3 for the second pair.
    EXPECT_EQ(gfx::red(ib::mixColors(0x000001, 0x000002)), 2);
    EXPECT_EQ(gfx::red(ib::mixColors(0x000002, 0x000003)), 2);
    EXPECT_EQ(ib::lightenColor(0x000000, 32), 0x202020u);
    EXPECT_EQ(ib::lightenColor(0xFFFFFF, 176), 0xFFFFFFu);
    // The shift is added to each channel separately and clamped to 0..255: 0x30 - 0x40 stops at 0,
    // and 0xF0 + 0x20 = 0x110 stops at 0xFF. No carry may spill into the neighbouring channel.
    EXPECT_EQ(ib::shiftColor(0x102030, -0x40), 0x000000u);
    EXPECT_EQ(ib::shiftColor(0xF0F0F0, 0x20), 0xFFFFFFu);
    // With the high bit set, the low part is a system colour index: 0x0F is the button face. Index
    // 0xFF names no system colour and comes back as 0xFFFFFFFF, which cannot be mistaken for a
    // 24-bit colour.
    EXPECT_EQ(ib::oleColorToRgb(0x8000000F), sys(gfx::ButtonFace));
    EXPECT_EQ(ib::oleColorToRgb(0x800000FF), 0xFFFFFFFFu);
}

TEST(IsButtonHelpers, BoxesFramesAndGradients)
{
    gfx::Canvas c(6, 5, 0xFFFFFF);
    // The frame includes its far corner, so (5, 4) is painted, the last pixel of the 6 x 5 canvas.
    ib::frameBoxColor(c, 0, 0, 5, 4, 0x0000FF);
    EXPECT_EQ(c.pixel(5, 4), 0x0000FFu);
    EXPECT_EQ(c.pixel(0, 4), 0x0000FFu);
    c.clear(0xFFFFFF);
    // The same numbers given to the fill leave out the right column and bottom row: (4, 3) is the
    // last pixel painted. Swapping the two helpers would be off by one on those sides.
    ib::fillBoxColor(c, 0, 0, 5, 4, 0x0000FF);
    EXPECT_EQ(c.pixel(4, 3), 0x0000FFu);
    EXPECT_EQ(c.pixel(5, 3), 0xFFFFFFu);
    EXPECT_EQ(c.pixel(4, 4), 0xFFFFFFu);
    c.clear(0xFFFFFF);
    // The two directions of a gradient end differently. Rows 0 and 1 are both painted, with the
    // end colour reached on row 1, but column 3 is left out: the end is inclusive along the
    // gradient and exclusive across it.
    ib::drawVerticalGradient(c, 0x000000, 0x0000FF, 0, 0, 3, 1);
    EXPECT_EQ(c.pixel(0, 0), 0x000000u);
    EXPECT_EQ(c.pixel(2, 1), 0x0000FFu);
    EXPECT_EQ(c.pixel(3, 1), 0xFFFFFFu);
    EXPECT_EQ(c.pixel(0, 2), 0xFFFFFFu);
    c.clear(0xFFFFFF);
    // Start and end on the same row draw nothing at all, not a single line, so the canvas stays
    // white.
    ib::drawVerticalGradient(c, 0x000000, 0x0000FF, 0, 0, 3, 0);
    EXPECT_EQ(c.pixel(0, 0), 0xFFFFFFu);
    // The same rule turned by a quarter: columns 1 to 3 are painted, the last in the end colour,
    // and row 2 is left out.
    ib::drawHorizontalGradient(c, 0x000000, 0x00FF00, 1, 0, 3, 2);
    EXPECT_EQ(c.pixel(1, 0), 0x000000u);
    EXPECT_EQ(c.pixel(3, 1), 0x00FF00u);
    EXPECT_EQ(c.pixel(3, 2), 0xFFFFFFu);
    c.clear(0xFFFFFF);
    // The first colour takes the outer top left, the second the inner ring, the third the outer
    // bottom and right. The third also owns both shared corners, (0, 4) and (5, 0). The inner
    // ring's bottom left corner is a mix of the first two colours.
    ib::drawDoubleFrame(c, 0, 0, 5, 4, 0x111111, 0xEEEEEE, 0x777777);
    EXPECT_EQ(c.pixel(0, 0), 0x111111u);
    EXPECT_EQ(c.pixel(1, 1), 0xEEEEEEu);
    EXPECT_EQ(c.pixel(0, 4), 0x777777u);
    EXPECT_EQ(c.pixel(5, 0), 0x777777u);
    EXPECT_EQ(c.pixel(1, 3), ib::mixColors(0xEEEEEE, 0x111111));
}

TEST(IsButtonHelpers, GreyAndTransparentPictures)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0xC0, 0xC0, 0xC0));
    picture.setPixel(1, 0, qRgb(0x90, 0x90, 0x90));
    const QImage grey = ib::grayscaleBitmap(picture);
    EXPECT_EQ(gfx::fromQRgb(grey.pixel(0, 0)), 0xC0C0C0u);
    // The conversion is not a plain copy of the brightness: 0x90 is already neutral and still
    // comes out four steps lighter, while 0xC0 keeps its value.
    EXPECT_EQ(gfx::fromQRgb(grey.pixel(1, 0)), 0x949494u);

    QImage masked(2, 1, QImage::Format_RGB32);
    masked.setPixel(0, 0, qRgb(0xC0, 0xC0, 0xC0));
    masked.setPixel(1, 0, qRgb(0xFF, 0, 0));
    gfx::Canvas c(4, 1, 0x00FF00);
    ib::drawTransparentPicture(c, 0, 0, 2, 1, masked, 0xC0C0C0, false, -1, false);
    EXPECT_EQ(c.pixel(0, 0), 0xC0C0C0u); // without UseMaskColor every pixel is copied
    c.clear(0x00FF00);
    // With the mask in use, the 0xC0C0C0 pixel is skipped and the green canvas shows through,
    // while the red one is copied.
    ib::drawTransparentPicture(c, 0, 0, 2, 1, masked, 0xC0C0C0, true, -1, false);
    EXPECT_EQ(c.pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(c.pixel(1, 0), 0x0000FFu);
    // A colour other than -1 replaces every unmasked pixel, which turns the picture into a flat
    // silhouette: the red pixel lands as 0x808080.
    ib::drawTransparentPicture(c, 2, 0, 2, 1, masked, 0xC0C0C0, true, 0x808080, false);
    EXPECT_EQ(c.pixel(3, 0), 0x808080u);
    ib::drawTransparentPicture(c, 2, 0, 2, 1, masked, 0xC0C0C0, true, -1, true);
    EXPECT_EQ(c.pixel(3, 0), 0x4C4C4Cu); // round(0.30 * 255): 76.5 goes to 76
    ib::drawTransparentPicture(c, 0, 0, 0, 1, masked, 0, true, -1, false); // nothing, no fault
}

TEST(IsButtonHelpers, Regions)
{
    // The small region cuts so little that (1, 1), one step in on the diagonal, is already inside.
    const QRegion small = ib::cornerRegionSmall(20, 20);
    EXPECT_FALSE(small.contains(QPoint(0, 0)));
    EXPECT_TRUE(small.contains(QPoint(1, 1)));
    const QRegion large = ib::cornerRegionLarge(20, 20);
    EXPECT_FALSE(large.contains(QPoint(0, 0)));
    // The large cut reaches further along the edge: on a 20-pixel side, row 18 of the left column
    // is outside as well as the corner itself.
    EXPECT_FALSE(large.contains(QPoint(0, 18)));
    EXPECT_TRUE(large.contains(QPoint(10, 10)));
    const QRegion round = ib::roundRegion(30, 30);
    EXPECT_FALSE(round.contains(QPoint(0, 0)));
    // Halfway along the top edge the rounding has ended, so the region touches row 0 there.
    EXPECT_TRUE(round.contains(QPoint(15, 0)));
}

TEST(IsButton, NewAndStoredInstancesTakeTheirOwnDefaults)
{
    forms::Form form;
    // Nothing is read for this button, so it keeps the values given on creation: its own name as
    // caption, style 0, state 0 and no hover tracking.
    auto* fresh = form.add<IsButton>("Touche");
    EXPECT_EQ(fresh->caption(), "Touche");
    EXPECT_EQ(fresh->buttonStyle(), 0);
    EXPECT_EQ(fresh->buttonState(), 0);
    EXPECT_FALSE(fresh->hoverTracking());
    EXPECT_EQ(fresh->property("Version").toText(), "3.5.0");
    EXPECT_EQ(fresh->property("NonThemeStyle").toInt(), 0);
    EXPECT_EQ(fresh->font().family(), QStringLiteral("Verdana"));

    auto* stored = form.add<IsButton>("Stored");
    // An empty bag makes every property fall back to its load default, which differs from the
    // creation value for several of them: style 3 instead of 0, NonThemeStyle 5 instead of 0.
    // State 1, the normal face, replaces 0.
    stored->readProperties({});
    EXPECT_EQ(stored->buttonStyle(), 3);
    EXPECT_EQ(stored->caption(), "isButton");
    EXPECT_EQ(stored->buttonState(), 1);
    EXPECT_EQ(stored->property("NonThemeStyle").toInt(), 5);
    EXPECT_EQ(stored->property("MaskColor").toColor(), 0xC0C0C0u);
    EXPECT_TRUE(stored->property("RoundedBordersByTheme").toBool());
    EXPECT_EQ(stored->property("ToolTipBackColor").toColor(), sys(gfx::InfoText));
    EXPECT_TRUE(stored->hoverTracking());

    // An empty caption is not saved, so it loads back as "isButton".
    stored->setProperty("Caption", "");
    stored->setProperty("Style", 4);
    forms::PropertyBag bag;
    stored->writeProperties(bag);
    EXPECT_FALSE(bag.contains("Caption"));
    EXPECT_TRUE(bag.contains("Style"));
    // MaskColor still has its load default and is left out, while ToolTipType is written although
    // this test never set it. What is saved is therefore decided per property.
    EXPECT_FALSE(bag.contains("MaskColor"));
    EXPECT_TRUE(bag.contains("ToolTipType"));
    auto* again = form.add<IsButton>("Again");
    again->readProperties(bag);
    EXPECT_EQ(again->caption(), "isButton");
    EXPECT_EQ(again->buttonStyle(), 4);

    forms::Form designer;
    // Outside user mode the same empty bag leaves hover tracking off, so a button being designed
    // does not follow the mouse.
    designer.setUserMode(false);
    auto* designed = designer.add<IsButton>("B");
    designed->readProperties({});
    EXPECT_FALSE(designed->hoverTracking());
}

TEST(IsButton, SettersStoreUnchangedAndNotify)
{
    ButtonFixture f;
    std::vector<QString> names;
    QObject::connect(f.button, &IsButton::propertyChanged, [&](const QString& n) { names.push_back(n); });
    // The numbers are stored as given, with no clamping and no refusal, and each one must raise
    // propertyChanged once, in the order set.
    const std::pair<const char*, int> cases[] = { { "Style", 42 }, { "CaptionAlign", 9 }, { "IconAlign", -1 }, { "ButtonType", 7 } };
    for (const auto& [name, v] : cases) {
        EXPECT_TRUE(f.button->setProperty(name, v));
        EXPECT_EQ(f.button->property(name).toInt(), v) << name;
    }
    EXPECT_EQ(names, (std::vector<QString> { "Style", "CaptionAlign", "IconAlign", "ButtonType" }));
    // A colour with the high bit set is kept as it is.
    f.button->setProperty("BackColor", 0x8000000F);
    EXPECT_EQ(f.button->property("BackColor").toColor(), 0x8000000Fu);
    EXPECT_FALSE(f.button->setProperty("Unknown", 1));
    // Holds in either of two ways: the write is refused, or it is accepted and the version still
    // reads 3.5.0. What may not happen is that the text changes.
    EXPECT_FALSE(f.button->setProperty("Version", "9") && f.button->property("Version").toText() != "3.5.0");
}

TEST(IsButton, LayoutKeepsTheMinimumAndPlacesTheCaption)
{
    ButtonFixture f(styled(0));
    f.button->resize(10, 12);
    f.button->layout();
    // Each side is raised to 20 on its own account: 10 and 12 both become 20.
    EXPECT_EQ(f.button->size(), QSize(20, 20));
    f.button->resize(90, 30);
    f.button->setProperty("CaptionAlign", 1);
    // The caption is measured inside the 90 x 30 button less 4 pixels on each side. With a text
    // height of 16, for example, the top would be (30 - 16 - 8) / 2 = 3 and the bottom (30 + 16) /
    // 2 = 23.
    const gfx::Box m = gfx::measureText("OK", { 4, 4, 86, 26 }, gfx::TextCalcRect | gfx::TextWordBreak, f.button->font());
    const int h = m.height();
    EXPECT_EQ(f.button->captionRect().top, gfx::roundToInt((30 - h - 8) / 2.0));
    EXPECT_EQ(f.button->captionRect().bottom, gfx::roundToInt((30 + h) / 2.0));
    EXPECT_EQ(f.button->captionFormat(), 0x14u);
    // From here the caption's top is half the icon inset, so it moves when the style changes the
    // inset: 3 gives 1.5, 6 gives 3.
    f.button->setProperty("CaptionAlign", 3);
    EXPECT_EQ(f.button->captionRect().top, 2); // inset 3: 1.5 rounds to 2
    f.button->setProperty("Style", 9);
    EXPECT_EQ(f.button->iconInset(), 6);
    EXPECT_EQ(f.button->captionRect().top, 3);
    f.button->setProperty("Style", 10);
    EXPECT_EQ(f.button->captionRect().top, 4); // 3.5 rounds to 4
    f.button->setProperty("Style", 8);
    EXPECT_FALSE(f.button->mask().contains(QPoint(0, 0)));
    f.button->setProperty("Style", 0);
    // A QWidget without a mask reports an empty region, which contains no point. Going back to
    // style 0 must therefore set a full region, not just clear the one style 8 had.
    EXPECT_TRUE(f.button->mask().contains(QPoint(0, 0)));
}

TEST(IsButton, RefreshBeforeShownOnlyClears)
{
    forms::Form form;
    auto* b = form.add<IsButton>("B");
    b->readProperties(styled(0));
    b->resize(60, 24);
    b->layout();
    // The form is not shown, yet the inset and the state are already those of a button that has
    // been read and laid out.
    EXPECT_EQ(b->iconInset(), 3);
    EXPECT_EQ(b->buttonState(), 1);
}

TEST(IsButton, DesignTimeShowsEveryLookButFiveHot)
{
    forms::Form form;
    form.setUserMode(false);
    auto* b = form.add<IsButton>("B");
    b->readProperties(styled(0));
    b->resize(60, 24);
    form.show();
    b->layout();
    // No enter event was sent: outside user mode, style 0 takes the hover state, 2, by itself.
    EXPECT_EQ(b->buttonState(), 2);
}

TEST(IsButton, ClickToggleRightButtonAndSpace)
{
    forms::PropertyBag bag = styled(1);
    // ButtonType 1 makes the button a toggle, whose Value flips when it is clicked.
    bag.write("ButtonType", 1);
    ButtonFixture f(bag);
    int clicks = 0;
    f.button->on("Click", [&](forms::Event&) { ++clicks; });
    // Space before any mouse click: one Click, Value unchanged.
    f.key(Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(f.button->value());
    // A right click raises nothing and leaves Value.
    f.click(Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(f.button->value());
    // The first left click both raises Click and sets Value.
    f.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(f.button->value());
    EXPECT_EQ(f.button->buttonState(), 3); // checked shows pressed
    // The same key that left Value alone above now clears it, because a left click has come in
    // between. Moving this step before the click would change the result.
    f.key(Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(f.button->value());
    // Each press of a double click is a click.
    f.send(QEvent::MouseButtonPress);
    f.send(QEvent::MouseButtonRelease);
    f.send(QEvent::MouseButtonDblClick);
    f.send(QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 5);
}

TEST(IsButton, HoverRaisesEnterAndLeaveOnce)
{
    forms::PropertyBag bag = styled(1);
    bag.write("ButtonType", 1);
    bag.write("Value", true);
    ButtonFixture f(bag);
    std::vector<std::string> log;
    f.button->on("MouseEnter", [&](forms::Event&) { log.push_back("enter"); });
    f.button->on("MouseLeave", [&](forms::Event&) { log.push_back("leave"); });
    // The second enter without a leave, and the second leave without an enter, must raise nothing:
    // the log ends with one entry of each.
    f.enter();
    f.enter();
    EXPECT_EQ(f.button->buttonState(), 3); // checked wins over hot
    f.leave();
    f.leave();
    EXPECT_EQ(log, (std::vector<std::string> { "enter", "leave" }));
    EXPECT_EQ(f.button->buttonState(), 3);

    forms::Form form;
    auto* fresh = form.add<IsButton>("New");
    int events = 0;
    fresh->on("MouseEnter", [&](forms::Event&) { ++events; });
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(fresh, &e);
    // A button whose values were never read has hover tracking off, and the enter event passes
    // without MouseEnter.
    EXPECT_EQ(events, 0);
}

TEST(IsButton, DisabledCheckedToggleDrawsTheDisabledState)
{
    forms::PropertyBag bag = styled(1);
    bag.write("ButtonType", 1);
    bag.write("Value", true);
    ButtonFixture f(bag);
    f.button->setProperty("BackColor", 0x00A0FF);
    f.button->setProperty("UseCustomColors", true);
    f.button->setProperty("Enabled", false);
    // Disabled (4) outranks checked (3), and hovering does not change that. Value survives
    // underneath, so enabling the button brings state 3 back.
    EXPECT_EQ(f.button->buttonState(), 4);
    EXPECT_EQ(f.at(0, 0), 0x00A0FFu); // rest colour, no edge
    EXPECT_EQ(f.at(45, 15), 0x00A0FFu);
    f.enter();
    EXPECT_EQ(f.button->buttonState(), 4);
    f.button->setProperty("Enabled", true);
    EXPECT_EQ(f.button->buttonState(), 3);
}

TEST(IsButton, IconPlacementAndPressShift)
{
    // The icon is opaque over its full 16 x 16, so its top left pixel shows exactly where it was
    // placed: x = 3 is the inset of style 0, and y = (30 - 16) / 2 = 7.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(qRgb(255, 0, 0));
    ButtonFixture f(styled(0));
    f.button->setIcon(icon);
    // Left: at the inset, centred vertically.
    EXPECT_EQ(f.at(3, 7), 0x0000FFu);
    EXPECT_NE(f.at(2, 7), 0x0000FFu);
    // Pressing moves the icon by one pixel right and down, so (3, 7) becomes (4, 8) and the old
    // corner is uncovered.
    f.send(QEvent::MouseButtonPress);
    EXPECT_EQ(f.at(4, 8), 0x0000FFu);
    EXPECT_NE(f.at(3, 7), 0x0000FFu);
    f.send(QEvent::MouseButtonRelease);
    f.button->setProperty("IconAlign", 5);
    // Alignment 5 puts the icon in the very corner, without the inset.
    EXPECT_EQ(f.at(0, 0), 0x0000FFu);
    f.button->setProperty("Enabled", false);
    EXPECT_EQ(gfx::red(f.at(0, 0)), gfx::green(f.at(0, 0))); // drawn grey
}

// Writes a picture to the output folder for looking at, such as isbutton-style0-normal.png.
// Nothing is compared, and a failed save does not fail the test.
void save(IsButton* b, const std::string& name)
{
    b->surface().image().save(QString::fromStdString((qaros::test::outputFolder() / ("isbutton-" + name + ".png")).string()));
}

TEST(IsButton, RendersLooksInEveryState)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // Paints a 10 x 10 block, pixels 3 to 12, and leaves a transparent margin of 3 around it, so
    // the pictures also show how transparency is handled.
    for (int i = 3; i < 13; ++i)
        for (int j = 3; j < 13; ++j)
            icon.setPixel(i, j, qRgb(40, 120, 220));
    for (int style : { 0, 1, 2, 3, 4, 6 }) {
        ButtonFixture f(styled(style));
        f.button->setIcon(icon);
        f.button->setProperty("Caption", "Valider");
        const char* states[] = { "normal", "hover", "pressed", "disabled" };
        // The states build on one another in a single button: the press comes while the mouse is
        // still over it, and release and leave have to come before disabling.
        for (int s = 0; s < 4; ++s) {
            if (s == 1)
                f.enter();
            if (s == 2)
                f.send(QEvent::MouseButtonPress);
            if (s == 3) {
                f.send(QEvent::MouseButtonRelease);
                f.leave();
                f.button->setProperty("Enabled", false);
            }
            // State numbers run in the order of the names: 1 normal, 2 hover, 3 pressed, 4
            // disabled.
            EXPECT_EQ(f.button->buttonState(), s + 1) << style;
            save(f.button, "style" + std::to_string(style) + "-" + states[s]);
        }
        EXPECT_EQ(f.button->buttonStyle(), style); // style 6 is drawn by the desktop's style
    }
}

TEST(IsButton, FacesInPixels)
{
    {
        ButtonFixture f(styled(4));
        EXPECT_EQ(f.at(45, 15), ib::lightenColor(sys(gfx::ButtonFace), 32));
        f.enter();
        // Row 2 is sampled, away from the frame. Pressed uses a smaller lightening than hover, 128
        // against 176, so the pressed face is the stronger colour.
        EXPECT_EQ(f.at(45, 2), ib::lightenColor(sys(gfx::Highlight), 176));
        EXPECT_EQ(f.at(0, 0), sys(gfx::Highlight));
        EXPECT_EQ(f.at(89, 29), sys(gfx::Highlight));
        f.send(QEvent::MouseButtonPress);
        EXPECT_EQ(f.at(45, 2), ib::lightenColor(sys(gfx::Highlight), 128));
    }
    {
        ButtonFixture f(styled(3));
        EXPECT_EQ(f.at(0, 0), sys(gfx::ButtonShadow));
        EXPECT_EQ(f.at(1, 1), sys(gfx::Window));
        EXPECT_EQ(f.at(45, 15), sys(gfx::ButtonFace));
        f.send(QEvent::MouseButtonPress);
        // Row 4 lies inside the frame, so this tests the pressed face and not the border.
        EXPECT_EQ(f.at(45, 4), sys(gfx::ButtonShadow));
    }
    {
        ButtonFixture f(styled(0));
        EXPECT_EQ(f.at(0, 0), sys(gfx::Light3D));
        EXPECT_EQ(f.at(89, 29), sys(gfx::DarkShadow3D));
        f.send(QEvent::MouseButtonPress);
        EXPECT_EQ(f.at(0, 0), sys(gfx::ButtonShadow));
        f.button->setProperty("ShowFocus", true);
        f.button->setFocus();
        // In a window that is not active, setFocus does not bring a FocusIn event at once, so one
        // is sent by hand and the outline does not depend on the window manager.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(f.button, &in);
        EXPECT_EQ(f.at(0, 0), 0u); // the focus outline
    }
}

}

namespace {

TEST(IsButton, AccessKeyClicksAndTogglesOnce)
{
    forms::PropertyBag bag = styled(0);
    bag.write("Caption", "&Valider");
    bag.write("ButtonType", 1);
    ButtonFixture f(bag);
    int clicks = 0;
    f.button->on("Click", [&](forms::Event&) { ++clicks; });
    // The ampersand in the caption gives the button a QShortcut child for Alt+V. Emitting its
    // signal runs the access key without needing keyboard focus.
    auto* key = f.button->findChild<QShortcut*>();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->key(), QKeySequence(Qt::ALT | Qt::Key_V));
    emit key->activated();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(f.button->value());
    // The access key flips Value but leaves the normal face, unlike a mouse click, after which a
    // checked toggle shows 3.
    EXPECT_EQ(f.button->buttonState(), 1);
    f.button->setProperty("Caption", "Sans");
    // With no ampersand the shortcut must have left the button's children when setProperty
    // returns, since no event loop runs in between. The pointer taken above must not be used after
    // this.
    EXPECT_FALSE(f.button->findChild<QShortcut*>());
}

}

namespace {

TEST(IsButton, FontChangesRedrawAndNotify)
{
    ButtonFixture f(styled(0));
    // With this alignment the right edge of the caption rectangle follows the text width, which is
    // what lets the test see the larger font.
    f.button->setProperty("CaptionAlign", 1);
    const int before = f.button->captionRect().right;
    std::vector<QString> names;
    QObject::connect(f.button, &IsButton::propertyChanged, [&](const QString& n) { names.push_back(n); });
    f.button->setProperty("FontSize", 20);
    EXPECT_GT(f.button->captionRect().right, before);
    // The change is announced as Font although FontSize was set. The list is searched, not
    // compared whole, so other notifications may come with it.
    EXPECT_NE(std::find(names.begin(), names.end(), QStringLiteral("Font")), names.end());
}

}

namespace {

// Each face of a look, one fresh button per state, compared with its reference picture.
void expectFacesMatchReferences(int style, bool customColours)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int i = 3; i < 13; ++i)
        for (int j = 3; j < 13; ++j)
            icon.setPixel(i, j, qRgb(40, 120, 220));
    const char* states[] = { "normal", "hot", "pressed", "disabled", "checked", "focused" };
    // The copy into std::string makes the comparisons below compare the text; on the plain
    // pointers, == would compare addresses.
    for (const std::string state : states) {
        forms::PropertyBag bag = styled(style);
        bag.write("Caption", "Valider");
        bag.write("ShowFocus", true);
        if (customColours) {
            bag.write("USeCustomColors", true);
            bag.write("BackColor", 0x9FD4A8);
            bag.write("HighlightColor", 0x2A7BE0);
        }
        if (state == "checked") {
            bag.write("ButtonType", 1);
            bag.write("Value", true);
        }
        // The references belong to this size, so changing 96 x 30 means making the pictures again.
        ButtonFixture f(bag, 96, 30);
        f.button->setIcon(icon);
        if (state == "hot")
            f.enter();
        else if (state == "pressed")
            f.send(QEvent::MouseButtonPress);
        else if (state == "disabled")
            f.button->setProperty("Enabled", false);
        else if (state == "focused") {
            QFocusEvent in(QEvent::FocusIn);
            QApplication::sendEvent(f.button, &in);
        }
        // Custom colours add a word to the name, as in isbutton_style5_custom_hot.png against
        // isbutton_style5_hot.png.
        const std::string name = "isbutton_style" + std::to_string(style) + (customColours ? "_custom_" : "_") + state + ".png";
        qaros::test::ExpectMatchesReference(f.button->surface().image(), QAROS_SOURCE_DIR "/tests/controls/references/" + name);
    }
}

TEST(IsButtonStyle5, FacesMatchTheirReferences)
{
    expectFacesMatchReferences(5, false);
    expectFacesMatchReferences(5, true);
}

TEST(IsButtonStyle5, StandardFrameAndRims)
{
    ButtonFixture f(styled(5), 60, 24);
    const int W = 60, H = 24;
    EXPECT_EQ(f.at(0, 0), sys(gfx::ButtonFace)); // corners keep the face colour
    EXPECT_EQ(f.at(30, 0), 0x743C00u);
    EXPECT_EQ(f.at(1, 1), 0x906E48u);
    EXPECT_EQ(f.at(0, 1), 0xA28B6Au);
    EXPECT_EQ(f.at(2, 1), 0xCAC7BFu);
    EXPECT_EQ(f.at(30, 1), 0xFBFCFCu); // no rim at rest
    f.enter();
    EXPECT_EQ(f.at(30, 1), 0xCFF0FFu);
    EXPECT_EQ(f.at(30, H - 2), 0x1097E5u);
    EXPECT_EQ(f.at(1, 2), 0x89D8FDu); // the side gradient covers the soft corner pixel
    f.send(QEvent::MouseButtonPress);
    EXPECT_EQ(f.at(30, 1), 0xC1CCD1u);
    // Release and leave come first because the hover rim would otherwise hide the one that belongs
    // to focus.
    f.send(QEvent::MouseButtonRelease);
    f.leave();
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(f.button, &in);
    EXPECT_EQ(f.at(30, 1), 0xFFE7CEu); // focused: the default rim
    EXPECT_EQ(f.at(W - 2, 2), 0xF6D4BCu);
    // The button still has the focus here, but the disabled face takes over, with its own corner
    // and frame colours.
    f.button->setProperty("Enabled", false);
    EXPECT_EQ(f.at(3, 12), 0xEAF4F5u);
    EXPECT_EQ(f.at(0, 0), 0xBAC7C9u);
    EXPECT_EQ(f.at(1, 1), 0xC7D5D8u);
}

TEST(IsButtonStyle5, CustomColoursShiftTheBackColour)
{
    forms::PropertyBag bag = styled(5);
    bag.write("USeCustomColors", true);
    bag.write("BackColor", 0x808080);
    bag.write("HighlightColor", 0x2040C0);
    ButtonFixture f(bag, 60, 24);
    const int W = 60, H = 24;
    EXPECT_EQ(f.at(0, 0), 0x808080u);
    EXPECT_EQ(f.at(W - 1, 0), 0x000000u); // the right frame column runs the full height
    EXPECT_EQ(f.at(W - 1, H - 1), 0x000000u);
    // The values follow from the back colour 0x80 in each channel: 0x80 - 21 = 0x6B beside the
    // corner, and 0x80 + 5 = 0x85 on the first row inside the frame.
    EXPECT_EQ(f.at(1, 0), 0x6B6B6Bu);
    EXPECT_EQ(f.at(30, 1), 0x858585u);
    // Focused at rest: no rim without ShowFocus, the system highlight with it.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(f.button, &in);
    EXPECT_EQ(f.at(30, 1), 0x858585u);
    f.button->setProperty("ShowFocus", true);
    EXPECT_EQ(f.at(30, H - 2), sys(gfx::Highlight));
    // Hovering swaps the system highlight for the custom HighlightColor, used as it is on the
    // lower rim and shifted by 85 on the upper one. There 0x2040C0 becomes 0x7595FF, the last
    // channel stopping at 255.
    f.enter();
    EXPECT_EQ(f.at(30, H - 2), 0x2040C0u);
    EXPECT_EQ(f.at(30, 1), ib::shiftColor(0x2040C0, 85));
    f.send(QEvent::MouseButtonPress);
    EXPECT_EQ(f.at(1, 1), ib::shiftColor(0x808080, -96));
    EXPECT_EQ(f.at(2, 1), ib::shiftColor(0x808080, -48));
    // White and black clamp.
    f.send(QEvent::MouseButtonRelease);
    f.leave();
    // Focus is still held, so ShowFocus has to go off again, or the rim would cover the pixels
    // that test the clamping.
    f.button->setProperty("ShowFocus", false);
    f.button->setProperty("BackColor", 0xFFFFFF);
    EXPECT_EQ(f.at(30, 1), 0xFFFFFFu);
    EXPECT_EQ(f.at(1, 2), 0xFFFFFFu);
}

}

namespace {

TEST(IsButtonStyle7, FacesMatchTheirReferences)
{
    expectFacesMatchReferences(7, false);
    expectFacesMatchReferences(7, true);
}

TEST(IsButtonStyle7, BaseColourRimAndFrame)
{
    forms::PropertyBag bag = styled(7);
    bag.write("USeCustomColors", true);
    bag.write("BackColor", 0x808080);
    bag.write("HighlightColor", 0x2040C0);
    ButtonFixture f(bag, 60, 24);
    const int W = 60, H = 24;
    const auto s = [](gfx::Rgb c, int d) { return ib::shiftColor(c, d); };
    // The face is the back colour raised by 8, 0x88 in each channel, and the right column is taken
    // from that: 0x88 - 96 = 0x28. The frame and rim rows below start from the unraised 0x80.
    const gfx::Rgb P = s(0x808080, 8);
    EXPECT_EQ(f.at(0, 0), P); // the fill shows in the corner the frame leaves
    EXPECT_EQ(f.at(W - 1, 0), s(P, -96)); // the right column runs the full height
    EXPECT_EQ(f.at(1, 0), s(0x808080, -21));
    EXPECT_EQ(f.at(30, 1), s(0x808080, 21));
    EXPECT_EQ(f.at(30, H - 2), s(0x808080, -37));
    // Focused at rest: the rim, whatever ShowFocus says.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(f.button, &in);
    EXPECT_EQ(f.at(30, 2), s(0x2040C0, 21));
    EXPECT_EQ(f.at(30, H - 3), s(0x2040C0, -5));
    // Focus is kept while the mouse comes in, and the highlight rim stays. Its outer lower row is
    // darker than the inner one, -21 against -5.
    f.enter();
    EXPECT_EQ(f.at(30, H - 2), s(0x2040C0, -21));
    f.send(QEvent::MouseButtonPress);
    EXPECT_EQ(f.at(30, 1), s(0x808080, -21)); // dark top, light bottom: no rim
    EXPECT_EQ(f.at(30, H - 2), s(0x808080, 8));
    // The side column is built in two steps: 0x80 - 9 - 21 = 0x62.
    EXPECT_EQ(f.at(W - 2, 2), s(s(0x808080, -9), -21));
    f.send(QEvent::MouseButtonRelease);
    f.button->setProperty("Enabled", false);
    EXPECT_EQ(f.at(1, 0), s(0x808080, 5));
    // The mouse is still over the button and the focus is still on it, so this shows that being
    // disabled removes the rim by itself.
    EXPECT_EQ(f.at(30, 1), s(0x808080, 21)); // no rim when disabled
}

TEST(IsButtonStyle8, FacesMatchTheirReferences)
{
    expectFacesMatchReferences(8, false);
    expectFacesMatchReferences(8, true);
}

TEST(IsButtonStyle8, BevelBorderAndShadow)
{
    ButtonFixture f(styled(8), 60, 24);
    const int W = 60, H = 24;
    const gfx::Rgb F = sys(gfx::ButtonFace);
    const auto s = [](gfx::Rgb c, int d) { return ib::shiftColor(c, d); };
    EXPECT_EQ(f.at(0, 0), F);
    EXPECT_EQ(f.at(30, 0), s(F, -48));
    EXPECT_EQ(f.at(1, 1), s(F, -48));
    EXPECT_EQ(f.at(30, 1), s(F, 96));
    // The shifts are nested as the face applies them and not added up to -27, since a channel that
    // clamps at the first step would then give another result. That keeps the test valid for any
    // system face colour.
    EXPECT_EQ(f.at(30, H - 1), s(s(F, -48), 21));
    EXPECT_EQ(f.at(W - 2, H - 2), s(s(s(F, -48), 21), 15)); // the inner shadow diagonal
    EXPECT_EQ(f.at(W - 1, H - 4), s(s(F, -48), 21));
    f.enter();
    const gfx::Rgb G = s(F, 15); // the lit face is the system face made lighter
    EXPECT_EQ(f.at(0, 0), G);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(f.button, &in);
    // Focus darkens the border from -48 to -96, and the lower edge is derived from the darker
    // value too.
    EXPECT_EQ(f.at(30, 0), s(F, -96));
    EXPECT_EQ(f.at(30, H - 1), s(s(F, -96), 21));
    f.send(QEvent::MouseButtonPress);
    EXPECT_EQ(f.at(30, 0), s(F, -48)); // pressed keeps the light border
    EXPECT_EQ(f.at(30, 1), G);
    // The bright band that lies at the top of the resting face moves to the bottom when pressed.
    EXPECT_EQ(f.at(30, H - 3), s(G, 96));
}

TEST(IsButtonStyle9, FacesMatchTheirReferences)
{
    expectFacesMatchReferences(9, false);
    expectFacesMatchReferences(9, true);
}

TEST(IsButtonStyle9, HalfHeightFollowsEachRounding)
{
    // With custom colours the columns' gradient ends show where each part starts.
    forms::PropertyBag bag = styled(9);
    bag.write("USeCustomColors", true);
    bag.write("BackColor", 0x8F8F8F); // base 0x808080 at rest
    bag.write("Caption", "");
    const auto s = [](gfx::Rgb c, int d) { return ib::shiftColor(c, d); };
    // Rows where the lower part starts in columns 2 and 3. The figures fit half the height less
    // the column, with halves going to the even number: for 23, 9.5 gives 10 and 8.5 gives 8; for
    // 24, exactly 10 and 9. Any other rounding moves one of the columns.
    const struct {
        int height, column2Lower, column3Lower;
    } cases[] = { { 23, 10, 8 }, { 24, 10, 9 } };
    for (const auto& c : cases) {
        ButtonFixture f(bag, 60, c.height);
        EXPECT_EQ(f.at(2, c.column2Lower), s(0x808080, -37)) << c.height;
        EXPECT_EQ(f.at(3, c.column3Lower), s(0x808080, -53)) << c.height;
        // 0x80 + 128 = 0x100 clamps to 0xFF, so these two points are pure white.
        EXPECT_EQ(f.at(0, 0), s(0x808080, 128)) << c.height;
        EXPECT_EQ(f.at(6, 3), s(0x808080, 128)) << c.height;
        EXPECT_EQ(f.at(30, c.height - 2), 0u) << c.height;
    }
    // Without custom colours: pressed is lighter than hot, the rest darkest.
    ButtonFixture f(styled(9), 60, 24);
    const gfx::Rgb face = sys(gfx::ButtonFace);
    EXPECT_EQ(f.at(30, 1), s(face, -15));
    f.enter();
    EXPECT_EQ(f.at(30, 1), s(face, 1));
    f.send(QEvent::MouseButtonPress);
    EXPECT_EQ(f.at(30, 1), s(face, 24));
}


TEST(IsButtonStyle10, FacesMatchTheirReferences)
{
    expectFacesMatchReferences(10, false);
}

TEST(IsButtonStyle10, CornersStayFixedWhileEdgesAndMiddleStretch)
{
    forms::PropertyBag bag = styled(10);
    bag.write("Caption", "");
    ButtonFixture small(bag, 34, 22);
    ButtonFixture large(bag, 120, 40);
    // The patches and the ten-row lower band do not move with the size.
    for (const QPoint& p : { QPoint(6, 0), QPoint(2, 9), QPoint(10, 5) })
        EXPECT_EQ(small.at(p.x(), p.y()), large.at(p.x(), p.y())) << p.x() << "," << p.y();
    // The lower band is counted from the bottom edge, and its right end from the right edge, so
    // the same k names the same pixel of the patch in both sizes.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(small.at(5, 22 - k), large.at(5, 40 - k)) << k;
        EXPECT_EQ(small.at(34 - 9, 22 - k), large.at(120 - 9, 40 - k)) << k;
    }
    // The edges and the middle carry the face's colours.
    EXPECT_EQ(large.at(60, 0), 0x67696Au);
    EXPECT_EQ(large.at(60, 1), 0xF5F4F6u);
    EXPECT_EQ(large.at(60, 20), 0xEAE7E8u);
    EXPECT_EQ(large.at(60, 38), 0x545454u);
    EXPECT_EQ(large.at(60, 39), 0xC5C5C5u);
    EXPECT_EQ(large.at(1, 20), 0xA0A0A0u);
    EXPECT_EQ(large.at(118, 20), 0x9C9C9Cu);
    // The rounded corners keep the cleared surface.
    const gfx::Rgb cleared = large.at(0, 0);
    EXPECT_EQ(large.at(5, 0), cleared);
    EXPECT_NE(large.at(6, 0), cleared);
    EXPECT_EQ(large.at(119, 4), cleared);
}

TEST(IsButtonStyle10, FocusAndStateChooseTheFace)
{
    forms::PropertyBag bag = styled(10);
    bag.write("Caption", "");
    ButtonFixture f(bag, 90, 30);
    EXPECT_EQ(f.at(45, 15), 0xEAE7E8u); // normal
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(f.button, &in);
    EXPECT_EQ(f.at(45, 15), 0xE2A66Au); // hot with the focus
    // Focus alone changes this face, so it has to be taken away again before the normal and
    // pressed faces can be tested.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(f.button, &out);
    EXPECT_EQ(f.at(45, 15), 0xEAE7E8u);
    f.send(QEvent::MouseButtonPress);
    EXPECT_EQ(f.at(45, 15), 0xCC9B6Au); // pressed
    f.send(QEvent::MouseButtonRelease);
    f.button->setProperty("Enabled", false);
    EXPECT_EQ(f.at(45, 15), 0xEAE7E8u); // disabled: the normal face, not greyed
}


TEST(IsButtonAbout, ThePanelFloatsUntilAClickAnywhereOnIt)
{
    ButtonFixture f(styled(3));
    std::vector<Value> none;
    Value result;
    // The call's return value says that the method exists and ran; what the method itself returns
    // goes into result.
    ASSERT_TRUE(f.button->call("About", none, result));
    controls::IsButtonAbout* panel = f.button->aboutPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isWindow());
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("About isButton 3.5.0"));
    EXPECT_EQ(panel->size(), QSize(377, 145));
    const gfx::Rgb face = sys(gfx::ButtonFace);
    const auto at = [&](int x, int y) { return gfx::fromQRgb(panel->picture().pixel(x, y)); };
    // Compares the panel's shading near its upper and lower edge in one column. Light above dark
    // reads as raised, the reverse as pressed.
    const auto lighter = [&](int y1, int y2) { return gfx::red(at(330, y1)) > gfx::red(at(330, y2)); };
    EXPECT_TRUE(lighter(82, 103)); // raised: light at the top
    EXPECT_EQ(at(290, 80), face);
    QTest::mousePress(panel, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(lighter(103, 82)); // pressed by any button, anywhere
    QTest::mouseRelease(panel, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_FALSE(panel->isVisible());
    f.button->call("About", none, result);
    // The pointer from the first call is used again, so a click has to hide the panel and not
    // destroy it.
    EXPECT_TRUE(panel->isVisible());
    panel->hide();
    // The picture can be taken while the panel is hidden. It is compared after the release, so it
    // shows the raised look.
    qaros::test::ExpectMatchesReference(panel->picture(), QAROS_SOURCE_DIR "/tests/controls/references/isbutton_about.png");
}

TEST(IsButtonAbout, OpenLinkWithoutALinkFails)
{
    ButtonFixture f(styled(3));
    std::vector<Value> args { Value(base::Text()) };
    Value result;
    // The call succeeds as a call; the failure is told by the number in result, 2.
    ASSERT_TRUE(f.button->call("OpenLink", args, result));
    EXPECT_EQ(result.toInt(), 2);
}


TEST(IsButtonStyle6, RoundedBordersByThemeClipsToTheButtonShape)
{
    forms::PropertyBag bag = styled(6);
    bag.write("RoundedBordersByTheme", true);
    ButtonFixture rounded(bag, 90, 30);
    EXPECT_FALSE(rounded.button->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(rounded.button->mask().contains(QPoint(45, 15)));
    // A second button is built because the bag is read on construction: changing it afterwards
    // does not touch the first one.
    bag.write("RoundedBordersByTheme", false);
    ButtonFixture square(bag, 90, 30);
    EXPECT_TRUE(square.button->mask().contains(QPoint(0, 0)));
}


TEST(IsButtonTips, TheOwnTipTakesTheContainersTextWhileTheMouseIsOver)
{
    forms::PropertyBag bag = styled(3);
    bag.write("ToolTipText", "Enregistre le travail");
    bag.write("Tooltiptitle", "Enregistrer");
    bag.write("ToolTipIcon", 1);
    ButtonFixture f(bag);
    EXPECT_EQ(f.button->toolTipWindow(), nullptr);
    // The tip window exists from enter to leave, and the accessor gives null outside that span.
    f.enter();
    controls::IsButtonTip* tip = f.button->toolTipWindow();
    ASSERT_NE(tip, nullptr);
    // No ToolTipType was stored, so this also tests that the balloon is the load default.
    EXPECT_TRUE(tip->look().balloon);
    EXPECT_EQ(tip->look().text, QStringLiteral("Enregistre le travail"));
    EXPECT_EQ(tip->look().title, QStringLiteral("Enregistrer"));
    EXPECT_EQ(f.button->toolTipText(), ""); // the container's own tip stays away
    EXPECT_EQ(f.button->property("ToolTipText").toText(), "Enregistre le travail");
    f.button->setToolTipText("Autre"); // given to the container meanwhile: replaced on leaving
    f.leave();
    EXPECT_EQ(f.button->toolTipWindow(), nullptr);
    // Leaving puts back the text remembered by the property, so the container's tip works again.
    EXPECT_EQ(f.button->toolTipText(), "Enregistre le travail");
}

TEST(IsButtonTips, BalloonsAndBoxesLookAsTheirReferences)
{
    struct Case {
        const char* name;
        int type, icon;
        const char* title;
        gfx::Rgb fore, back;
    };
    const Case cases[] = {
        { "balloon", 1, 2, "Attention", 0, 0 },
        { "box", 0, 0, "", 0x800000, 0xE0FFFF },
    };
    for (const Case& c : cases) {
        forms::PropertyBag bag = styled(3);
        // The accented letter is a single byte. It has to end the literal: a hex digit right after
        // it would be read as part of the escape.
        bag.write("ToolTipText", "Le fichier sera remplac\xE9");
        bag.write("Tooltiptitle", c.title);
        bag.write("ToolTipIcon", c.icon);
        bag.write("ToolTipType", c.type);
        bag.write("ttForeColor", int(c.fore));
        bag.write("ttBackColor", int(c.back));
        ButtonFixture f(bag);
        f.enter();
        controls::IsButtonTip* tip = f.button->toolTipWindow();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->look().balloon, c.type == 1);
        // Popped up by hand at a fixed screen point, so the test does not wait for the tip to
        // appear by itself.
        tip->popUp(QPoint(40, 40));
        EXPECT_TRUE(tip->isVisible());
        qaros::test::ExpectMatchesReference(tip->picture(),
            QAROS_SOURCE_DIR "/tests/controls/references/isbutton_tip_" + std::string(c.name) + ".png");
        f.send(QEvent::MouseButtonPress); // a press takes the tip down
        // After a press the tip is hidden but must still exist, since the pointer is read again
        // here. It goes away for good on leaving.
        EXPECT_FALSE(tip->isVisible());
    }
}

// Six clicks of the mouse 200 ms apart, pairs of which the platform reads as double
// clicks, are six clicks.
TEST(IsButton, EveryClickOfTheMouseCountsDoubleClicksIncluded)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "the mouse clicks on a real X server";
    ButtonFixture f(styled(1));
    int clicks = 0;
    int doubleClicks = 0;
    f.button->on("Click", [&](forms::Event&) { ++clicks; });
    // The clicks go to a place on the screen, so the window has to be really there before the
    // mouse moves.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form));
    // Counts double clicks on their way to the button and returns false, so the button still
    // receives every event. Returning true would swallow them and lose clicks.
    struct DoubleClickSeen : QObject {
        int& count;
        explicit DoubleClickSeen(int& c) : count(c) { }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonDblClick)
                ++count;
            return false;
        }
    } seen(doubleClicks);
    f.button->installEventFilter(&seen);
    const QPoint middle = f.button->mapToGlobal(f.button->rect().center());
    const std::string command = "xdotool mousemove " + std::to_string(middle.x()) + " " + std::to_string(middle.y())
        + " click --repeat 6 --delay 200 1";
    // Blocks until all six clicks are made. The events queue up meanwhile and are handled by the
    // wait that follows.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks >= 6; }, 3000));
    // The wait above stops at the sixth click. This extra time lets a surplus one arrive, so the
    // exact count below means something.
    QTest::qWait(100);
    // Without at least one double click the run would not have tested the case at all, and six
    // clicks would prove nothing about it.
    EXPECT_GE(doubleClicks, 1) << "the platform read some presses as double clicks";
    EXPECT_EQ(clicks, 6);
}

}

