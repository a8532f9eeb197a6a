// The media panel: its buttons, its music, video and folder panes built
// once, and the busy sign.

#include "media/media_panel.h"

#include "media/panel_dialogs.h"

#include "base/text.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"
#include "qttext/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMovie>
#include <QProgressBar>
#include <QSlider>
#include <QTabBar>
#include <QTableWidget>

namespace media {

namespace {

// The caption of each button: a language text, or the literal "ECR" (-1).
constexpr std::array<int, CommandCount> CommandTexts = {
    564, 565, 567, 566, 563, 564, 565, 571, 25, 139, 25, 572, 25, 575, 577, 576, 2, 582, 172, 172, 172,
    632, 327, 329, 578, 10, 591, 600, 608, 25, 37, 611, 43, 615, 616, 43, 139, -1, 370, 370, 172, 25
};

// The music pane has no widget of its own: its controls are direct children of the panel, and the
// three other panes are widgets laid over them.
enum class Pane { Music, Video, Picture, Config };

// Which pane holds each button.
constexpr Pane paneOf(int index)
{
    // The cases are indexes into m_scom. An index not named here falls to the music pane, so a new
    // button for another pane needs its case.
    switch (index) {
    case 13: case 14: case 15: case 37: case 38:
        return Pane::Video;
    case 17: case 22: case 23: case 24: case 25: case 32: case 39: case 40: case 41:
        return Pane::Picture;
    case 16: case 18: case 19: case 20:
        return Pane::Config;
    default:
        return Pane::Music;
    }
}

// A grid that starts without rows, selects one whole row at a time and cannot be edited by the
// user.
QTableWidget* makeGrid(QWidget* parent, int columns)
{
    auto* grid = new QTableWidget(0, columns, parent);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

// A toolbox list of groups and items: dark grey text on white.
controls::ToolboxBar* makeToolbox(QWidget* parent, const char* name)
{
    auto* list = new controls::ToolboxBar(parent);
    list->setObjectName(name);
    list->setBackColor(0xFFFFFF);
    list->setForeColor(0x303030);
    return list;
}

}

controls::Cadres* MediaPanel::makeFrame(QWidget* parent, const char* name, int type)
{
    // The built size is converted from twips by whole division: 10000 / 15 gives 666 pixels and
    // 4875 / 15 gives 325.
    auto* frame = new controls::Cadres(parent);
    frame->setObjectName(name);
    frame->setTypeCadre(type);
    frame->setCaption(base::upperCase(common::languageText(7)));
    frame->setALCap(2);
    // The title tab is never wider than the frame: the frame takes its built size first.
    frame->resize(10000 / TwipsPerPixel, 4875 / TwipsPerPixel);
    frame->setTitre(6000);
    frame->setMDCad(1);
    return frame;
}

// m_player takes its output from m_context, not from the parameter, which has been moved from by
// then. This relies on m_context being declared before m_player in the class.
MediaPanel::MediaPanel(MediaContext context, QWidget* parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_player(m_context.output)
{
    setObjectName("Picture22");
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(back);
    // Only the interval is set here; the timer is not started by the constructor.
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &MediaPanel::statusStep);
    connect(&m_player, &MediaPlayer::noSoundDevice, this, [this] {
        if (m_context.dialogs)
            m_context.dialogs->showMessage("Aucun p\xE9riph\xE9rique audio trouv\xE9 : la lecture se fait sans son");
    });
    // The buttons are first made as children of the panel, since the panes do not exist yet. Each
    // handler captures its own i by value, so all clicks go through clickCommand with the button's
    // index.
    for (int i = 0; i < CommandCount; ++i) {
        m_scom[i] = new controls::FlatBtn(this);
        m_scom[i]->setObjectName(QString("Scom%1").arg(i));
        m_scom[i]->setCaption(CommandTexts[i] < 0 ? base::Text("ECR") : text(CommandTexts[i]));
        m_scom[i]->on("Click", [this, i](forms::Event&) { clickCommand(i); });
    }
    // The music controls come first: later children are stacked above earlier ones, which lets the
    // other panes cover them. buildConfigPane comes last because it connects the signals of
    // m_choosers, which must be filled by then.
    buildMusicPane();
    buildVideoPane();
    buildPicturePane();
    buildConfigPane();
    // Moves each button to its pane once the panes exist; music buttons stay on the panel itself.
    for (int i = 0; i < CommandCount; ++i) {
        switch (paneOf(i)) {
        case Pane::Video: m_scom[i]->setParent(m_videoPane); break;
        case Pane::Picture: m_scom[i]->setParent(m_picturePane); break;
        case Pane::Config: m_scom[i]->setParent(m_configPane); break;
        case Pane::Music: break;
        }
        // setParent hides a widget, so a moved button must be shown again. It then appears and
        // disappears with its pane.
        m_scom[i]->show();
    }
    // The busy sign is a child of the panel and not of a pane, so it can appear over whichever
    // pane is open.
    m_busy = new QWidget(this);
    m_busy->setObjectName("Picture32");
    m_busy->setAutoFillBackground(true);
    auto* animation = new QLabel(m_busy);
    animation->setObjectName("Animat2");
    m_busyMovie = new QMovie(qttext::pathToQString(m_context.installFolder / "ani3.gif"), {}, this);
    animation->setMovie(m_busyMovie);
    m_label28 = new QLabel(qttext::toQString(base::upperCase(common::languageText(635))), m_busy);
    m_label28->setObjectName("Label28");
    auto* row = new QHBoxLayout(m_busy);
    row->addWidget(animation);
    row->addWidget(m_label28);
    // showBusy centres the sign by its size, so the size must be settled after the picture and the
    // label are in the layout.
    m_busy->adjustSize();
    m_busy->hide();
    // Leaves the music pane as the one visible at first. layOutPanes follows once all the controls
    // have been made.
    m_videoPane->hide();
    m_picturePane->hide();
    m_configPane->hide();
    layOutPanes();
}

MediaPanel::~MediaPanel() = default;

void MediaPanel::setToolboxPictures(const controls::PictureSource& pictures)
{
    for (auto* list : { m_listlec, m_listvid, m_lstimage })
        list->setPictures(pictures);
}

// The language text with this number, passed through CapitalizeFirst; used for buttons, check
// boxes, labels and dialogs.
base::Text MediaPanel::text(int n) const
{
    return common::CapitalizeFirst(common::languageText(n));
}

// The position is worked out at each showing, because the panel may have been resized since: a
// sign 200 wide in a panel 800 wide starts at 300. raise() brings it above the panes, and the
// animation runs only while the sign is shown.
void MediaPanel::showBusy(bool shown)
{
    m_busyMovie->stop();
    if (shown) {
        m_busy->move((width() - m_busy->width()) / 2, (height() - m_busy->height()) / 2);
        m_busy->raise();
        m_busy->show();
        m_busyMovie->start();
    } else {
        m_busy->hide();
    }
}

void MediaPanel::buildMusicPane()
{
    m_cadres35 = makeFrame(this, "Cadres35", 32);
    m_cadres13 = controls::makeWhiteFrame(this, "Cadres13", 0);
    m_cadres36 = controls::makeWhiteFrame(this, "Cadres36", 29);
    m_listemp3 = makeGrid(this, 5);
    m_listemp3->setObjectName("Listemp3");
    // Qt counts rows from 0 and playListRow from 1, so a double click on the first row passes 1.
    // The playlist grid below does the same.
    connect(m_listemp3, &QTableWidget::cellDoubleClicked, this, [this](int row) { playListRow(Grid::Music, row + 1); });
    m_lstmp3 = new QTabBar(this);
    m_lstmp3->setObjectName("Lstmp3");
    m_lstmp3->setExpanding(false);
    m_lstmp3->setUsesScrollButtons(false);
    // DigitTab is included in the loop. The tab's index is what chooseLetterTab receives, so the
    // tabs must be added in the order of those numbers.
    for (int tab = 0; tab <= DigitTab; ++tab)
        m_lstmp3->addTab(qttext::toQString(tabCaption(tab)));
    // tabBarClicked also comes for the tab already selected, and not for a tab set by code. Its
    // index is -1 when the click hits no tab.
    connect(m_lstmp3, &QTabBar::tabBarClicked, this, [this](int tab) { chooseLetterTab(tab); });
    m_text13 = new QLineEdit(this);
    m_text13->setObjectName("Text13");
    connect(m_text13, &QLineEdit::returnPressed, this, &MediaPanel::searchMusicList);
    m_combo27 = new QListWidget(this);
    m_combo27->setObjectName("Combo27");
    connect(m_combo27, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { chooseName(qttext::fromQString(item->text())); });
    m_listlec = makeToolbox(this, "Listlec");
    // The toolbox events carry their indexes in args: the group alone for BarClick, the group and
    // then the item for ItemClick. The video list is read in the same way.
    m_listlec->on("BarClick", [this](forms::Event& event) { choosePlaylistGroup(event.args.at(0).toInt()); });
    m_listlec->on("ItemClick", [this](forms::Event& event) { choosePlaylist(event.args.at(0).toInt(), event.args.at(1).toInt()); });
    m_lstlecture = makeGrid(this, 4);
    m_lstlecture->setObjectName("lstlecture");
    connect(m_lstlecture, &QTableWidget::cellDoubleClicked, this, [this](int row) { playListRow(Grid::Playlist, row + 1); });
    m_capmp3 = new QProgressBar(this);
    m_capmp3->setObjectName("capmp3");
    m_capmp3->setRange(0, 4800);
    m_capmp3->setValue(0);
    m_capmp3->setTextVisible(false);
    m_label23 = new QLabel(this);
    m_label23->setObjectName("Label23");
    m_label24 = new QLabel(this);
    m_label24->setObjectName("Label24");
    m_slider1 = new QSlider(Qt::Horizontal, this);
    m_slider1->setObjectName("Slider1");
    m_slider1->setRange(0, 100);
    // valueChanged also fires when code moves the slider, so setting its value is enough to change
    // the player's volume. Nothing is sent here, as the slider starts at 0.
    connect(m_slider1, &QSlider::valueChanged, this, [this](int value) { m_player.setVolume(value); });
    m_choosers[0] = new QComboBox(this);
    m_choosers[0]->setObjectName("Combo21");
    // These two come last because the grids they prepare must exist.
    resetMusicGrid();
    clearPlaylistGrid();
}

// Every control here is a child of m_videoPane, so hiding or showing that one widget switches the
// whole pane.
void MediaPanel::buildVideoPane()
{
    m_videoPane = new QWidget(this);
    m_videoPane->setObjectName("Picture23");
    m_videoPane->setAutoFillBackground(true);
    m_cadres37 = makeFrame(m_videoPane, "Cadres37", 0);
    m_cadres23 = controls::makeWhiteFrame(m_videoPane, "Cadres23", 29);
    m_cadres15 = controls::makeWhiteFrame(m_videoPane, "Cadres15", 29);
    m_choosers[1] = new QComboBox(m_videoPane);
    m_choosers[1]->setObjectName("Combo22");
    m_listvid = makeToolbox(m_videoPane, "Listvid");
    m_listvid->on("BarClick", [this](forms::Event& event) { clickVideoGroup(event.args.at(0).toInt()); });
    m_listvid->on("ItemClick", [this](forms::Event& event) { clickVideo(event.args.at(0).toInt(), event.args.at(1).toInt()); });
    m_screenBox = new QWidget(m_videoPane);
    m_screenBox->setObjectName("Picture25");
    m_screenBox->setAutoFillBackground(true);
    // The black background takes effect through autoFillBackground, which paints the palette's
    // Window colour.
    QPalette black = m_screenBox->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_screenBox->setPalette(black);
    m_check1 = new QCheckBox(qttext::toQString(text(651)), m_videoPane);
    m_check1->setObjectName("Check1");
    m_check2 = new QCheckBox(qttext::toQString(text(652)), m_videoPane);
    m_check2->setObjectName("Check2");
    // clicked is emitted for the user's clicks and not for setChecked, so code can change the
    // boxes without running endOfPlaybackBox.
    connect(m_check1, &QCheckBox::clicked, this, &MediaPanel::endOfPlaybackBox);
    connect(m_check2, &QCheckBox::clicked, this, &MediaPanel::endOfPlaybackBox);
    m_text8 = new QLineEdit("0", m_videoPane);
    m_text8->setObjectName("Text8");
}

// Builds a label and a combo for each folder kind. The object names follow from the kind:
// pictures, kind 2, get Label27 and Combo26.
void MediaPanel::buildConfigPane()
{
    m_configPane = new QWidget(this);
    m_configPane->setObjectName("Picture28");
    m_configPane->setAutoFillBackground(true);
    const int labels[3] = { 579, 580, 581 };
    for (int kind = 0; kind < 3; ++kind) {
        m_configLabels[kind] = new QLabel(qttext::toQString(text(labels[kind])), m_configPane);
        m_configLabels[kind]->setObjectName(QString("Label%1").arg(25 + kind));
        m_configCombos[kind] = new QComboBox(m_configPane);
        m_configCombos[kind]->setObjectName(QString("Combo%1").arg(24 + kind));
        // The connection is on the chooser of each pane, not on the configuration combo, whose
        // selection only tells addOrRemoveFolder which entry to remove. activated is emitted for
        // the user's choice alone, so readFolderList can fill the chooser without listing files at
        // every step.
        connect(m_choosers[kind], &QComboBox::activated, this, [this, kind](int entry) { chooseFolder(kind, entry); });
    }
}

}
