#include "media/media_panel.h"

#include "media/panel_dialogs.h"

#include "base/text.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMovie>
#include <QProgressBar>
#include <QSlider>
#include <QStorageInfo>
#include <QTabBar>
#include <QTableWidget>
#include <QVideoWidget>

namespace media {

namespace fs = std::filesystem;

namespace {

// The caption of each button: a language text, or the literal "ECR" (-1).
constexpr std::array<int, CommandCount> CommandTexts = {
    564, 565, 567, 566, 563, 564, 565, 571, 25, 139, 25, 572, 25, 575, 577, 576, 2, 582, 172, 172, 172,
    632, 327, 329, 578, 10, 591, 600, 608, 25, 37, 611, 43, 615, 616, 43, 139, -1, 370, 370, 172, 25
};

enum class Pane { Music, Video, Picture, Config };

// Which pane holds each button.
constexpr Pane paneOf(int index)
{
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

bool isDrivePresent(const fs::path& path)
{
    if (path.empty() || !path.is_absolute())
        return false;
    fs::path existing = path;
    std::error_code error;
    while (!existing.empty() && !fs::exists(existing, error) && existing != existing.root_path())
        existing = existing.parent_path();
    const QStorageInfo storage(QString::fromStdString(existing.string()));
    return storage.isValid() && storage.isReady();
}

controls::Cadres* MediaPanel::makeFrame(QWidget* parent, const char* name, int type)
{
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
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &MediaPanel::statusStep);
    connect(&m_player, &MediaPlayer::noSoundDevice, this, [this] {
        if (m_context.dialogs)
            m_context.dialogs->showMessage("Aucun p\xE9riph\xE9rique audio trouv\xE9 : la lecture se fait sans son");
    });
    for (int i = 0; i < CommandCount; ++i) {
        m_scom[i] = new controls::FlatBtn(this);
        m_scom[i]->setObjectName(QString("Scom%1").arg(i));
        m_scom[i]->setCaption(CommandTexts[i] < 0 ? std::string("ECR") : text(CommandTexts[i]));
        m_scom[i]->on("Click", [this, i](forms::Event&) { clickCommand(i); });
    }
    buildMusicPane();
    buildVideoPane();
    buildPicturePane();
    buildConfigPane();
    for (int i = 0; i < CommandCount; ++i) {
        switch (paneOf(i)) {
        case Pane::Video: m_scom[i]->setParent(m_videoPane); break;
        case Pane::Picture: m_scom[i]->setParent(m_picturePane); break;
        case Pane::Config: m_scom[i]->setParent(m_configPane); break;
        case Pane::Music: break;
        }
        m_scom[i]->show();
    }
    m_busy = new QWidget(this);
    m_busy->setObjectName("Picture32");
    m_busy->setAutoFillBackground(true);
    auto* animation = new QLabel(m_busy);
    animation->setObjectName("Animat2");
    m_busyMovie = new QMovie(QString::fromStdString((m_context.installFolder / "ani3.gif").string()), {}, this);
    animation->setMovie(m_busyMovie);
    m_label28 = new QLabel(forms::toQString(base::upperCase(common::languageText(635))), m_busy);
    m_label28->setObjectName("Label28");
    auto* row = new QHBoxLayout(m_busy);
    row->addWidget(animation);
    row->addWidget(m_label28);
    m_busy->adjustSize();
    m_busy->hide();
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

std::string MediaPanel::text(int n) const
{
    return common::CapitalizeFirst(common::languageText(n));
}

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
    connect(m_listemp3, &QTableWidget::cellDoubleClicked, this, [this](int row) { playListRow(Grid::Music, row + 1); });
    m_lstmp3 = new QTabBar(this);
    m_lstmp3->setObjectName("Lstmp3");
    m_lstmp3->setExpanding(false);
    m_lstmp3->setUsesScrollButtons(false);
    for (int tab = 0; tab <= DigitTab; ++tab)
        m_lstmp3->addTab(QString::fromStdString(tabCaption(tab)));
    connect(m_lstmp3, &QTabBar::tabBarClicked, this, [this](int tab) { chooseLetterTab(tab); });
    m_text13 = new QLineEdit(this);
    m_text13->setObjectName("Text13");
    connect(m_text13, &QLineEdit::returnPressed, this, &MediaPanel::searchMusicList);
    m_combo27 = new QListWidget(this);
    m_combo27->setObjectName("Combo27");
    connect(m_combo27, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { chooseName(forms::fromQString(item->text())); });
    m_listlec = makeToolbox(this, "Listlec");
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
    connect(m_slider1, &QSlider::valueChanged, this, [this](int value) { m_player.setVolume(value); });
    m_choosers[0] = new QComboBox(this);
    m_choosers[0]->setObjectName("Combo21");
    resetMusicGrid();
    clearPlaylistGrid();
}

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
    QPalette black = m_screenBox->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_screenBox->setPalette(black);
    m_check1 = new QCheckBox(forms::toQString(text(651)), m_videoPane);
    m_check1->setObjectName("Check1");
    m_check2 = new QCheckBox(forms::toQString(text(652)), m_videoPane);
    m_check2->setObjectName("Check2");
    connect(m_check1, &QCheckBox::clicked, this, &MediaPanel::endOfPlaybackBox);
    connect(m_check2, &QCheckBox::clicked, this, &MediaPanel::endOfPlaybackBox);
    m_text8 = new QLineEdit("0", m_videoPane);
    m_text8->setObjectName("Text8");
}

void MediaPanel::buildConfigPane()
{
    m_configPane = new QWidget(this);
    m_configPane->setObjectName("Picture28");
    m_configPane->setAutoFillBackground(true);
    const int labels[3] = { 579, 580, 581 };
    for (int kind = 0; kind < 3; ++kind) {
        m_configLabels[kind] = new QLabel(forms::toQString(text(labels[kind])), m_configPane);
        m_configLabels[kind]->setObjectName(QString("Label%1").arg(25 + kind));
        m_configCombos[kind] = new QComboBox(m_configPane);
        m_configCombos[kind]->setObjectName(QString("Combo%1").arg(24 + kind));
        connect(m_choosers[kind], &QComboBox::activated, this, [this, kind](int entry) { chooseFolder(kind, entry); });
    }
}

void MediaPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutPanes();
}

