// The canvas tools: what a press, a move and a release on the canvas do for
// the tool chosen. The tools draw on the canvas with the picture-box drawing
// of the forms run-time (draw modes, pen width, fill style) and commit the
// canvas into surface 1 when their stroke or shape is done.

#include "imageeditor/canvas_widget.h"
#include "imageeditor/image_editor_window.h"

#include "gfx/area_painting.h"
#include "gfx/rounding.h"

#include <QApplication>

#include <QLabel>
#include <QRandomGenerator>

#include <cmath>

namespace imageeditor {

namespace {

// The canvas's draw mode between strokes: the pen replaces the pixel.
constexpr int CopyPenMode = 13;

// A line with both of its ends painted: a line from a point to itself is a dot of the pen width.
void strokeLine(forms::PictureSurface& canvas, double x1, double y1, double x2, double y2, gfx::Rgb colour)
{
    // The far end gets its own pset so that it is painted too; for a zero-length line that point
    // is the whole dot.
    canvas.line(x1, y1, x2, y2, colour);
    canvas.pset(x2, y2, colour);
}

// The error text is not read, so a name or value the surface refuses goes unreported; callers pass
// fixed property names.
void setNumber(forms::PictureSurface& canvas, std::string_view name, int value)
{
    base::Text error;
    canvas.setProperty(name, value, error);
}

// These tools paint a whole area through paintArea, and a right press applies them to the entire
// picture without a drag.
bool isAreaTool(int kind)
{
    return kind == GradientTool || kind == FadingFrameTool || kind == GridTool;
}

// Tools that share the dragged m_rubberBand. canvasPress and canvasMove reach them through their
// default case, so a new kind must be added here to get a band.
bool isRubberBandTool(int kind)
{
    return kind == EllipseTool || kind == RectangleTool || kind == RoundedRectangleTool || kind == EffectTool
        || isAreaTool(kind);
}

}

// Lends m_canvas to m_paint by moving it, runs the callback, then moves it back. During the
// callback m_canvas is moved from, so the callback must draw and read through its argument, and
// must not call paintCanvas again. Width and mode are set on each call, so a callback may change
// the width but has to leave the fill style as it wants it found.
void ImageEditorWindow::paintCanvas(int drawMode, const std::function<void(forms::PictureSurface&)>& paint)
{
    if (m_paint.scaleMode() != 3)
        setNumber(m_paint, "ScaleMode", 3);
    m_paint.image() = std::move(m_canvas);
    setNumber(m_paint, "DrawWidth", std::max(m_state.PenWidth, 1));
    setNumber(m_paint, "DrawMode", drawMode);
    paint(m_paint);
    setNumber(m_paint, "DrawMode", CopyPenMode);
    m_canvas = std::move(m_paint.image());
    m_canvasWidget->update();
}

void ImageEditorWindow::showColours()
{
    auto paintSwatch = [](QLabel* swatch, gfx::Rgb colour) {
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, gfx::toQColor(colour));
        swatch->setPalette(p);
    };
    paintSwatch(m_foreSwatch, m_state.ForegroundColour);
    paintSwatch(m_backSwatch, m_state.BackgroundColour);
}

