/*
 * Builds the editor window, fills its menus from tables and brings it to its starting state. The
 * constructor runs buildControls, buildMenus and load in that order, since the menus hang on the
 * buttons and load works on the finished controls. A chosen entry carries a text key, which goes
 * to toolMenuClick or fileMenuClick. The tool settings live in one static EditorState that
 * outlives the window, so load writes their starting values afresh. Positions are written in
 * twips; layOut then ties them to the real window size and ends in resizeView.
 */
#include "imageeditor/image_editor_window.h"

#include "common/escape_closes.h"
#include "forms/control.h"
#include "imageeditor/canvas_widget.h"
#include "imageeditor/magnifier.h"
#include "imageeditor/picture_library.h"
#include "imageeditor/opener.h"
#include "imageeditor/work_pictures.h"

#include "base/text.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "gfx/color.h"
#include "qttext/qt_text.h"
#include "tarvel/factory.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

namespace imageeditor {

using common::languageText;

namespace {

// One menu entry. The key is stored as the action's data and handed to the click handler, so it
// must match what the handler tests for; the suffix is appended to the language text in the tool
// menus only.
struct MenuRow {
    const char* key;
    int text;            // language text; 0 for a separator
    const char* suffix = "";
};

// Separators have keys too, so toolMenuEntry can find them. In the key with \xE9 the escape ends
// at the g, which is no hex digit, so the key holds the single byte E9 followed by "grade".
constexpr MenuRow ToolRows1[] = {
    { "arreter", 213 }, { "lg1", 0 }, { "ellipse", 214 }, { "arc de cercle", 215 }, { "rectangle", 216 },
    { "tracer", 217 }, { "ligne", 218 }, { "spray", 220 }, { "etaler", 221 }, { "pln", 0 }, { "remplir", 223 },
    { "extraire couleur", 224 }, { "remplacer", 225 }, { "lg2", 0 }, { "objets", 226 }, { "texte3d", 241 },
    { "encadrement", 236 }, { "d\xE9grade", 222 }, { "grille", 271 }, { "lg3", 0 }, { "loupe", 230 },
};
constexpr MenuRow ToolRows2[] = {
    { "dimentions", 232 }, { "extraire", 233 }, { "lll1", 0 }, { "pivoter a gauche", 237 },
    { "miroir horizontal", 234 }, { "miroir vertical", 235 }, { "reflet horizontal", 239 },
    { "reflet vertical", 240 }, { "kjh1", 0 }, { "effacefeuille", 193 }, { "memoriser", 229 }, { "ert", 0 },
    { "undo", 227 }, { "redo", 228 },
};
constexpr MenuRow ToolRows3[] = {
    { "noirblanc", 242 }, { "lgG1", 0 }, { "nearest", 243 }, { "ehanced", 244 }, { "dither", 245 },
    { "floyds", 246 }, { "burke", 247 }, { "stucki", 248 },
};
// The last five rows share language text 362 and are told apart on screen by their suffix alone.
constexpr MenuRow ToolRows4[] = {
    { "adbright", 251 }, { "addarker", 252 }, { "adgamma", 250 }, { "cstretch", 253 }, { "incontrast", 254 },
    { "decontrast", 255 }, { "insaturation", 256 }, { "desaturation", 257 }, { "kk1", 0 },
    { "rbgbrg", 362, " RVB BRV" }, { "rgbgbr", 362, " RVB VBR" }, { "rgbrbg", 362, " RVB RBV" },
    { "rgbbgr", 362, " RVB BVR" }, { "rgbgrb", 362, " RVB VRB" },
};
constexpr MenuRow ToolRows5[] = {
    { "sharpen", 259 }, { "sharpen1", 260 }, { "smooth", 261 }, { "kblur", 262 }, { "diffuse", 263 },
    { "diffuse1", 264 }, { "dilate", 265 }, { "erode", 266 }, { "addnoise", 267 }, { "coloriser", 268 },
    { "negat1", 269 }, { "aqua", 270 }, { "pixelize", 272 }, { "enrelief", 273 }, { "emboss", 274 },
    { "engrave", 275 }, { "enedge", 276 }, { "contour", 277 },
};
// Language texts of the button tips, in button order: index 0 belongs to button 1.
constexpr int ToolTips[5] = { 212, 231, 242, 249, 258 };

// Each value is divided on its own and loses its fraction: twips(70, 60, 12660, 8775) gives x 4, y
// 4, width 844, height 585.
QRect twips(int left, int top, int width, int height)
{
    return { left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel };
}

// The pictures of the five tool buttons, drawn here: a pencil, a pair of arrows, a half-black
// disc, a sun and a star.
QIcon toolPicture(int n)
{
    QPixmap pixmap(32, 32);
    // A new QPixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    switch (n) {
    case 1:
        p.setBrush(QColor(240, 200, 60));
        p.drawPolygon(QPolygon({ { 6, 26 }, { 9, 19 }, { 24, 4 }, { 28, 8 }, { 13, 23 } }));
        break;
    case 2:
        p.drawLine(6, 16, 26, 16);
        p.drawLine(6, 16, 11, 11);
        p.drawLine(6, 16, 11, 21);
        p.drawLine(26, 16, 21, 11);
        p.drawLine(26, 16, 21, 21);
        break;
    case 3:
        p.setBrush(Qt::white);
        p.drawEllipse(5, 5, 22, 22);
        p.setBrush(Qt::black);
        // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock:
        // starting at 90 and spanning 180 blackens the left half.
        p.drawPie(5, 5, 22, 22, 90 * 16, 180 * 16);
        break;
    case 4:
        p.setBrush(QColor(250, 210, 40));
        p.drawEllipse(10, 10, 12, 12);
        for (int i = 0; i < 8; ++i) {
            // Saving and restoring keeps each turn independent; otherwise the shifts and rotations
            // would add up from ray to ray. Eight rays at 45 degree steps run from 9 to 13 pixels
            // off the centre, clear of the disc of radius 6.
            p.save();
            p.translate(16, 16);
            p.rotate(45 * i);
            p.drawLine(9, 0, 13, 0);
            p.restore();
        }
        break;
    default: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between radius 13 and 5.5. The angle starts
            // at -90 degrees, which is upwards because y grows downwards, so the first tip lies at
            // (16, 3).
            const double r = i % 2 ? 5.5 : 13;
            const double a = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(16 + r * std::cos(a), 16 + r * std::sin(a));
        }
        p.setBrush(QColor(90, 140, 230));
        p.drawPolygon(star);
    }
    }
    return QIcon(pixmap);
}

