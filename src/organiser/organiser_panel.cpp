/*
 * Runs the panel in which a choice in one list fills the next: chooseDesktop stores a key and
 * calls listThemes, chooseTheme stores a key and a folder name and calls listPrograms, and
 * selectedProgram reads the grid's current row. clickCommand passes a button to its command, which
 * checks the stored choices, asks the user, changes the disk through the folder functions and
 * lists again. The stored keys are the state these steps share, and themeFolder turns them into a
 * path. addToolboxBars has to run before the lists are filled, since items go into a list's first
 * bar.
 */
#include "organiser/organiser_panel.h"

#include "organiser/desktop_archives.h"
#include "organiser/desktop_folders.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"
#include "media/panel_dialogs.h"
#include "qttext/qt_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <cmath>

namespace organiser {

namespace fs = std::filesystem;

namespace {

// Language text numbers by button index: 0 to 2 act on themes and 3 to 5 on programs with the same
// three texts, 6 empties a desktop and 7 creates a theme. The commands pass the same numbers to
// confirmed.
constexpr std::array<int, 8> PanelCommandTexts = { 381, 37, 25, 381, 37, 25, 383, 382 };

int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// An item of the list's first bar; its tag keeps the name as on disk.
void addItem(controls::ToolboxBar* list, base::TextView key, base::TextView caption, base::TextView name = {})
{
    // Without a first bar nothing is added. The tag is set on the last item, which relies on
    // addItem having just appended it.
    if (auto* bar = list->bar(1)) {
        list->addItem(1, key, caption, 0);
        bar->items.back().tag = base::Text(name.empty() ? key : name);
    }
}

// Item row (from 0) of the list's first bar.
const controls::ToolboxItem* itemAt(controls::ToolboxBar* list, int row)
{
    // Items count from 1. The click handlers take 1 off the event's number and this adds it back;
    // callers test the result for null.
    return list->item(1, row + 1);
}

}

// The size passed in serves only while the frame is built: 7080 by 7680 twips are 472 by 512
// pixels. layOut then gives the frame its place and real size.
controls::Cadres* OrganiserPanel::makeTitledFrame(QWidget* parent, const QString& name, int width, int height)
{
    auto* frame = new controls::Cadres(parent);
    frame->setObjectName(name);
    frame->setCaption(base::upperCase(common::languageText(637)));
    frame->setALCap(2);
    // The title tab is never wider than the frame: the frame takes its built size first.
    frame->resize(width / TwipsPerPixel, height / TwipsPerPixel);
    frame->setTitre(6000);
    frame->setMDCad(1);
    return frame;
}

OrganiserPanel::OrganiserPanel(OrganiserContext context, QWidget* parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName("Picture11");
    // A child widget does not paint its palette's window colour unless this is set.
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(back);
    m_cadres17 = makeTitledFrame(this, "Cadres17", 7080, 7680);
    m_cadres16 = controls::makeWhiteFrame(this, "Cadres16", 0);
    m_cadres25 = controls::makeWhiteFrame(this, "Cadres25", 29);
    for (int pane = 0; pane < 2; ++pane) {
        m_bur[pane] = controls::makePanelToolbox(this, QString("Bur%1").arg(pane + 1));
        // The event's item number counts from 1, the rows of chooseDesktop from 0. pane is
        // captured by value, because the loop variable is gone when the click comes.
        m_bur[pane]->on("ItemClick", [this, pane](forms::Event& event) { chooseDesktop(pane, event.args.at(1).toInt() - 1); });
        m_thm[pane] = controls::makePanelToolbox(this, QString("Thm%1").arg(pane + 1));
        m_thm[pane]->on("ItemClick", [this, pane](forms::Event& event) { chooseTheme(pane, event.args.at(1).toInt() - 1); });
        m_listbur[pane] = new QTableWidget(0, 3, this);
        m_listbur[pane]->setObjectName(QString("Listbur%1").arg(pane + 1));
        m_listbur[pane]->verticalHeader()->hide();
        m_listbur[pane]->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_listbur[pane]->setSelectionMode(QAbstractItemView::SingleSelection);
        m_listbur[pane]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        resetProgramGrid(pane);
    }
    for (int i = 0; i < 8; ++i) {
        m_xLabel1[i] = new controls::FlatBtn(this);
        m_xLabel1[i]->setObjectName(QString("xLabel1_%1").arg(i));
        m_xLabel1[i]->setCaption(text(PanelCommandTexts[i]));
        m_xLabel1[i]->on("Click", [this, i](forms::Event&) { clickCommand(i); });
    }
    // layOut places every control, the archive pane's included, so it comes after they have all
    // been created.
    buildArchivePane();
    layOut();
}

base::Text OrganiserPanel::text(int n) const
{
    return common::CapitalizeFirst(common::languageText(n));
}

// Number 0 is the main desktop and has a text of its own; 3 gives text 9 followed by " 3".
base::Text OrganiserPanel::desktopCaption(int number) const
{
    return number == 0 ? text(17) : text(9) + " " + base::Text(std::to_string(number));
}

// The children are placed by fixed rectangles, not by a Qt layout, so each change of size has to
// place them again.
void OrganiserPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// Below 900 by 560 pixels the controls keep the places for that size and are cut off by the
// panel's edge. At that size w is 13500 and h is 8400, so b is 1057, r is 3350 and y is 4270.
void OrganiserPanel::layOut()
{
    // Twips of the panel.
    const int w = std::max(width(), 900) * TwipsPerPixel;
    const int h = std::max(height(), 560) * TwipsPerPixel;
    // The width of one of three buttons under the program grid: the grid's width, w - 10090, less
    // two gaps of 120, divided by three.
    const int b = roundHalfEven((w - 10330) / 3.0);
    // The height of a list; two lists with the button row between them fill the column. For h =
    // 8400 the upper list runs from 800 to 4150, the buttons from 4270 to 4600 and the lower list
    // from 4720 to 8070, which is h - 330.
    const int r = roundHalfEven((h - 1700) / 2.0);
    const int y = r + 920;
    // The three column frames lie behind the lists and buttons they hold.
    place(m_cadres16, 70, 480, 4300, h - 540);
    place(m_cadres17, 4390, 60, w - 9570, h - 120);
    place(m_cadres25, w - 5180, 480, 5180, h - 540);
    for (auto* frame : { m_cadres25, m_cadres16, m_cadres17 })
        frame->lower();
    place(m_bur[0], 360, 800, 3720, r);
    place(m_bur[1], 360, y + 450, 3720, r);
    place(m_listbur[0], 4640, 800, w - 10090, r);
    place(m_listbur[1], 4640, y + 450, w - 10090, r);
    place(m_thm[0], w - 4880, 800, 4695, r);
    place(m_thm[1], w - 4880, y + 450, 4695, r);
    for (int pane = 0; pane < 2; ++pane) {
        m_listbur[pane]->setColumnHidden(0, true);
        // The name column takes what the size column leaves, less 4 pixels: for w = 13500 it is
        // 127 - 4 = 123 pixels beside 100 for the size. The clamp keeps a width from going
        // negative.
        m_listbur[pane]->setColumnWidth(1, std::max(0, (w - 10090 - 1500) / TwipsPerPixel - 4));
        m_listbur[pane]->setColumnWidth(2, 1500 / TwipsPerPixel);
    }
    place(m_xLabel1[6], 360, y, 3720, 330);
    place(m_xLabel1[3], 4640, y, b, 330);
    place(m_xLabel1[4], 4760 + b, y, b, 330);
    place(m_xLabel1[5], 4880 + 2 * b, y, b, 330);
    // The theme column holds buttons 0, 1, 2 and 7, so the fourth place maps to button 7. A step
    // of 1200 with a width of 1095 leaves gaps of 105, and the last button ends at w - 185, level
    // with the theme lists.
    for (int n = 0; n < 4; ++n)
        place(m_xLabel1[n == 3 ? 7 : n], w - 4880 + n * 1200, y, 1095, 330);
    layOutArchivePane(w, h);
}

// Division by 15 drops fractions of a pixel: a top of 4270 twips becomes 284. Sizes are held at 0
// or more; positions are not clamped.
void OrganiserPanel::place(QWidget* widget, int left, int top, int width, int height) const
{
    widget->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, std::max(0, width / TwipsPerPixel),
        std::max(0, height / TwipsPerPixel));
}

