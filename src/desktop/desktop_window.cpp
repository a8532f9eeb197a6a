/*
 * Builds the desktop window, fills it on load and moves its parts whenever its size changes. The
 * constructor makes the light children, such as the wallpaper, icons and strips; load() then gives
 * them captions, a size, pictures and lists. Geometry takes one path: layOut() passes the inner
 * size in twips to layOutDesktop(), keeps the result in m_layout, and place() turns the rectangles
 * into pixels. The editor, the side bar and the bank panels may still be null here, so load() and
 * layOut() test for them before use.
 */
#include "desktop/desktop_window.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/escape_closes.h"
#include "common/internet_session.h"
#include "common/print_preview.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "controls/flat_button.h"
#include "desktop/add_on_banks.h"
#include "desktop/language_captions.h"
#include "desktop/load_lists.h"
#include "desktop/side_bar.h"
#include "desktop/start_bar_icons.h"
#include "desktop/start_bar_strip.h"
#include "desktop/wallpaper.h"
#include "editor/instruction_assistant.h"
#include "editor/program_editor_panel.h"
#include "editor/program_engine.h"
#include "forms/font_families.h"
#include "help/help_viewer.h"
#include "imageeditor/opener.h"
#include "media/media_panel.h"
#include "media/panel_dialogs.h"
#include "organiser/organiser_panel.h"
#include "pageeditor/show_page_editor.h"
#include "qttext/qt_text.h"
#include "tarvel/factory.h"
#include "web/browser_window.h"
#include "web/local_web_server.h"
#include "workshop/workshop.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QToolButton>

namespace desktop {

namespace fs = std::filesystem;

namespace {

using common::languageText;

// Integer division drops the remainder, and position and size are cut separately: at 15 twips to
// the pixel, a left of 4520 becomes 301 and the last 5 twips are lost.
QRect pixels(const TwipRect& r)
{
    return QRect(r.left / forms::twipsPerPixel, r.top / forms::twipsPerPixel, r.width / forms::twipsPerPixel, r.height / forms::twipsPerPixel);
}

void place(QWidget* widget, const TwipRect& r)
{
    // The layout formulas have no clamps, so a small window can give a negative width or height.
    // Such a widget keeps its last geometry; a size of zero is still applied.
    if (r.width >= 0 && r.height >= 0)
        widget->setGeometry(pixels(r));
}

// One icon of the start bar: its picture, lit under the mouse, a click when released over it.
class StartBarButton : public QWidget {
public:
    StartBarButton(int index, QWidget* parent, std::function<void(int)> clicked)
        : QWidget(parent)
        , m_index(index)
        , m_clicked(std::move(clicked))
    {
        // With this attribute Qt repaints the button when the mouse enters or leaves, which
        // paintEvent() needs to change the opacity.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
    }

