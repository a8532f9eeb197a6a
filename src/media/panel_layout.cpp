// The media panel's layout: the music, video and folder panes placed in twips
// after the panel's size.

#include "media/media_panel.h"

#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSlider>
#include <QTabBar>
#include <QTableWidget>

namespace media {

void MediaPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutPanes();
}

// Takes twips and sets pixels; the position counts from the corner of the widget's parent. The
// division cuts off the fraction, and a width or height that the arithmetic made negative becomes
// 0.
void MediaPanel::place(QWidget* widget, int left, int top, int width, int height) const
{
    widget->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, std::max(0, width / TwipsPerPixel),
        std::max(0, height / TwipsPerPixel));
}

void MediaPanel::layOutPanes()
{
    // The music pane, in twips of the panel.
    const int w22 = std::max(width(), 900) * TwipsPerPixel;
    // A panel smaller than 900 by 560 pixels is laid out as if it had that size, and what goes
    // beyond its edge is cut off.
    const int h22 = std::max(height(), 560) * TwipsPerPixel;
    const int k = w22 - 70;
    int left = k / 2;
    int right = left;
    // The music side keeps at least 10000 twips and the playlist side gives way: w22 = 18070 makes
    // k 18000 and halves of 9000, then left 10000 and right 8000.
    if (left < 10000) {
        left = 10000;
        right = k - 10000;
    }
    const int rightLeft = w22 - right;
    // Five equal columns with gaps of 60 hold the four playing buttons and the tool column. With
    // left = 12000, u is 2238 and the tool column starts at 9552.
    const int u = (left - 810) / 5;
    const int bottom = h22 - 680;
    place(m_cadres35, 75, 60, left, 4875);
    place(m_cadres13, 75, 4920, left, h22 - 4980);
    place(m_cadres36, rightLeft, 480, right, h22 - 540);
    // lower() puts the frames under the controls laid inside them, which they could otherwise
    // cover.
    for (auto* frame : { m_cadres35, m_cadres13, m_cadres36 })
        frame->lower();
    place(m_lstmp3, 360, 800, left - 580, 495);
    // The 27 tabs share the strip's width.
    const int tabWidth = std::max(12, (left - 580) / TwipsPerPixel / (DigitTab + 1) - 6);
    // Each tab gets its share of the strip less 6 pixels, but at least 12; the padding adds 2
    // pixels to that width.
    m_lstmp3->setStyleSheet(QString("QTabBar::tab { width: %1px; padding: 3px 1px; }").arg(tabWidth));
    place(m_choosers[0], 360, 1440, 2370, 345);
    place(m_scom[4], 2850, 1440, 1290, 345);
    for (int i = 0; i < 4; ++i)
        place(m_scom[i], 360 + i * (u + 60), bottom, u, 330);
    const int tools = 360 + 4 * (u + 60);
    place(m_slider1, tools, bottom, u, 330);
    place(m_listemp3, 360, 5200, 4 * u + 120, bottom - 5200 - 120);
    place(m_combo27, 360, 1900, 4 * u + 120, 2730);
    const std::pair<int, int> toolColumn[] = { { 28, 1440 }, { 27, 1920 }, { 31, 2400 }, { 36, 4260 }, { 29, 5200 }, { 30, 5680 }, { 21, 6160 } };
    for (const auto& [index, top] : toolColumn)
        place(m_scom[index], tools, top, u, 330);
    place(m_text13, 4240, 1440, tools - 4240 - 120, 330);
    m_listemp3->setColumnWidth(0, 500 / TwipsPerPixel);
    m_listemp3->setColumnWidth(1, 2000 / TwipsPerPixel);
    // This column takes what the fixed ones leave; they need 3200 of the 3500 held back.
    m_listemp3->setColumnWidth(2, std::max(0, (4 * u + 120 - 3500) / TwipsPerPixel));
    m_listemp3->setColumnWidth(3, 700 / TwipsPerPixel);
    m_listemp3->setColumnHidden(4, true);

    const int treeLeft = rightLeft + 260;
    const int gridLeft = treeLeft + 3060;
    const int gridWidth = w22 - gridLeft - 200;
    // Two columns with 60 between them fill the grid's width: 8480 gives v = 4210.
    const int v = (gridWidth - 60) / 2;
    place(m_scom[5], gridLeft, bottom, v, 330);
    place(m_scom[6], gridLeft + v + 60, bottom, v, 330);
    place(m_scom[9], gridLeft, 1440, v, 330);
    place(m_scom[10], gridLeft + v + 60, 1440, v, 330);
    place(m_scom[7], treeLeft, 1440, 1470, 330);
    place(m_scom[8], treeLeft + 1530, 1440, 1470, 330);
    // With a CD writer, buttons 11 and 12 go up by 420 and leave the bottom row to 35 and 26.
    // Without one they take that row themselves, and the list above them grows, since it ends 80
    // over rowAbove.
    const int rowAbove = m_cdWriterPresent ? bottom - 420 : bottom;
    place(m_scom[11], treeLeft, rowAbove, 1470, 330);
    place(m_scom[12], treeLeft + 1530, rowAbove, 1470, 330);
    place(m_scom[35], treeLeft, bottom, 1470, 330);
    place(m_scom[26], treeLeft + 1530, bottom, 1470, 330);
    // Without a CD writer "Monter" and "Decendre" keep their row above the playing buttons,
    // and the gauge goes above them.
    const int moveRow = bottom - 420;
    place(m_scom[33], gridLeft, moveRow, v, 330);
    place(m_scom[34], gridLeft + v + 60, moveRow, v, 330);
    const int gaugeTop = moveRow - 380;
    place(m_capmp3, gridLeft, gaugeTop, 2 * v + 60, 285);
    place(m_listlec, treeLeft, 1920, 3000, rowAbove - 1920 - 80);
    place(m_lstlecture, gridLeft, 1920, gridWidth, gaugeTop - 1920 - 80);
    m_lstlecture->setColumnHidden(0, true);
    m_lstlecture->setColumnHidden(3, true);
    m_lstlecture->setColumnWidth(1, 2000 / TwipsPerPixel);
    m_lstlecture->setColumnWidth(2, std::max(0, (gridWidth - 2000) / TwipsPerPixel - 4));
    const int stripWidth = right - 500;
    place(m_label23, treeLeft, 840, stripWidth - 855, 375);
    place(m_label24, treeLeft + stripWidth - 855, 840, 855, 375);

    // The media folder box, centred.
    place(m_configPane, (w22 - 10140) / 2, (h22 - 3000) / 2 - 1020, 10140, 3000);
    place(m_scom[16], 2520, 600, 4815, 330);
    // The three folder kinds stand 480 apart, so kind 2 has its box at 2040. The button number 18
    // + kind must match clickCommand, which subtracts the 18 again.
    for (int kind = 0; kind < 3; ++kind) {
        place(m_configLabels[kind], 640, 1120 + kind * 480, 2775, 255);
        place(m_configCombos[kind], 2520, 1080 + kind * 480, 4815, 345);
        place(m_scom[18 + kind], 7485, 1080 + kind * 480, 2115, 330);
    }

    // The video pane covers the panel: the player's frame on the left, the list on the right.
    for (auto* p : { m_videoPane, m_picturePane })
        place(p, 0, 0, w22, h22);
    const int column = w22 - 4500;
    place(m_cadres37, 75, 60, column - 60, h22 - 120);
    place(m_cadres23, column, 480, 4500, 1125);
    place(m_cadres15, column, 1580, 4500, h22 - 1640);
    for (auto* frame : { m_cadres37, m_cadres23, m_cadres15 })
        frame->lower();
    place(m_check1, column + 300, 720, 4095, 255);
    place(m_check2, column + 300, 1080, 2655, 255);
    place(m_text8, column + 3600, 1080, 735, 330);
    place(m_scom[37], column + 3600, 720, 735, 330);
    const int listLeft = column + 300;
    place(m_scom[13], listLeft, 1880, 1290, 330);
    place(m_scom[14], listLeft + 1350, 1880, 1290, 330);
    place(m_scom[15], listLeft + 2700, 1880, 1290, 330);
    // The 800 held back under the list carry the folder chooser and button 38, which start 100
    // below it.
    const int listHeight = h22 - 2280 - 800;
    place(m_listvid, listLeft, 2280, 4005, listHeight);
    place(m_choosers[1], listLeft, 2280 + listHeight + 100, 2565, 345);
    place(m_scom[38], listLeft + 2700, 2280 + listHeight + 100, 1290, 330);
    place(m_screenBox, 300, 700, column - 300 - 220, h22 - 1000);
    // The box must have its new size before this. Its rect() starts at 0, 0, so the screen is set
    // in the box's own coordinates.
    if (m_player.screen())
        m_player.screen()->setGeometry(m_screenBox->rect());
    // Passes the sizes after the minimum was applied, so the picture pane keeps the same lower
    // limit as the others.
    layOutPicturePane(w22, h22);
}

}