void OrganiserPanel::addMenuEntries(QMenu* menu, QAction* before)
{
    auto add = [&](const char* key, int n) {
        auto* entry = new QAction(qttext::toQString(common::languageText(n)), menu);
        entry->setObjectName(key);
        // The lambda keeps the pointer key, not a copy of the text. That holds because add is
        // called with string literals, which live as long as the program; a temporary string's
        // characters would not.
        connect(entry, &QAction::triggered, this, [this, key] { chooseMenuKey(key); });
        menu->insertAction(before, entry);
    };
    add("kiv", 15);
    add("archive", 388);
    menu->insertSeparator(before);
    add("fichier", 189);
    menu->insertSeparator(before);
}

void OrganiserPanel::addToolboxBars()
{
    auto addBar = [this](controls::ToolboxBar* list, const char* key, int caption) { list->addBar(key, text(caption)); };
    addBar(m_bur[0], "bureau", 379);
    addBar(m_bur[1], "bureau", 380);
    addBar(m_thm[0], "theme", 371);
    addBar(m_thm[1], "theme", 372);
    // The archive list gets one bar per kind, in the order given here.
    for (const ArchiveKind kind : { ArchiveKind::Desktop, ArchiveKind::Theme, ArchiveKind::Program })
        addBar(m_bur3, kindInfo(kind).folder, kindInfo(kind).caption);
    addBar(m_bur4, "bureau", 9);
    addBar(m_bur5, DesktopOwnTheme, 17);
}