// Starts a gesture. The snapshot is taken before anything is painted, and the freehand, spray and
// smudge moves take none of their own, so one snapshot covers the whole stroke.
void ImageEditorWindow::canvasPress(int button, int x, int y)
{
    // The button is a bit mask and left wins: a value of 3 gives left true and right false, so the
    // foreground colour is used.
    const bool left = (button & 1) != 0;
    const bool right = !left && (button & 2) != 0;
    switch (m_state.ToolKind) {
    case FloodFillTool:
        floodFillAt(button, x, y);
        break;
    case ColourPickerTool:
        pickColourAt(button, x, y);
        break;
    case FreehandTool:
        saveUndoSnapshot();
        m_state.AnchorX = x;
        m_state.AnchorY = y;
        if (left || right) {
            const gfx::Rgb colour = left ? m_state.ForegroundColour : m_state.BackgroundColour;
            // Both ends are the same point, so a click without any movement still leaves a dot of
            // the pen width.
            paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) { strokeLine(canvas, x, y, x, y, colour); });
        }
        break;
    case SprayTool:
        saveUndoSnapshot();
        if (left || right) {
            const gfx::Rgb colour = left ? m_state.ForegroundColour : m_state.BackgroundColour;
            paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) { sprayDots(canvas, x, y, colour); });
        }
        m_state.AnchorX = x;
        m_state.AnchorY = y;
        // Zero means a gesture is under way. canvasMove ignores the spray, smudge, line and arc
        // tools while this is 1, which is what the release sets.
        m_state.AwaitingPress = 0;
        break;
    case SmudgeTool:
        saveUndoSnapshot();
        m_state.AnchorX = x;
        m_state.AnchorY = y;
        paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) { smudgeAt(canvas, x, y); });
        m_state.AwaitingPress = 0;
        break;
    case StampTool:
        pressStamp(button, x, y);
        break;
    case MagnifierTool:
        // A right press keeps what is on the canvas and ends the tool. Other presses move the
        // area, unless the pointer is still on the anchor.
        if (right) {
            commitCanvas();
            cancelTool();
        } else if (x != m_state.AnchorX || y != m_state.AnchorY) {
            placeMagnifiedArea(x, y);
        }
        break;
    case LineTool:
    case ArcTool:
        // Nothing is painted yet: m_line is only a preview held outside the canvas, and the
        // release draws the final line or arc from it.
        saveUndoSnapshot();
        m_line = QLine(x, y, x, y);
        m_lineShown = true;
        m_state.AwaitingPress = 0;
        m_canvasWidget->update();
        break;
    default:
        if (isRubberBandTool(m_state.ToolKind))
            pressRubberBand(button, x, y);
        break;
    }
}

// Continues a gesture. The guides and the position labels follow the pointer for every tool, with
// or without a button held, before the tool's own work.
void ImageEditorWindow::canvasMove(int button, int x, int y)
{
    m_guideX = x;
    m_guideY = y;
    m_label8->setText(QString::number(x));
    m_label9->setText(QString::number(y));
    m_canvasWidget->update();

    const bool left = (button & 1) != 0;
    const bool right = !left && (button & 2) != 0;
    // Freehand, spray, smudge and magnifier skip a move that reports the anchor again, so a
    // pointer at rest does not repeat their work.
    const bool onAnchor = x == m_state.AnchorX && y == m_state.AnchorY;
    switch (m_state.ToolKind) {
    case NoTool:
    case FloodFillTool:
        if (!m_selectionShown)
            break;
        // A left drag puts the selection's top left corner at the pointer and a right drag its
        // opposite corner. With both buttons held, a move that succeeds brings the corner to the
        // pointer, and resizeSelectionTo then refuses the empty size.
        if (left && (x != m_state.SelectionLeft || y != m_state.SelectionTop))
            moveSelectionTo(x, y);
        if ((button & 2) != 0
            && (x != m_state.SelectionLeft + m_state.SelectionWidth || y != m_state.SelectionTop + m_state.SelectionHeight))
            resizeSelectionTo(x, y);
        break;
    case FreehandTool:
        if (!onAnchor && (left || right)) {
            const gfx::Rgb colour = left ? m_state.ForegroundColour : m_state.BackgroundColour;
            // Each move draws from the previous point to the new one, so a fast drag gives a
            // joined line and not separate dots. The anchor may advance only after this segment is
            // painted.
            const int fromX = m_state.AnchorX, fromY = m_state.AnchorY;
            paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) { strokeLine(canvas, fromX, fromY, x, y, colour); });
        }
        m_state.AnchorX = x;
        m_state.AnchorY = y;
        break;
    case SprayTool:
        if (m_state.AwaitingPress == 1)
            break;
        if (!onAnchor && (left || right)) {
            const gfx::Rgb colour = left ? m_state.ForegroundColour : m_state.BackgroundColour;
            paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) { sprayDots(canvas, x, y, colour); });
        }
        m_state.AnchorX = x;
        m_state.AnchorY = y;
        break;
    case SmudgeTool:
        // No button is tested here; AwaitingPress alone decides whether a smudge is under way.
        if (m_state.AwaitingPress == 1 || onAnchor)
            break;
        paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) { smudgeAt(canvas, x, y); });
        m_state.AnchorX = x;
        m_state.AnchorY = y;
        break;
    case StampTool:
        moveStamp(button, x, y);
        break;
    case MagnifierTool:
        if (!onAnchor && left) {
            placeMagnifiedArea(x, y);
            // The band takes the anchor as it stands after placeMagnifiedArea, not the raw pointer
            // position.
            m_rubberBand.moveTo(m_state.AnchorX, m_state.AnchorY);
        }
        break;
    case LineTool:
    case ArcTool:
        if (m_state.AwaitingPress == 1)
            break;
        // Only the far end moves. The update() at the top of the method also shows this change,
        // because Qt defers the repaint.
        m_line.setP2(QPoint(x, y));
        break;
    default:
        if (isRubberBandTool(m_state.ToolKind) && m_state.AwaitingPress != 1)
            stretchRubberBand(x, y);
        break;
    }
}

