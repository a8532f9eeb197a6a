#pragma once

// Picture4 as the magnifier: a square box over the canvas showing the picture
// pixels from its own top-left corner five times enlarged. A left click or drag
// in it paints the pixel under the pointer in the foreground colour; another
// button takes the colour under the pointer.

#include <QImage>
#include <QWidget>

namespace imageeditor {

class ImageEditorWindow;

class MagnifierBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int Factor = 5;

    MagnifierBox(ImageEditorWindow& editor, QWidget* canvas);

    // The view: the canvas from the box's place, enlarged; the box shows its top-left part.
    void showFrom(const QImage& canvas);
    const QImage& view() const { return m_view; }
    QImage& view() { return m_view; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ImageEditorWindow& m_editor;
    QImage m_view;
};

}