QLineEdit* sizeEdit(QWidget* parent, const QRect& place)
{
    auto* box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(QFont("Arial", 9));
    box->setGeometry(place);
    // Click focus keeps the Tab key from stopping in these boxes.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

}

// Made on the first call and shared: m_state of each window is a reference to this one object, so
// two windows open together would change each other's settings.
EditorState& ImageEditorWindow::state()
{
    static EditorState variables;
    return variables;
}

ImageEditorWindow::ImageEditorWindow(ImageEditorSettings settings, int osas, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
    , m_settings(std::move(settings))
    , m_state(state())
{
    setObjectName("Frmvoir");
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(palette);
    setFont(QFont("Arial", 8));
    // Own dialogs are made only when the caller gave none, and dialogs() relies on one of the two
    // being there. A pointer from the settings is not owned and must outlive the window.
    if (!m_settings.dialogs)
        m_commonDialogs = std::make_unique<CommonEditorDialogs>(m_settings.launch, this);
    buildControls();
    buildMenus();
    load(osas);
}

ImageEditorWindow::~ImageEditorWindow()
{
    // The skin lets go of the combo boxes before they go.
    m_comboSkin.reset();
}

void ImageEditorWindow::attachComboSkin()
{
    m_comboSkin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
    // Without the skin object the combo boxes simply keep their ordinary look.
    if (!m_comboSkin)
        return;
    const auto folder = m_settings.skinPictureFolder.empty() ? m_settings.launch.installFolder / "tarvel" : m_settings.skinPictureFolder;
    m_comboSkin->p_OParentObj(this);
    m_comboSkin->p_IComboImg(QImage(qttext::pathToQString(folder / "116.bmp")));
    m_comboSkin->p_FrameColor(0x808080);
    m_comboSkin->p_FrameHighLite(0x808080);
    m_comboSkin->p_FrameStyle(1);
    m_comboSkin->Attatch_ComboBox();
}

EditorDialogs& ImageEditorWindow::dialogs()
{
    return m_settings.dialogs ? *m_settings.dialogs : *m_commonDialogs;
}

std::filesystem::path ImageEditorWindow::tempFolder() const
{
    return m_settings.launch.installFolder / "temp";
}

// Creates the child widgets with their first positions. The frames come first because Qt stacks
// later siblings above earlier ones, and the controls have to lie on top of them. Much of the
// horizontal placing is provisional: layOut moves the right-hand column once the window size is
// known.
void ImageEditorWindow::buildControls()
{
    m_frame1 = new controls::Cadres(this);
    m_frame1->setGeometry(twips(70, 60, 12660, 8775));
    m_frame3 = new controls::Cadres(this);
    m_frame3->setTypeCadre(29);
    m_frame3->setGeometry(twips(12720, 480, 1570, 6765));
    m_frameCentre = new controls::Cadres(this);
    m_frameCentre->setTypeCadre(29);
    m_frameCentre->setGeometry(twips(12840, 8580, 1575, 1155));

    m_close = new controls::FlatBtn(this);
    m_close->setObjectName("TTCom2");
    m_close->setCaption("X");
    m_close->setGeometry(twips(18720, 40, 360, 340));
    m_close->on("Click", [this](forms::Event&) {
        common::runPendingMessages();
        close();
    });
    common::closeOnEscape(*this, *m_close);

    m_menuButton = new QToolButton(this);
    m_menuButton->setObjectName("MMenub");
    m_menuButton->setText("Menu    ");
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setGeometry(twips(200, 200, 1380, 330));
    m_mainMenu = new QMenu(m_menuButton);
    m_menuButton->setMenu(m_mainMenu);

    // Button numbers run from 1 to 5 in names and pictures, while the arrays start at 0. Each
    // button lies 570 twips below the one before: button 3 is at 750 + 2 * 570 = 1890 twips, or
    // 126 pixels.
    for (int n = 1; n <= 5; ++n) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString("Toolbar2_%1").arg(n));
        button->setIcon(toolPicture(n));
        button->setIconSize(QSize(28, 28));
        button->setPopupMode(QToolButton::InstantPopup);
        button->setGeometry(twips(13080, 750 + (n - 1) * 570, 885, 570));
        auto* menu = new QMenu(button);
        button->setMenu(menu);
        m_toolButtons[static_cast<std::size_t>(n - 1)] = button;
        m_toolMenus[static_cast<std::size_t>(n - 1)] = menu;
    }

    m_viewport = new QWidget(this);
    m_viewport->setObjectName("Picscrollbox");
    m_viewport->setAutoFillBackground(true);
    QPalette white = m_viewport->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_viewport->setPalette(white);
    m_viewport->setGeometry(twips(280, 690, 11295, 7620));
    // As a child of the viewport the canvas is clipped to it, and the scroll bars, created later
    // in the same parent, lie above it. The magnifier is a child of the canvas and so moves along
    // with it.
    m_canvasWidget = new CanvasWidget(*this, m_viewport);
    m_magnifier = new MagnifierBox(*this, m_canvasWidget);
    LibraryServices library;
    library.tempFolder = tempFolder();
    library.chooseColour = [this](std::uint32_t colour) { return dialogs().chooseColour(colour); };
    library.take = [this](const std::filesystem::path& file, std::uint32_t colour) { takeLibraryPicture(file, colour); };
    // m_library is still null when this lambda is made; it is read through this at the time of the
    // call. Closing the panel also drops the current tool and the awaited press, so the next
    // canvas click does not go on with a tool chosen before.
    library.close = [this] {
        unsetCursor();
        m_state.ToolKind = NoTool;
        m_state.AwaitingPress = 0;
        m_library->hide();
    };
    m_library = new PictureLibraryPanel(std::move(library), this);
    m_hScroll = new QScrollBar(Qt::Horizontal, m_viewport);
    m_vScroll = new QScrollBar(Qt::Vertical, m_viewport);
    m_hScroll->setObjectName("hscScroll");
    m_vScroll->setObjectName("vscScroll");
    // Only the thickness is set here: 200 / 15 gives 13 pixels.
    m_hScroll->resize(m_hScroll->width(), 200 / TwipsPerPixel);
    m_vScroll->resize(200 / TwipsPerPixel, m_vScroll->height());
    connect(m_hScroll, &QScrollBar::valueChanged, this, [this] { scrollCanvas(Qt::Horizontal); });
    connect(m_vScroll, &QScrollBar::valueChanged, this, [this] { scrollCanvas(Qt::Vertical); });

    m_foreSwatch = new QLabel(this);
    m_foreSwatch->setObjectName("Picselected");
    m_foreSwatch->setGeometry(twips(13080, 3700, 450, 230));
    m_foreSwatch->setAutoFillBackground(true);
    m_backSwatch = new QLabel(this);
    m_backSwatch->setObjectName("Label1");
    m_backSwatch->setGeometry(twips(13560, 3700, 450, 230));
    m_backSwatch->setAutoFillBackground(true);

    m_penWidths = new QComboBox(this);
    m_penWidths->setObjectName("Combo4");
    m_penWidths->setFont(QFont("Arial", 9));
    m_penWidths->setGeometry(twips(13080, 4080, 1005, 345));
    m_penModes = new QComboBox(this);
    m_penModes->setObjectName("Combo1");
    m_penModes->setFont(QFont("Arial", 9));
    m_penModes->setGeometry(twips(13080, 4490, 1005, 345));
    // activated is emitted for a choice by the user only, so the setCurrentIndex calls in load do
    // not reach these handlers, and load has to set the pen width itself.
    connect(m_penModes, &QComboBox::activated, this, [this] { penModeClick(); });
    connect(m_penWidths, &QComboBox::activated, this, [this] { penWidthClick(); });
    // A QLabel has no click signal, so the window watches the swatches' events through
    // eventFilter.
    m_foreSwatch->installEventFilter(this);
    m_backSwatch->installEventFilter(this);

    m_text1 = sizeEdit(this, twips(13080, 4880, 1005, 340));
    m_text2 = sizeEdit(this, twips(13080, 5300, 1005, 340));
    m_text3 = sizeEdit(this, twips(13080, 5710, 1005, 340));
    m_text1->setObjectName("Text1");
    m_text2->setObjectName("Text2");
    m_text3->setObjectName("Text3");
    // textChanged also fires when code sets the text, not just on typing, so any setText that
    // changes this box runs percentageChanged.
    connect(m_text3, &QLineEdit::textChanged, this, [this] { percentageChanged(); });

    for (int i = 0; i < 2; ++i) {
        auto* button = new controls::FlatBtn(this);
        button->setObjectName(QString("FlatBtn4_%1").arg(i));
        // "Undo" is the system's own text, which a translation changes.
        button->setCaption(i == 0 ? base::Text("Init") : common::languageText(627));
        button->setGeometry(twips(13080, i == 0 ? 6200 : 6570, 1005, 315));
        button->on("Click", [this, i](forms::Event&) { undoButtonClick(i); });
        m_undoButtons[static_cast<std::size_t>(i)] = button;
    }

    m_selectionPanel = new QWidget(this);
    m_selectionPanel->setObjectName("Frame1");
    m_selectionPanel->setAutoFillBackground(true);
    m_selectionPanel->setGeometry(twips(12120, 3990, 1065, 2145));
    auto* hide = new controls::FlatBtn(m_selectionPanel);
    hide->setObjectName("Label3");
    hide->setCaption("-----");
    hide->setGeometry(twips(0, 0, 1005, 300));
    hide->on("Click", [this](forms::Event&) { m_selectionPanel->hide(); });
    for (int i = 0; i < 4; ++i) {
        auto* box = sizeEdit(m_selectionPanel, twips(0, 380 + i * 420, 1005, 340));
        box->setObjectName(QString("Text%1").arg(6 + i));
        // Applied on Enter only, so a half-typed number does not move the selection. Boxes 0 to 3
        // are named Text6 to Text9, and i tells typeSelection which coordinate it gets.
        connect(box, &QLineEdit::returnPressed, this, [this, i, box] {
            typeSelection(i, qttext::fromQString(box->text()));
        });
        m_selectionBoxes[static_cast<std::size_t>(i)] = box;
    }
    m_selectionPanel->hide();

    m_centrePanel = new QWidget(this);
    m_centrePanel->setObjectName("Picture1");
    m_centrePanel->setGeometry(twips(13080, 8520, 1000, 495));
    m_label8 = new QLabel("0", m_centrePanel);
    m_label9 = new QLabel("0", m_centrePanel);
    // These two rectangles are in pixels already, unlike the twips used for the panel itself.
    m_label8->setGeometry(0, 8, 33, 16);
    m_label9->setGeometry(34, 8, 33, 16);

    m_busy = new QLabel(this);
    m_busy->setObjectName("Animat1");
    m_busy->setGeometry(twips(0, 0, 1965, 1965));
    m_busy->setAlignment(Qt::AlignCenter);
    m_busy->hide();
}

