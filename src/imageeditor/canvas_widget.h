#pragma once

// Picimage: the canvas, one pixel a picture pixel. It shows the editor's
// canvas picture with the centre guides, the selection rectangle and the
// rubber band over it, and hands its mouse gestures to the editor.

#include <QWidget>

namespace imageeditor {

class ImageEditorWindow;

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    CanvasWidget(ImageEditorWindow& editor, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ImageEditorWindow& m_editor;
};

// The button bits of a mouse event: left 1, right 2; the middle button counts as neither.
int buttonBits(Qt::MouseButtons buttons);

}