// Ends a gesture. Each release method reads the anchor, the band or m_line, so the finishing call
// that resets or hides them has to come last.
void ImageEditorWindow::canvasRelease(int button, int x, int y)
{
    double w = 0, h = 0;
    switch (m_state.ToolKind) {
    case EllipseTool:
        releaseEllipse();
        shapeFinish();
        break;
    case RectangleTool:
        // Must come before the painting: it turns the anchor into the top left corner and fills in
        // w and h, which releaseRectangle relies on.
        normaliseDrag(x, y, w, h);
        releaseRectangle(w, h);
        shapeFinish();
        break;
    case RoundedRectangleTool:
        normaliseDrag(x, y, w, h);
        releaseCornerRectangle(button, w, h);
        shapeFinish();
        break;
    case LineTool:
        releaseLine(button);
        lineFinish();
        break;
    case ArcTool:
        releaseArc(button);
        lineFinish();
        break;
    case MagnifierTool:
        releaseMagnifier();
        break;
    case StampTool:
        m_state.AwaitingPress = 1;
        break;
    case FreehandTool:
    case SprayTool:
    case SmudgeTool:
        // The stroke is already on the canvas, painted move by move, so the release only closes
        // the gesture and commits.
        m_state.AwaitingPress = 1;
        commitCanvas();
        break;
    case GradientTool:
    case FadingFrameTool:
    case GridTool:
        normaliseDrag(x, y, w, h);
        // A right press has already painted the whole picture and left this at 1, so its release
        // must not paint a second time.
        if (m_state.AwaitingPress == 1)
            break;
        paintArea(w, h);
        m_rubberBandShown = false;
        m_canvasWidget->update();
        break;
    case EffectTool:
        // normaliseDrag is not called here, because applyCurrentEffect works out the rectangle
        // from the untouched anchor and the release point.
        if (m_state.AwaitingPress != 0)
            break;
        applyCurrentEffect(button, x, y);
        shapeFinish();
        break;
    default:
        break;
    }
}

// Fills from the pointer with the button's colour, in copy pen mode whatever draw mode the pen
// has. The snapshot and the commit run even when nothing is filled.
void ImageEditorWindow::floodFillAt(int button, int x, int y)
{
    saveUndoSnapshot();
    if ((button & 3) != 0) {
        const gfx::Rgb colour = (button & 1) ? m_state.ForegroundColour : m_state.BackgroundColour;
        paintCanvas(CopyPenMode, [&](forms::PictureSurface& canvas) {
            setNumber(canvas, "FillColor", static_cast<int>(colour));
            setNumber(canvas, "FillStyle", 0);
            canvas.setForeColor(colour);
            // The colour now under the pointer is read before the fill and handed to it. Without
            // one, or with FloodFillType 0, the canvas stays as it is.
            const std::optional<gfx::Rgb> seed = canvas.point(x, y);
            if (seed && m_state.FloodFillType != 0)
                canvas.gdiFloodFill(x, y, *seed);
        });
    }
    commitCanvas();
}

