// The canvas tools driven with real mouse gestures on the canvas widget.

#include "editor_fixture.h"

#include "imageeditor/canvas_widget.h"
#include "imageeditor/magnifier.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace imageeditor;
using imageeditor::test::EditorFixture;
using imageeditor::test::surface1;
using imageeditor::test::state;

// Plays mouse and key events on the editor's widgets and compares the second surface, pixel by
// pixel, with what the gesture should leave there. A Sheet opens the editor, choose() triggers a
// tool entry and Mouse performs the gesture; dialog answers are queued beforehand, because an
// entry can ask for them while it is being triggered. expectUndoAndRedo() steps back and forward
// once and leaves the drawn picture in place, so later steps of a test build on it. Colours in
// state() keep red in the low byte, the reverse of QRgb: 0x0000FF there is qRgb(255, 0, 0) on the
// surface.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// Chooses a tool menu entry by its key, on whichever drop-down button holds it.
void choose(ImageEditorWindow& w, const std::string& key)
{
    // Stops at the first button that has the key, so an entry found on two menus is triggered
    // once, from the lower-numbered button.
    for (int button = 1; button <= 5; ++button)
        if (QAction* entry = w.toolMenuEntry(button, key)) {
            entry->trigger();
            return;
        }
    // FAIL() returns from this helper only. The calling test runs on with whatever tool was active
    // before, so later failures in it may just follow from this one.
    FAIL() << key;
}

// Gestures of one button, in canvas coordinates. The widget is borrowed, so a Mouse must not
// outlive the window it came from.
struct Mouse {
    QWidget* canvas;
    Qt::MouseButton button = Qt::LeftButton;

    void press(QPoint p) const { QTest::mousePress(canvas, button, {}, p); }
    // No button is passed here: whether a move counts as a drag depends on a press() still waiting
    // for its release().
    void move(QPoint p) const { QTest::mouseMove(canvas, p); }
    void release(QPoint p) const { QTest::mouseRelease(canvas, button, {}, p); }
    void drag(QPoint from, QPoint to) const
    {
        press(from);
        // The stop halfway gives the tool an intermediate position: from (10, 10) to (30, 10) it
        // passes (20, 10). The next move reaches the end before the button goes up, so a tool that
        // follows moves has already seen the release point.
        move((from + to) / 2);
        move(to);
        release(to);
    }
};

struct Sheet {
    explicit Sheet(const char* name)
        : f(name)
        , w(f.openNewSheet())
    {
        w.show();
        // Empties the queue so that the first answer a test adds goes to the first question raised
        // by the test's own steps.
        f.dialogs.choices.clear();
    }
    Mouse mouse(Qt::MouseButton button = Qt::LeftButton) { return { w.canvasWidget(), button }; }
    // Reads the surface afresh on each call, so it sees the latest drawing. Scans over many pixels
    // take one surface1() copy first.
    QRgb at(int x, int y) const { return surface1(w).pixel(x, y); }
    // Undo gives back the picture before the gesture, redo the drawn one.
    void expectUndoAndRedo(const QImage& before)
    {
        const QImage drawn = surface1(w);
        // If the gesture drew nothing, the undo check below would pass without proving anything,
        // so the helper ends here.
        ASSERT_NE(drawn, before);
        choose(w, "undo");
        EXPECT_EQ(surface1(w), before);
        choose(w, "redo");
        EXPECT_EQ(surface1(w), drawn);
    }

    // Must stay declared before w: members are initialised in declaration order, and w binds to
    // the window that f opens and owns. Opening another window through f would leave w dangling.
    EditorFixture f;
    ImageEditorWindow& w;
};

