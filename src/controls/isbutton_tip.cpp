/*
 * Shows a tip window for an owner widget after the mouse has rested on it, and takes it down on a
 * timer or on the owner's events. An event filter on the owner drives two single-shot timers:
 * m_delay leads to popUp, which starts m_life, which leads to hide. The look is fixed at
 * construction, when layOut sizes the window from it. The window and the picture both go through
 * draw, which repeats the spacing used in layOut, so the two must be changed together.
 */
#include "controls/isbutton_tip.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace controls {

namespace {

constexpr int margin = 6;
constexpr int stem = 10; // height of the balloon's pointer
constexpr int iconSize = 16;
constexpr int restMs = 500;
constexpr int lifeMs = 5000;

QFont titleFont(const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// Kind 2 is a triangle and kind 3 a red disc with a cross; any other kind gets the blue disc with
// an "i". The painter is saved and restored so that the font, pen and antialiasing set here don't
// leak into the rest of the tip.
void drawTitleIcon(QPainter& painter, int kind, const QRect& r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont mark = painter.font();
    mark.setBold(true);
    mark.setPixelSize(12);
    painter.setFont(mark);
    if (kind == 2) {
        const QPointF triangle[] = { { r.center().x() + 0.5, double(r.top()) }, { double(r.right()), double(r.bottom()) },
            { double(r.left()), double(r.bottom()) } };
        painter.setBrush(QColor(250, 200, 40));
        painter.setPen(QColor(150, 110, 0));
        painter.drawPolygon(triangle, 3);
        painter.setPen(Qt::black);
        // Moving only the top edge down by 3 shifts the centred mark 1.5 pixels lower, into the
        // wider part of the triangle.
        painter.drawText(r.adjusted(0, 3, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
    } else {
        painter.setBrush(kind == 3 ? QColor(210, 40, 40) : QColor(40, 100, 210));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(r);
        painter.setPen(Qt::white);
        painter.drawText(r, Qt::AlignCenter, kind == 3 ? QStringLiteral("\u00D7") : QStringLiteral("i"));
    }
    painter.restore();
}

}

IsButtonTip::IsButtonTip(QWidget* owner, Look look)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_owner(owner)
    , m_look(std::move(look))
{
    // Keeps the keyboard focus where it is when the tip appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_delay.setSingleShot(true);
    m_delay.setInterval(restMs);
    m_life.setSingleShot(true);
    m_life.setInterval(lifeMs);
    // The pointer position is read when the delay runs out, not when it starts, so the tip opens
    // where the mouse came to rest.
    connect(&m_delay, &QTimer::timeout, this, [this] { popUp(QCursor::pos()); });
    connect(&m_life, &QTimer::timeout, this, &QWidget::hide);
    if (m_owner)
        m_owner->installEventFilter(this);
    layOut();
}

QColor IsButtonTip::fore() const
{
    return gfx::toQColor(m_look.foreColour != 0 ? m_look.foreColour : gfx::systemColorValue(gfx::InfoText));
}

QColor IsButtonTip::back() const
{
    return gfx::toQColor(m_look.backColour != 0 ? m_look.backColour : gfx::systemColorValue(gfx::InfoBackground));
}

// A text of 100 by 15 under an icon and a title of 60 by 15 gives a title width of 16 + 4 + 60 =
// 80 and a content of 100 by 15 + 16 + 4 = 35. With margins that makes 112 by 47, or 112 by 57 as
// a balloon.
void IsButtonTip::layOut()
{
    const QFontMetrics metrics(font());
    const QFontMetrics titleMetrics(titleFont(font()));
    QSize content = metrics.size(Qt::TextExpandTabs, m_look.text);
    if (!m_look.title.isEmpty() || m_look.icon != 0) {
        const int titleWidth = (m_look.icon != 0 ? iconSize + 4 : 0) + titleMetrics.horizontalAdvance(m_look.title);
        content = QSize(std::max(content.width(), titleWidth),
            content.height() + std::max(iconSize, titleMetrics.height()) + 4);
    }
    resize(content.width() + 2 * margin, content.height() + 2 * margin + (m_look.balloon ? stem : 0));
}

void IsButtonTip::popUp(QPoint at)
{
    // The balloon's pointer has its tip at x = 2 * margin, so this offset puts it right under the
    // given point. For (200, 100) a balloon goes to (188, 102); a plain box goes to (188, 118),
    // lower down to clear the mouse cursor.
    move(at.x() - 2 * margin, at.y() + (m_look.balloon ? 2 : 18));
    show();
    raise();
    // Starting a running timer restarts it, so showing the tip again gives it its full time.
    m_life.start();
}

bool IsButtonTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            // Each move restarts the delay, so the tip waits for 500 ms without movement. Once it
            // is visible, moves are ignored and it stays where it is.
            if (!isVisible())
                m_delay.start();
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            m_delay.stop();
            hide();
            break;
        default:
            break;
        }
    }
    // The filter only observes: returning false lets the owner still receive its events.
    return false;
}

// Works without the window being shown, because layOut has already set its size. The transparent
// fill leaves the area around a balloon clear.
QImage IsButtonTip::picture() const
{
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

void IsButtonTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(painter);
}

void IsButtonTip::draw(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, m_look.balloon);
    const int top = m_look.balloon ? stem : 0;
    // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside the
    // window.
    const QRectF body(0.5, top + 0.5, width() - 1, height() - top - 1);
    QPainterPath outline;
    if (m_look.balloon) {
        outline.addRoundedRect(body, 8, 8);
        QPainterPath pointer;
        // The pointer's base lies half a pixel inside the body, so united() merges the two into
        // one outline with no line between them.
        pointer.moveTo(2 * margin, top + 1);
        pointer.lineTo(2 * margin, 0.5);
        pointer.lineTo(2 * margin + stem, top + 1);
        pointer.closeSubpath();
        outline = outline.united(pointer);
    } else {
        outline.addRect(body);
    }
    painter.setPen(fore());
    painter.setBrush(back());
    painter.drawPath(outline);
    painter.setRenderHint(QPainter::Antialiasing, false);

    int y = top + margin;
    // This must be the same test as in layOut, or the text would no longer fit the height reserved
    // for it.
    if (!m_look.title.isEmpty() || m_look.icon != 0) {
        const QFontMetrics titleMetrics(titleFont(font()));
        const int line = std::max(iconSize, titleMetrics.height());
        int x = margin;
        if (m_look.icon != 0) {
            drawTitleIcon(painter, m_look.icon, QRect(x, y + (line - iconSize) / 2, iconSize, iconSize));
            x += iconSize + 4;
        }
        painter.setFont(titleFont(font()));
        painter.setPen(fore());
        painter.drawText(QRect(x, y, width() - x - margin, line), Qt::AlignLeft | Qt::AlignVCenter, m_look.title);
        y += line + 4;
    }
    painter.setFont(font());
    painter.setPen(fore());
    painter.drawText(QRect(margin, y, width() - 2 * margin, height() - y - margin), Qt::TextExpandTabs, m_look.text);
}

}
