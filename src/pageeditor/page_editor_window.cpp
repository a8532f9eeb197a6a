#include "pageeditor/page_editor_window.h"

#include "pageeditor/php_blocks.h"
#include "pageeditor/site_tree.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "tarvel/factory.h"
#include "web/page_skeleton.h"
#include "web/program_marker.h"
#include "web/web_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMovie>
#include <QToolBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <system_error>

namespace pageeditor {

namespace fs = std::filesystem;

using common::languageText;

namespace {

int px(double twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QString pathText(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

fs::path pathOf(const QVariant& value)
{
    return fs::path(value.toString().toStdString());
}

// The folder as a base address: relative links of the page resolve there.
QUrl baseAddress(const fs::path& folder)
{
    return QUrl::fromLocalFile(pathText(folder) + '/');
}

std::string withBlanks(std::string name)
{
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

}

PageEditorWindow::PageEditorWindow(PageEditorContext context, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_context(std::move(context))
{
    setObjectName("FrmDhtml");
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(palette);
    buildControls();
}

PageEditorWindow::~PageEditorWindow()
{
    // The skin lets go of the combo boxes before they go.
    m_comboSkin.reset();
}

void PageEditorWindow::attachComboSkin()
{
    m_comboSkin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
    if (!m_comboSkin)
        return;
    m_comboSkin->p_OParentObj(this);
    m_comboSkin->p_IComboImg(QImage(pathText(m_context.installFolder / "tarvel" / "116.bmp")));
    m_comboSkin->p_FrameColor(0x808080);
    m_comboSkin->p_FrameHighLite(0x808080);
    m_comboSkin->p_FrameStyle(tarvel::FrameFlat);
    m_comboSkin->Attatch_ComboBox();
}

void PageEditorWindow::dropTabStops()
{
    // Only the preview keeps its place in the tab order.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget == m_preview || m_preview->isAncestorOf(widget))
            continue;
        if (widget->focusPolicy() & Qt::TabFocus)
            widget->setFocusPolicy(widget->focusPolicy() == Qt::StrongFocus || widget->focusPolicy() == Qt::WheelFocus ? Qt::ClickFocus : Qt::NoFocus);
    }
}

fs::path PageEditorWindow::webRoot() const
{
    if (!m_context.iisWebRoot.empty())
        return base::fileNamePath(m_context.iisWebRoot);
    return m_context.installFolder / "web" / "htdocs";
}

void PageEditorWindow::buildControls()
{
    m_listFrame = new controls::Cadres(this);
    m_listFrame->setObjectName("Cadres4");
    m_listFrame->setGeometry(px(70), px(480), px(4660), px(10815));
    m_listFrame->setMDCad(1);
    m_frame = new controls::Cadres(this);
    m_frame->setObjectName("Cadres2");
    m_frame->setGeometry(px(4720), px(60), px(10980), px(8775));
    m_frame->setALCap(2);
    m_frame->setTitre(6000);
    m_frame->setTypeCadre(29);
    m_frame->setMDCad(1);

    m_close = new controls::FlatBtn(this);
    m_close->setObjectName("TTCom2");
    m_close->setGeometry(px(22080), px(40), px(360), px(345));
    QFont closeFont("Tahoma");
    closeFont.setPointSizeF(8.25);
    closeFont.setBold(true);
    m_close->setFont(closeFont);
    m_close->setCaption("X");
    m_close->setColor(0xE0E0E0);
    m_close->setMouseOnColor(0xF0F0F0);
    m_close->on("Click", [this](forms::Event&) { close(); });

    buildMainMenu();

    // The dotted rule under the view buttons.
    m_rule = new QWidget(this);
    m_rule->setObjectName("Picture1");
    m_rule->setGeometry(px(5000), px(1230), px(13695), px(90));
    m_rule->setStyleSheet("border-top: 1px dotted #8E8E8E;");
    m_rule->setAttribute(Qt::WA_StyledBackground);

    m_managementButton = new QToolButton(this);
    m_managementButton->setObjectName("MMenub1");
    m_managementButton->setText("Gestion    ");
    m_managementButton->setPopupMode(QToolButton::InstantPopup);
    m_managementButton->setGeometry(px(200), px(800), px(1380), px(330));
    m_management = new QMenu(m_managementButton);
    const std::pair<const char*, int> managementItems[] = { { "crtheme", 23 }, { "suptheme", 36 }, { "lg1", 0 },
        { "crsite", 402 }, { "supsite", 414 }, { "lg2", 0 }, { "crpage", 415 }, { "renpage", 416 }, { "suppage", 417 } };
    for (const auto& [key, text] : managementItems) {
        QAction* item = text == 0 ? m_management->addSeparator() : m_management->addAction(QString());
        item->setObjectName(key);
        item->setData(text);
        if (text != 0)
            connect(item, &QAction::triggered, this, [this, key = QString(key)] { manage(key); });
    }
    m_managementButton->setMenu(m_management);

    const int viewLefts[6] = { 10800, 12120, 13440, 5040, 6300, 7560 };
    for (int i = 0; i < 6; ++i) {
        auto* button = new controls::FlatBtn(this);
        button->setObjectName(QString("Xcomm2_%1").arg(i));
        button->setGeometry(px(viewLefts[i]), px(720), px(1200), px(360));
        button->setButtonBackColor(0xFFFFFF);
        button->on("Click", [this, i](forms::Event&) { clickViewButton(i); });
        m_viewButtons.push_back(button);
    }

    m_sites = new QTreeWidget(this);
    m_sites->setObjectName("Bur1");
    m_sites->setHeaderHidden(true);
    m_sites->setGeometry(px(390), px(1200), px(4020), px(3375));
    connect(m_sites, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const fs::path path = pathOf(item->data(0, Qt::UserRole));
        if (item->parent())
            chooseSite(path);
        else
            chooseTheme(path);
    });
    m_sites->setIconSize(QSize(32, 32));
    m_pages = new QListWidget(this);
    m_pages->setObjectName("Bur2");
    m_pages->setGeometry(px(390), px(4560), px(4020), px(5295));
    m_pages->setIconSize(QSize(32, 32));
    // The one bar of the page list, over its items.
    m_pagesBar = new QLabel(this);
    m_pagesBar->setObjectName("bureau");
    m_pagesBar->setAlignment(Qt::AlignCenter);
    m_pagesBar->setFont(QFont("Arial", 9, QFont::Bold));
    m_pagesBar->setStyleSheet("background: white; color: #303030; border: 1px solid #303030;");
    placePageList(m_pages->y());
    connect(m_pages, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choosePage(pathOf(item->data(Qt::UserRole))); });

    m_designFrame = new QWidget(this);
    m_designFrame->setObjectName("Picture2");
    m_design = web::createWebView(m_designFrame);
    m_design->setObjectName("DHTMLEdit1");
    m_design->setEditing(true);
    m_source = new QPlainTextEdit(this);
    m_source->setObjectName("Text1");
    m_source->setFont(QFont("Courier New", 11, QFont::Bold));
    m_source->hide();
    m_previewFrame = new QWidget(this);
    m_previewFrame->setObjectName("Picture3");
    m_preview = web::createWebView(m_previewFrame);
    m_preview->setObjectName("Web1");
    m_previewFrame->hide();

    buildFormattingControls();
    buildProgramsPanel();
    buildSiteModelPanel();

    m_animation = new QLabel(this);
    m_animation->setObjectName("Animat1");
    m_animation->setAlignment(Qt::AlignCenter);
    m_animation->setAttribute(Qt::WA_TranslucentBackground);
    m_animation->resize(px(1965), px(1965));
    m_animation->hide();
    m_movie = new QMovie(m_animation);
    m_animation->setMovie(m_movie);
}

void PageEditorWindow::buildProgramsPanel()
{
    m_programsPanel = new QWidget(this);
    m_programsPanel->setObjectName("Picture4");
    m_programsPanel->setAutoFillBackground(true);
    m_programsPanel->resize(px(13360), px(6930));
    m_programsPanel->hide();
    // The frames lie behind the lists: one around the panel, one around the site and page columns.
    const std::tuple<const char*, int, int, int, int> frames[] = { { "Cadres5", 60, 60, 13240, 6810 }, { "Cadres6", 4620, 420, 8360, 6100 } };
    for (const auto& [name, left, top, width, height] : frames) {
        auto* frame = new controls::Cadres(m_programsPanel);
        frame->setObjectName(name);
        frame->setGeometry(px(left), px(top), px(width), px(height));
        frame->setMDCad(1);
        frame->setTransparence(1);
    }
    auto list = [this](const char* name, int left, int top, int height) {
        auto* widget = new QListWidget(m_programsPanel);
        widget->setObjectName(name);
        widget->setGeometry(px(left), px(top), px(4030), px(height));
        return widget;
    };
    m_desktops = new QComboBox(m_programsPanel);
    m_desktops->setObjectName("Combo1");
    m_desktops->setGeometry(px(560), px(960), px(4030), px(330));
    connect(m_desktops, &QComboBox::activated, this, [this] { listDesktopThemes(); });
    m_themes = list("List2", 560, 1380, 2250);
    connect(m_themes, &QListWidget::itemClicked, this, [this] { listThemePrograms(); });
    m_themePrograms = list("List4", 560, 3720, 2250);
    m_sitePrograms = list("List3", 4680, 1000, 4950);
    m_pagePrograms = list("List1", 8800, 1000, 4950);
    const std::tuple<int, int, int, std::function<void()>> buttons[] = {
        { 560, 520, 2, [this] {
             hidePanels();
             m_pagePrograms->clear();
             reloadPage();
             focusEditingView();
         } },
        { 560, 6090, 3, [this] { exportProgramToSite(); } },
        { 8800, 6090, 151, [this] { cleanPagePrograms(); } },
        { 8800, 520, 25, [this] { detachPageProgram(); } },
        { 4680, 6090, 3, [this] { attachSiteProgram(); } },
        { 4680, 520, 25, [this] { deleteSiteProgram(); } },
    };
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto& [left, top, text, action] = buttons[i];
        auto* button = new controls::FlatBtn(m_programsPanel);
        button->setObjectName(QString("Xcomm1_%1").arg(i));
        button->setGeometry(px(left), px(top), px(4030), px(330));
        button->setButtonBackColor(0xFFFFFF);
        button->setCaption(common::CapitalizeFirst(languageText(text)) + (text == 3 ? "  >>>" : ""));
        button->on("Click", [action = action](forms::Event&) { action(); });
    }
}

void PageEditorWindow::load()
{
    m_addOnRunBusy = false;
    if (const auto* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    m_frame->setCaption(base::upperCase(languageText(558)));
    fillMainMenu();
    m_managementButton->setToolTip(forms::toQString(languageText(212)));
    for (QAction* item : m_management->actions()) {
        const int text = item->data().toInt();
        if (text != 0)
            item->setText(forms::toQString(languageText(text)));
        // Home-page mode offers the page commands only.
        const int position = static_cast<int>(m_management->actions().indexOf(item));
        item->setVisible(tpediteur != 1 || position >= 6);
    }
    if (tpediteur == 1) {
        m_sites->hide();
        placePageList(m_sites->y());
        for (const int i : { 0, 4, 5 })
            m_viewButtons[static_cast<std::size_t>(i)]->hide();
        m_toolbar->hide();
        m_fontBox->hide();
        m_fontSizeBox->hide();
    }
    layOutEditor();
    m_pagesBar->setText(forms::toQString(common::CapitalizeFirst(languageText(418))));
    m_documentReady = false;
    fillFontBoxes();
    const int viewTexts[6] = { 403, 404, 405, 40, 482, 483 };
    for (int i = 0; i < 6; ++i) {
        const std::string caption = languageText(viewTexts[i]);
        m_viewButtons[static_cast<std::size_t>(i)]->setCaption(i < 3 ? base::upperCase(caption) : common::CapitalizeFirst(caption));
    }

    const fs::path root = webRoot();
    std::error_code error;
    fs::create_directories(root, error);
    if (!fs::exists(root / "index.php", error))
        writePage(root / "index.php", web::pageSkeleton());
    m_viewMode = 0;
    m_pageFolder.clear();
    m_pageFileName.clear();
    m_source->setPlainText(forms::toQString(web::pageSkeleton()));
    if (tpediteur == 1) {
        m_sites->hide();
        setEditorView(Source);
    } else {
        m_sites->show();
        setEditorView(Design);
        loadDesign(web::pageSkeleton());
    }

    m_desktops->clear();
    m_desktops->addItem(forms::toQString(common::CapitalizeFirst(languageText(17))));
    for (int n = 1; n <= 15; ++n)
        if (fs::is_directory(m_context.installFolder / ("projet" + std::to_string(n)), error))
            m_desktops->addItem(forms::toQString(common::CapitalizeFirst(languageText(9)) + " " + std::to_string(n)));
    m_movie->setFileName(pathText(m_context.installFolder / "ani1.gif"));
    listPageEditorAddOns();
    dropTabStops();
    QApplication::processEvents();

    if (tpediteur == 1) {
        m_siteFolder = root;
        listPages();
    } else {
        listSites();
    }
    attachComboSkin();
}

void PageEditorWindow::layOutEditor()
{
    const double w = std::round(width() * 15.0);
    const double h = std::round(height() * 15.0);
    auto place = [](QWidget* widget, double left, double top, double width, double height) {
        widget->setGeometry(px(left), px(top), px(width), px(height));
    };
    m_close->move(px(w - 400), px(40));
    m_listFrame->resize(m_listFrame->width(), px(h - 480 - 60));
    m_animation->move(px(std::floor((w - 1965) / 2)), px(std::floor((h - 1965) / 2)));
    const double frameWidth = w - 4720;
    m_frame->resize(px(frameWidth), px(h - 120));
    m_rule->resize(px(frameWidth - 460), m_rule->height());
    const double toolbarTop = h - 820;
    m_toolbar->move(px(4960), px(toolbarTop));
    const double viewWidth = frameWidth - 540;
    const double viewTop = 1380;
    const double designHeight = toolbarTop - viewTop - 80;
    const double sourceHeight = tpediteur == 1 ? h - viewTop - 320 : designHeight;
    place(m_designFrame, 5040, viewTop, viewWidth, designHeight);
    m_design->setGeometry(-2, -2, px(viewWidth + 60), px(designHeight + 60));
    place(m_source, 5040, viewTop, viewWidth, sourceHeight);
    place(m_previewFrame, 5040, viewTop, viewWidth, sourceHeight);
    m_preview->setGeometry(-2, -2, px(viewWidth + 60), px(sourceHeight + 60));
    m_pages->resize(m_pages->width(), std::max(0, px(h - m_pagesBar->y() * 15.0 - 300) - m_pagesBar->height()));
    const double sizeLeft = 5040 + viewWidth - 840;
    place(m_fontSizeBox, sizeLeft, toolbarTop + 120, 840, 330);
    place(m_fontBox, 13200, toolbarTop + 120, std::max(0.0, sizeLeft - 13200 - 120), 330);
    for (QWidget* panel : { m_programsPanel, m_modelPanel })
        panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
    auto moveButton = [this](int i, double left) { m_viewButtons[static_cast<std::size_t>(i)]->move(px(left), px(720)); };
    if (tpediteur == 1) {
        moveButton(2, 7560);
        moveButton(1, 6300);
    } else {
        const double sourceLeft = 5040 + viewWidth - 1100;
        moveButton(2, sourceLeft);
        moveButton(1, sourceLeft - 1260);
        moveButton(0, sourceLeft - 2520);
    }
}

void PageEditorWindow::placePageList(int top)
{
    constexpr int barHeight = 330 / 15;
    m_pagesBar->setGeometry(m_pages->x(), top, m_pages->width(), barHeight);
    m_pages->move(m_pages->x(), top + barHeight);
}

void PageEditorWindow::listSites()
{
    m_themeFolder.clear();
    m_siteFolder.clear();
    m_sites->clear();
    listPages();
    for (const auto& theme : listSiteFolders(webRoot())) {
        auto* bar = new QTreeWidgetItem(m_sites, { forms::toQString(theme.title) });
        bar->setData(0, Qt::UserRole, pathText(theme.path));
        for (const auto& site : listSiteFolders(theme.path)) {
            auto* item = new QTreeWidgetItem(bar, { forms::toQString(site.title) });
            item->setIcon(0, common::largeIcon(1));
            item->setData(0, Qt::UserRole, pathText(site.path));
        }
    }
    m_sites->expandAll();
}

void PageEditorWindow::chooseTheme(const fs::path& theme)
{
    hidePanels();
    m_themeFolder = theme;
    setEditorView(Design);
    loadBlankPage();
    m_pages->clear();
    m_pageFolder.clear();
    m_pageFileName.clear();
}

void PageEditorWindow::chooseSite(const fs::path& site)
{
    hidePanels();
    m_siteFolder = site;
    m_themeFolder = site.parent_path();
    setEditorView(Design);
    loadBlankPage();
    listPages();
}

void PageEditorWindow::listPages()
{
    m_pages->clear();
    m_pageFolder.clear();
    m_pageFileName.clear();
    if (m_siteFolder.empty())
        return;
    for (const auto& page : pageeditor::listPages(m_siteFolder)) {
        auto* item = new QListWidgetItem(common::largeIcon(1), forms::toQString(page.title), m_pages);
        item->setData(Qt::UserRole, pathText(page.path));
    }
}

void PageEditorWindow::choosePage(const fs::path& page)
{
    hidePanels();
    m_pageFileName = page.filename().string();
    m_pageFolder = page.parent_path();
    setEditorView(tpediteur == 1 ? Source : Design);
    reloadPage();
    focusEditingView();
}

void PageEditorWindow::reloadPage()
{
    if (m_pageFileName.empty())
        return;
    std::string text;
    base::readWholeFile(m_pageFolder / base::fileNamePath(m_pageFileName), text);
    if (tpediteur == 1 || m_viewMode == 2)
        m_source->setPlainText(forms::toQString(text));
    else
        loadDesign(text);
}

void PageEditorWindow::loadBlankPage()
{
    if (m_pageFileName.empty())
        return;
    m_pageFolder.clear();
    m_pageFileName.clear();
    m_source->clear();
    if (tpediteur != 1)
        loadDesign(web::pageSkeleton());
}

bool PageEditorWindow::loadDesign(const std::string& text)
{
    ProtectedPage page = protectPhpBlocks(base::trimBlanks(text));
    m_phpBlocks = std::move(page.blocks);
    return m_design->setHtmlAndWait(forms::toQString(page.html), baseAddress(m_pageFolder.empty() ? webRoot() : m_pageFolder));
}

std::string PageEditorWindow::designText()
{
    const auto html = m_design->documentHtml();
    return html ? restorePhpBlocks(forms::fromQString(*html), m_phpBlocks) : std::string();
}

std::string PageEditorWindow::pageText()
{
    return m_viewMode == 2 ? forms::fromQString(m_source->toPlainText()) : designText();
}

void PageEditorWindow::setEditorView(int index)
{
    const int view = index + 1;
    if (view == m_viewMode || view < 1 || view > 3)
        return;
    const int previous = m_viewMode;
    const std::string text = previous == 0 ? std::string() : pageText();
    m_preview->stop();
    m_fontBox->setEnabled(view == 1);
    m_fontSizeBox->setEnabled(view == 1);
    m_source->setVisible(view == 2);
    m_designFrame->setVisible(view == 1);
    m_previewFrame->setVisible(view == 3);
    m_viewMode = view;
    if (view == 1 && previous == 2)
        loadDesign(text);
    else if (view == 2 && previous != 0)
        m_source->setPlainText(forms::toQString(text));
    else if (view == 3) {
        // The preview shows the text of the view left, without writing any file.
        if (previous == 2 && tpediteur != 1)
            loadDesign(text);
        m_preview->setHtml(forms::toQString(protectPhpBlocks(text).html), baseAddress(m_pageFolder.empty() ? webRoot() : m_pageFolder));
    }
}

bool PageEditorWindow::storePage()
{
    if (m_pageFileName.empty())
        return false;
    return writePage(m_pageFolder / base::fileNamePath(m_pageFileName), pageText());
}

void PageEditorWindow::manage(const QString& key)
{
    hidePanels();
    auto& dialogs = *m_context.dialogs;
    auto report = [&dialogs](CreateResult result, int existsText) {
        if (result == CreateResult::Exists)
            dialogs.showText(existsText);
    };
    if (key == "crtheme") {
        if (!dialogs.confirm(languageText(23)))
            return;
        if (const auto name = dialogs.askName(languageText(23), {})) {
            report(createSiteFolder(webRoot(), *name), 400);
            listSites();
        }
    } else if (key == "suptheme" || key == "supsite") {
        const fs::path folder = key == "suptheme" ? m_themeFolder : m_siteFolder;
        if (folder.empty())
            return;
        if (!dialogs.confirm(languageText(25) + " : " + displayName(folder.filename().string())))
            return;
        deleteSiteFolder(webRoot(), folder);
        listSites();
    } else if (key == "crsite") {
        if (m_themeFolder.empty())
            return;
        const int kind = dialogs.chooseSiteKind();
        if (kind == 7)
            openSiteModelPanel();
        if (kind != 6)
            return;
        if (const auto name = dialogs.askName(languageText(402), {})) {
            report(createSiteFolder(m_themeFolder, *name), 400);
            listSites();
        }
    } else if (key == "crpage") {
        if (m_siteFolder.empty() || !dialogs.confirm(languageText(415)))
            return;
        std::error_code error;
        if (!fs::is_directory(m_siteFolder, error))
            return;
        if (const auto name = dialogs.askName(languageText(415), {})) {
            const auto result = createPage(m_siteFolder, *name);
            report(result, 183);
            if (result == CreateResult::Created) {
                m_pageFileName.clear();
                listPages();
            }
        }
    } else if (key == "renpage" || key == "suppage") {
        if (m_pageFileName.empty())
            return;
        std::string current = base::lowerCase(m_pageFileName);
        current = base::trimBlanks(current.substr(0, current.size() - 4));
        const int verb = key == "renpage" ? 37 : 25;
        if (!dialogs.confirm(languageText(verb) + " : " + common::CapitalizeFirst(withBlanks(current))))
            return;
        const fs::path page = m_pageFolder / base::fileNamePath(m_pageFileName);
        std::error_code error;
        if (!fs::is_regular_file(page, error))
            return;
        if (key == "renpage") {
            const auto name = dialogs.askName(languageText(37), current);
            if (!name)
                return;
            const auto result = renamePage(page, *name);
            report(result, 183);
            if (result != CreateResult::Created)
                return;
        } else {
            fs::remove(page, error);
        }
        loadBlankPage();
        listPages();
    }
}

fs::path PageEditorWindow::desktopFolder() const
{
    const std::string shown = base::lowerCase(forms::fromQString(m_desktops->currentText()));
    if (shown == base::lowerCase(common::CapitalizeFirst(languageText(17))) || shown == base::lowerCase(languageText(17)))
        return m_context.installFolder / "projets";
    const std::string prefix = base::lowerCase(languageText(9)) + " ";
    if (shown.starts_with(prefix)) {
        const std::string number = base::trimBlanks(shown.substr(prefix.size()));
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
            return m_context.installFolder / ("projet" + number);
    }
    return {};
}

fs::path PageEditorWindow::themeProgramFolder() const
{
    const fs::path desktop = desktopFolder();
    const QListWidgetItem* item = m_themes->currentItem();
    if (desktop.empty() || !item)
        return {};
    const std::string theme = base::trimBlanks(forms::fromQString(item->text()));
    if (base::equalsIgnoringCase(theme, languageText(17)))
        return desktop;
    const auto name = typedEntryName(theme);
    return name ? desktop / base::fileNamePath(*name) : fs::path();
}

void PageEditorWindow::openProgramsPanel()
{
    if (m_pageFileName.empty() || m_viewMode != 1)
        return;
    m_programsPanel->show();
    m_programsPanel->raise();
    m_desktops->setCurrentIndex(0);
    listPagePrograms();
    listDesktopThemes();
    listSitePrograms();
}

void PageEditorWindow::listPagePrograms()
{
    m_pagePrograms->clear();
    for (const auto& name : web::readProgramMarker(designText()))
        m_pagePrograms->addItem(forms::toQString(common::CapitalizeFirst(withBlanks(name))));
}

void PageEditorWindow::listDesktopThemes()
{
    m_themes->clear();
    m_themePrograms->clear();
    const fs::path desktop = desktopFolder();
    std::error_code error;
    if (desktop.empty() || !fs::is_directory(desktop, error))
        return;
    m_themes->addItem(forms::toQString(common::CapitalizeFirst(languageText(17))));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(desktop, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error) && !entry.is_symlink(error) && !name.starts_with('.') && !base::lowerCase(name).ends_with("-rla"))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names)
        m_themes->addItem(forms::toQString(common::CapitalizeFirst(name)));
}