TEST(CanvasTools, TheFreehandLinePaintsBothEndsInTheButtonsColourAndUndoes)
{
    Sheet s("tools-freehand");
    choose(s.w, "tracer");
    const QImage before = surface1(s.w);
    s.mouse().drag({ 10, 10 }, { 30, 10 });
    EXPECT_EQ(s.at(10, 10), Black);
    EXPECT_EQ(s.at(20, 10), Black);
    EXPECT_EQ(s.at(30, 10), Black);
    // One pixel past the end and one row below the stroke: together they show a line one pixel
    // wide that stops at the release point.
    EXPECT_EQ(s.at(31, 10), White);
    EXPECT_EQ(s.at(20, 11), White);
    s.expectUndoAndRedo(before);

    // The right button draws in the background colour; a press alone paints one dot.
    state().BackgroundColour = 0x0000FF; // red
    s.mouse(Qt::RightButton).drag({ 10, 20 }, { 10, 40 });
    EXPECT_EQ(s.at(10, 20), qRgb(255, 0, 0));
    EXPECT_EQ(s.at(10, 40), qRgb(255, 0, 0));
    const Mouse left = s.mouse();
    left.press({ 50, 50 });
    left.release({ 50, 50 });
    // Black again, although the background colour is now red: the left button still takes the
    // foreground colour.
    EXPECT_EQ(s.at(50, 50), Black);
    EXPECT_EQ(s.at(51, 50), White);
    // Moving with no button held draws nothing.
    left.move({ 60, 60 });
    left.move({ 70, 60 });
    // Halfway between the two positions, where a stroke joining them would have left paint.
    EXPECT_EQ(s.at(65, 60), White);
}

TEST(CanvasTools, TheRectangleSpansPressAndReleaseLessOnePixelAndTheFillStopsAtItsBorder)
{
    Sheet s("tools-rectangle");
    // Answers the question that the rectangle entry asks; with 6 the tool becomes RectangleTool,
    // as asserted below, and with 8 the rounded one used in a later test.
    s.f.dialogs.choices = { 6 };
    choose(s.w, "rectangle");
    ASSERT_EQ(state().ToolKind, RectangleTool);
    const QImage before = surface1(s.w);
    const Mouse left = s.mouse();
    left.press({ 10, 10 });
    left.move({ 20, 30 });
    EXPECT_TRUE(s.w.rubberBandShown());
    // The band is 20 - 10 = 10 wide and 30 - 10 = 20 high, so its last column is 19 and its last
    // row 29. The border drawn on release lies on those same pixels, and column 20 and row 30 stay
    // white.
    EXPECT_EQ(s.w.rubberBand(), QRect(10, 10, 10, 20));
    left.release({ 20, 30 });
    EXPECT_FALSE(s.w.rubberBandShown());
    for (QPoint p : { QPoint(10, 10), QPoint(19, 10), QPoint(10, 29), QPoint(19, 29), QPoint(15, 10), QPoint(10, 20) })
        EXPECT_EQ(s.at(p.x(), p.y()), Black) << p.x() << "," << p.y();
    for (QPoint p : { QPoint(20, 10), QPoint(10, 30), QPoint(15, 20) })
        EXPECT_EQ(s.at(p.x(), p.y()), White) << p.x() << "," << p.y();
    EXPECT_EQ(state().AwaitingPress, 1);
    s.expectUndoAndRedo(before);

    // The fill covers the inside in the foreground colour and no more.
    choose(s.w, "remplir");
    state().ForegroundColour = 0xFF0000; // blue
    const QImage framed = surface1(s.w);
    s.mouse().press({ 15, 20 });
    s.mouse().release({ 15, 20 });
    // (11, 11) and (18, 28) are the inner pixels farthest apart, diagonally next to the border, so
    // the fill started at (15, 20) has reached both ends of the inside.
    EXPECT_EQ(s.at(11, 11), qRgb(0, 0, 255));
    EXPECT_EQ(s.at(18, 28), qRgb(0, 0, 255));
    EXPECT_EQ(s.at(10, 10), Black);
    EXPECT_EQ(s.at(19, 20), Black);
    EXPECT_EQ(s.at(25, 25), White);
    s.expectUndoAndRedo(framed);

    // The middle button takes the undo picture and commits, filling nothing.
    const QImage filled = surface1(s.w);
    // (40, 40) lies on the white sheet outside the box, where a fill would show at once. The undo
    // picture now equals the filled one, where before it was an earlier state.
    s.mouse(Qt::MiddleButton).press({ 40, 40 });
    EXPECT_EQ(surface1(s.w), filled);
    EXPECT_EQ(imageeditor::test::rgb(s.w.undoPicture()), filled);
}