// Fills the five tool menus and the main menu. Every entry gets its key as data, which is how
// mainMenuEntry and toolMenuEntry find it later, and separators get no click handler.
void ImageEditorWindow::buildMenus()
{
    auto addRows = [this](QMenu* menu, const auto& rows) {
        for (const MenuRow& row : rows) {
            QAction* entry = row.text == 0 ? menu->addSeparator() : menu->addAction(qttext::toQString(languageText(row.text) + row.suffix));
            entry->setData(qttext::toQString(row.key));
            if (row.text != 0) {
                // The handler outlives the loop, so it captures its own copy of the key.
                const std::string key = row.key;
                connect(entry, &QAction::triggered, this, [this, key] { toolMenuClick(key); });
            }
        }
    };
    addRows(m_toolMenus[0], ToolRows1);
    addRows(m_toolMenus[1], ToolRows2);
    addRows(m_toolMenus[2], ToolRows3);
    addRows(m_toolMenus[3], ToolRows4);
    addRows(m_toolMenus[4], ToolRows5);
    for (int n = 0; n < 5; ++n)
        m_toolButtons[static_cast<std::size_t>(n)]->setToolTip(qttext::toQString(languageText(ToolTips[n])));

    m_menuButton->setToolTip(qttext::toQString(languageText(212)));
    const MenuRow before[] = { { "fermer", 2 }, { "lg1", 0 }, { "charge", 209 }, { "recharge", 144 }, { "stocke", 40 },
        { "lg4", 0 }, { "nouveau", 305 }, { "imprimer", 43 }, { "pln", 0 }, { "fichier", 189 }, { "lg2", 0 } };
    auto addFileRow = [this](const MenuRow& row) {
        QAction* entry = row.text == 0 ? m_mainMenu->addSeparator() : m_mainMenu->addAction(qttext::toQString(languageText(row.text)));
        entry->setData(qttext::toQString(row.key));
        if (row.text != 0) {
            const std::string key = row.key;
            connect(entry, &QAction::triggered, this, [this, key] { fileMenuClick(key); });
        }
        // Returned so that the separator after the add-on entries can be kept in
        // m_extensionSeparator.
        return entry;
    };
    for (const MenuRow& row : before)
        addFileRow(row);
    // A fixed number of hidden entries, keyed n1, n2 and so on, is made now to hold their place
    // between the separators lg2 and lg3. Key n3 is found at index 2 of m_extensionEntries.
    for (int k = 1; k <= ExtensionEntryCount; ++k) {
        QAction* entry = m_mainMenu->addAction("a");
        const std::string key = "n" + std::to_string(k);
        entry->setData(qttext::toQString(base::TextView(key)));
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, key] { fileMenuClick(key); });
        m_extensionEntries[static_cast<std::size_t>(k - 1)] = entry;
    }
    m_extensionSeparator = addFileRow({ "lg3", 0 });
    // Hidden along with the entries above it; otherwise it would follow lg2 with nothing visible
    // in between.
    m_extensionSeparator->setVisible(false);
    addFileRow({ "documentation", 160 });
}