void OrganiserPanel::setToolboxPictures(const controls::PictureSource& pictures)
{
    for (auto* list : { m_bur[0], m_bur[1], m_thm[0], m_thm[1], m_bur3, m_bur4, m_bur5 })
        list->setPictures(pictures);
}

// Does the same as the menu key "kiv": the archive pane is hidden and earlier choices in the two
// panes are dropped.
void OrganiserPanel::openPanel()
{
    m_picture13->hide();
    fillDesktopLists();
}

void OrganiserPanel::chooseMenuKey(const std::string& key)
{
    if (key == "kiv") {
        m_picture13->hide();
        fillDesktopLists();
    } else if (key == "archive") {
        // The archive pane covers the organiser panes, so it has to be on top of its sibling
        // widgets before it is shown.
        m_picture13->raise();
        m_picture13->show();
        listArchives();
        fillArchiveDesktopList();
    } else if (key == "fichier") {
        // Calling an empty std::function throws, so a context without a file manager makes this
        // entry do nothing but process events.
        if (m_context.openFileManager)
            m_context.openFileManager();
        QApplication::processEvents();
    }
}

void OrganiserPanel::resetProgramGrid(int pane)
{
    auto* grid = m_listbur[pane];
    grid->clearContents();
    grid->setRowCount(0);
    grid->setColumnCount(3);
    grid->setHorizontalHeaderLabels({ QString(), qttext::toQString(" " + common::languageText(384)),
        qttext::toQString(" " + common::languageText(385)) });
    grid->setColumnHidden(0, true);
    // With no current cell selectedProgram returns an empty name, so the program commands stop
    // early after a reset.
    grid->setCurrentCell(-1, -1);
}