TEST(CanvasTools, AClickWithTheRectangleToolDrawsABoxTwoPixelsOnASide)
{
    Sheet s("tools-rectangle-click");
    s.f.dialogs.choices = { 6 };
    choose(s.w, "rectangle");
    s.mouse().press({ 30, 30 });
    s.mouse().release({ 30, 30 });
    // Without a drag the box covers columns and rows 29 to 30, the pressed pixel being its lower
    // right corner; 28 and 31 are already outside.
    EXPECT_EQ(s.at(29, 29), Black);
    EXPECT_EQ(s.at(30, 30), Black);
    EXPECT_EQ(s.at(28, 30), White);
    EXPECT_EQ(s.at(31, 30), White);
}

TEST(CanvasTools, TheEllipseIsInscribedInItsCentredBandAndFilledWithTheBackgroundColour)
{
    Sheet s("tools-ellipse");
    s.f.dialogs.choices = { 6 };
    choose(s.w, "ellipse");
    // Set directly in the shared state, with the background colour, so that the release paints the
    // inside as well as the outline.
    state().ShapeFilled = -1;
    state().BackgroundColour = 0x00FF00; // green
    const QImage before = surface1(s.w);
    const Mouse left = s.mouse();
    left.press({ 50, 40 });
    // The press point is the centre: the first band reaches 5 pixels to each side, from 50 - 5 =
    // 45 and 40 - 5 = 35. The move to (80, 60) makes the half sizes 30 and 20, hence a left and
    // top of 20 and a size of 60 x 40.
    EXPECT_EQ(s.w.rubberBand(), QRect(45, 35, 10, 10));
    left.move({ 80, 60 });
    EXPECT_EQ(s.w.rubberBand(), QRect(20, 20, 60, 40));
    left.release({ 80, 60 });
    const QImage drawn = surface1(s.w);
    // The outline meets the band's sides, the inside is green, the band's corners stay white.
    auto blackNear = [&](int x, int y) {
        // Accepts a black pixel up to one away in either direction, since the rounding of a curve
        // may put the outline on column 79 or 80. The point must lie at least one pixel inside the
        // picture.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (drawn.pixel(x + dx, y + dy) == Black)
                    return true;
        return false;
    };
    EXPECT_TRUE(blackNear(20, 40));
    EXPECT_TRUE(blackNear(80, 40));
    EXPECT_TRUE(blackNear(50, 20));
    EXPECT_TRUE(blackNear(50, 60));
    EXPECT_EQ(s.at(50, 40), qRgb(0, 255, 0));
    // Inside the band but outside the ellipse: (28 / 30)² + (18 / 20)² is about 1.68, more than 1.
    // The point (15, 40) is beyond the band altogether.
    EXPECT_EQ(s.at(22, 22), White);
    EXPECT_EQ(s.at(78, 58), White);
    EXPECT_EQ(s.at(15, 40), White);
    EXPECT_EQ(state().AnchorX, 5);
    s.expectUndoAndRedo(before);
}

TEST(CanvasTools, TheLineFollowsItsRubberBandAndTakesTheButtonsColour)
{
    Sheet s("tools-line");
    choose(s.w, "ligne");
    const QImage before = surface1(s.w);
    const Mouse left = s.mouse();
    left.press({ 5, 5 });
    left.move({ 25, 15 });
    EXPECT_TRUE(s.w.rubberLineShown());
    EXPECT_EQ(s.w.rubberLine(), QLine(5, 5, 25, 15));
    left.release({ 25, 15 });
    EXPECT_FALSE(s.w.rubberLineShown());
    EXPECT_EQ(s.at(5, 5), Black);
    // The exact middle of a line that goes 20 across and 10 down. Unlike the rectangle, the line
    // includes its release point.
    EXPECT_EQ(s.at(15, 10), Black);
    EXPECT_EQ(s.at(25, 15), Black);
    EXPECT_EQ(s.at(26, 15), White);
    s.expectUndoAndRedo(before);

    state().BackgroundColour = 0x0000FF;
    // The middle button draws here too, in the background colour, as the right button does for the
    // freehand line.
    s.mouse(Qt::MiddleButton).drag({ 5, 40 }, { 45, 40 });
    EXPECT_EQ(s.at(5, 40), qRgb(255, 0, 0));
    EXPECT_EQ(s.at(45, 40), qRgb(255, 0, 0));
}