void MediaPanel::place(QWidget* widget, int left, int top, int width, int height) const
{
    widget->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, std::max(0, width / TwipsPerPixel),
        std::max(0, height / TwipsPerPixel));
}

void MediaPanel::layOutPanes()
{
    // The music pane, in twips of the panel.
    const int w22 = std::max(width(), 900) * TwipsPerPixel;
    const int h22 = std::max(height(), 560) * TwipsPerPixel;
    const int k = w22 - 70;
    int left = k / 2;
    int right = left;
    if (left < 10000) {
        left = 10000;
        right = k - 10000;
    }
    const int rightLeft = w22 - right;
    const int u = (left - 810) / 5;
    const int bottom = h22 - 680;
    place(m_cadres35, 75, 60, left, 4875);
    place(m_cadres13, 75, 4920, left, h22 - 4980);
    place(m_cadres36, rightLeft, 480, right, h22 - 540);
    for (auto* frame : { m_cadres35, m_cadres13, m_cadres36 })
        frame->lower();
    place(m_lstmp3, 360, 800, left - 580, 495);
    // The 27 tabs share the strip's width.
    const int tabWidth = std::max(12, (left - 580) / TwipsPerPixel / (DigitTab + 1) - 6);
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
    m_listemp3->setColumnWidth(2, std::max(0, (4 * u + 120 - 3500) / TwipsPerPixel));
    m_listemp3->setColumnWidth(3, 700 / TwipsPerPixel);
    m_listemp3->setColumnHidden(4, true);

    const int treeLeft = rightLeft + 260;
    const int gridLeft = treeLeft + 3060;
    const int gridWidth = w22 - gridLeft - 200;
    const int v = (gridWidth - 60) / 2;
    place(m_scom[5], gridLeft, bottom, v, 330);
    place(m_scom[6], gridLeft + v + 60, bottom, v, 330);
    place(m_scom[9], gridLeft, 1440, v, 330);
    place(m_scom[10], gridLeft + v + 60, 1440, v, 330);
    place(m_scom[7], treeLeft, 1440, 1470, 330);
    place(m_scom[8], treeLeft + 1530, 1440, 1470, 330);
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
    const int listHeight = h22 - 2280 - 800;
    place(m_listvid, listLeft, 2280, 4005, listHeight);
    place(m_choosers[1], listLeft, 2280 + listHeight + 100, 2565, 345);
    place(m_scom[38], listLeft + 2700, 2280 + listHeight + 100, 1290, 330);
    place(m_screenBox, 300, 700, column - 300 - 220, h22 - 1000);
    if (m_player.screen())
        m_player.screen()->setGeometry(m_screenBox->rect());
    layOutPicturePane(w22, h22);
}

