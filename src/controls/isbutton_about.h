#pragma once

// The floating panel that isButton's About shows: the control's name, its version, a credit
// line, a web address and a Close button. A click anywhere on it hides it.

#include "gfx/canvas.h"

#include <QWidget>

namespace controls {

class IsButtonAbout : public QWidget {
public:
    IsButtonAbout();

    static constexpr int panelWidth = 377;
    static constexpr int panelHeight = 145;

    // Shows the panel on top of every window, as a captioned top-level window.
    void showPanel();
    // The panel as last drawn.
    const QImage& picture() const { return m_canvas.image(); }
    void drawPanel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawCloseButton(bool pressed);

    gfx::Canvas m_canvas;
};

}
