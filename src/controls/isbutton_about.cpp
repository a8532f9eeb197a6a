/*
 * Paints a small window from a picture held in memory: text and button go into m_canvas, and
 * paintEvent only copies that canvas to the screen. drawPanel sizes the canvas and must run before
 * the first paint, which showPanel sees to. A mouse press redraws just the button on the same
 * canvas, and a release over the window hides it.
 */
#include "controls/isbutton_about.h"

#include "controls/isbutton.h"
#include "controls/isbutton_drawing.h"
#include "qttext/qt_text.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

using namespace isbutton;

namespace {

// The Close button's box.
constexpr int closeLeft = 290, closeTop = 80, closeRight = 360, closeHeight = 26;

// A single line, left-aligned, centred between the two vertical values of the box as given.
void drawLine(gfx::Canvas& canvas, const QString& text, int left, int top, int right, int bottom, const QFont& font,
    gfx::Rgb colour, unsigned align = gfx::TextLeft)
{
    // Callers may pass top and bottom in either order, so they are sorted: 70 and 20 become rows
    // 20..70, with the text centred near row 45.
    gfx::Box box { left, std::min(top, bottom), right, std::max(top, bottom) };
    canvas.drawText(text, box, align | gfx::TextSingleLine | gfx::TextVCenter, font, colour);
}

QFont panelFont(double points, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}

IsButtonAbout::IsButtonAbout()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
{
    // paintEvent covers the whole window, so Qt need not clear it first; this holds while the
    // fixed size equals the canvas size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(panelWidth, panelHeight);
    setWindowTitle(QStringLiteral("About isButton ") + qttext::toQString(IsButton::version));
}

void IsButtonAbout::showPanel()
{
    // Drawing afresh on every show picks up the current system colours and brings back the raised
    // button, which the last press left drawn as pressed.
    drawPanel();
    show();
    raise();
}

void IsButtonAbout::drawPanel()
{
    m_canvas.resize(panelWidth, panelHeight, gfx::systemColor(gfx::ButtonFace));
    m_canvas.clear(gfx::systemColor(gfx::ButtonFace));
    const gfx::Rgb text = gfx::systemColor(gfx::ButtonText);
    drawLine(m_canvas, QStringLiteral("isButton"), 20, 10, 220, 40, panelFont(18), text);
    drawLine(m_canvas, QStringLiteral("Version ") + qttext::toQString(IsButton::version), 160, 70, 300, 20,
        panelFont(10), text);
    drawLine(m_canvas, QStringLiteral("Un bouton de Qaros"), 20, 110, 250, 20, panelFont(10, true), text);
    drawLine(m_canvas, QStringLiteral("www.qaros.fr"), 20, 140, 250, 20, panelFont(10), text);
    drawCloseButton(false);
}

void IsButtonAbout::drawCloseButton(bool pressed)
{
    const gfx::Rgb face = gfx::systemColor(gfx::ButtonFace);
    const gfx::Rgb light = shiftColor(face, 15);
    const gfx::Rgb dark = shiftColor(face, -15);
    const int L = closeLeft, T = closeTop, R = closeRight, H = closeHeight;
    // Swapping the two shades makes the button look sunk. H is a row count while R is a column, so
    // rows 80 to 106 are filled.
    drawVerticalGradient(m_canvas, pressed ? dark : light, pressed ? light : dark, L, T, R, H);
    const gfx::Rgb shadow = gfx::systemColor(gfx::ButtonShadow);
    const int lines[][4] = { { 292, 80, 358, 80 }, { 292, 80, 290, 82 }, { 358, 80, 360, 82 }, { 290, 82, 290, 104 },
        { 360, 82, 360, 106 }, { 290, 104, 292, 106 }, { 360, 104, 357, 107 }, { 292, 106, 358, 106 } };
    for (const auto& l : lines)
        m_canvas.line(l[0], l[1], l[2], l[3], shadow);
    // These pixels must go back to the panel colour last, or the gradient and outline would leave
    // the corners square.
    const int corners[][2] = { { 290, 80 }, { 291, 80 }, { 290, 81 }, { 360, 80 }, { 359, 80 }, { 360, 81 }, { 290, 106 },
        { 291, 106 }, { 290, 105 }, { 360, 106 }, { 359, 106 }, { 360, 105 } };
    for (const auto& c : corners)
        m_canvas.setPixel(c[0], c[1], face);
    drawLine(m_canvas, QStringLiteral("Close"), L, T, R, T + H, panelFont(8, false, true), 0xFF0000, gfx::TextCenter);
    update();
}

void IsButtonAbout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_canvas.image());
}

void IsButtonAbout::mousePressEvent(QMouseEvent*)
{
    drawCloseButton(true);
}

void IsButtonAbout::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        hide();
}

}