void PageEditorWindow::listThemePrograms()
{
    m_themePrograms->clear();
    const fs::path folder = themeProgramFolder();
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::string lower = base::lowerCase(name);
        if (entry.is_regular_file(error) && lower.ends_with(".bin") && !lower.ends_with("-rla.bin"))
            names.push_back(name.substr(0, name.size() - 4));
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names)
        m_themePrograms->addItem(forms::toQString(common::CapitalizeFirst(name)));
}

void PageEditorWindow::listSitePrograms()
{
    m_sitePrograms->clear();
    for (const auto& name : pageeditor::listSitePrograms(m_pageFolder))
        m_sitePrograms->addItem(forms::toQString(common::CapitalizeFirst(withBlanks(name))));
}

void PageEditorWindow::exportProgramToSite()
{
    const QListWidgetItem* item = m_themePrograms->currentItem();
    const fs::path folder = themeProgramFolder();
    if (!item || folder.empty() || m_pageFolder.empty())
        return;
    const std::string program = base::trimBlanks(forms::fromQString(item->text()));
    if (!m_context.dialogs->confirm(languageText(3) + " : " + common::CapitalizeFirst(program)))
        return;
    // The program files are named in lower case on disk; the list shows them capitalised.
    std::string onDisk = program;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (base::equalsIgnoringCase(name, program + ".bin"))
            onDisk = name.substr(0, name.size() - 4);
    }
    copyProgramToSite(folder, onDisk, m_pageFolder);
    listSitePrograms();
}

