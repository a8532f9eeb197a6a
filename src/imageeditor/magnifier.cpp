/*
 * Couples the enlarging box to the editor window. The box turns mouse events into calls of
 * magnifierPress, and the editor answers by changing its canvas and the box's image side by side,
 * so nothing has to be enlarged again after a click. Moving the box takes two steps:
 * placeMagnifiedArea fixes the anchor and hides the box, then releaseMagnifier shows it there with
 * a fresh view. The anchor in m_state ties a cell of the view to a picture pixel. Painted pixels
 * stay on the canvas until toggleMagnifier closes the box and commits them.
 */
#include "imageeditor/magnifier.h"

#include "imageeditor/canvas_widget.h"
#include "imageeditor/image_editor_window.h"

#include "common/user_messages.h"
#include "gfx/color.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>

namespace imageeditor {

// The box is a child of the canvas widget, so its x() and y() are canvas coordinates, which
// showFrom relies on.
MagnifierBox::MagnifierBox(ImageEditorWindow& editor, QWidget* canvas)
    : QWidget(canvas)
    , m_editor(editor)
{
    setObjectName("Picture4");
    hide();
}

// Copies an area as large as the box and enlarges it, so the view is five times the box's size: a
// box of 100 holds a 500 x 500 view and shows the 20 x 20 pixels at its top left. The fast
// transformation keeps each pixel a block of one flat colour.
void MagnifierBox::showFrom(const QImage& canvas)
{
    m_view = canvas.copy(x(), y(), width(), height())
                 .scaled(width() * Factor, height() * Factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    update();
}

void MagnifierBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, m_view);
    painter.setPen(Qt::black);
    // The outline of a one-pixel pen falls one pixel beyond the rectangle's width and height,
    // hence the -1 to keep it inside the box.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MagnifierBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_editor.magnifierPress(buttonBits(event->buttons() | event->button()), p.x(), p.y());
}

void MagnifierBox::mouseMoveEvent(QMouseEvent* event)
{
    // During a drag Qt keeps sending moves to this widget after the pointer has left it, so the
    // position passed on may lie outside the box.
    if (event->buttons() & Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        m_editor.magnifierPress(1, p.x(), p.y());
    }
}

}

namespace imageeditor {

void ImageEditorWindow::toggleMagnifier()
{
    if (m_magnifier->isVisible()) {
        // magnifierPress paints on m_canvas only; without this commit surface 1 would not get the
        // painted pixels.
        commitCanvas();
        m_magnifier->hide();
        m_rubberBandShown = false;
        m_guidesShown = true;
        m_canvasWidget->update();
        return;
    }
    cancelTool();
    if (m_state.PictureLoaded == 0)
        return;
    const base::Text pixels = common::languageText(208);
    const int result = dialogs().choose({ 1, { "25 " + pixels, "50 " + pixels, "75 " + pixels, "100 " + pixels } });
    // The four sizes come back as 6 to 9, so 6 gives (6 - 5) * 25 = 25 and 9 gives 100. Another
    // result leaves the box closed, though the previous tool has already been cancelled.
    if (result < 6 || result > 9)
        return;
    m_magnifierSize = (result - 5) * 25;
    // The whole box has to fit on the picture, since releaseMagnifier pushes it back inside by its
    // full size.
    if (m_surfaces[1].width() < m_magnifierSize || m_surfaces[1].height() < m_magnifierSize)
        return;
    m_state.ToolKind = MagnifierTool;
    // The geometry must be set before showFrom, which reads the box's place and size.
    m_magnifier->setGeometry(0, 0, m_magnifierSize, m_magnifierSize);
    m_magnifier->show();
    m_magnifier->showFrom(m_canvas);
    // The band marks the picture area the box can show: 5 pixels square for a box of 25, 20 for a
    // box of 100.
    m_rubberBand = QRect(0, 0, m_magnifierSize / MagnifierBox::Factor, m_magnifierSize / MagnifierBox::Factor);
    m_rubberBandShown = false;
    m_state.AwaitingPress = 0;
    m_state.AnchorX = 0;
    m_state.AnchorY = 0;
    m_state.PenWidth = 1;
    m_penWidths->setCurrentIndex(0);
    m_guidesShown = false;
    m_canvasWidget->update();
}

// Takes a position inside the box. The left bit is tested first, so a press with another button
// while the left one is held still paints.
void ImageEditorWindow::magnifierPress(int button, int x, int y)
{
    if (button & 1) {
        const int cx = x / MagnifierBox::Factor, cy = y / MagnifierBox::Factor;
        // Counted from the anchor and not from the box's place, as the two differ near the right
        // and bottom edges. With the anchor at 180 and the box pushed back to 100, a click at x =
        // 12 is cell 2 and paints pixel 182.
        const QPoint pixel(m_state.AnchorX + cx, m_state.AnchorY + cy);
        if (m_canvas.rect().contains(pixel))
            m_canvas.setPixel(pixel, gfx::toQRgb(m_state.ForegroundColour));
        // The same cell is filled in the enlarged view, which is not derived from the canvas again
        // until the next showFrom.
        QPainter cell(&m_magnifier->view());
        cell.fillRect(QRect(MagnifierBox::Factor * cx, MagnifierBox::Factor * cy, MagnifierBox::Factor, MagnifierBox::Factor),
            gfx::toQColor(m_state.ForegroundColour));
        m_magnifier->update();
        m_canvasWidget->update();
        return;
    }
    const QImage& shown = m_magnifier->view();
    if (!shown.rect().contains(x, y))
        return;
    m_state.ForegroundColour = gfx::fromQRgb(shown.pixel(x, y));
    showColours();
}

// Limits the anchor so that the band stays inside the right and bottom edges: on a picture 200
// wide with a band of 20, x = 190 becomes 180.
void ImageEditorWindow::placeMagnifiedArea(int x, int y)
{
    const int w1 = m_surfaces[1].width(), h1 = m_surfaces[1].height();
    int px = x, py = y;
    if (px + m_rubberBand.width() > w1)
        px = w1 - m_rubberBand.width();
    if (py + m_rubberBand.height() > h1)
        py = h1 - m_rubberBand.height();
    m_state.AnchorX = px;
    m_state.AnchorY = py;
    m_magnifier->hide();
    m_magnifier->move(px, py);
    m_rubberBandShown = true;
    m_canvasWidget->update();
}

void ImageEditorWindow::releaseMagnifier()
{
    m_rubberBandShown = false;
    m_magnifier->show();
    // The move comes before showFrom, so that the view is taken at the anchor; the later push back
    // inside the picture changes only where the box lies.
    m_magnifier->move(m_state.AnchorX, m_state.AnchorY);
    m_magnifier->showFrom(m_canvas);
    // Kept inside the picture; the view already drawn stays.
    const int w1 = m_surfaces[1].width(), h1 = m_surfaces[1].height();
    const int x = w1 < m_state.AnchorX + m_magnifier->width() ? w1 - m_magnifier->width() : m_state.AnchorX;
    const int y = h1 < m_state.AnchorY + m_magnifier->height() ? h1 - m_magnifier->height() : m_state.AnchorY;
    if (x != m_state.AnchorX || y != m_state.AnchorY)
        m_magnifier->move(x, y);
    m_canvasWidget->update();
}

}