TEST(CanvasTools, TheQuarterArcJoinsTheLinesEndsAndBowsByButton)
{
    Sheet s("tools-arc");
    choose(s.w, "arc de cercle");
    const QImage before = surface1(s.w);
    // Left: centre below the upper end, from above to the right: through (31, 16).
    s.mouse().drag({ 10, 10 }, { 40, 30 });
    EXPECT_EQ(s.at(10, 10), Black);
    EXPECT_EQ(s.at(40, 30), Black);
    auto blackNear = [&](int x, int y) {
        // Takes the surface anew on each call, because the test draws several arcs between its
        // calls; a copy kept from the first one would hide the later ones.
        const QImage p = surface1(s.w);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (p.pixel(x + dx, y + dy) == Black)
                    return true;
        return false;
    };
    // A quarter ellipse about (10, 30) with radii 30 and 20 is at 45 degrees at (10 + 21.2, 30 -
    // 14.1), near (31, 16). About (40, 10) it would pass (40 - 21.2, 10 + 14.1), near (19, 24).
    EXPECT_TRUE(blackNear(31, 16));
    EXPECT_FALSE(blackNear(19, 24));
    const QImage leftArc = surface1(s.w);
    s.expectUndoAndRedo(before);

    // Right: the other bow, through (19, 24); drawn from either end it is the same arc.
    choose(s.w, "undo");
    s.mouse(Qt::RightButton).drag({ 10, 10 }, { 40, 30 });
    EXPECT_TRUE(blackNear(19, 24));
    EXPECT_FALSE(blackNear(31, 16));
    const QImage rightArc = surface1(s.w);
    choose(s.w, "undo");
    s.mouse(Qt::RightButton).drag({ 40, 30 }, { 10, 10 });
    EXPECT_EQ(surface1(s.w), rightArc);
    choose(s.w, "undo");
    s.mouse().drag({ 40, 30 }, { 10, 10 });
    EXPECT_EQ(surface1(s.w), leftArc);
}

TEST(CanvasTools, TheRoundedRectangleHasRoundCornersWithTheLeftButtonAndHollowOnesWithTheRight)
{
    Sheet s("tools-rounded");
    s.f.dialogs.choices = { 8 };
    // The text is consumed by the prompt for the radius, after the choice of 8, and arrives as
    // CornerRadius 6.
    s.f.dialogs.entries = { base::Text("6") };
    choose(s.w, "rectangle");
    ASSERT_EQ(state().ToolKind, RoundedRectangleTool);
    ASSERT_EQ(state().CornerRadius, 6);
    const QImage before = surface1(s.w);
    s.mouse().drag({ 10, 10 }, { 51, 41 });
    // w 40, h 30: edges from 16 to 44 across and 16 to 34 down; the corner pixels stay white.
    EXPECT_EQ(s.at(30, 10), Black);
    EXPECT_EQ(s.at(30, 40), Black);
    EXPECT_EQ(s.at(10, 25), Black);
    EXPECT_EQ(s.at(50, 25), Black);
    EXPECT_EQ(s.at(10, 10), White);
    EXPECT_EQ(s.at(50, 40), White);
    // With radius 6 the straight edges begin at 10 + 6 = 16, where the corner's arc meets them, so
    // both joints must be black.
    EXPECT_EQ(s.at(16, 10), Black);
    EXPECT_EQ(s.at(10, 16), Black);
    s.expectUndoAndRedo(before);

    // Hollow corners: arcs about the box's own corners, bowing inwards.
    choose(s.w, "undo");
    s.mouse(Qt::RightButton).drag({ 10, 10 }, { 51, 41 });
    EXPECT_EQ(s.at(10, 10), White);
    EXPECT_EQ(s.at(16, 10), Black);
    EXPECT_EQ(s.at(10, 16), Black);
    const QImage hollow = surface1(s.w);
    bool inward = false;
    // An arc of radius 6 about (10, 10) is at 45 degrees at 10 + 4.2, near (14, 14), so columns 13
    // to 15 are tried. The outward arc about (16, 16) crosses row 14 near column 10 and would not
    // be found here.
    for (int d = -1; d <= 1; ++d)
        inward = inward || hollow.pixel(14 + d, 14) == Black;
    EXPECT_TRUE(inward);
}

