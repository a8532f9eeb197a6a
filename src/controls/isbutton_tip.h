#pragma once

// The tool tip window of isButton: a balloon (type 1) or a plain box (type 0) with an optional
// title and title icon (1 information, 2 warning, 3 error) and colours of its own (0 keeps the
// tip's usual colour). It watches its button: a rest of the mouse over it pops the tip up near
// the pointer; leaving, pressing or five seconds take it down again.

#include "gfx/color.h"

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace controls {

class IsButtonTip : public QWidget {
public:
    struct Look {
        QString text;
        QString title;
        int icon = 0;
        bool balloon = true;
        gfx::Rgb foreColour = 0;
        gfx::Rgb backColour = 0;
    };

    IsButtonTip(QWidget* owner, Look look);

    const Look& look() const { return m_look; }
    // Shows the tip with its pointer at the global point.
    void popUp(QPoint at);
    // The tip as it is drawn.
    QImage picture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut();
    void draw(QPainter& painter) const;
    QColor fore() const;
    QColor back() const;

    QWidget* m_owner;
    Look m_look;
    QTimer m_delay;
    QTimer m_life;
};

}
