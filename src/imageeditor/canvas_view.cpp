// The canvas in its viewport: scrolling and centring, the centre guides, the
// selection rectangle with its boxes, the end of a tool and the effect applied
// to a dragged rectangle.

#include "forms/control.h"
#include "imageeditor/canvas_widget.h"
#include "imageeditor/effects.h"
#include "imageeditor/image_editor_window.h"
#include "imageeditor/magnifier.h"
#include "imageeditor/picture_library.h"
#include "imageeditor/number_entry.h"

#include "gfx/rounding.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace imageeditor {

// Decides which bars are needed, sizes them and places the canvas. Both flags are settled first
// because each bar's length and range depend on whether the other one is shown.
void ImageEditorWindow::resizeView()
{
    const int vw = m_viewport->width(), vh = m_viewport->height();
    const int cw = m_canvasWidget->width(), ch = m_canvasWidget->height();
    const int sw = m_vScroll->width(), sh = m_hScroll->height();
    // Each test allows for the other bar's thickness even if that bar stays hidden. With a
    // viewport of 400, a bar of 16 and a canvas of 390, the bar appears because 384 is less than
    // 390.
    const bool hShown = vw - sw < cw;
    const bool vShown = vh - sh < ch;
    m_hScroll->setVisible(hShown);
    m_vScroll->setVisible(vShown);
    if (hShown) {
        // The range grows by the other bar's thickness, since that bar hides part of the canvas.
        // In the case above it is 6 with both bars, and without the vertical one -10 is raised to
        // 0.
        m_hScroll->setMaximum(std::max(0, cw - vw + (vShown ? sw : 0)));
        m_hScroll->setSingleStep(32);
        m_hScroll->setGeometry(0, vh - sh, vw - (vShown ? sw : 0), sh);
    }
    if (vShown) {
        m_vScroll->setMaximum(std::max(0, ch - vh + (hShown ? sh : 0)));
        m_vScroll->setSingleStep(32);
        m_vScroll->setGeometry(vw - sw, 0, sw, vh - (hShown ? sh : 0));
    }
    // An axis with a bar starts at the edge; one without is centred in the viewport.
    m_canvasWidget->move(hShown ? 0 : (vw - cw) / 2, vShown ? 0 : (vh - ch) / 2);
    m_hScroll->raise();
    m_vScroll->raise();
}

void ImageEditorWindow::scrollCanvas(Qt::Orientation bar)
{
    QPoint place = m_canvasWidget->pos();
    // Only the axis of the bar that moved is changed, so a centred axis keeps its place. A bar
    // value of 100 puts the canvas at -100.
    if (bar == Qt::Horizontal)
        place.setX(-m_hScroll->value());
    else
        place.setY(-m_vScroll->value());
    m_canvasWidget->move(place);
}

void ImageEditorWindow::resetScrollBars()
{
    m_hScroll->setValue(0);
    m_vScroll->setValue(0);
}

// The guides stay at the centre only until the next canvasMove, which sets them to the pointer.
void ImageEditorWindow::placeCentreGuides()
{
    const int w = m_surfaces[1].width(), h = m_surfaces[1].height();
    m_guideX = w / 2;
    m_guideY = h / 2;
    m_label8->setText(QString::number(w / 2));
    m_label9->setText(QString::number(h / 2));
    m_canvasWidget->update();
}

// Puts the selection back to 15 by 15 at the origin, in both m_selection and the state's copy,
// which the drag methods test against.
void ImageEditorWindow::resetSelection()
{
    m_selectionShown = false;
    m_selection = QRect(0, 0, 15, 15);
    m_state.SelectionLeft = 0;
    m_state.SelectionTop = 0;
    m_state.SelectionWidth = 15;
    m_state.SelectionHeight = 15;
    showSelectionBoxes();
    m_canvasWidget->update();
}

void ImageEditorWindow::showSelectionBoxes()
{
    // This order is also the box numbering that typeSelection switches on, so the two must stay in
    // step.
    const int values[4] = { m_selection.x(), m_selection.y(), m_selection.width(), m_selection.height() };
    for (int i = 0; i < 4; ++i)
        m_selectionBoxes[static_cast<std::size_t>(i)]->setText(QString::number(values[i]));
}