// Both panes offer the same desktops. Clearing the desktop keys disables the commands until a
// desktop is chosen in pane 0 again.
void OrganiserPanel::fillDesktopLists()
{
    for (int pane = 0; pane < 2; ++pane) {
        m_bur[pane]->removeItems(1);
        for (const auto& desktop : listDesktops(m_context.installFolder))
            addItem(m_bur[pane], desktop.key, desktopCaption(desktop.number));
        m_desktopKeys[pane].clear();
        m_thm[pane]->removeItems(1);
        // The theme's folder name can stay behind: themeFolder tests the key first and does not
        // read the name while the key is empty.
        m_themeKeys[pane].clear();
    }
    resetProgramGrid(0);
    resetProgramGrid(1);
}

void OrganiserPanel::chooseDesktop(int pane, int row)
{
    const auto* item = itemAt(m_bur[pane], row);
    if (!item)
        return;
    // The key is stored first because listThemes reads it. That call also drops the pane's former
    // theme and program list.
    m_desktopKeys[pane] = item->key;
    listThemes(pane);
}

void OrganiserPanel::chooseTheme(int pane, int row)
{
    const auto* item = itemAt(m_thm[pane], row);
    if (!item)
        return;
    // The lower-case key serves for comparisons and prompts, the tag with the name as on disk for
    // paths. Both are set before listPrograms, which calls themeFolder.
    m_themeKeys[pane] = item->key;
    m_themeNames[pane] = item->tag;
    listPrograms(pane);
}

// Gives an empty path until the pane has both a desktop and a theme. Desktop "projet2" with a
// theme stored on disk as "Jeux" gives "Projet2/Jeux" under the install folder; the key "sys"
// gives "Projet2" itself.
fs::path OrganiserPanel::themeFolder(int pane) const
{
    const auto desktop = desktopFolder(m_context.installFolder, m_desktopKeys[pane]);
    if (!desktop || m_themeKeys[pane].empty())
        return {};
    if (m_themeKeys[pane] == DesktopOwnTheme)
        return *desktop;
    return *desktop / base::fileNamePath(m_themeNames[pane]);
}

void OrganiserPanel::listThemes(int pane)
{
    // Commands refresh both panes without asking whether the other one is in use; a pane with no
    // desktop returns here.
    if (m_desktopKeys[pane].empty())
        return;
    // A refresh forgets the theme, so after a theme command the user has to choose one again
    // before the next.
    m_themeKeys[pane].clear();
    m_themeNames[pane].clear();
    resetProgramGrid(pane);
    m_thm[pane]->removeItems(1);
    addItem(m_thm[pane], DesktopOwnTheme, text(17));
    const auto desktop = desktopFolder(m_context.installFolder, m_desktopKeys[pane]);
    if (!desktop)
        return;
    // The qualifier is needed: inside the class, plain listThemes names the member function.
    for (const auto& theme : organiser::listThemes(*desktop))
        addItem(m_thm[pane], theme.key, common::CapitalizeFirst(theme.name), theme.name);
}

void OrganiserPanel::listPrograms(int pane)
{
    resetProgramGrid(pane);
    if (m_desktopKeys[pane].empty() || m_themeKeys[pane].empty())
        return;
    auto* grid = m_listbur[pane];
    const auto programs = organiser::listPrograms(themeFolder(pane));
    // The rows must exist before setItem is called, as the table does not grow by itself.
    grid->setRowCount(static_cast<int>(programs.size()));
    for (int row = 0; row < static_cast<int>(programs.size()); ++row) {
        auto* name = new QTableWidgetItem(qttext::toQString(common::CapitalizeFirst(programs[row].name)));
        // The name as on disk: Linux file names are case-sensitive.
        name->setData(Qt::UserRole, qttext::toQString(programs[row].name));
        grid->setItem(row, 1, name);
        grid->setItem(row, 2, new QTableWidgetItem(qttext::toQString(sizeText(programs[row].bytes))));
    }
    grid->setCurrentCell(-1, -1);
}