void ImageEditorWindow::pickColourAt(int button, int x, int y)
{
    // The pixel may only be read inside the picture; a click beyond it leaves both colours alone.
    if (!m_canvas.rect().contains(x, y))
        return;
    const gfx::Rgb colour = gfx::fromQRgb(m_canvas.pixel(x, y));
    if (button & 1)
        m_state.ForegroundColour = colour;
    else if (button & 2)
        m_state.BackgroundColour = colour;
    showColours();
}

// Scatters four small dots round the pointer. The two distances are drawn separately, each from 1
// to about PenWidth + 6: with a pen of 3 they run from 1 to about 9. The angle runs from 1 to
// about 7.28 radians, roughly one full turn.
void ImageEditorWindow::sprayDots(forms::PictureSurface& canvas, int x, int y, gfx::Rgb colour)
{
    auto* random = QRandomGenerator::global();
    for (int k = 1; k <= 4; ++k) {
        setNumber(canvas, "DrawWidth", 2);
        const float rx = static_cast<float>(random->generateDouble()) * static_cast<float>(m_state.PenWidth + 5) + 1;
        const float ry = static_cast<float>(random->generateDouble()) * static_cast<float>(m_state.PenWidth + 5) + 1;
        const float a = static_cast<float>(random->generateDouble()) * 6.28f + 1;
        const double px = x + rx * std::cos(a), py = y + ry * std::sin(a);
        strokeLine(canvas, px, py, px, py, colour);
    }
    // paintCanvas sets the width only once, before the callback, so the pen's own width is put
    // back after the dots.
    setNumber(canvas, "DrawWidth", std::max(m_state.PenWidth, 1));
}

// Spreads the colour under the pointer over its neighbours as a small cross: at (10, 10) the
// strokes run from 9 to 11 both ways. The colour is read afresh on each call, so paint laid by the
// previous move can be carried along.
void ImageEditorWindow::smudgeAt(forms::PictureSurface& canvas, int x, int y)
{
    const std::optional<gfx::Rgb> colour = canvas.point(x, y);
    if (!colour)
        return;
    strokeLine(canvas, x - 1, y, x + 1, y, *colour);
    strokeLine(canvas, x, y - 1, x, y + 1, *colour);
}

// A place that would touch or pass the picture's edge is refused, not clamped. In a picture 100
// wide, a selection 15 wide can have its left from 1 to 84. m_selection and the state's copy must
// change together.
void ImageEditorWindow::moveSelectionTo(int left, int top)
{
    const int w = m_surfaces[1].width(), h = m_surfaces[1].height();
    if (left <= 0 || top <= 0 || left + m_state.SelectionWidth >= w || top + m_state.SelectionHeight >= h)
        return;
    m_selection.moveTo(left, top);
    m_state.SelectionLeft = left;
    m_state.SelectionTop = top;
    showSelectionBoxes();
}

// The top left corner stays fixed. With the left at 20, a pointer at 50 gives a width of 30, while
// one at 20 or less, or at the picture's width or more, changes nothing.
void ImageEditorWindow::resizeSelectionTo(int right, int bottom)
{
    const int w = m_surfaces[1].width(), h = m_surfaces[1].height();
    if (right <= m_state.SelectionLeft || bottom <= m_state.SelectionTop || right >= w || bottom >= h)
        return;
    m_state.SelectionWidth = right - m_state.SelectionLeft;
    m_state.SelectionHeight = bottom - m_state.SelectionTop;
    m_selection.setSize(QSize(gfx::roundHalfEven(m_state.SelectionWidth), gfx::roundHalfEven(m_state.SelectionHeight)));
    showSelectionBoxes();
}

