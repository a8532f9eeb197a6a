// The picture in the work surfaces and on the canvas, and the one-level undo and redo.

#include "forms/control.h"
#include "imageeditor/canvas_widget.h"
#include "imageeditor/image_editor_window.h"

#include "imageeditor/number_entry.h"

#include "gfx/picture.h"

#include <QLineEdit>
#include <QPainter>

namespace imageeditor {

namespace {

// A picture laid over a white canvas of that size at its top-left corner.
QImage pictureOnCanvas(const QImage& picture, int width, int height)
{
    // Negative sizes become 0, which yields a null image; the test below then avoids opening a
    // painter on it.
    QImage canvas(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    // A new QImage holds undefined pixels. The white also shows through transparent parts of the
    // picture and fills the area beyond a smaller one.
    canvas.fill(Qt::white);
    if (!picture.isNull() && !canvas.isNull()) {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, picture);
    }
    return canvas;
}

}

void ImageEditorWindow::loadEditorPicture(const base::Text& path)
{
    showEditorPicture(gfx::loadPicture(base::fileNamePath(path)));
}

// Makes the picture the current one: surface 1 receives it, surface 2 is given the same size, and
// the canvas is rebuilt from surface 1. A null picture changes nothing, so a failed load keeps the
// present picture.
void ImageEditorWindow::showEditorPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    if (m_surfaces[1].create(picture.width(), picture.height()))
        m_surfaces[1].copyFrom(picture);
    m_surfaces[2].create(m_surfaces[1].width(), m_surfaces[1].height());
    refreshCanvas();
    m_state.PictureLoaded = 1;
    // Reads the size from m_canvas, so it has to follow refreshCanvas.
    showSize();
    resizeView();
}

void ImageEditorWindow::showSize()
{
    m_state.PictureWidthPx = m_canvas.width();
    m_state.PictureHeightPx = m_canvas.height();
    m_text1->setText(QString::number(m_state.PictureWidthPx));
    m_text2->setText(QString::number(m_state.PictureHeightPx));
    m_text3->setText("100");
}

// Rebuilds the canvas from surface 1, the opposite direction to commitCanvas. Anything drawn on
// the canvas and not yet committed is lost here.
void ImageEditorWindow::refreshCanvas()
{
    const WorkSurface& picture = m_surfaces[1];
    m_canvas = pictureOnCanvas(picture.exists() ? picture.image() : QImage(), picture.width(), picture.height());
    m_canvasWidget->resize(m_canvas.size());
    m_canvasWidget->setVisible(m_canvasVisible);
    m_canvasWidget->update();
    resizeView();
}

// Stores the canvas in surface 1 without sizing the surface, so both should already have the same
// size; undo and redo send pictures of another size through showPictureAtItsSize instead.
void ImageEditorWindow::commitCanvas()
{
    m_surfaces[1].copyFrom(m_canvas);
    m_canvasWidget->update();
}

// Takes over an edit's result from surface 3, including a changed size. Surface 3 is freed only
// after its size and pixels have been read, since result refers to it directly.
void ImageEditorWindow::replacePictureFromSurface3()
{
    const WorkSurface& result = m_surfaces[3];
    if (m_surfaces[1].create(result.width(), result.height()))
        m_surfaces[1].copyFrom(result.image());
    m_surfaces[3].free();
    m_surfaces[2].create(m_surfaces[1].width(), m_surfaces[1].height());
    refreshCanvas();
}

void ImageEditorWindow::createBlankPicture()
{
    m_surfaces.freeAll();
    // The typed size must be read before showSize further down overwrites both boxes with the
    // canvas size.
    const int width = typedNumber(qttext::fromQString(m_text1->text()));
    const int height = typedNumber(qttext::fromQString(m_text2->text()));
    m_surfaces[1].create(width, height);
    m_surfaces[2].create(m_surfaces[1].width(), m_surfaces[1].height());
    // Set before refreshCanvas, which applies it to the widget.
    m_canvasVisible = true;
    refreshCanvas();
    m_canvas.fill(Qt::white);
    // Writes the white fill back, so that surface 1 and the canvas agree.
    commitCanvas();
    m_state.PictureLoaded = 1;
    showSize();
    resizeView();
    // Taken once the sheet is white, so the first undo returns to the blank sheet and not to the
    // picture before it.
    saveUndoSnapshot();
    placeCentreGuides();
}

// QImage shares its pixels until one copy is written to, so the snapshot costs little and later
// drawing on the canvas does not alter it.
void ImageEditorWindow::saveUndoSnapshot()
{
    m_undoPicture = m_canvas;
}

// Shared by undo and redo for a snapshot whose size differs from the canvas. Surfaces, canvas and
// size boxes all follow the snapshot, while the snapshots themselves stay as they are.
void ImageEditorWindow::showPictureAtItsSize(const QImage& picture)
{
    if (m_surfaces[1].create(picture.width(), picture.height()))
        m_surfaces[1].copyFrom(picture);
    m_surfaces[2].create(m_surfaces[1].width(), m_surfaces[1].height());
    resetScrollBars();
    refreshCanvas();
    showSize();
}

// Undo and redo swap through two images. With B on the canvas and A as the snapshot, undo keeps B
// for redo and shows A; redo then saves A as the snapshot again and shows B.
void ImageEditorWindow::undoCanvas()
{
    // Must come first, because both paths below replace the canvas.
    m_redoPicture = m_canvas;
    // A picture taken before a change of size brings its own size back.
    if (!m_undoPicture.isNull() && m_undoPicture.size() != m_canvas.size()) {
        resetSelection();
        showPictureAtItsSize(m_undoPicture);
        return;
    }
    m_canvas = pictureOnCanvas(m_undoPicture, m_canvas.width(), m_canvas.height());
    commitCanvas();
}

// Mirrors undoCanvas: the present canvas becomes the undo picture before the redo picture replaces
// it.
void ImageEditorWindow::redoCanvas()
{
    saveUndoSnapshot();
    if (!m_redoPicture.isNull() && m_redoPicture.size() != m_canvas.size()) {
        resetSelection();
        showPictureAtItsSize(m_redoPicture);
        return;
    }
    m_canvas = pictureOnCanvas(m_redoPicture, m_canvas.width(), m_canvas.height());
    commitCanvas();
    // The canvas takes surface 1's size, without being redrawn from it.
    m_canvas = pictureOnCanvas(m_canvas, m_surfaces[1].width(), m_surfaces[1].height());
    m_canvasWidget->resize(m_canvas.size());
    resizeView();
}

// Index 0 drops the current tool and its selection display without touching the picture; index 1
// undoes. The guides are placed again after an undo because the picture's size may have changed.
void ImageEditorWindow::undoButtonClick(int index)
{
    if (index == 0) {
        m_state.ToolKind = NoTool;
        m_state.AwaitingPress = 0;
        placeCentreGuides();
        m_selectionPanel->hide();
        m_rubberBandShown = false;
        m_canvasWidget->update();
    } else if (index == 1) {
        undoCanvas();
        placeCentreGuides();
    }
}

}