    // The shorter side, so that the picture fits a button that is not square. The pictures drawn
    // ahead are ordered with this same value.
    int pictureSide() const { return std::min(width(), height()); }
    // The pictures of all buttons, drawn on another thread for their first paint, this one for side.
    void usePictureAhead(std::shared_future<std::vector<QImage>> pictures, int side)
    {
        // Kept until the first paint that needs a picture. The side is stored with it because a
        // layout in between may change the button's size.
        m_ahead = std::move(pictures);
        m_aheadSide = side;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is fetched at paint time and kept while its size matches the button's, so a
        // resize needs no extra signal.
        if (m_picture.size() != size()) {
            const int side = pictureSide();
            // get() waits if the drawing thread has not finished yet. When the side has changed
            // since the order, or nothing was drawn ahead, the picture is drawn here instead.
            m_picture = m_ahead.valid() && m_aheadSide == side ? m_ahead.get()[m_index] : startBarIcon(m_index, side);
            // Lets go of the shared pictures after one use; a later resize draws its own.
            m_ahead = {};
        }
        // Disabled is tested first, so a disabled icon stays at 0.45 even with the mouse over it.
        if (!isEnabled())
            painter.setOpacity(0.45);
        else if (underMouse())
            painter.setOpacity(0.85);
        painter.drawImage(0, 0, m_picture);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Qt sends the release to the button that was pressed, even when the mouse has left it.
        // The test of the position lets the user cancel a click by dragging away.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_clicked(m_index);
    }

private:
    int m_index;
    std::function<void(int)> m_clicked;
    QImage m_picture;
    std::shared_future<std::vector<QImage>> m_ahead;
    int m_aheadSide = 0;
};

}

// Builds the frame and a menu in fixed order: close, the program entries, the documentation. The
// object names "fermer", "n1" to "n30" and "doc" are the handles by which other code can find the
// entries, as buildPanelFrames() does with "doc".
BankPanel::BankPanel(int bank, QWidget* parent)
    : QWidget(parent)
    , m_bank(bank)
{
    // A plain child widget paints no background of its own; without this the wallpaper would show
    // through the panel.
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(back);
    m_menuButton = new QToolButton(this);
    m_menuButton->setText(QStringLiteral("Menu    "));
    m_menuButton->setToolTip(qttext::toQString(languageText(212)));
    // The number of the text stays on the widget beside the text itself, so the tip can be looked
    // up again in another language.
    m_menuButton->setProperty("toolTipText", 212);
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    // The organiser's menu lies over the top of its middle frame, the others at the top left.
    const int menuLeft = bank == 2 ? 4520 : 200;
    m_menuButton->setGeometry(menuLeft / forms::twipsPerPixel, 200 / forms::twipsPerPixel, 1380 / forms::twipsPerPixel,
        330 / forms::twipsPerPixel);
    m_menu = new QMenu(m_menuButton);
    auto* close = m_menu->addAction(qttext::toQString(languageText(2)));
    close->setObjectName("fermer");
    close->setProperty("languageText", 2);
    connect(close, &QAction::triggered, this, &BankPanel::closeChosen);
    m_menu->addSeparator();
    for (int n = 1; n <= BankMenuProgramCount; ++n) {
        auto* entry = m_menu->addAction("a");
        entry->setObjectName(QString("n%1").arg(n));
        // The entries start as hidden placeholders, so a bank with fewer programs than places
        // shows no empty lines.
        entry->setVisible(false);
        // n is captured by value, so each entry reports its own number, counted from 1, while the
        // array counts from 0.
        connect(entry, &QAction::triggered, this, [this, n] { emit programChosen(n); });
        m_programs[n - 1] = entry;
    }
    m_separator = m_menu->addSeparator();
    m_separator->setVisible(false);
    auto* doc = m_menu->addAction(qttext::toQString(languageText(160)));
    doc->setObjectName("doc");
    doc->setProperty("languageText", 160);
    m_menuButton->setMenu(m_menu);
    m_closeButton = new controls::FlatBtn(this);
    m_closeButton->setCaption("X");
    // The cross and the menu's close entry end in the same signal, so a listener connects once for
    // both.
    m_closeButton->on("Click", [this](forms::Event&) { emit closeChosen(); });
    // Hidden explicitly, since a child made before its parent is shown would otherwise appear
    // together with it.
    hide();
}

void BankPanel::raiseControls()
{
    // Widgets added later lie above earlier ones, so this has to be called after the panel's
    // content has been created.
    m_menuButton->raise();
    m_closeButton->raise();
}

// Children made first lie lowest, so the order of creation here is also the stacking order. The
// engine and the dialogs are held by reference and must outlive the window.
DesktopWindow::DesktopWindow(DesktopContext context, editor::ProgramEngine& engine, editor::EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_engine(engine)
    , m_dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("Qaros"));
    m_wallpaper = new QLabel(this);
    m_wallpaper->setScaledContents(true);
    // The picture covers the whole window: nothing under it is painted.
    m_wallpaper->setAttribute(Qt::WA_OpaquePaintEvent);
    // The desktop icons lie on the wallpaper, under the start bar and the panels.
    for (int i = 0; i < DesktopIconCount; ++i) {
        m_desktopIcons[i] = new DesktopIcon(this);
        connect(m_desktopIcons[i], &DesktopIcon::clicked, this, [this, i] { clickDesktopIcon(i); });
    }
    // Made before the buttons, so that the strips lie behind their icons.
    for (auto& strip : m_strips)
        strip = new StartBarStrip(this);
    // Language text numbers by icon index. Icons 2 and 11 have no positive number and get no
    // placeholder; 11 shows the web server's state instead.
    const int tips[StartBarIconCount] = { 8, 640, 0, 15, 200, 321, 12, 322, 7, 354, 645, -1, 368, 557, 664 };
    for (int i = 0; i < StartBarIconCount; ++i) {
        m_icons[i] = new StartBarButton(i, this, [this](int index) { clickStartBarIcon(index); });
        // A placeholder such as "!640", which load() replaces with the text in the current
        // language.
        if (tips[i] > 0)
            m_icons[i]->setToolTip(QString("!%1").arg(tips[i]));
    }
    m_icons[11]->setToolTip("Apache OFF");
    m_label3 = new QLabel("Apache OFF", this);
    QPalette palette = m_label3->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_label3->setPalette(palette);
    // Fixed pixels: layOut() does not move this label.
    m_label3->setGeometry(62, 60, 90, 16);