// Returns the first entry whose data equals the key, case included, or null when there is none.
// Hidden entries and separators are found as well.
QAction* ImageEditorWindow::mainMenuEntry(const std::string& key) const
{
    for (QAction* entry : m_mainMenu->actions())
        if (entry->data().toString() == qttext::toQString(base::TextView(key)))
            return entry;
    return nullptr;
}

// button counts from 1 to 5 and is not checked; a value outside that range reads past the array.
// Keys are searched in that button's menu only, so a separator key used in another menu does not
// interfere.
QAction* ImageEditorWindow::toolMenuEntry(int button, const std::string& key) const
{
    for (QAction* entry : m_toolMenus[static_cast<std::size_t>(button - 1)]->actions())
        if (entry->data().toString() == qttext::toQString(base::TextView(key)))
            return entry;
    return nullptr;
}

// Any number other than 1 or 2 gives the percentage box.
QLineEdit* ImageEditorWindow::sizeBox(int n) const
{
    return n == 1 ? m_text1 : n == 2 ? m_text2 : m_text3;
}

// isHidden reports the panel's own hide state, whereas isVisible would also be false for as long
// as the window itself is not on screen.
bool ImageEditorWindow::selectionPanelShown() const
{
    return !m_selectionPanel->isHidden();
}

// Sets the starting values, then opens a picture or a blank sheet. The geometry and the state come
// before the picture, and the combo skin is attached last, when the boxes have their entries.
void ImageEditorWindow::load(int osas)
{
    m_state.NewSheetNoPrompt = 0;
    m_state.ExtensionRunBusy = 0;
    m_state.GridSpacing = 2;
    QRect area = m_settings.workArea;
    if (area.isEmpty())
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    setGeometry(area);
    // Called directly because Qt holds back the resize event of a window not yet shown.
    layOut();
    m_foreSwatch->setToolTip(qttext::toQString(languageText(282)));
    m_backSwatch->setToolTip(qttext::toQString(languageText(283)));
    m_frame1->setCaption(base::upperCase(languageText(200)));
    const auto animation = m_settings.launch.installFolder / "ani1.gif";
    std::error_code error;
    // The error_code form does not throw, so a missing or unreadable animation just leaves the
    // busy label empty. The movie is only attached here, not started; m_busy owns it.
    if (std::filesystem::is_regular_file(animation, error)) {
        auto* movie = new QMovie(qttext::pathToQString(animation), {}, m_busy);
        m_busy->setMovie(movie);
    }
    m_state.PenDrawMode = 13;
    m_state.EditorJpegQuality = 80;
    // Width i sits at index i - 1, so index 0, chosen below, matches the PenWidth of 1. In the
    // mode box the index and the number are equal.
    for (int i = 1; i <= 128; ++i)
        m_penWidths->addItem(QString::number(i));
    for (int i = 0; i <= 3; ++i)
        m_penModes->addItem(QString::number(i));
    m_state.BrightenStep = 10;
    m_state.DarkenStep = -10;
    m_penWidths->setCurrentIndex(0);
    m_penModes->setCurrentIndex(0);
    m_state.PenWidth = 1;
    m_state.ShapeFilled = 0;
    m_state.CornerRadius = 6;
    m_state.AwaitingPress = 0;
    m_state.FloodFillType = 0;
    m_state.ToolKind = NoTool;
    m_state.ForegroundColour = 0;
    m_state.BackgroundColour = 0xFFFFFF;
    // Comes after both colours are set, so that the swatches do not show those of an earlier
    // window.
    showColours();
    m_state.SelectionLeft = 0;
    m_state.SelectionTop = 0;
    m_state.SelectionWidth = 15;
    m_state.SelectionHeight = 15;
    // Copied even for a blank sheet, though only the branch without osas loads from the path.
    const EditorPicture& opened = editorPicture();
    m_state.CurrentPicturePath = opened.EditorPicturePath;
    m_state.CurrentPictureFolder = opened.EditorPictureFolder;
    m_state.CurrentPictureName = opened.EditorPictureName;
    WorkPictures(m_settings.launch.installFolder).makeFolder();
    m_state.PictureLoaded = 0;
    resetScrollBars();
    if (osas != 0) {
        resetSelection();
        m_canvasVisible = false;
        // createBlankPicture takes no size, so 640 by 480 goes into the boxes first. Setting these
        // two triggers nothing here; only the percentage box has a change handler.
        m_text1->setText("640");
        m_text2->setText("480");
        createBlankPicture();
        resizeView();
    } else {
        loadEditorPicture(m_state.CurrentPicturePath);
    }
    listEditorExtensions();
    unsetCursor();
    attachComboSkin();
}

