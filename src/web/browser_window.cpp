// The browser window: its controls, main menu, address bar and navigation
// buttons, and the page it shows.

#include "web/browser_window.h"

#include "common/escape_closes.h"
#include "web/favourites_panel.h"
#include "web/local_sites_panel.h"
#include "web/page_structure_panel.h"
#include "web/site_archives_panel.h"
#include "web/local_web_server.h"
#include "web/program_marker.h"
#include "web/web_view.h"

#include "base/text.h"
#include "common/browser_caches.h"
#include "common/internet_session.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "qttext/qt_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMovie>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace web {

int BrowserRestrictedMode = 0;

namespace fs = std::filesystem;

namespace {

constexpr double twips = 15.0;

int px(double twipsValue)
{
    return static_cast<int>(std::lround(twipsValue / twips));
}

using common::languageText;

QString text(int n)
{
    return qttext::toQString(languageText(n));
}

base::Text withBlanks(base::Text address)
{
    for (auto at = address.find("%20"); at != base::Text::npos; at = address.find("%20", at + 1))
        address.replace(at, 3, " ");
    return address;
}

// What the empty start page says while no local web server serves the intranet.
constexpr const char* NoServerPage = "<html><body style=\"font-family: sans-serif; text-align: center; margin-top: 4em\">"
                                     "<p>Le serveur web local n'est pas d\xE9marr\xE9.</p>"
                                     "<p>D\xE9marrez-le avec le bouton \xAB Apache OFF \xBB de la barre de d\xE9marrage, "
                                     "ou tapez une adresse.</p></body></html>";

// The main menu: key and text of each of the 54 entries; 0 marks a separator.
struct MenuEntry {
    const char* key;
    int text;
};

constexpr std::array<MenuEntry, 22> fixedEntries = { {
    { "fermer", 2 }, { "lg1", 0 }, { "analyse", 333 }, { "taille", 335 }, { "lg100", 0 },
    { "enregistre", 332 }, { "imprime", 43 }, { "lg2", 0 }, { "cache", 341 }, { "nettoyer", 334 },
    { "lg3", 0 }, { "adresse", 342 }, { "intranet", 544 }, { "lg4", 0 }, { "fichier", 189 },
    { "archiveur", 388 }, { "lg5", 0 }, { "accueil", 583 }, { "parc", 584 }, { "lg6", 0 },
    { "antipop", 642 }, { "lg7", 0 },
} };

// Text entry of the address bar: Enter opens, Escape stays in the bar instead of closing the
// browser, every key leaves the focus there.
class AddressBar : public QLineEdit {
public:
    AddressBar(BrowserWindow& browser, QWidget* parent)
        : QLineEdit(parent)
        , m_browser(browser)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            m_browser.openAddress(qttext::fromQString(text()));
        else if (event->key() == Qt::Key_Escape)
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
        setFocus();
    }

private:
    BrowserWindow& m_browser;
};

QToolButton* toolButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}