    m_animat1 = new QLabel(this);
    m_animat1->setAlignment(Qt::AlignCenter);
    m_animat1->setAttribute(Qt::WA_TranslucentBackground);
    m_animat1->hide();
    connect(common::escapeShortcut(*this), &QShortcut::activated, this, &DesktopWindow::closeTopmostPanel);
}

void DesktopWindow::openDocumentation(const QString& topic)
{
    // Handles waiting events first, so that a menu just closed is gone from the screen before the
    // viewer takes over. Other handlers can run during this call.
    QApplication::processEvents();
    help::showHelpViewer({ m_context.installFolder, {}, rect(), topic }, this);
    QApplication::processEvents();
}

DesktopWindow::~DesktopWindow()
{
    // The skins let go of the controls before the window goes.
    m_comboSkin.reset();
    m_sliderSkin.reset();
}

void DesktopWindow::setRunner(editor::ProgramRunner* runner)
{
    // Stored even when there is no editor yet; buildEditorPanel() hands it over later.
    m_runner = runner;
    if (m_editor)
        m_editor->setRunner(runner);
}

fs::path DesktopWindow::bankFolder(int bank) const
{
    // "projets\Bank-G" is found whatever the letter case on disk.
    return *base::InstallFolder(m_context.installFolder).find(AddOnBankFolders[bank]);
}