void ImageEditorWindow::pressRubberBand(int button, int x, int y)
{
    saveUndoSnapshot();
    const int kind = m_state.ToolKind;
    // The right button applies an area tool to the whole picture at once. The anchor becomes the
    // origin because paintArea takes its top left corner from it.
    if (isAreaTool(kind) && (button & 1) == 0 && (button & 2) != 0) {
        m_rubberBandShown = false;
        m_state.AnchorX = 0;
        m_state.AnchorY = 0;
        m_state.AwaitingPress = 1;
        paintArea(m_surfaces[1].width(), m_surfaces[1].height());
        return;
    }
    // The ellipse grows round the pressed point, so its first band of 10 by 10 is centred there: a
    // press at (50, 40) places it at (45, 35). Other shapes start with their corner on the press.
    if (kind == EllipseTool) {
        m_state.AnchorX = x - 5;
        m_state.AnchorY = y - 5;
    } else {
        m_state.AnchorX = x;
        m_state.AnchorY = y;
    }
    m_rubberBand = QRect(m_state.AnchorX, m_state.AnchorY, 10, 10);
    // The ellipse's offset was only for placing the band; stretchRubberBand measures from the
    // pressed point itself.
    m_state.AnchorX = x;
    m_state.AnchorY = y;
    m_state.AwaitingPress = 0;
    m_rubberBandShown = true;
    m_canvasWidget->update();
}

void ImageEditorWindow::stretchRubberBand(int x, int y)
{
    const bool centred = m_state.ToolKind == EllipseTool;
    // Works on one axis at a time. With the anchor at 50 and the pointer at 30, a shape spans 30
    // to 50, but an ellipse starts at 30 with length 40, so 50 stays its centre. A pointer level
    // with the anchor leaves that axis as it was.
    auto stretch = [centred](int pointer, int anchor, int& start, int& length) {
        if (pointer < anchor) {
            length = centred ? 2 * (anchor - pointer) : anchor - pointer;
            start = pointer;
        } else if (pointer > anchor) {
            length = centred ? 2 * (pointer - anchor) : pointer - anchor;
            start = centred ? anchor - (pointer - anchor) : anchor;
        }
    };
    int left = m_rubberBand.left(), width = m_rubberBand.width();
    int top = m_rubberBand.top(), height = m_rubberBand.height();
    stretch(x, m_state.AnchorX, left, width);
    stretch(y, m_state.AnchorY, top, height);
    m_rubberBand = QRect(left, top, width, height);
    m_canvasWidget->update();
}

// Turns a drag in any direction into a top left anchor and a size. An anchor at 50 released at 30
// gives w = 19 and moves the anchor to 30. Each distance is taken before its anchor is
// overwritten, and a release on the anchor gives -1.
void ImageEditorWindow::normaliseDrag(int x, int y, double& w, double& h)
{
    w = std::abs(x - m_state.AnchorX);
    if (x < m_state.AnchorX)
        m_state.AnchorX = x;
    h = std::abs(y - m_state.AnchorY);
    if (y < m_state.AnchorY)
        m_state.AnchorY = y;
    w -= 1;
    h -= 1;
}

// Draws from the band and not from the release point, because the band is already centred on the
// press and has its doubled size.
void ImageEditorWindow::releaseEllipse()
{
    const int cx = m_rubberBand.left() + m_rubberBand.width() / 2;
    const int cy = m_rubberBand.top() + m_rubberBand.height() / 2;
    m_state.AnchorX = cx;
    m_state.AnchorY = cy;
    const double w = m_rubberBand.width(), h = m_rubberBand.height();
    // The aspect below divides by the width, so an empty band paints nothing.
    if (w <= 0)
        return;
    // The radius is half the longer side and the aspect is height over width: a band of 40 by 20
    // gives 20 and 0.5, one of 20 by 40 gives 20 and 2.
    const double radius = w > h ? w / 2 : h / 2;
    const double aspect = h / w;
    paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) {
        if (m_state.ShapeFilled == -1) {
            setNumber(canvas, "FillColor", static_cast<int>(m_state.BackgroundColour));
            setNumber(canvas, "FillStyle", 0);
        } else {
            setNumber(canvas, "FillStyle", 1);
        }
        canvas.circle(cx, cy, radius, m_state.ForegroundColour, std::nullopt, std::nullopt, aspect);
        // The fill style goes back to 0 because the surface keeps its properties between
        // paintings.
        setNumber(canvas, "FillStyle", 0);
    });
}

