/*
 * Paints the editor's picture unscaled with its overlays and turns mouse events into editor calls.
 * The widget holds no drawing state of its own: a paint reads everything from the
 * ImageEditorWindow it refers to, so that window must outlive it. Mouse positions are passed on in
 * widget pixels, which are picture pixels too because the image is drawn at (0, 0).
 */
#include "imageeditor/canvas_widget.h"

#include "imageeditor/image_editor_window.h"

#include <QMouseEvent>
#include <QPainter>

namespace imageeditor {

int buttonBits(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0);
}

CanvasWidget::CanvasWidget(ImageEditorWindow& editor, QWidget* parent)
    : QWidget(parent)
    , m_editor(editor)
{
    setObjectName("Picimage");
    setMouseTracking(true);
}

void CanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, m_editor.canvas());
    if (m_editor.guidesShown()) {
        painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DotLine));
        painter.drawLine(m_editor.guideX(), 0, m_editor.guideX(), height());
        painter.drawLine(0, m_editor.guideY(), width(), m_editor.guideY());
    }
    if (m_editor.selectionShown()) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
        // A one-pixel pen draws a rectangle's right and bottom edges one pixel further out, so
        // without the -1 a selection 15 wide would show 16 wide.
        painter.drawRect(m_editor.m_selection.adjusted(0, 0, -1, -1));
    }
    if (m_editor.rubberBandShown()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A drag up or to the left gives a negative width or height, which is turned round here
        // before drawing.
        const QRect band = m_editor.rubberBand().normalized();
        if (m_editor.m_rubberBandOval)
            painter.drawEllipse(band);
        else
            painter.drawRect(band);
    }
    if (m_editor.rubberLineShown()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawLine(m_editor.rubberLine());
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    m_editor.canvasPress(buttonBits(event->buttons() | event->button()), event->position().toPoint().x(), event->position().toPoint().y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_editor.canvasMove(buttonBits(event->buttons()), event->position().toPoint().x(), event->position().toPoint().y());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // On a release Qt has already dropped the button from buttons(), so button() is the one to
    // pass.
    m_editor.canvasRelease(buttonBits(event->button()), event->position().toPoint().x(), event->position().toPoint().y());
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    m_editor.canvasDoubleClick();
}

}
