/*
 * Shapes windows and controls with masks, and recolours toolbars and progress bars through their
 * palettes. RoundFormCorners cuts the window to RoundedWindowRegion and lays a BorderPainter child
 * over it, reused from call to call. GetTaskbarRect derives the panel strip from the primary
 * screen's geometry and has TaskbarEdge name its side. The toolbar colour lives in one
 * application-wide event filter, so the first call to set it needs an existing QApplication.
 */
#include "common/window_shape.h"

#include "gfx/color.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QProgressBar>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

// The rounded border of a window: drawn over the window's surface and its
// controls' edges, letting the mouse through, as big as the window was when
// it was drawn.
class BorderPainter : public QWidget {
public:
    explicit BorderPainter(QWidget& window)
        : QWidget(&window)
    {
        setObjectName(QStringLiteral("RoundFormCornersBorder"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    // Takes the window's current size and comes to the front again, above controls added since the
    // last call.
    void set(QSize size, int cornerSize, int penWidth, std::uint32_t colour)
    {
        m_cornerSize = cornerSize;
        m_penWidth = penWidth;
        m_colour = colour;
        setGeometry(QRect(QPoint(0, 0), size));
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(gfx::toQColor(m_colour));
        pen.setWidth(m_penWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The outline covers pixels 0 to size - 1, as far in as the pen is wide.
        const qreal inset = (m_penWidth - 1) / 2.0;
        // With a pen of 3 on a window 100 wide, inset is 1 and the width 97: the pen's centre runs
        // from 1 to 98 and its outer edge stays inside the window.
        const QRectF outline(inset, inset, width() - 1 - 2 * inset, height() - 1 - 2 * inset);
        const qreal radius = m_cornerSize / 2.0;
        painter.drawRoundedRect(outline, radius, radius);
    }

private:
    int m_cornerSize = 0;
    int m_penWidth = 1;
    std::uint32_t m_colour = 0;
};

// Gives every toolbar of the process one background, the ones made later too.
class ToolbarBackground : public QObject {
public:
    static ToolbarBackground& instance()
    {
        // Owned by the application, which deletes it.
        static auto* background = new ToolbarBackground(qApp);
        return *background;
    }

    void set(std::uint32_t colour)
    {
        m_colour = gfx::toQColor(colour);
        m_set = true;
        // Toolbars that exist already may have been polished, so the filter alone would miss them.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* toolbar = qobject_cast<QToolBar*>(widget))
                apply(*toolbar);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends Polish to a widget before it is first shown, which is early enough to colour a
        // new toolbar.
        if (m_set && event->type() == QEvent::Polish) {
            if (auto* toolbar = qobject_cast<QToolBar*>(watched))
                apply(*toolbar);
        }
        // The event is only watched; true would keep it from the toolbar.
        return false;
    }

private:
    explicit ToolbarBackground(QObject* application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

    void apply(QToolBar& toolbar) const
    {
        QPalette palette = toolbar.palette();
        palette.setColor(QPalette::Window, m_colour);
        palette.setColor(QPalette::Button, m_colour);
        toolbar.setPalette(palette);
    }

    QColor m_colour;
    bool m_set = false;
};

void setTopmost(QWidget& window, bool topmost)
{
    // Changing the flag rebuilds the window, so nothing is done when it already has the wanted
    // state.
    if (!window.isWindow() || window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    // setWindowFlag hides the window and may move it; place and visibility are noted first and put
    // back after.
    const QRect geometry = window.geometry();
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    window.setGeometry(geometry);
    if (shown)
        window.show();
}

}

void ClipWindowBorder(QWidget& control, int inset)
{
    // The frame is the control's own, or that of the Qt widget filling it.
    const auto* frame = qobject_cast<QFrame*>(&control);
    if (!frame) {
        for (const QFrame* child : control.findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->geometry() == control.rect())
                frame = child;
        }
    }
    const int border = frame ? frame->frameWidth() : 0;
    const QPoint topLeft(inset, inset);
    // QRect takes this corner as inside, hence the - 1. A control of 100 x 30 with a frame of 2
    // and an inset of 1 keeps pixels (1, 1) to (96, 26).
    const QPoint bottomRight(control.width() - border - inset - 1, control.height() - border - inset - 1);
    control.setMask(QRegion(QRect(topLeft, bottomRight)));
}

QRegion RoundedWindowRegion(int width, int height, int cornerSize)
{
    if (width <= 0 || height <= 0)
        return {};
    // The corner cannot exceed the shorter side, so the top and bottom corner rows never overlap;
    // 0 or less gives a plain rectangle.
    const int size = std::clamp(cornerSize, 0, std::min(width, height));
    const double radius = size / 2.0;
    const int cornerRows = size / 2;
    // The full-width middle part; the loop adds the shortened rows above and below it.
    QRegion region(0, cornerRows, width, height - 2 * cornerRows);
    for (int row = 0; row < cornerRows; ++row) {
        // Measured at the middle of the pixel row. With a corner size of 10, row 0 has dy 4.5, so
        // cut is 5 - sqrt(25 - 20.25), rounded to 3.
        const double dy = radius - (row + 0.5);
        const int cut = static_cast<int>(std::lround(radius - std::sqrt(radius * radius - dy * dy)));
        const QRect span(cut, row, width - 2 * cut, 1);
        region += span;
        // The mirrored row at the bottom: row 1 of a height of 50 moves down by 47 to row 48.
        region += span.translated(0, height - 1 - 2 * row);
    }
    return region;
}

void RoundFormCorners(QWidget& window, int cornerSize, std::int16_t penWidth, std::uint32_t colour)
{
    window.setMask(RoundedWindowRegion(window.width(), window.height(), cornerSize));
    if (penWidth != 0) {
        // BorderPainter has no meta-object of its own, so the object name is what tells it from
        // other child widgets.
        auto* painter = window.findChild<BorderPainter*>(QStringLiteral("RoundFormCornersBorder"), Qt::FindDirectChildrenOnly);
        if (!painter)
            painter = new BorderPainter(window);
        painter->set(window.size(), cornerSize, penWidth, colour);
    }
    window.update();
}

void SetWindowTopmost(QWidget& window)
{
    setTopmost(window, true);
}

void ClearWindowTopmost(QWidget& window)
{
    setTopmost(window, false);
}

// The order of the tests matters. On 1920 x 1080, a bar with Top 1040 is 3 and one with Left 1880
// is 2; of those starting at the top left corner, a Width of 40 is 4 and a Width of 1920 is 1. An
// all-zero rect also gives 4.
std::int32_t TaskbarEdge(const TaskbarRect& rect, int halfWidth, int halfHeight)
{
    if (rect.Top > halfHeight)
        return 3;
    if (rect.Left > halfWidth)
        return 2;
    if (rect.Top >= halfHeight || rect.Width < halfWidth)
        return 4;
    return 1;
}

TaskbarRect GetTaskbarRect()
{
    TaskbarRect rect;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const QRect whole = screen->geometry();
    const QRect available = screen->availableGeometry();
    // The first side that differs wins, in the order top, bottom, left, right. QRect's bottom and
    // right are the last pixels inside: whole bottom 1079 and available bottom 1039 give a bar at
    // 1040, 40 high.
    QRect bar;
    if (available.top() > whole.top())
        bar = QRect(whole.left(), whole.top(), whole.width(), available.top() - whole.top());
    else if (available.bottom() < whole.bottom())
        bar = QRect(whole.left(), available.bottom() + 1, whole.width(), whole.bottom() - available.bottom());
    else if (available.left() > whole.left())
        bar = QRect(whole.left(), whole.top(), available.left() - whole.left(), whole.height());
    else if (available.right() < whole.right())
        bar = QRect(available.right() + 1, whole.top(), whole.right() - available.right(), whole.height());
    if (!bar.isEmpty())
        rect = { bar.left(), bar.top(), bar.width(), bar.height(), 0 };
    rect.Edge = TaskbarEdge(rect, whole.width() / 2, whole.height() / 2);
    return rect;
}

void SetToolbarClassBackground(std::uint32_t colour)
{
    ToolbarBackground::instance().set(colour);
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}

void SetProgressBarColours(QWidget& bar, std::uint32_t back, std::uint32_t fore)
{
    // A control may hold the Qt bar that does the drawing.
    QList<QWidget*> bars { &bar };
    for (QProgressBar* inner : bar.findChildren<QProgressBar*>())
        bars.append(inner);
    // The control itself is included, so a plain QProgressBar is coloured as well as one nested at
    // any depth.
    for (QWidget* target : bars) {
        QPalette palette = target->palette();
        palette.setColor(QPalette::Base, gfx::toQColor(back));
        palette.setColor(QPalette::Window, gfx::toQColor(back));
        palette.setColor(QPalette::Highlight, gfx::toQColor(fore));
        target->setPalette(palette);
    }
}

}