void PageEditorWindow::writeAndReload(const std::string& text)
{
    writePage(m_pageFolder / base::fileNamePath(m_pageFileName), text);
    reloadPage();
    listPagePrograms();
}

void PageEditorWindow::attachSiteProgram()
{
    const QListWidgetItem* item = m_sitePrograms->currentItem();
    if (!item || m_pageFileName.empty())
        return;
    const std::string name = base::lowerCase(base::trimBlanks(forms::fromQString(item->text())));
    if (name.empty() || !m_context.dialogs->confirm(languageText(3) + " : " + common::CapitalizeFirst(name)))
        return;
    if (const auto page = web::attachProgram(designText(), name))
        writeAndReload(*page);
}

void PageEditorWindow::detachPageProgram()
{
    const QListWidgetItem* item = m_pagePrograms->currentItem();
    std::string text = designText();
    if (item) {
        const std::string name = base::trimBlanks(forms::fromQString(item->text()));
        if (!name.empty() && m_context.dialogs->confirm(languageText(25) + " : " + common::CapitalizeFirst(name)))
            text = web::detachProgram(text, name);
    }
    writeAndReload(text);
}

void PageEditorWindow::cleanPagePrograms()
{
    if (m_pagePrograms->count() == 0)
        return;
    std::vector<std::string> kept;
    std::error_code error;
    for (int i = 0; i < m_pagePrograms->count(); ++i) {
        const std::string name = web::markerProgramName(forms::fromQString(m_pagePrograms->item(i)->text()));
        if (!name.empty() && base::isBareName(name) && fs::exists(m_pageFolder / base::fileNamePath(name + ".bin"), error))
            kept.push_back(name);
    }
    if (const auto page = web::rewriteProgramMarker(designText(), kept))
        writeAndReload(*page);
}

void PageEditorWindow::deleteSiteProgram()
{
    const QListWidgetItem* item = m_sitePrograms->currentItem();
    if (!item)
        return;
    const std::string name = base::trimBlanks(forms::fromQString(item->text()));
    if (name.empty() || !m_context.dialogs->confirm(languageText(25) + " : " + common::CapitalizeFirst(name)))
        return;
    pageeditor::deleteSiteProgram(m_pageFolder, name);
    listSitePrograms();
    reloadPage();
}

void PageEditorWindow::closeEvent(QCloseEvent* event)
{
    m_preview->stop();
    m_comboSkin.reset();
    QApplication::processEvents();
    event->accept();
    QDialog::closeEvent(event);
}

}