BrowserWindow::BrowserWindow(BrowserContext context, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_context(std::move(context))
{
    setObjectName("frmsite");
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(palette);
    QFont font("Arial");
    font.setPointSizeF(8.25);
    setFont(font);
    buildControls();
}

BrowserWindow::~BrowserWindow() = default;

void BrowserWindow::buildControls()
{
    m_cadres1 = new controls::Cadres(this);
    m_cadres1->setGeometry(px(70), px(60), px(14160), px(6015));
    m_cadres1->setALCap(2);
    m_cadres1->setTitre(6000);
    m_cadres1->setMDCad(1);

    m_picture1 = new QWidget(this);
    m_picture1->setObjectName("Picture1");
    m_picture1->setAutoFillBackground(true);
    m_picture1->setStyleSheet("background: white;");
    m_picture1->setGeometry(px(360), px(1400), px(10215), px(6240));
    m_view = createWebView(m_picture1);
    m_view->setObjectName("vusite");
    m_view->setGeometry(px(-30), px(-30), px(7455), px(6135));
    connect(m_view, &WebView::loadFinished, this, &BrowserWindow::finishLoading);

    auto* rule = new QLabel(this);
    rule->setObjectName("Picture4");
    rule->setGeometry(px(340), px(1270), px(13695), px(90));
    rule->setStyleSheet("background: white; border-top: 1px dotted #8E8E8E;");

    m_close = new controls::FlatBtn(this);
    m_close->setObjectName("TTCom2");
    m_close->setGeometry(px(22560), px(40), px(360), px(345));
    m_close->setCaption("X");
    m_close->setColor(0xE0E0E0);
    m_close->setMouseOnColor(0xF0F0F0);
    m_close->setButtonBackColor(0xFFFFFF);
    m_close->setButtonForeColor(0);
    m_close->on("Click", [this](forms::Event&) {
        QApplication::processEvents();
        close();
    });
    common::closeOnEscape(*this, *m_close);

    buildMainMenu();

    const QStyle::StandardPixmap navigationIcons[5] = { QStyle::SP_DirHomeIcon, QStyle::SP_ArrowBack,
        QStyle::SP_BrowserReload, QStyle::SP_ArrowForward, QStyle::SP_BrowserStop };
    for (int i = 0; i < 5; ++i) {
        m_navigation[i] = toolButton(this, navigationIcons[i], {});
        m_navigation[i]->setGeometry(px(360) + i * px(3045) / 5, px(630), px(3045) / 5, px(570));
        connect(m_navigation[i], &QToolButton::clicked, this, [this, i] { clickNavigation(i + 1); });
    }

    m_address = new AddressBar(*this, this);
    m_address->setObjectName("TextU");
    m_address->setFrame(false);
    QFont addressFont("Arial");
    addressFont.setPointSizeF(15.75);
    m_address->setFont(addressFont);
    m_address->setGeometry(px(3600), px(740), px(5625), px(480));

    m_programButton = toolButton(this, QStyle::SP_FileDialogDetailedView, {});
    m_programButton->setObjectName("Toolbar5");
    m_programButton->setGeometry(px(10560), px(630), px(720), px(570));
    m_programButton->hide();
    connect(m_programButton, &QToolButton::clicked, this, &BrowserWindow::openProgramPanel);

    m_addressButton = toolButton(this, QStyle::SP_DialogOpenButton, {});
    m_addressButton->setObjectName("Toolbar1");
    m_addressButton->setGeometry(px(13080), px(630), px(840), px(570));
    m_addressButton->setPopupMode(QToolButton::InstantPopup);
    m_addressMenu = new QMenu(m_addressButton);
    for (int i = 0; i < 21; ++i) {
        m_addressItems[i] = m_addressMenu->addAction(QString());
        m_addressItems[i]->setObjectName(i == 0 ? "ajout" : i == 20 ? "a22" : QString("a%1").arg(i + 1));
        m_addressItems[i]->setVisible(i == 0);
        connect(m_addressItems[i], &QAction::triggered, this, [this, i] { clickAddressMenu(i + 1); });
    }
    m_addressButton->setMenu(m_addressMenu);

    m_animat1 = new QLabel(this);
    m_animat1->setObjectName("Animat1");
    m_animat1->setGeometry(px(9240), px(5760), px(1965), px(1965));
    m_animat1->setAlignment(Qt::AlignCenter);
    m_animat1->hide();
    m_busyMovie = new QMovie(this);
    m_animat1->setMovie(m_busyMovie);

    // The program panel.
    m_programPanel = new QWidget(this);
    m_programPanel->setObjectName("Picture3");
    m_programPanel->setAutoFillBackground(true);
    m_programPanel->hide();
    m_cadres7 = new controls::Cadres(m_programPanel);
    m_cadres7->setGeometry(px(75), px(60), px(8460), px(6255));
    m_cadres7->setALCap(2);
    m_cadres7->setTitre(6000);
    m_cadres7->setMDCad(1);
    m_programList = new QListWidget(m_programPanel);
    m_programList->setObjectName("Bbureau");
    m_programList->setGeometry(px(960), px(1320), px(7215), px(750));
    m_programList->setFrameShape(QFrame::NoFrame);
    m_programList->setFont(QFont("Arial", 15));
    m_programList->setIconSize(QSize(32, 32));
    connect(m_programList, &QListWidget::itemDoubleClicked, this, [this] { runChosenProgram(); });
    m_pager = new QWidget(m_programPanel);
    m_pager->setObjectName("Toolbar10");
    m_pager->setGeometry(px(480), px(5280), px(1725), px(570));
    m_pager->hide();
    m_previousPage = toolButton(m_pager, QStyle::SP_ArrowLeft, {});
    m_previousPage->setGeometry(0, 0, px(580), px(570));
    connect(m_previousPage, &QToolButton::clicked, this, [this] { changeProgramListPage(1); });
    m_pageNumber = new QLineEdit(m_pager);
    m_pageNumber->setObjectName("Text1");
    m_pageNumber->setReadOnly(true);
    m_pageNumber->setAlignment(Qt::AlignCenter);
    m_pageNumber->setGeometry(0, px(60), px(560), px(450));
    m_nextPage = toolButton(m_pager, QStyle::SP_ArrowRight, {});
    m_nextPage->setGeometry(px(1145), 0, px(580), px(570));
    connect(m_nextPage, &QToolButton::clicked, this, [this] { changeProgramListPage(3); });
    m_restrictedSwitch = toolButton(m_programPanel, QStyle::SP_CustomBase, {});
    m_restrictedSwitch->setIconSize(QSize(28, 28));
    m_restrictedSwitch->setObjectName("Toolbar11");
    m_restrictedSwitch->setCheckable(true);
    m_restrictedSwitch->setGeometry(px(8280), px(5400), px(600), px(570));
    connect(m_restrictedSwitch, &QToolButton::clicked, this, &BrowserWindow::toggleRestrictedMode);
    m_programPanelClose = toolButton(m_programPanel, QStyle::SP_DialogCloseButton, {});
    m_programPanelClose->setObjectName("Toolbar9");
    m_programPanelClose->setGeometry(px(480), px(740), px(600), px(570));
    connect(m_programPanelClose, &QToolButton::clicked, this, &BrowserWindow::closeProgramPanel);

    buildPanels();
}

void BrowserWindow::buildMainMenu()
{
    m_menuButton = new QToolButton(this);
    m_menuButton->setObjectName("MMenub");
    m_menuButton->setText(QStringLiteral("Menu    "));
    m_menuButton->setGeometry(px(200), px(200), px(1380), px(330));
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_mainMenu = new QMenu(m_menuButton);
    auto add = [this](int n, const QString& key, bool separator) {
        QAction* entry = separator ? m_mainMenu->addSeparator() : m_mainMenu->addAction(QString());
        entry->setObjectName(key);
        m_menuEntries[n - 1] = entry;
        if (!separator)
            connect(entry, &QAction::triggered, this, [this, key] { clickMenuKey(key); });
    };
    for (int i = 0; i < static_cast<int>(fixedEntries.size()); ++i)
        add(i + 1, fixedEntries[i].key, fixedEntries[i].text == 0);
    for (int k = 1; k <= AddOnEntries; ++k) {
        add(22 + k, QString("n%1").arg(k), false);
        m_menuEntries[21 + k]->setVisible(false);
    }
    add(53, "lg8", true);
    m_menuEntries[52]->setVisible(false);
    add(54, "doc", false);
    m_menuButton->setMenu(m_mainMenu);
}

void BrowserWindow::load()
{
    if (const auto* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    m_addOnRunBusy = false;
    m_portalBusy = false;

    m_menuButton->setToolTip(text(212));
    for (int i = 0; i < static_cast<int>(fixedEntries.size()); ++i)
        if (fixedEntries[i].text != 0)
            m_menuEntries[i]->setText(text(fixedEntries[i].text));
    m_menuEntries[20]->setText(text(PopupBlockOn ? 643 : 642));
    m_menuEntries[53]->setText(text(160));
    m_addressItems[0]->setText(text(345));
    for (int i = 1; i < 21; ++i) {
        m_addressItems[i]->setVisible(false);
        m_addressItems[i]->setText({});
        m_addressItems[i]->setData({});
    }
    m_cadres1->setCaption(base::upperCase(languageText(322)));
    m_cadres7->setCaption(base::upperCase(languageText(351)));

    m_busyMovie->stop();
    m_busyMovie->setFileName(qttext::pathToQString(m_context.installFolder / "ani1.gif"));
    listBrowserExtensions();
    QApplication::processEvents();

    m_pageAddress.clear();
    m_textZoomLevel = 1;
    m_programPanel->hide();
    m_programButton->hide();
    m_picture1->setEnabled(true);

    const int tips[5] = { 331, 327, 328, 329, 330 };
    for (int i = 0; i < 5; ++i)
        m_navigation[i]->setToolTip(text(tips[i]));
    m_programPanelClose->setToolTip(text(2));
    m_programButton->setToolTip(text(351));
    m_addressButton->setToolTip(text(345));
    showRestrictedMode();

    layOutBrowser();
    common::InitIntranetAddress();

    base::Text start = base::trimBlanks(adresse);
    for (char& c : start)
        if (c == '\\')
            c = '/';
    if (base::lowerCase(start) != "about:blank")
        start = common::CompleteFolderUrl(start);
    m_homeAddress = withBlanks(start);
    m_address->setText(qttext::toQString(start));
    openStartAddress(start);
}

void BrowserWindow::openStartAddress(base::TextView address)
{
    const bool intranetServed = TheLocalWebServer().running() || !m_context.iisWebRoot.empty();
    if (base::lowerCase(base::Text(address)) == "about:blank" && !intranetServed)
        m_view->setHtml(qttext::toQString(NoServerPage), QUrl("about:blank"));
    else
        m_view->navigate(qttext::toQString(address));
}

void BrowserWindow::layOutBrowser()
{
    if (isMinimized())
        return;
    const double w = std::round(width() * twips);
    const double h = std::round(height() * twips);
    auto left = [](QWidget* widget) { return widget->x() * twips; };
    m_close->move(px(w - 400), m_close->y());
    m_cadres1->resize(px(w - 150), px(h - m_cadres1->y() * twips - 60));
    m_picture1->resize(px(m_cadres1->width() * twips - 560), px(h - m_picture1->y() * twips - 320));
    m_view->resize(m_picture1->width() + px(40), m_picture1->height() + px(60));
    m_animat1->move(static_cast<int>(std::lround(w - m_animat1->width() * twips) / 2 / twips),
        static_cast<int>(std::lround(h - m_animat1->height() * twips) / 2 / twips));
    m_addressButton->move(px(w - 1120), m_addressButton->y());
    m_programButton->move(px(left(m_addressButton) - 720), m_programButton->y());
    const bool local = TheLocalWebServer().running() || !m_context.iisWebRoot.empty();
    for (int n : { 13, 18, 19, 20 })
        m_menuEntries[n - 1]->setVisible(local);
    const double right = m_programButton->isVisible() ? left(m_programButton) : left(m_addressButton);
    m_address->resize(px(right - left(m_address) - 120), m_address->height());

    m_programPanel->setGeometry(0, 0, width(), height());
    const double pw = m_programPanel->width() * twips;
    const double ph = m_programPanel->height() * twips;
    m_cadres7->resize(px(pw - 150), px(ph - m_cadres7->y() * twips - 60));
    m_pager->move(m_pager->x(), px(ph - 760 - 180));
    m_restrictedSwitch->move(px(pw - 1020), m_pager->y());
    m_programList->resize(px(pw - left(m_programList) - 480), px(m_pager->y() * twips - m_programList->y() * twips - 120));
    m_favourites->layOutPanel();
    m_localSites->layOutPanel();
    m_archives->layOutPanel();
    m_structure->layOutPanel();
}

void BrowserWindow::openAddress(base::TextView typed)
{
    common::CleanBrowserCaches(0);
    base::Text address = withBlanks(base::trimBlanks(base::Text(typed)));
    m_view->stop();
    if (base::lowerCase(address) != "about:blank")
        address = common::CompleteFolderUrl(address);
    m_address->setText(qttext::toQString(address));
    QApplication::processEvents();
    m_view->navigate(qttext::toQString(address));
}

void BrowserWindow::clickNavigation(int button)
{
    switch (button) {
    case 1:
        common::CleanBrowserCaches(0);
        QApplication::processEvents();
        m_view->stop();
        openStartAddress(m_homeAddress);
        QApplication::processEvents();
        return;
    case 2: m_view->back(); return;
    case 3:
        emptyEngineCache();
        common::CleanBrowserCaches(2);
        m_view->reload(WebView::Reload::BypassingCache);
        return;
    case 4: m_view->forward(); return;
    case 5: m_view->stop(); return;
    default: return;
    }
}

void BrowserWindow::clickAddressMenu(int item)
{
    if (item >= 2 && item <= 21) {
        openAddress(qttext::fromQString(m_addressItems[item - 1]->data().toString()));
        return;
    }
    if (item != 1)
        return;
    const QString address = m_address->text();
    const QString title = m_view->title();
    for (int i = 1; i < 21; ++i) {
        if (!m_addressItems[i]->isVisible()) {
            m_addressItems[i]->setData(address);
            m_addressItems[i]->setText(title);
            m_addressItems[i]->setVisible(true);
            return;
        }
    }
    for (int i = 1; i < 20; ++i) {
        m_addressItems[i]->setData(m_addressItems[i + 1]->data());
        m_addressItems[i]->setText(m_addressItems[i + 1]->text());
    }
    m_addressItems[20]->setText(title);
    m_addressItems[20]->setData(address);
}

void BrowserWindow::finishLoading(bool)
{
    const QString address = m_view->url().toString();
    m_view->readPageHtml([this, address](const QString& html) { pageCompleted(address, html); });
}

void BrowserWindow::pageCompleted(const QString& reported, const QString& pageText)
{
    // The local server listens on the loopback address only, so "localhost"
    // stays in the address: the host name would not reach it. The path keeps
    // its case: the server's folders are told apart by it.
    const QString shown = m_view->url().toString();
    m_address->setText(qttext::toQString(withBlanks(base::trimBlanks(qttext::fromQString(shown)))));
    // A page left while its text was read: the rest is the page shown now's to tell.
    if (reported != shown)
        return;

    if (m_structure->isVisible()) {
        m_structure->closePanel();
        m_picture1->setEnabled(true);
    }
    const base::Text location = qttext::fromQString(reported);
    if (location != m_pageAddress) {
        m_pageAddress = location;
        const std::string html = qttext::fromQString(pageText).bytes();
        if (m_context.runWindowLoaded) {
            m_programButton->hide();
        } else if (hasProgramMarker(html)) {
            m_programButton->show();
            readProgramMarker(html);
        } else {
            m_programButton->hide();
        }
    }
    const double right = (m_programButton->isVisible() ? m_programButton->x() : m_addressButton->x()) * twips;
    m_address->resize(px(right - m_address->x() * twips - 120), m_address->height());
}

void BrowserWindow::showBusy(bool shown)
{
    m_busyMovie->stop();
    if (shown) {
        m_picture1->hide();
        m_animat1->raise();
        m_animat1->show();
        m_busyMovie->start();
    } else {
        m_animat1->hide();
        m_picture1->show();
    }
    QApplication::processEvents();
}

void BrowserWindow::closeEvent(QCloseEvent* event)
{
    QApplication::processEvents();
    m_view->stop();
    QApplication::processEvents();
    event->accept();
    QDialog::closeEvent(event);
    emit closed();
}

}