// The order matters: captions first, then the window's geometry, then layOut(), and only then the
// start bar pictures, whose sizes come from the laid out buttons. m_loaded is set last.
void DesktopWindow::load()
{
    applyDesktopCaptions(*this);
    applyFrameCaptions(*this);
    for (auto* icon : m_icons) {
        const base::Text tip = qttext::fromQString(icon->toolTip());
        // Only placeholders are translated. "Apache OFF" has no leading mark and stays, and a tip
        // already translated to plain text is passed over.
        if (tip.starts_with('!'))
            icon->setToolTip(qttext::toQString(common::LanguageCaption(tip)));
    }
    m_comboSkin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
    m_sliderSkin = tarvel::CreateInstance<tarvel::_clsRCMSlider>(tarvel::CLSID_clsRCMSlider);
    m_documentKey = m_context.documentKey;
    common::PrintMarginLeft = common::PrintMarginRight = common::PrintMarginTop = common::PrintMarginBottom = 1;
    common::SetToolbarClassBackground(common::ToolbarBackColor);
    // The text is read when a print asks for it, not now. editorPanel() builds the hidden panels
    // if that has not happened yet.
    common::Frmimp::instance().setSource(5, [this](std::int16_t, QTextDocument& document, QColor& back) {
        back = Qt::white;
        document.setPlainText(editorPanel().text1()->toPlainText());
    });
    // With an error code these calls do not throw, so a folder that cannot be created does not
    // stop the load.
    std::error_code error;
    for (const char* folder : { "mes documents", "documentation" })
        if (!fs::exists(m_context.installFolder / folder, error))
            fs::create_directories(m_context.installFolder / folder, error);
    if (const auto* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->geometry());
        // A height given in the context wins; the screen is measured only when none was given.
        if (m_context.screenHeightTwips <= 0)
            m_context.screenHeightTwips = screen->geometry().height() * forms::twipsPerPixel;
        if (m_context.desktopHeightTwips <= 0)
            m_context.desktopHeightTwips = screen->availableGeometry().height() * forms::twipsPerPixel;
    }
    m_windowHeightTwips = m_context.screenHeightTwips;
    // Qt holds back the resize event of a window not yet shown, so the layout is called directly.
    // Otherwise the next step would read the buttons' initial sizes.
    layOut();
    drawStartBarPicturesAhead();
    m_instructionHelpFiles = listInstructionHelpFiles(m_context.installFolder / "ressources" / "instructions");
    m_engine.setLastProcedureKey(0);
    std::vector<base::Text> screenFonts;
    for (const QString& family : forms::fontFamilies())
        screenFonts.push_back(qttext::fromQString(family));
    m_fontNames = loadFontList(m_context.installFolder / "listefonte.txt", screenFonts);
    // Cleared first, so that another load does not double the list. It then holds 115 sizes, 6 to
    // 120.
    m_fontSizes.clear();
    for (int n = 6; n <= 120; ++n)
        m_fontSizes.push_back(base::Text(std::to_string(n)));
    fillDesktopIcons();
    attachSkins();
    // Before the panels are built there is no side bar; buildHiddenPanels() collects the themes
    // itself once the window is loaded.
    if (m_sideBar)
        m_sideBar->collectThemes();
    m_wallpaperNumber = 0;
    // The local web server icon works only without an outside web root and with the "web" folder.
    m_localWebServerAvailable = m_context.iisWebRoot.empty() && fs::exists(m_context.installFolder / "web", error);
    m_icons[11]->setEnabled(m_localWebServerAvailable);
    // Without a "fond.jpg" the wallpaper is the one the window is built with.
    QImage picture = m_context.wallpaperPicture.valid() ? m_context.wallpaperPicture.get() : readWallpaper(m_context.installFolder);
    // Drops the context's hold on the picture, which is not needed after this.
    m_context.wallpaperPicture = {};
    m_wallpaper->setPixmap(QPixmap::fromImage(picture.isNull() ? builtWallpaper() : std::move(picture)));
    m_busyMovie = new QMovie(qttext::pathToQString(m_context.installFolder / "ani1.gif"), {}, this);
    m_animat1->setMovie(m_busyMovie);
    // The panels may be built before or after the load. If they exist already they are filled
    // here; if not, buildHiddenPanels() sees m_loaded and fills them.
    if (m_mediaPanel) {
        loadEditorPanel();
        loadHiddenPanels();
    }
    m_loaded = true;
}

void DesktopWindow::drawStartBarPicturesAhead()
{
    // One thread draws them all: a thread for each costs the window more than the drawing.
    std::vector<int> sides;
    // The sizes are gathered here because widgets may be touched only on the main thread; the
    // worker gets a copy of the numbers. The casts hold because the constructor puts nothing but
    // StartBarButton into m_icons.
    for (auto* icon : m_icons)
        sides.push_back(static_cast<StartBarButton*>(icon)->pictureSide());
    // The worker makes QImage, which may be drawn outside the main thread, unlike QPixmap.
    // Pictures are added in index order, since each button picks its own by index.
    auto pictures = std::async(std::launch::async, [sides] {
        std::vector<QImage> pictures;
        for (int index = 0; index < static_cast<int>(sides.size()); ++index)
            pictures.push_back(desktop::startBarIcon(index, sides[index]));
        return pictures;
    }).share();
    // Each button holds a copy of the same future. That also keeps this method from waiting: the
    // last holder of a future from std::async blocks until the thread ends.
    for (int index = 0; index < StartBarIconCount; ++index)
        static_cast<StartBarButton*>(m_icons[index])->usePictureAhead(pictures, sides[index]);
}