base::Text OrganiserPanel::selectedProgram() const
{
    // With no current row currentRow is -1, item returns null and the name comes back empty.
    // Programs are taken from pane 0 alone.
    const auto* item = m_listbur[0]->item(m_listbur[0]->currentRow(), 1);
    return item ? qttext::fromQString(item->data(Qt::UserRole).toString()) : base::Text();
}

// Asks with a line such as "<action> : Jeux". The dialogs pointer of the context is used
// unchecked, so it must be set before a command runs.
bool OrganiserPanel::confirmed(int action, base::TextView object)
{
    return m_context.dialogs->confirm(common::languageText(action) + " : " + common::CapitalizeFirst(object), common::languageText(18));
}

// A cancelled prompt and a name of blanks both give nullopt, so callers need a single test. "
// Jeux " comes back as "Jeux".
std::optional<base::Text> OrganiserPanel::askName(base::TextView label, base::TextView initial)
{
    const auto answer = m_context.dialogs->ask(label, initial);
    if (!answer)
        return std::nullopt;
    base::Text name = base::trimBlanks(*answer);
    if (name.empty())
        return std::nullopt;
    return name;
}

void OrganiserPanel::clickCommand(int index)
{
    // Every command works from pane 0, so none runs before a desktop is chosen there.
    if (m_desktopKeys[0].empty())
        return;
    switch (index) {
    case 0: copyTheme(); return;
    case 1: renameTheme(); return;
    case 2: deleteTheme(); return;
    case 3: copyProgram(); return;
    case 4: renameProgram(); return;
    case 5: deleteProgram(); return;
    case 6: emptyDesktop(); return;
    case 7: createTheme(); return;
    default: return;
    }
}

// Copies pane 0's theme into pane 1's desktop; no theme need be chosen in pane 1. The desktop's
// own theme is refused, as its folder is the whole desktop.
void OrganiserPanel::copyTheme()
{
    const auto target = desktopFolder(m_context.installFolder, m_desktopKeys[1]);
    if (!target || m_themeKeys[0].empty() || m_themeKeys[0] == DesktopOwnTheme)
        return;
    if (!confirmed(381, m_themeKeys[0]))
        return;
    const fs::path source = themeFolder(0);
    std::error_code error;
    // The copy bears the theme's key; a theme of that name in the target desktop, in any
    // letter case, receives it.
    if (fs::is_directory(source, error))
        copyFolderTree(source, base::entryPath(*target, m_themeKeys[0]));
    listThemes(0);
    listThemes(1);
}

void OrganiserPanel::renameTheme()
{
    // For the desktop's own theme themeFolder returns the desktop, whose parent is the install
    // folder; the rename below would then work one level too high.
    if (m_themeKeys[0].empty() || m_themeKeys[0] == DesktopOwnTheme)
        return;
    if (!confirmed(37, m_themeKeys[0]))
        return;
    const auto name = askName(common::languageText(37) + " : " + common::CapitalizeFirst(m_themeKeys[0]), m_themeKeys[0]);
    // A theme is one folder of its desktop.
    if (!name || base::equalsIgnoringCase(*name, m_themeKeys[0]) || !base::isBareName(*name))
        return;
    const fs::path desktop = themeFolder(0).parent_path();
    if (base::entryIgnoringCase(desktop, *name))
        return;
    // Must come before listThemes(0), which clears the key and name that themeFolder reads. Both
    // panes are listed again because they may show the same desktop.
    base::renameWithShell(themeFolder(0), desktop / base::fileNamePath(*name));
    listThemes(0);
    listThemes(1);
}

void OrganiserPanel::deleteTheme()
{
    // Without the test for the own theme, themeFolder would return the desktop and the whole of it
    // would be deleted.
    if (m_themeKeys[0].empty() || m_themeKeys[0] == DesktopOwnTheme)
        return;
    if (!confirmed(25, m_themeKeys[0]))
        return;
    deleteFolderTree(themeFolder(0));
    QApplication::processEvents();
    listThemes(0);
    listThemes(1);
}