void MediaPanel::addMenuEntries(QMenu* menu, QAction* before)
{
    auto add = [&](const char* key, int n) {
        auto* entry = new QAction(forms::toQString(common::languageText(n)), menu);
        entry->setObjectName(key);
        connect(entry, &QAction::triggered, this, [this, key] { chooseMenuKey(key); });
        menu->insertAction(before, entry);
    };
    auto separator = [&] { menu->insertSeparator(before); };
    add("musique", 559);
    add("video", 560);
    add("photo", 561);
    separator();
    add("config", 562);
    separator();
    add("fichier", 189);
    separator();
}

void MediaPanel::openPanel()
{
    listPlaylists();
    m_slider1->blockSignals(true);
    m_slider1->setValue(m_player.volume());
    m_slider1->blockSignals(false);
    if (m_mediaListsLoaded)
        return;
    showBusy(true);
    readFolderList(2);
    readFolderList(1);
    readFolderList(0);
    showBusy(false);
    m_mediaListsLoaded = true;
}

void MediaPanel::closePanel()
{
    resetPicture();
    stopPlayback();
    m_configPane->hide();
    m_videoPane->hide();
    m_picturePane->hide();
}

void MediaPanel::resetPicture()
{
    m_znimage->clear();
    m_znimage->setProperty("Tag", QString());
    m_znimage->hide();
    showPictureThumbnails(0);
    m_currentPictureItem = 0;
}

void MediaPanel::chooseMenuKey(const std::string& key)
{
    if (key == "fermer") {
        closePanel();
    } else if (key == "musique") {
        resetPicture();
        stopPlayback();
        m_configPane->hide();
        m_videoPane->hide();
        m_picturePane->hide();
    } else if (key == "video") {
        resetPicture();
        m_check1->setChecked(false);
        m_check2->setChecked(false);
        m_fullScreenState = 0;
        m_text8->setText("1");
        stopPlayback();
        m_configPane->hide();
        m_videoPane->raise();
        m_videoPane->show();
        m_picturePane->hide();
        if (m_listvid->barCount() == 0) {
            m_listvid->hide();
            listVideos();
            m_listvid->show();
        }
    } else if (key == "photo") {
        resetPicture();
        stopPlayback();
        m_configPane->hide();
        m_picturePane->raise();
        m_picturePane->show();
        m_videoPane->hide();
        if (m_lstimage->barCount() == 0) {
            m_lstimage->hide();
            listPictures();
            m_lstimage->show();
        }
    } else if (key == "config") {
        stopPlayback();
        m_configPane->raise();
        m_configPane->show();
    } else if (key == "fichier") {
        stopPlayback();
        openToolWindow("fichier", {});
    }
}

void MediaPanel::clickCommand(int index)
{
    switch (index) {
    case 0: playListRow(Grid::Music, m_listemp3->currentRow() + 1); return;
    case 1: case 6: stopPlayback(); return;
    case 2: {
        const int row = m_listemp3->currentRow() + 1;
        if (row >= 2) {
            m_listemp3->setCurrentCell(row - 2, 0);
            playListRow(Grid::Music, row - 1);
        }
        return;
    }
    case 3: {
        const int row = m_listemp3->currentRow() + 1;
        if (m_listemp3->rowCount() > 0 && row >= 1 && row < m_listemp3->rowCount()) {
            m_listemp3->setCurrentCell(row, 0);
            playListRow(Grid::Music, row + 1);
        }
        return;
    }
    case 4: searchMusicList(); return;
    case 5: playListRow(Grid::Playlist, m_lstlecture->currentRow() + 1); return;
    case 7: createPlaylistGroup(); return;
    case 8: deletePlaylistGroup(); return;
    case 9: importIntoPlaylist(); return;
    case 10: removePlaylistEntry(); return;
    case 11: createPlaylist(); return;
    case 12: deletePlaylist(); return;
    case 13: m_player.pause(); return;
    case 14: m_player.play(); return;
    case 15: closePlayer(); return;
    case 16: m_configPane->hide(); return;
    case 17: collectPictures(); return;
    case 18: case 19: case 20: addOrRemoveFolder(index - 18); return;
    case 21: case 26: case 27: case 28: case 31: case 36: launchTool(index); return;
    case 22: stepPicture(-1); return;
    case 23: stepPicture(1); return;
    case 24: switchThumbnailGrid(); return;
    case 25: openPictureEditor(); return;
    case 29: deleteMusicFile(); return;
    case 30: renameMusicFile(); return;
    case 32: printShownPicture(); return;
    case 35: printPlaylistCover(); return;
    case 33: movePlaylistEntry(-1); return;
    case 34: movePlaylistEntry(1); return;
    case 37: toggleFullScreen(); return;
    case 38: openVideoLibrary(); return;
    case 39: openPictureLibrary(); return;
    case 40: createPictureSubfolder(); return;
    case 41: deletePictureSubfolder(); return;
    default: return;
    }
}

}