// Called by load(), and again by buildHiddenPanels() when the panels come later, as the editor's
// combo boxes did not exist the first time. The skins are null before the load.
void DesktopWindow::attachSkins()
{
    const fs::path folder = m_context.skinPictureFolder.empty() ? m_context.installFolder / "tarvel" : m_context.skinPictureFolder;
    auto picture = [&folder](int number) {
        return QImage(qttext::pathToQString(folder / (std::to_string(number) + ".bmp")));
    };
    if (m_comboSkin) {
        m_comboSkin->p_OParentObj(this);
        m_comboSkin->p_IComboImg(picture(116));
        m_comboSkin->p_FrameColor(0x808080);
        m_comboSkin->p_FrameHighLite(0x808080);
        m_comboSkin->p_FrameStyle(tarvel::FrameFlat);
        m_comboSkin->Attatch_ComboBox();
    }
    if (m_sliderSkin) {
        m_sliderSkin->p_BackColor(0xFFFFFF);
        m_sliderSkin->p_OParentObj(this);
        m_sliderSkin->p_ISldHThumb(picture(122));
        m_sliderSkin->p_ISldHTrack(picture(123));
        m_sliderSkin->p_ISldVThumb(picture(124));
        m_sliderSkin->p_ISldVTrack(picture(125));
        m_sliderSkin->Attatch_Slider();
    }
}

void DesktopWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void DesktopWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain
    // refreshes the state, and only where the local server can be used.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_localWebServerAvailable)
        showWebServerState();
}

void DesktopWindow::showWebServerState()
{
    const QString state = web::TheLocalWebServer().running() ? "Apache ON" : "Apache OFF";
    m_icons[11]->setToolTip(state);
    m_label3->setText(state);
}

void DesktopWindow::layOut()
{
    // The wallpaper gets the larger of the window's and the screen's height: a window of 700
    // pixels on a screen of 1080 gives 1080. Without a screen the window's own height counts.
    int screenHeight = height();
    if (const auto* screen = QGuiApplication::primaryScreen())
        screenHeight = std::max(screenHeight, screen->geometry().height());
    m_layout = layOutDesktop(width() * forms::twipsPerPixel, height() * forms::twipsPerPixel, screenHeight * forms::twipsPerPixel);
    const auto& l = m_layout;
    place(m_wallpaper, l.wallpaper);
    place(m_animat1, l.busyAnimation);
    place(m_strips[0], l.startBar.leftStrip);
    place(m_strips[1], l.startBar.topStrip);
    place(m_strips[2], l.startBar.bottomStrip);
    for (int i = 0; i < StartBarIconCount; ++i)
        place(m_icons[i], l.startBar.icons[i]);
    for (auto* panel : m_bankPanels) {
        if (!panel)
            continue;
        // The bank panels share the editor's panel area and its place for the close button, so the
        // cross does not move from panel to panel.
        place(panel, l.panel);
        place(panel->closeButton(), l.editor.closeButton);
    }
    // The content is a child of its bank panel, so it starts at the corner 0,0 and takes only the
    // size of the panel's rectangle.
    for (QWidget* content : { static_cast<QWidget*>(m_mediaPanel), static_cast<QWidget*>(m_organiserPanel) })
        if (content)
            content->setGeometry(QRect(QPoint(), pixels(l.panel).size()));
    if (!m_editor)
        return;

    // From here on the rectangles are relative to the editor panel, which is itself placed in the
    // window.
    place(m_editor, l.panel);
    const auto& e = l.editor;
    auto& p = *m_editor;
    place(p.leftFrame(), e.leftFrame);
    place(p.rightFrame(), e.rightFrame);
    place(&p.assistant(), e.assistant);
    place(p.closeButton(), e.closeButton);
    place(p.menuButton(), e.editorMenu);
    place(p.titleStrip(), e.titleStrip);
    for (int i = 0; i < 4; ++i)
        place(p.command(i), e.commands[i]);
    place(p.text1(), e.text);
    place(p.text5(), e.secondPane);
    place(p.splitToggle(), e.splitToggle);
    place(p.bar1(), e.gauge);
    place(p.combo15(), e.blockNames);
    place(p.combo3(), e.bookmarks);
    place(p.combo16(), e.secondBlockNames);
    place(p.combo17(), e.secondBookmarks);
    place(p.desktopMenuButton(), e.desktopMenu);
    place(p.combo4(), e.themeChooser);
    place(p.combo2(), e.programChooser);
    place(p.combo1(), e.blockChooser);
    place(p.combo18(), e.siteChooser);
    place(p.combo19(), e.projectChooser);
    place(p.combo20(), e.webProgramChooser);
    const auto twips = [](const TwipRect& r) { return workshop::Twips { r.left, r.top, r.width, r.height }; };
    p.workshop().layOut(twips(e.workshopMenu), twips(e.calculator), e.text.width, l.panel.height);
    // Brought to the front again after the other parts have been placed.
    p.splitToggle()->raise();
}