void ImageEditorWindow::releaseRectangle(double w, double h)
{
    const double x0 = m_state.AnchorX, y0 = m_state.AnchorY;
    paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) {
        // The background fill goes first so that the foreground outline lies on top of it; the
        // other way round the fill would cover the outline.
        if (m_state.ShapeFilled == -1) {
            setNumber(canvas, "FillStyle", 0);
            canvas.box(x0, y0, x0 + w, y0 + h, m_state.BackgroundColour, true);
        }
        setNumber(canvas, "FillStyle", 1);
        canvas.box(x0, y0, x0 + w, y0 + h, m_state.ForegroundColour, false);
        setNumber(canvas, "FillStyle", 0);
    });
}

// Draws four straight edges shortened by the radius and joins them with quarter arcs. The interior
// is not filled, and both buttons use the foreground colour.
void ImageEditorWindow::releaseCornerRectangle(int button, double w, double h)
{
    using gfx::Fixed4;
    const Fixed4 x0 = gfx::toFixed4(m_state.AnchorX), y0 = gfx::toFixed4(m_state.AnchorY);
    const Fixed4 fw = gfx::toFixed4(w), fh = gfx::toFixed4(h);
    Fixed4 r = gfx::toFixed4(m_state.CornerRadius);
    // The radius is cut to half of each side so that opposite arcs meet and do not cross. With a
    // size of 30 by 20, a radius of 15 passes the width test and is cut to 10 by the height test.
    if (2 * r > fw)
        r = gfx::toFixed4(w / 2);
    if (2 * r > fh)
        r = gfx::toFixed4(h / 2);
    const gfx::Rgb colour = m_state.ForegroundColour;
    paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) {
        setNumber(canvas, "FillStyle", 0);
        auto edge = [&](Fixed4 x1, Fixed4 y1, Fixed4 x2, Fixed4 y2) {
            strokeLine(canvas, gfx::fromFixed4(x1), gfx::fromFixed4(y1), gfx::fromFixed4(x2), gfx::fromFixed4(y2), colour);
        };
        edge(x0 + r, y0, x0 + fw - r, y0);
        edge(x0 + r, y0 + fh, x0 + fw - r, y0 + fh);
        edge(x0, y0 + r, x0, y0 + fh - r);
        edge(x0 + fw, y0 + r, x0 + fw, y0 + fh - r);
        // The left button sets the arc centres inside the corners, which rounds them outwards.
        // Otherwise the centres are the corners themselves and the opposite quadrant is drawn, so
        // the corners are scooped inwards: the top left one uses 3 in the first case and 1 in the
        // second.
        if (button & 1) {
            drawQuarterArc(canvas, x0 + r, y0 + r, r, r, colour, 3);
            drawQuarterArc(canvas, x0 + fw - r, y0 + r, r, r, colour, 4);
            drawQuarterArc(canvas, x0 + fw - r, y0 + fh - r, r, r, colour, 1);
            drawQuarterArc(canvas, x0 + r, y0 + fh - r, r, r, colour, 2);
        } else {
            drawQuarterArc(canvas, x0, y0, r, r, colour, 1);
            drawQuarterArc(canvas, x0 + fw, y0, r, r, colour, 2);
            drawQuarterArc(canvas, x0 + fw, y0 + fh, r, r, colour, 3);
            drawQuarterArc(canvas, x0, y0 + fh, r, r, colour, 4);
        }
    });
}

