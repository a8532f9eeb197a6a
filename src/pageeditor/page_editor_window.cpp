// The page editor window: its controls and layout, and the page loaded,
// shown in its views and stored.

#include "pageeditor/page_editor_window.h"

#include "common/escape_closes.h"
#include "pageeditor/php_blocks.h"
#include "pageeditor/site_tree.h"
#include "pageeditor/window_parts.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "tarvel/factory.h"
#include "web/page_skeleton.h"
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
#include <system_error>

namespace pageeditor {

namespace fs = std::filesystem;

using common::languageText;
using parts::pathText;
using parts::px;

namespace {

fs::path pathOf(const QVariant& value)
{
    return parts::pathOf(value.toString());
}

// The folder as a base address: relative links of the page resolve there.
QUrl baseAddress(const fs::path& folder)
{
    return QUrl::fromLocalFile(pathText(folder) + '/');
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
        return base::fileNamePath(base::TextView(m_context.iisWebRoot));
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
    common::closeOnEscape(*this, *m_close);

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

void PageEditorWindow::load()
{
    m_addOnRunBusy = false;
    if (const auto* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    m_frame->setCaption(base::upperCase(languageText(558)));
    fillMainMenu();
    m_managementButton->setToolTip(qttext::toQString(languageText(212)));
    for (QAction* item : m_management->actions()) {
        const int text = item->data().toInt();
        if (text != 0)
            item->setText(qttext::toQString(languageText(text)));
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
    m_pagesBar->setText(qttext::toQString(common::CapitalizeFirst(languageText(418))));
    m_documentReady = false;
    fillFontBoxes();
    const int viewTexts[6] = { 403, 404, 405, 40, 482, 483 };
    for (int i = 0; i < 6; ++i) {
        const base::Text caption = languageText(viewTexts[i]);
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
    m_source->setPlainText(qttext::toQString(base::TextView(web::pageSkeleton())));
    if (tpediteur == 1) {
        m_sites->hide();
        setEditorView(Source);
    } else {
        m_sites->show();
        setEditorView(Design);
        loadDesign(web::pageSkeleton());
    }

    m_desktops->clear();
    m_desktops->addItem(qttext::toQString(common::CapitalizeFirst(languageText(17))));
    for (int n = 1; n <= 15; ++n)
        if (fs::is_directory(m_context.installFolder / ("projet" + std::to_string(n)), error))
            m_desktops->addItem(qttext::toQString(common::CapitalizeFirst(languageText(9)) + " " + base::TextView(std::to_string(n))));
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

void PageEditorWindow::reloadPage()
{
    if (m_pageFileName.empty())
        return;
    std::string text;
    base::readWholeFile(m_pageFolder / base::fileNamePath(m_pageFileName), text);
    if (tpediteur == 1 || m_viewMode == 2)
        m_source->setPlainText(qttext::toQString(base::TextView(text)));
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
    ProtectedPage page = protectPhpBlocks(base::trimBlanks(base::TextView(text)).bytes());
    m_phpBlocks = std::move(page.blocks);
    if (!m_design->setHtmlAndWait(qttext::toQString(base::TextView(page.html)), baseAddress(m_pageFolder.empty() ? webRoot() : m_pageFolder)))
        return false;
    // The caret at the start of the page, where an element goes before the user clicks in it.
    m_design->evaluate("(function(){if(!document.body)return;var r=document.createRange();r.setStart(document.body,0);"
                       "var s=getSelection();s.removeAllRanges();s.addRange(r);})()");
    return true;
}

std::string PageEditorWindow::designText()
{
    const auto html = m_design->documentHtml();
    return html ? restorePhpBlocks(qttext::fromQString(*html).bytes(), m_phpBlocks) : std::string();
}

std::string PageEditorWindow::pageText()
{
    // The source box ends its lines with LF alone; the page's lines end with CR LF.
    return m_viewMode == 2 ? qttext::fromQString(m_source->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"))).bytes()
                           : designText();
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
        m_source->setPlainText(qttext::toQString(base::TextView(text)));
    else if (view == 3) {
        // The preview shows the text of the view left, without writing any file.
        if (previous == 2 && tpediteur != 1)
            loadDesign(text);
        m_preview->setHtml(qttext::toQString(base::TextView(protectPhpBlocks(text).html)), baseAddress(m_pageFolder.empty() ? webRoot() : m_pageFolder));
    }
}

bool PageEditorWindow::storePage()
{
    if (m_pageFileName.empty())
        return false;
    return writePage(m_pageFolder / base::fileNamePath(m_pageFileName), pageText());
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