TEST(CanvasTools, TheColourPickerTakesThePixelForTheButtonsColour)
{
    EditorFixture f("tools-picker");
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    auto& w = f.openPicture(f.writePicture("p.bmp", picture));
    w.show();
    choose(w, "extraire couleur");
    const Mouse middle { w.canvasWidget(), Qt::MiddleButton };
    // The middle button picks nothing: both colours keep the black and white they had.
    middle.press({ 5, 5 });
    EXPECT_EQ(state().ForegroundColour, 0u);
    EXPECT_EQ(state().BackgroundColour, 0xFFFFFFu);
    const Mouse left { w.canvasWidget(), Qt::LeftButton };
    left.press({ 5, 5 });
    left.release({ 5, 5 });
    // 10, 20 and 30 are 0x0A, 0x14 and 0x1E; with red in the low byte they make 0x1E140A.
    EXPECT_EQ(state().ForegroundColour, 0x1E140Au);
    EXPECT_EQ(w.findChild<QLabel*>("Picselected")->palette().color(QPalette::Window), QColor(10, 20, 30));
    const Mouse right { w.canvasWidget(), Qt::RightButton };
    right.press({ 5, 5 });
    EXPECT_EQ(state().BackgroundColour, 0x1E140Au);
    EXPECT_EQ(surface1(w), imageeditor::test::rgb(picture));
}

TEST(CanvasTools, SprayDotsFallNearThePointerAndSmudgeCarriesTheColourUnderIt)
{
    Sheet s("tools-spray");
    choose(s.w, "spray");
    const QImage before = surface1(s.w);
    s.mouse().press({ 100, 100 });
    s.mouse().release({ 100, 100 });
    const QImage sprayed = surface1(s.w);
    int painted = 0;
    // Scans the whole sheet rather than the area round the pointer, so a dot that strays anywhere
    // fails the test. Their number is left open, as long as there is at least one.
    for (int y = 0; y < sprayed.height(); ++y)
        for (int x = 0; x < sprayed.width(); ++x)
            if (sprayed.pixel(x, y) != White) {
                ++painted;
                EXPECT_LE(std::abs(x - 100), 9) << x;
                EXPECT_LE(std::abs(y - 100), 9) << y;
            }
    EXPECT_GT(painted, 0);
    EXPECT_EQ(state().PenWidth, 1);
    s.expectUndoAndRedo(before);

    // A red dot smudged: the pixels beside it take its colour.
    choose(s.w, "tracer");
    state().ForegroundColour = 0x0000FF;
    // At (40, 40) the sheet is still white: the spray stayed within 91 to 109 on both axes, so its
    // dots cannot be mistaken for smudged ones.
    s.mouse().press({ 40, 40 });
    s.mouse().release({ 40, 40 });
    choose(s.w, "etaler");
    const QImage dotted = surface1(s.w);
    s.mouse().press({ 40, 40 });
    s.mouse().release({ 40, 40 });
    for (QPoint p : { QPoint(39, 40), QPoint(41, 40), QPoint(40, 39), QPoint(40, 41) })
        EXPECT_EQ(s.at(p.x(), p.y()), qRgb(255, 0, 0)) << p.x() << "," << p.y();
    // Only the four direct neighbours take the colour; this diagonal one does not.
    EXPECT_EQ(s.at(39, 39), White);
    s.expectUndoAndRedo(dotted);
}

TEST(CanvasTools, WithNoToolTheMouseMovesAndResizesTheSelectionAndTheGuidesFollowIt)
{
    Sheet s("tools-selection");
    s.w.canvasDoubleClick();
    ASSERT_TRUE(s.w.selectionShown());
    const Mouse left = s.mouse();
    left.press({ 0, 0 });
    left.move({ 30, 40 });
    EXPECT_EQ(s.w.selection().topLeft(), QPoint(30, 40));
    EXPECT_EQ(s.w.guideX(), 30);
    EXPECT_EQ(s.w.centreY()->text(), "40");
    // A place where the box would touch the left edge changes nothing.
    left.move({ 0, 50 });
    // The move is refused as a whole: the new y of 50 would have been possible, yet it stays 40.
    EXPECT_EQ(s.w.selection().topLeft(), QPoint(30, 40));
    left.release({ 0, 50 });
    const Mouse right = s.mouse(Qt::RightButton);
    right.press({ 60, 90 });
    right.move({ 70, 100 });
    // The right button moves the lower right corner and leaves the top left one alone: 70 - 30 =
    // 40 wide, 100 - 40 = 60 high. At (10, 10) both sizes would be negative, so the selection is
    // kept.
    EXPECT_EQ(s.w.selection(), QRect(30, 40, 40, 60));
    EXPECT_EQ(s.w.selectionBox(2)->text(), "40");
    right.move({ 10, 10 });
    EXPECT_EQ(s.w.selection(), QRect(30, 40, 40, 60));
    right.release({ 10, 10 });
    EXPECT_EQ(surface1(s.w).pixel(30, 40), White);
}

}