// Uses the ends held in m_line, so the line painted is the one the preview last showed.
void ImageEditorWindow::releaseLine(int button)
{
    const gfx::Rgb colour = (button & 1) ? m_state.ForegroundColour : m_state.BackgroundColour;
    paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) {
        strokeLine(canvas, m_line.x1(), m_line.y1(), m_line.x2(), m_line.y2(), colour);
    });
}

// The button picks which of two quarter curves joins the ends of m_line, not the colour, which is
// the foreground for both.
void ImageEditorWindow::releaseArc(int button)
{
    const gfx::QuarterFigure arc = gfx::quarterBetween(gfx::toFixed4(m_line.x1()), gfx::toFixed4(m_line.y1()),
        gfx::toFixed4(m_line.x2()), gfx::toFixed4(m_line.y2()), (button & 1) ? 1 : 0);
    paintCanvas(m_state.PenDrawMode, [&](forms::PictureSurface& canvas) {
        drawQuarterArc(canvas, arc.cx, arc.cy, arc.rx, arc.ry, m_state.ForegroundColour, arc.quadrant);
    });
}

void ImageEditorWindow::drawQuarterArc(forms::PictureSurface& canvas, gfx::Fixed4 cx, gfx::Fixed4 cy, gfx::Fixed4 rx,
    gfx::Fixed4 ry, gfx::Rgb colour, int quadrant)
{
    m_arcPoints = gfx::quarterEllipsePoints(cx, cy, rx, ry, quadrant, 0.01745329);
    setNumber(canvas, "FillStyle", 0);
    // Writing the test as i + 1 < size keeps an empty point list from wrapping the unsigned count;
    // n points give n - 1 joined segments.
    for (std::size_t i = 0; i + 1 < m_arcPoints.x.size(); ++i)
        strokeLine(canvas, gfx::fromFixed4(m_arcPoints.x[i]), gfx::fromFixed4(m_arcPoints.y[i]),
            gfx::fromFixed4(m_arcPoints.x[i + 1]), gfx::fromFixed4(m_arcPoints.y[i + 1]), colour);
}

// Runs from a release with the dragged size, or from a right press with the picture's size. The
// anchor must already be the top left corner. It paints straight into m_canvas without
// paintCanvas, so the pen's width and draw mode are not applied.
void ImageEditorWindow::paintArea(double w, double h)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int left = m_state.AnchorX, top = m_state.AnchorY;
    switch (m_state.ToolKind) {
    case GridTool:
        gfx::paintGridLines(m_canvas, left, top, w, h, { m_state.ToolOption, m_state.ToolParameter, m_state.GridSpacing });
        m_rubberBandShown = false;
        break;
    case FadingFrameTool:
        // The parameter returned is stored, so the next frame starts from the value this one ended
        // with.
        m_state.ToolParameter = gfx::paintFadingFrame(m_canvas, left, top, w, h, m_state.ToolOption, m_state.ToolParameter);
        m_rubberBandShown = false;
        break;
    case GradientTool:
        gfx::paintGradient(m_canvas, left, top, w, h,
            { m_state.ToolOption, m_state.ToolParameter, m_state.GradientColour1, m_state.GradientColour2,
                m_state.ForegroundColour, m_state.BackgroundColour });
        break;
    default:
        break;
    }
    QApplication::restoreOverrideCursor();
    m_lineShown = false;
    commitCanvas();
    m_state.AwaitingPress = 1;
}

// Commits the shape, then parks the hidden band and the anchor at their resting place. It
// overwrites what the release methods read, so it must follow them.
void ImageEditorWindow::shapeFinish()
{
    commitCanvas();
    m_rubberBandShown = false;
    m_state.AwaitingPress = 1;
    m_state.AnchorX = 5;
    m_state.AnchorY = 5;
    m_rubberBand = QRect(5, 5, 10, 10);
    m_canvasWidget->update();
}

// The counterpart of shapeFinish for m_line: it drops the preview and leaves the anchor and the
// band alone.
void ImageEditorWindow::lineFinish()
{
    m_lineShown = false;
    commitCanvas();
    m_state.AwaitingPress = 1;
}

}