void DesktopWindow::enableStartBarIcons(int state)
{
    for (const int icon : { 4, 0, 1 })
        m_icons[icon]->setEnabled(state == 1);
}

void DesktopWindow::showPanel(QWidget* panel)
{
    panel->show();
    // Showing alone keeps the stacking order, so a panel could stay covered by a sibling.
    panel->raise();
}

void DesktopWindow::openImageEditor()
{
    imageeditor::openImageEditorOnNewSheet(imageEditorSettings(), this);
}

void DesktopWindow::openBrowser(bool fromRunWindow)
{
    web::BrowserContext browserContext;
    browserContext.installFolder = m_context.installFolder;
    browserContext.keywords = m_context.keywords;
    browserContext.engine = &m_engine;
    browserContext.runner = m_runner;
    browserContext.downloads = &common::TheInternetSession();
    browserContext.currentDesktopFolder = m_context.currentDesktopFolder;
    browserContext.iisWebRoot = m_context.iisWebRoot;
    browserContext.runWindowLoaded = fromRunWindow;
    // The callbacks ask for the editor when they run, so opening the browser does not build the
    // hidden panels by itself.
    browserContext.resetProgramEditor = [this] { editorPanel().razlpa0(); };
    browserContext.openDocumentation = [this] { showDocumentation(); };
    browserContext.openFileManager = m_tools.fileManager;
    browserContext.openPageEditor = [this](int mode, QWidget* browser) {
        pageeditor::PageEditorContext editor { m_context.installFolder, m_context.iisWebRoot };
        editor.launch = { &m_engine, m_runner, m_context.keywords, m_context.currentDesktopFolder, nullptr,
            [this] { editorPanel().razlpa0(); } };
        editor.openFileManager = m_tools.fileManager;
        editor.openDocumentation = [this] { showDocumentation(); };
        pageeditor::showPageEditor(std::move(editor), mode, browser);
    };
    // The browser lives on the stack and exec() returns when it closes, so the callbacks that hold
    // this window end with the call.
    web::BrowserWindow browser(std::move(browserContext), this);
    common::InitIntranetAddress();
    // A running local server comes first. Otherwise an empty web root gives "about:blank", and a
    // configured one gives the intranet address without its outer blanks.
    if (web::TheLocalWebServer().running())
        browser.adresse = base::Text(web::TheLocalWebServer().rootAddress());
    else
        browser.adresse = m_context.iisWebRoot.empty() ? base::Text("about:blank") : base::trimBlanks(base::TextView(common::IntranetAddress()));
    // The start address must be set before this.
    browser.load();
    browser.exec();
}

void DesktopWindow::showDocumentation()
{
    help::HelpViewer viewer({ m_context.installFolder, {}, rect() }, this);
    viewer.exec();
}

}