namespace {

TEST(CanvasTools, TheAreaToolsPaintTheDraggedRectangleOrWithARightPressTheWholePicture)
{
    Sheet s("tools-area");
    // A horizontal red-to-blue gradient over a drag from (10, 10) to (21, 16): columns 10 to 20.
    s.f.dialogs.choices = { 6, 8 };
    s.f.dialogs.colours = GradientColours { 0x0000FF, 0xFF0000 };
    // The accented letter is given as a single byte. The escape ends before the g because that is
    // not a hexadecimal digit; a letter from a to f there would have been read as part of it.
    choose(s.w, "d\xE9grade");
    ASSERT_EQ(state().ToolKind, GradientTool);
    const QImage before = surface1(s.w);
    s.mouse().drag({ 10, 10 }, { 21, 16 });
    EXPECT_EQ(s.at(10, 12), qRgb(255, 0, 0));
    EXPECT_EQ(s.at(20, 15), qRgb(0, 0, 255));
    EXPECT_EQ(s.at(21, 12), White);
    EXPECT_EQ(s.at(15, 16), White);
    EXPECT_FALSE(s.w.rubberBandShown());
    s.expectUndoAndRedo(before);

    // A right press darkens every tenth row of the whole picture at once; the release adds nothing.
    s.f.dialogs.choices = { 6 };
    s.f.dialogs.entries = { base::Text("64"), base::Text("10") };
    choose(s.w, "grille");
    ASSERT_EQ(state().ToolKind, GridTool);
    const QImage gradient = surface1(s.w);
    const Mouse right = s.mouse(Qt::RightButton);
    right.press({ 300, 300 });
    // 255 - 64 = 191, on rows that are multiples of ten: 0 and 470 are darkened, 5 is not. Column
    // 639 lies far from the press, which shows that the pointer's place does not matter.
    EXPECT_EQ(s.at(300, 0), qRgb(191, 191, 191));
    EXPECT_EQ(s.at(639, 470), qRgb(191, 191, 191));
    EXPECT_EQ(s.at(300, 5), White);
    EXPECT_FALSE(s.w.rubberBandShown());
    right.move({ 310, 310 });
    right.release({ 310, 310 });
    // A second pass at the release would have taken the row down to 191 - 64 = 127.
    EXPECT_EQ(s.at(300, 0), qRgb(191, 191, 191));
    EXPECT_EQ(state().AwaitingPress, 1);
    s.expectUndoAndRedo(gradient);

    // A black fading frame eight pixels wide over a drag from (100, 100) to (141, 141).
    s.f.dialogs.choices = { 6 };
    s.f.dialogs.entries = { base::Text("8") };
    choose(s.w, "encadrement");
    const QImage gridded = surface1(s.w);
    s.mouse().drag({ 100, 100 }, { 141, 141 });
    // Row 125 is read because the grid, still in the picture, darkened only multiples of ten. The
    // box covers columns 100 to 140; eight pixels from the left are 100 to 107, so 108 is white
    // again.
    EXPECT_EQ(s.at(100, 125), qRgb(130, 130, 130));
    EXPECT_EQ(s.at(140, 125), qRgb(130, 130, 130));
    EXPECT_EQ(s.at(108, 125), White);
    EXPECT_EQ(s.at(99, 125), White);
    s.expectUndoAndRedo(gridded);
}

}