// Fits the controls to the window, at load and on every resize. What is moved sideways hangs on
// the right edge through m_frame3, and m_frame1 and the viewport take the room that is left.
// Vertical positions in the right-hand column stay as buildControls set them, except for the
// centre frame and centre panel, which follow the bottom edge.
void ImageEditorWindow::layOut()
{
    if (isMinimized())
        return;
    const int w = width(), h = height();
    m_close->move(w - 400 / TwipsPerPixel, m_close->y());
    m_busy->move((w - m_busy->width()) / 2, (h - m_busy->height()) / 2);
    // This frame must move first: m_frame1 takes its width from it, and the viewport from
    // m_frame1. In a window 1920 by 1040 it is 104 wide and goes to x 1816, m_frame1 becomes 1812
    // by 1032 and the viewport 1783 by 975.
    m_frame3->move(w - m_frame3->width(), m_frame3->y());
    m_frame1->resize(m_frame3->x() - m_frame1->x(), h - m_frame1->y() - 60 / TwipsPerPixel);
    m_frameCentre->move(m_frame3->x(), h - m_frameCentre->height() - 60 / TwipsPerPixel);
    m_viewport->resize(m_frame1->width() - 440 / TwipsPerPixel, m_frame1->height() - (740 + 120) / TwipsPerPixel);
    const int left = m_frame3->x() + 340 / TwipsPerPixel;
    // The casts give the braced list a single element type, without which the range loop would not
    // compile.
    for (QWidget* control : { static_cast<QWidget*>(m_text1), static_cast<QWidget*>(m_text2), static_cast<QWidget*>(m_text3),
             static_cast<QWidget*>(m_penWidths), static_cast<QWidget*>(m_penModes), static_cast<QWidget*>(m_foreSwatch) })
        control->move(left, control->y());
    // 34 pixels to the right of the foreground swatch, which is 30 wide, leaving a gap of 4.
    m_backSwatch->move(left + 520 / TwipsPerPixel, m_backSwatch->y());
    for (QToolButton* button : m_toolButtons)
        button->move(left - 40 / TwipsPerPixel, button->y());
    m_selectionPanel->move(left, m_selectionPanel->y());
    m_centrePanel->move(left + 10 / TwipsPerPixel, h - 860 / TwipsPerPixel);
    for (controls::FlatBtn* button : m_undoButtons)
        button->move(left, button->y());
    // When shown, this panel covers the pen boxes and the three size boxes, which share its left
    // edge, so it has to stay on top of them.
    m_selectionPanel->raise();
    // Last, because it has to work with the viewport size set above.
    resizeView();
}

void ImageEditorWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
}

void ImageEditorWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first show lays the view out once more, now that the window is really appearing; later
    // shows leave it alone.
    if (!m_activated) {
        m_activated = true;
        resizeView();
    }
}

// accept, reject and the closing of a visible dialog all end here. Pending messages run while the
// work surfaces still exist, as a handler reached that way may need them, and the surfaces are
// freed before the base class ends the dialog. Showing the same object again does not reload the
// picture, since showEvent does not call load.
void ImageEditorWindow::done(int result)
{
    // The system clipboard is left as it is: it may hold what another program put there.
    common::runPendingMessages();
    m_surfaces.freeAll();
    QDialog::done(result);
}

}