// Copies the selected program of pane 0 into the theme chosen in pane 1. Either theme may be the
// desktop's own, in which case its folder is the desktop.
void OrganiserPanel::copyProgram()
{
    if (m_desktopKeys[1].empty() || m_themeKeys[0].empty() || m_themeKeys[1].empty())
        return;
    const base::Text name = selectedProgram();
    if (name.empty() || !confirmed(381, name))
        return;
    const auto* shown = m_listbur[0]->item(m_listbur[0]->currentRow(), 1);
    // The copy takes the caption shown in the grid, so "jeu" on disk is copied as "Jeu". Text 183
    // appears when the target theme already has that program.
    if (!organiser::copyProgram(themeFolder(0), themeFolder(1), name, qttext::fromQString(shown->text()))) {
        m_context.dialogs->showLanguageText(183);
        return;
    }
    QApplication::processEvents();
    // Pane 0 needs no refresh and keeps its selection: if both panes show the same theme, the
    // program finds its own name taken and the copy is refused.
    listPrograms(1);
}

void OrganiserPanel::renameProgram()
{
    if (m_themeKeys[0].empty())
        return;
    const base::Text name = selectedProgram();
    if (name.empty() || !confirmed(37, name))
        return;
    // The current name is offered as the start of the answer. The new one is then tested with
    // "-rla.bin" attached, the longest of the three suffixes it will carry.
    const auto newName = askName(common::languageText(37) + " : " + common::CapitalizeFirst(name), name);
    // A program's parts are files of its theme.
    if (!newName || base::equalsIgnoringCase(*newName, name) || !base::isBareName(*newName + "-rla.bin"))
        return;
    organiser::renameProgram(themeFolder(0), name, *newName);
    // Unlike listThemes, this keeps the chosen theme and clears the selected program only, so the
    // user can go on in the same theme.
    listPrograms(0);
    listPrograms(1);
}

void OrganiserPanel::deleteProgram()
{
    if (m_themeKeys[0].empty())
        return;
    const base::Text name = selectedProgram();
    if (name.empty() || !confirmed(25, name))
        return;
    // The name is the one stored as on disk, not the capitalised caption of the grid.
    organiser::deleteProgram(themeFolder(0), name);
    listPrograms(0);
    listPrograms(1);
}

void OrganiserPanel::emptyDesktop()
{
    const auto folder = desktopFolder(m_context.installFolder, m_desktopKeys[0]);
    if (!folder)
        return;
    // The prompt names the desktop by its number: "projet12" without its first 6 characters leaves
    // "12".
    const base::Text caption = m_desktopKeys[0] == "projets"
        ? common::languageText(17)
        : common::languageText(9) + " " + m_desktopKeys[0].substr(6);
    if (!confirmed(383, caption))
        return;
    deleteFolderTree(*folder);
    QApplication::processEvents();
    std::error_code error;
    // The folder itself was deleted with its contents, so it is created again; listDesktops would
    // otherwise leave out a numbered desktop. An existing folder is no error here.
    fs::create_directories(*folder, error);
    listThemes(0);
    listThemes(1);
}

// Creates an empty theme folder in pane 0's desktop. A name that is not bare, or that an entry
// there already has in any letter case, ends the command without a message.
void OrganiserPanel::createTheme()
{
    const auto name = askName(common::languageText(23), {});
    if (!name || !base::isBareName(*name))
        return;
    const auto desktop = desktopFolder(m_context.installFolder, m_desktopKeys[0]);
    if (!desktop)
        return;
    if (base::entryIgnoringCase(*desktop, *name))
        return;
    std::error_code error;
    fs::create_directories(*desktop / base::fileNamePath(*name), error);
    QApplication::processEvents();
    listThemes(0);
    listThemes(1);
}

}