namespace {

TEST(CanvasTools, AnEffectDraggedWithTheMouseChangesTheRectangleOnly)
{
    EditorFixture f("tools-effect");
    const QImage original = imageeditor::test::patternPicture(48, 40);
    auto& w = f.openPicture(f.writePicture("e.png", original));
    w.show();
    QAction* first = w.toolMenu(3)->actions().first();
    first->trigger();
    ASSERT_EQ(state().ToolKind, EffectTool);
    const Mouse left { w.canvasWidget(), Qt::LeftButton };
    left.drag({ 10, 8 }, { 30, 24 });
    const QImage result = surface1(w);
    // A default QRect is invalid, and uniting it with a pixel gives just that pixel. It therefore
    // ends as the bounds of all changed pixels, or stays invalid if there were none.
    QRect changed;
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            if (result.pixel(x, y) != imageeditor::test::rgb(original).pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    EXPECT_TRUE(changed.isValid());
    EXPECT_TRUE(QRect(10, 8, 20, 16).contains(changed)) << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
    EXPECT_FALSE(w.rubberBandShown());
    choose(w, "undo");
    EXPECT_EQ(surface1(w), imageeditor::test::rgb(original));
    choose(w, "redo");
    EXPECT_EQ(surface1(w), result);
}

}

namespace {

TEST(DrawingColours, TheListsSetTheDrawModeAndWidthOfTheNextStrokeAndTheSwatchesAskForAColour)
{
    Sheet s("tools-pen");
    // The swatch asks the chooser; a chooser closed unconfirmed keeps the colour.
    auto* fore = s.w.findChild<QLabel*>("Picselected");
    QTest::mouseClick(fore, Qt::LeftButton);
    EXPECT_EQ(state().ForegroundColour, 0u);
    // One queued answer serves one click; the next click needs its own.
    s.f.dialogs.pickedColours = { 0x0000FFu };
    QTest::mouseClick(fore, Qt::LeftButton);
    EXPECT_EQ(state().ForegroundColour, 0x0000FFu);
    EXPECT_EQ(fore->palette().color(QPalette::Window), QColor(255, 0, 0));
    s.f.dialogs.pickedColours = { 0x0000FFu };
    QTest::mouseClick(s.w.findChild<QLabel*>("Label1"), Qt::LeftButton);
    EXPECT_EQ(state().BackgroundColour, 0x0000FFu);
    state().BackgroundColour = 0xFFFFFF;

    // Mask pen: white and red give red; red and green give black where they cross.
    QTest::keyClick(s.w.penModeBox(), Qt::Key_Down);
    ASSERT_EQ(s.w.penModeBox()->currentText(), "1");
    EXPECT_EQ(state().PenDrawMode, 9);
    choose(s.w, "tracer");
    s.mouse().drag({ 10, 10 }, { 40, 10 });
    // The mask mode ANDs the pen with the paper: 0xFFFFFF & 0x0000FF leaves red, and red & green
    // leaves 0, black. Away from the crossing, at (20, 15), green meets white and stays green.
    EXPECT_EQ(s.at(20, 10), qRgb(255, 0, 0));
    state().ForegroundColour = 0x00FF00;
    s.mouse().drag({ 20, 0 }, { 20, 20 });
    EXPECT_EQ(s.at(20, 10), qRgb(0, 0, 0));
    EXPECT_EQ(s.at(20, 15), qRgb(0, 255, 0));

    // Merge pen and a width of 3.
    QTest::keyClick(s.w.penModeBox(), Qt::Key_Down);
    QTest::keyClick(s.w.penModeBox(), Qt::Key_Down);
    EXPECT_EQ(state().PenDrawMode, 15);
    QTest::keyClick(s.w.penWidthBox(), Qt::Key_Down);
    QTest::keyClick(s.w.penWidthBox(), Qt::Key_Down);
    EXPECT_EQ(state().PenWidth, 3);
    state().ForegroundColour = 0x000000;
    // Black has to be drawn in the copying mode, 13: merging ORs the colours, and black merged
    // with white paper would stay white. Three steps up undo the three steps down.
    QTest::keyClick(s.w.penModeBox(), Qt::Key_Up);
    QTest::keyClick(s.w.penModeBox(), Qt::Key_Up);
    QTest::keyClick(s.w.penModeBox(), Qt::Key_Up);
    EXPECT_EQ(state().PenDrawMode, 13);
    s.mouse().drag({ 10, 50 }, { 40, 50 });
    // A width of 3 puts one row on each side of row 50.
    EXPECT_EQ(s.at(25, 49), Black);
    EXPECT_EQ(s.at(25, 51), Black);
    EXPECT_EQ(s.at(25, 53), White);
}

}

namespace {

TEST(Magnifier, ShowsFiveTimesThePixelsAndPaintsOrPicksThem)
{
    EditorFixture f("tools-magnifier");
    const QImage picture = imageeditor::test::patternPicture(60, 40);
    auto& w = f.openPicture(f.writePicture("m.png", picture));
    w.show();
    // 50, 75 and 100 do not fit a 60 x 40 picture; 25 does.
    for (int size : { 7, 8, 9 }) {
        f.dialogs.choices = { size };
        choose(w, "loupe");
        EXPECT_FALSE(w.magnifier()->isVisible()) << size;
    }
    f.dialogs.choices = { 6 };
    choose(w, "loupe");
    ASSERT_TRUE(w.magnifier()->isVisible());
    EXPECT_EQ(state().ToolKind, MagnifierTool);
    EXPECT_EQ(w.magnifier()->geometry(), QRect(0, 0, 25, 25));
    EXPECT_FALSE(w.guidesShown());
    const QImage original = imageeditor::test::rgb(picture);
    QImage shown = w.magnifier()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A cell is 5 x 5, so dividing by 5 gives the picture's pixel: (2, 2) is in cell (0, 0), (7,
    // 12) in cell (1, 2). Points near the middle of a cell are used.
    EXPECT_EQ(shown.pixel(2, 2), original.pixel(0, 0));
    EXPECT_EQ(shown.pixel(7, 12), original.pixel(1, 2));

    // The area moved by a drag on the canvas shows the pixels from the release point.
    const Mouse left { w.canvasWidget(), Qt::LeftButton };
    left.press({ 10, 8 });
    EXPECT_FALSE(w.magnifier()->isVisible());
    left.move({ 20, 10 });
    left.release({ 20, 10 });
    EXPECT_EQ(state().AnchorX, 20);
    EXPECT_EQ(w.magnifier()->pos(), QPoint(20, 10));
    shown = w.magnifier()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // (12, 7) is in cell (2, 1); added to the release point (20, 10) that gives (22, 11).
    EXPECT_EQ(shown.pixel(12, 7), original.pixel(22, 11));

    // A left click at (12, 3) in the box paints the pixel (AnchorX + 2, AnchorY) and its cell.
    state().ForegroundColour = 0x0000FF;
    QTest::mouseClick(w.magnifier(), Qt::LeftButton, {}, { 12, 3 });
    shown = w.magnifier()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The clicked cell spans columns 10 to 14 and rows 0 to 4, so (10, 1) and (14, 4) are red and
    // column 15 belongs to the next pixel.
    EXPECT_EQ(shown.pixel(10, 1), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(14, 4), qRgb(255, 0, 0));
    EXPECT_NE(shown.pixel(15, 4), qRgb(255, 0, 0));
    // The canvas image has red in the high byte, unlike state(); the mask drops the alpha byte
    // before comparing.
    EXPECT_EQ(w.canvas().pixel(22, 10) & 0xFFFFFF, 0xFF0000u);
    // Another button takes the colour under the pointer and paints nothing.
    QTest::mouseClick(w.magnifier(), Qt::RightButton, {}, { 2, 7 });
    // (2, 7) is in cell (0, 1), which is pixel (20, 11).
    EXPECT_EQ(state().ForegroundColour, gfx::fromQRgb(original.pixel(20, 11)));
    // A right press on the canvas closes it, the painted pixel kept in the picture.
    QTest::mousePress(w.canvasWidget(), Qt::RightButton, {}, { 40, 30 });
    EXPECT_FALSE(w.magnifier()->isVisible());
    EXPECT_EQ(state().ToolKind, NoTool);
    EXPECT_EQ(surface1(w).pixel(22, 10), qRgb(255, 0, 0));
    EXPECT_TRUE(w.guidesShown());
}

TEST(Magnifier, OpenedNearTheEdgeItIsMovedBackInside)
{
    EditorFixture f("tools-magnifier-edge");
    const QImage picture = imageeditor::test::patternPicture(60, 40);
    auto& w = f.openPicture(f.writePicture("m.png", picture));
    w.show();
    f.dialogs.choices = { 6 };
    choose(w, "loupe");
    const Mouse left { w.canvasWidget(), Qt::LeftButton };
    left.press({ 58, 38 });
    left.release({ 58, 38 });
    // The area's left is the width less the marked area's side; the box ends at the edge.
    EXPECT_EQ(state().AnchorX, 55);
    EXPECT_EQ(state().AnchorY, 35);
    EXPECT_EQ(w.magnifier()->geometry(), QRect(35, 15, 25, 25));
    const QImage shown = w.magnifier()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(2, 2), imageeditor::test::rgb(picture).pixel(55, 35));
}

}
