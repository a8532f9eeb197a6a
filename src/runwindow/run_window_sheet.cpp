// The run window's client area: the background picture, the sheet and its pages, the scroll
// bars that move the sheet in the viewport, and the sheet's tab strip.

#include "runwindow/run_window.h"

#include "runwindow/message_panel.h"

#include "forms/picture_box.h"

#include <QPainter>

namespace runwindow {

void RunWindow::drawBackground(const QImage& picture, int width, int height)
{
    QPainter painter(&surface().image());
    painter.drawImage(QRect(0, 0, width, height), picture);
}

void RunWindow::copyBackgroundToSheet()
{
    auto* sheet = dynamic_cast<forms::PictureBox*>(m_sheet);
    if (!sheet)
        return;
    QImage under = surface().image().copy(m_visual->geometry()).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = qRgb(0x00, 0xFF, 0xFF); // 0xFFFF00 with red in the low byte
    for (int y = 0; y < under.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(under.scanLine(y));
        for (int x = 0; x < under.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                line[x] = 0;
    }
    const int copies = std::max<int>(1, m_pages.pageCount);
    sheet->surface().resize(sheet->width(), sheet->height());
    QPainter painter(&sheet->surface().image());
    for (int k = 0; k < copies; ++k)
        painter.drawImage(k * m_pages.pageWidth, 0, under);
}

void RunWindow::placeScrollBars()
{
    const BarPlacement bars = runwindow::placeScrollBars(m_visual->width(), m_visual->height());
    if (m_hScroll)
        m_hScroll->setGeometry(bars.horizontal.left, bars.horizontal.top, bars.horizontal.width, m_hScroll->height());
    if (m_vScroll)
        m_vScroll->setGeometry(bars.vertical.left, bars.vertical.top, m_vScroll->width(), bars.vertical.height);
}

void RunWindow::onScroll(forms::Control& bar)
{
    if (!m_firstActivationDone)
        return;
    const int value = bar.property("Value").toInt();
    if (&bar == m_hScroll)
        m_sheet->move(-value, m_sheet->y());
    else
        m_sheet->move(m_sheet->x(), -value);
}

ScrollLayout RunWindow::scrollLayout() const
{
    ScrollLayout l;
    l.viewportWidth = m_visual->width();
    l.viewportHeight = m_visual->height();
    // The inner area inside a single-line border; read from the size, which is current also
    // while the window is hidden.
    const int border = m_visual->property("BorderStyle").toInt() == 1 ? 1 : 0;
    l.viewportInnerWidth = l.viewportWidth - 2 * border;
    l.viewportInnerHeight = l.viewportHeight - 2 * border;
    l.sheetWidth = m_sheet->width();
    l.sheetHeight = m_sheet->height();
    l.sheetLeft = m_sheet->x();
    l.sheetTop = m_sheet->y();
    if (m_hScroll) {
        l.horizontalBarHeight = m_hScroll->height();
        l.horizontalMax = m_hScroll->property("Max").toInt();
    }
    if (m_vScroll) {
        l.verticalBarWidth = m_vScroll->width();
        l.verticalMax = m_vScroll->property("Max").toInt();
    }
    l.pageCount = m_pages.pageCount;
    return l;
}

void RunWindow::applyFit(const ScrollFit& fit)
{
    if (m_vScroll) {
        m_vScroll->setVisible(fit.verticalVisible);
        if (fit.verticalVisible) {
            m_vScroll->raise();
            m_vScroll->setProperty("Max", fit.verticalMax);
            m_vScroll->setProperty("SmallChange", 1);
        }
        m_vScroll->resize(m_vScroll->width(), std::max(0, fit.verticalBarHeight));
    }
    if (m_hScroll) {
        m_hScroll->setVisible(fit.horizontalVisible);
        if (fit.horizontalVisible) {
            m_hScroll->raise();
            m_hScroll->setProperty("Max", fit.horizontalMax);
            m_hScroll->setProperty("SmallChange", 1);
        }
        m_hScroll->resize(std::max(0, fit.horizontalBarWidth), m_hScroll->height());
    }
    if (fit.sheetLeft || fit.sheetTop)
        m_sheet->move(fit.sheetLeft.value_or(m_sheet->x()), fit.sheetTop.value_or(m_sheet->y()));
    if (fit.verticalValue && m_vScroll)
        m_vScroll->setProperty("Value", *fit.verticalValue);
    if (fit.horizontalValue && m_hScroll)
        m_hScroll->setProperty("Value", *fit.horizontalValue);
}

void RunWindow::fitSheetScrollBars()
{
    applyFit(runwindow::fitSheetScrollBars(scrollLayout()));
}

void RunWindow::fitScrollBarsOnResize()
{
    if (!m_firstActivationDone)
        return;
    m_pages.layoutPending = 0;
    applyFit(runwindow::fitScrollBarsOnResize(scrollLayout()));
}

void RunWindow::showPage(int page)
{
    if (!m_pages.makeCurrent(page))
        return;
    m_sheet->move(-m_pages.pageOffset, 0);
    if (m_vScroll)
        m_vScroll->setProperty("Value", 0);
    m_sheet->move(m_sheet->x(), 0);
}

int RunWindow::clientWidth() const
{
    return width();
}

int RunWindow::clientHeight() const
{
    return height();
}

void RunWindow::sheetTabClicked(int currentTab)
{
    const int t = currentTab + 1;
    if (t < 1 || t > sheetTabCount)
        return;
    const int page = m_pages.tabs[static_cast<std::size_t>(t)].page;
    if (page == m_pages.currentPage || page < 1 || page > sheetTabCount)
        return;
    showPage(page);
    // The procedure of the page's own row, which J may have made differ from the tab's.
    const SheetTab& shown = m_pages.tabs[static_cast<std::size_t>(page)];
    if (shown.key != 0)
        m_session.forward(shown.key, shown.argument);
    else
        m_messagePanel->hide();
}

}
