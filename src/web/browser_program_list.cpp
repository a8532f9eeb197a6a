// The program panel of the browser: the programs a page offers, page by page,
// the restricted-mode switch, and running the chosen one.

#include "web/browser_window.h"

#include "web/local_web_server.h"
#include "web/panel_common.h"
#include "web/program_marker.h"

#include "common/user_messages.h"
#include "forms/control.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace web {

namespace {

// The restricted-mode switch's pictures: a closed padlock for restricted
// programs, an open one for native ones.
QIcon padlockIcon(bool closed)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = closed ? QColor(0x1E, 0x7A, 0x32) : QColor(0xB0, 0x30, 0x20);
    painter.setPen(QPen(colour.darker(130), 3));
    painter.setBrush(Qt::NoBrush);
    // The shackle: closed it enters the body on both sides, open it stands up on the right.
    painter.drawArc(QRectF(9, closed ? 4 : 1, 14, 16), 0, 180 * 16);
    painter.drawLine(QPointF(9, closed ? 12 : 9), QPointF(9, closed ? 16 : 11));
    painter.drawLine(QPointF(23, closed ? 12 : 9), QPointF(23, 16));
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(5, 15, 22, 15), 3, 3);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 21.5), 2.5, 2.5);
    painter.drawRect(QRectF(15, 22, 2, 5));
    return QIcon(picture);
}

}

void BrowserWindow::readProgramMarker(const std::string& pageText)
{
    m_programListPage = 0;
    m_programNames.clear();
    for (const auto& name : web::readProgramMarker(pageText)) {
        if (static_cast<int>(m_programNames.size()) == MaxListedPrograms)
            break;
        m_programNames.push_back(common::CapitalizeFirst(base::TextView(name)));
    }
    m_lastProgramIndex = static_cast<int>(m_programNames.size()) - 1;
    showProgramListPage();
}

void BrowserWindow::showProgramListPage()
{
    m_programList->clear();
    if (m_lastProgramIndex < 0)
        return;
    const int n = std::max(1, static_cast<int>(std::lround(panel::twipsOf(m_programList->height()))) / 760);
    const int first = m_programListPage * n;
    const int last = std::min(first + n - 1, m_lastProgramIndex);
    for (int i = first; i <= last; ++i) {
        base::Text shown = m_programNames[i];
        for (char& c : shown)
            if (c == '_')
                c = ' ';
        auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), qttext::toQString(common::CapitalizeFirst(shown)));
        item->setSizeHint(QSize(0, 49));
        m_programList->addItem(item);
    }
    m_pager->setVisible(m_lastProgramIndex >= n);
    m_previousPage->setVisible(m_programListPage > 0);
    m_pageNumber->move(m_programListPage > 0 ? panel::pixels(580) : 0, m_pageNumber->y());
    m_nextPage->setVisible(first + n - 1 < m_lastProgramIndex);
    m_pageNumber->setText(QString::number(m_programListPage + 1));
}

void BrowserWindow::changeProgramListPage(int button)
{
    if (button == 1)
        m_programListPage = std::max(0, m_programListPage - 1);
    else if (button == 3)
        ++m_programListPage;
    else
        return;
    showProgramListPage();
}

void BrowserWindow::openProgramPanel()
{
    m_picture1->setEnabled(false);
    m_programPanel->show();
    m_programPanel->raise();
    showProgramListPage();
}

void BrowserWindow::closeProgramPanel()
{
    m_programPanel->hide();
    m_picture1->setEnabled(true);
    m_localSites->hide();
}

void BrowserWindow::showRestrictedMode()
{
    const bool on = BrowserRestrictedMode != 0;
    m_restrictedSwitch->setChecked(on);
    m_restrictedSwitch->setToolTip(qttext::toQString(common::languageText(on ? RestrictedOnText : RestrictedOffText)));
    m_restrictedSwitch->setIcon(padlockIcon(on));
}

void BrowserWindow::toggleRestrictedMode()
{
    BrowserRestrictedMode = BrowserRestrictedMode == 0 ? 1 : 0;
    showRestrictedMode();
}

PortalRun BrowserWindow::runChosenProgram()
{
    if (m_portalBusy)
        return {};
    m_portalBusy = true;
    const QListWidgetItem* item = m_programList->currentItem();
    const base::Text name = item ? qttext::fromQString(item->text()) : base::Text();
    PortalServices services;
    services.installFolder = m_context.installFolder;
    services.keywords = m_context.keywords;
    services.engine = m_context.engine;
    services.runner = m_context.runner;
    services.downloads = m_context.downloads;
    services.showText = [](int n) { common::ShowLanguageText(static_cast<std::int16_t>(n)); };
    services.showBusy = [this](bool shown) { showBusy(shown); };
    services.isLocalSite = [](std::string_view address) { return TheLocalWebServer().serves(address); };
    services.languageText = common::languageText;
    const PortalRun run = runPortalProgram(services, m_pageAddress, name, BrowserRestrictedMode);
    m_portalBusy = false;
    // Back from the run window, the user is back on the page: the shown page lies over the panel.
    if (run.ran)
        closeProgramPanel();
    return run;
}

}