void ImageEditorWindow::typeSelection(int box, base::TextView typed)
{
    // Kept on the picture: a corner inside it and a size that does not pass its edges.
    const int w = std::max(m_surfaces[1].width(), 1), h = std::max(m_surfaces[1].height(), 1);
    int value = typedNumber(typed);
    switch (box) {
    case 0:
        // The corner is clamped first and the size then cut to what is left. In a picture 100
        // wide, typing 95 for a selection 15 wide gives a left of 95 and a width of 5.
        value = std::clamp(value, 0, w - 1);
        m_selection.moveLeft(value);
        m_selection.setWidth(std::min(m_selection.width(), w - value));
        break;
    case 1:
        value = std::clamp(value, 0, h - 1);
        m_selection.moveTop(value);
        m_selection.setHeight(std::min(m_selection.height(), h - value));
        break;
    case 2:
        // The upper limit is at least 1 only while the corner lies inside the picture, and clamp
        // needs its limits in order.
        value = std::clamp(value, 1, w - m_selection.x());
        m_selection.setWidth(value);
        break;
    case 3:
        value = std::clamp(value, 1, h - m_selection.y());
        m_selection.setHeight(value);
        break;
    default:
        return;
    }
    m_state.SelectionLeft = m_selection.x();
    m_state.SelectionTop = m_selection.y();
    m_state.SelectionWidth = m_selection.width();
    m_state.SelectionHeight = m_selection.height();
    // Writes the values really used back into the boxes, replacing a typed number that was out of
    // range.
    showSelectionBoxes();
    m_canvasWidget->update();
}

// Switches the selection on or off after ending the current tool. With no canvas visible it can
// only switch off.
void ImageEditorWindow::canvasDoubleClick()
{
    cancelTool();
    showSelectionBoxes();
    if (m_selectionShown || !m_canvasVisible) {
        m_selectionShown = false;
        resetSelection();
        m_selectionPanel->hide();
    } else {
        m_selectionShown = true;
        m_selectionPanel->show();
        m_selectionPanel->raise();
    }
    m_canvasWidget->update();
}

// The panels are closed with their toggles, so each is tested first; a toggle on a hidden panel
// would open it. Flood fill is not in the list and stays chosen. Previews vanish, but strokes
// already painted on the canvas are not undone.
void ImageEditorWindow::cancelTool()
{
    if (m_magnifier->isVisible())
        toggleMagnifier();
    if (m_library->isVisible())
        toggleLibraryPanel();
    switch (m_state.ToolKind) {
    case ColourPickerTool: case FreehandTool: case SprayTool: case SmudgeTool:
    case EllipseTool: case RectangleTool: case RoundedRectangleTool: case GradientTool: case EffectTool:
    case FadingFrameTool: case StampTool: case MagnifierTool: case LineTool: case ArcTool:
        m_state.ToolKind = NoTool;
        m_state.AwaitingPress = 0;
        m_rubberBandShown = false;
        m_lineShown = false;
        m_canvasWidget->update();
        break;
    default:
        break;
    }
}

void ImageEditorWindow::percentageChanged()
{
    const int p = typedNumber(qttext::fromQString(m_text3->text()));
    // Dividing by 100.0 keeps the fraction until the rounding: a width of 640 at 25 percent gives
    // 160.
    m_text1->setText(QString::number(gfx::roundHalfEven(m_state.PictureWidthPx / 100.0 * p)));
    m_text2->setText(QString::number(gfx::roundHalfEven(m_state.PictureHeightPx / 100.0 * p)));
}

// The right button treats the whole canvas, any other the dragged rectangle.
void ImageEditorWindow::applyCurrentEffect(int button, int x, int y)
{
    const EffectStrengths strengths { m_state.BackgroundColour, m_state.BrightenStep, m_state.DarkenStep };
    m_rubberBandShown = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (button & 2) {
        applyEffectToWhole(m_state.ToolOption, m_canvas, strengths);
    } else {
        EffectRect rect;
        // The corners are sorted here, before the anchor is overwritten. An anchor at (50, 40)
        // released at (30, 70) gives left 30, top 40, width 19 and height 29.
        rect.left = std::min(m_state.AnchorX, x);
        rect.top = std::min(m_state.AnchorY, y);
        rect.width = std::abs(x - m_state.AnchorX) - 1;
        rect.height = std::abs(y - m_state.AnchorY) - 1;
        m_state.AnchorX = rect.left;
        m_state.AnchorY = rect.top;
        applyEffect(m_state.ToolOption, m_canvas, rect, strengths);
    }
    QApplication::restoreOverrideCursor();
    commitCanvas();
    m_rubberBand = QRect(0, 0, 10, 10);
    m_state.AwaitingPress = 1;
}

}
