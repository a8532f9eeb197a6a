#include "desktop/desktop_icons.h"

#include "desktop/desktop_layout.h"
#include "forms/control.h"

namespace desktop {

namespace {

constexpr int FirstRowTop = 2480;
constexpr int RowPitch = 800;
constexpr int LeftMargin = 1440;
constexpr int IconWidth = 5000;

}

std::vector<DesktopIconPlace> placeDesktopIcons(int count, int startBarTop, double scaleWidth)
{
    if (count <= 0)
        return {};
    const int sw = roundHalfEven(scaleWidth);
    const int w4 = roundHalfEven(scaleWidth - 3480) / 4;
    int columns = 0;
    for (int c = 1; c <= 4 && !columns; ++c)
        if (startBarTop > FirstRowTop + RowPitch * (count / c))
            columns = c;
    if (!columns)
        return {};
    const int width = columns == 4 ? w4 : IconWidth;
    std::vector<int> lefts;
    switch (columns) {
    case 1:
        lefts = { LeftMargin };
        break;
    case 2:
        lefts = { LeftMargin, roundHalfEven(scaleWidth - LeftMargin - IconWidth) };
        break;
    case 3:
        lefts = { LeftMargin, sw / 2 - 2500, roundHalfEven(scaleWidth - LeftMargin - IconWidth) };
        break;
    default:
        lefts = { LeftMargin, sw / 2 - w4 - 100, sw / 2 + 100, roundHalfEven(scaleWidth - w4 - LeftMargin) };
        break;
    }
    std::vector<DesktopIconPlace> places;
    for (int i = 0; i < count; ++i)
        places.push_back({ lefts[i % columns], FirstRowTop + RowPitch * (i / columns), width });
    return places;
}

}


#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace desktop {

namespace {


int px(int twips)
{
    return twips / forms::twipsPerPixel;
}

// The program picture: a small window with a blue ball.
QImage programPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(2.5, 4.5, 27, 23), 3, 3);
    painter.fillRect(QRectF(3, 5, 26, 5), QColor(0x3A, 0x5F, 0x9F));
    QRadialGradient ball(QPointF(14, 17), 8);
    ball.setColorAt(0, QColor(0x9C, 0xC8, 0xFF));
    ball.setColorAt(1, QColor(0x1E, 0x4F, 0xC0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ball);
    painter.drawEllipse(QPointF(16, 18), 6.5, 6.5);
    return image;
}

}

DesktopIcon::DesktopIcon(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    m_caption = new QLabel(this);
    QFont font("Arial");
    font.setPointSizeF(14.25);
    font.setBold(true);
    m_caption->setFont(font);
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_caption->setPalette(palette);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void DesktopIcon::setProgram(base::TextView caption, const base::Text& fileName)
{
    m_caption->setText(qttext::toQString(caption));
    m_fileName = fileName;
}

void DesktopIcon::place(const DesktopIconPlace& place)
{
    m_place = place;
    // The widget spans the outer frame (540 high) and the caption frame (660 high).
    setGeometry(px(place.left), px(place.top), px(place.width), px(660));
    m_caption->setGeometry(px(660), px(90), px(place.width - 790), px(375));
    show();
}

void DesktopIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen frame(QColor(0xE0, 0xE0, 0xE0), 3);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.5, 1.5, px(m_place.width) - 3, px(540) - 3), 6, 6);
    painter.drawRoundedRect(QRectF(px(530) + 1.5, 1.5, px(m_place.width - 530) - 3, px(660) - 3), 6, 6);
    painter.fillRect(QRect(px(550), px(530), px(m_place.width - 570), px(120)), QColor(0xC0, 0xC0, 0xC0));
    static const QImage picture = programPicture();
    painter.drawImage(px(30), px(30), picture);
}

void DesktopIcon::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QRect picture(px(30), px(30), 32, 32);
    if (event->button() == Qt::LeftButton && (picture.contains(at) || m_caption->geometry().contains(at)))
        emit clicked();
}

}
