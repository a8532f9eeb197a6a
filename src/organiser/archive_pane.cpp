// The organiser's archive pane: the archives by kind with the details of the
// one chosen, the desktops with their themes and programs, and the commands
// that make, rename, delete, install, describe and import archives.

#include "organiser/organiser_panel.h"

#include "organiser/archive_import_dialog.h"
#include "organiser/desktop_archives.h"
#include "organiser/desktop_folders.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "common/host_window.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"
#include "media/panel_dialogs.h"
#include "qttext/qt_text.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>

#include <cmath>

namespace organiser {

namespace fs = std::filesystem;

namespace {

// Indexed by command number: button i shows text ArchiveCommandTexts[i] and its click passes the
// same i to clickArchiveCommand, so the order here must match the cases there. Index 5, for
// example, shows text 395 and runs installArchive, which asks for confirmation with text 395 too.
constexpr std::array<int, 8> ArchiveCommandTexts = { 37, 25, 9, 172, 185, 395, 143, 139 };
constexpr const char* NoDetail = "----";

// The key identifies the item in its bar and the caption is what it shows; the tag keeps the name
// as the caller has it, so that a click can recover it whatever the caption looks like. Bars are
// numbered from 1 here, hence kind + 1 in the callers. The tag goes on the last item, the one just
// added.
void addArchiveItem(controls::ToolboxBar* list, int bar, base::TextView key, base::TextView caption, int icon, base::TextView name)
{
    list->addItem(bar, key, caption, icon);
    if (auto* entry = list->bar(bar); entry && !entry->items.empty())
        entry->items.back().tag = base::Text(name);
}

// Toolbox events count bars and items from 1, the click handlers from 0. A click on the second bar
// arrives as 2, becomes kind 1, and the handler adds the 1 again to reach bar(2).
int eventNumber(const forms::Event& event, std::size_t i)
{
    return event.args.at(i).toInt() - 1;
}

}

// Makes the widgets and connects their events, but gives them no place; layOutArchivePane does
// that for the current size. The pane starts hidden.
void OrganiserPanel::buildArchivePane()
{
    m_picture13 = new QWidget(this);
    m_picture13->setObjectName("Picture13");
    m_picture13->setAutoFillBackground(true);
    m_cadres22 = makeTitledFrame(m_picture13, "Cadres22", 7950, 2200);
    m_cadres19 = controls::makeWhiteFrame(m_picture13, "Cadres19", 0);
    m_cadres20 = controls::makeWhiteFrame(m_picture13, "Cadres20", 29);
    m_cadres6 = controls::makeWhiteFrame(m_picture13, "Cadres6", 0);
    m_bur3 = controls::makePanelToolbox(m_picture13, "Bur3");
    m_bur3->on("BarClick", [this](forms::Event& event) { clickArchiveKind(eventNumber(event, 0)); });
    m_bur3->on("ItemClick", [this](forms::Event& event) { clickArchive(eventNumber(event, 0), eventNumber(event, 1)); });
    m_bur4 = controls::makePanelToolbox(m_picture13, "Bur4");
    // This list is filled through its single bar 1, so the bar number of the event is ignored and
    // the row alone identifies the desktop.
    m_bur4->on("ItemClick", [this](forms::Event& event) { clickArchiveDesktop(eventNumber(event, 1)); });
    m_bur5 = controls::makePanelToolbox(m_picture13, "Bur5");
    m_bur5->on("BarClick", [this](forms::Event& event) { clickArchiveTheme(eventNumber(event, 0)); });
    m_bur5->on("ItemClick", [this](forms::Event& event) { clickArchiveProgram(eventNumber(event, 0), eventNumber(event, 1)); });
    buildDetailsBox();
    m_text7 = new QPlainTextEdit(m_picture13);
    m_text7->setObjectName("Text7");
    for (int i = 0; i < 8; ++i) {
        m_xLabel2[i] = new controls::FlatBtn(m_picture13);
        m_xLabel2[i]->setObjectName(QString("xLabel2_%1").arg(i));
        m_xLabel2[i]->setCaption(text(ArchiveCommandTexts[i]));
        m_xLabel2[i]->on("Click", [this, i](forms::Event&) { clickArchiveCommand(i); });
    }
    // Clearing writes to m_text7 and the m_label13 labels, so it has to come after both have been
    // made.
    clearArchiveDetails();
    m_picture13->hide();
}

void OrganiserPanel::buildDetailsBox()
{
    m_picture14 = new QWidget(m_picture13);
    m_picture14->setObjectName("Picture14");
    m_picture14->setAutoFillBackground(true);
    // autoFillBackground paints with the palette's Window colour, so changing that role is what
    // makes the box white; the labels in it inherit the black text.
    QPalette white = m_picture14->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_picture14->setPalette(white);
    QFont valueFont("Arial");
    valueFont.setPointSizeF(9);
    QFont captionFont = valueFont;
    captionFont.setBold(true);
    // Each value stands in front of the caption of its line.
    const int captions[4] = { 391, 392, 393, 394 };
    // Qt stacks later children of a widget on top of earlier ones, so the captions are made before
    // the values. The order shows: a caption is at least 2415 wide and reaches under its value,
    // which starts at 1920.
    for (int i = 0; i < 4; ++i) {
        m_captions13[i] = new QLabel(qttext::toQString(text(captions[i])), m_picture14);
        m_captions13[i]->setObjectName(QString("Label%1").arg(9 + i));
        m_captions13[i]->setFont(captionFont);
    }
    for (int i = 0; i < 4; ++i) {
        m_label13[i] = new QLabel(NoDetail, m_picture14);
        m_label13[i]->setObjectName(QString("Label13_%1").arg(i));
        m_label13[i]->setFont(valueFont);
    }
}

// Captions keep fixed widths and the values take the rest of the box. With boxWidth 3975 a value
// runs from 1920 for 2055 units, up to the right edge.
void OrganiserPanel::layOutDetailsBox(int boxWidth)
{
    constexpr int CaptionTops[4] = { 30, 320, 600, 880 };
    constexpr int CaptionWidths[4] = { 2415, 2535, 2415, 2535 };
    constexpr int ValueTops[4] = { 30, 315, 600, 885 };
    const int valueWidth = boxWidth - 1920;
    for (int i = 0; i < 4; ++i) {
        place(m_captions13[i], 0, CaptionTops[i], CaptionWidths[i], 255);
        place(m_label13[i], 1920, ValueTops[i], valueWidth, 255);
    }
}

// The side columns keep their widths and the middle takes what is left. At w = 15000 the middle
// frames start at 4380 and are 6440 wide, so they end at 10820, where the right column begins (w -
// 4180). A changed column width must therefore be changed in the middle's sums as well.
void OrganiserPanel::layOutArchivePane(int w, int h)
{
    m_picture13->setGeometry(rect());
    // Width of the two buttons under the description, chosen so that both and the gap of 120
    // between them span the text box. At w = 15000, c is 2840: the buttons cover 4680 to 7520 and
    // 7640 to 10480, and the box ends at 4680 + 5800 = 10480.
    const int c = static_cast<int>(std::nearbyint((w - 9320) / 2.0));
    // setParent does nothing for a widget that already sits on m_picture13, so laying out again
    // merely moves it.
    auto put = [this](QWidget* widget, int left, int top, int width, int height) {
        widget->setParent(m_picture13);
        place(widget, left, top, width, height);
    };
    put(m_cadres19, 70, 480, 4300, h - 540);
    put(m_cadres22, 4380, 60, w - 8560, 2200);
    put(m_cadres20, w - 4180, 480, 4180, h - 540);
    put(m_cadres6, 4380, 2240, w - 8560, h - 2300);
    // The frames lie behind what they hold, the description's frame rearmost.
    for (auto* frame : { m_cadres19, m_cadres22, m_cadres20, m_cadres6 })
        frame->lower();
    put(m_xLabel2[0], 360, h - 700, 1785, 330);
    put(m_xLabel2[1], 2280, h - 700, 1785, 330);
    put(m_xLabel2[7], 360, 795, 3720, 330);
    put(m_bur3, 360, 1245, 3720, h - 2095);
    const int boxWidth = w - 11025;
    put(m_picture14, 4700, 795, boxWidth, 1215);
    layOutDetailsBox(boxWidth);
    put(m_text7, 4680, 2540, w - 9200, h - 3390);
    put(m_xLabel2[6], 4680, h - 700, c, 330);
    put(m_xLabel2[5], 4800 + c, h - 700, c, 330);
    put(m_bur4, w - 3880, 800, 3675, 3465);
    put(m_bur5, w - 3880, 4320, 3675, h - 5140);
    // The three export buttons, commands 2 to 4, stand 1260 apart and are 1185 wide, which leaves
    // gaps of 75.
    for (int n = 0; n < 3; ++n)
        put(m_xLabel2[2 + n], w - 3880 + n * 1260, h - 700, 1185, 330);
}

// Resets what is shown, not what is chosen: callers that drop the selection must clear
// m_archiveName themselves.
void OrganiserPanel::clearArchiveDetails()
{
    m_text7->setPlainText(NoDetail);
    for (auto* label : m_label13)
        label->setText(NoDetail);
}

// Refills the three bars and drops the selection, so the commands that need a chosen archive do
// nothing until one is clicked again. It runs after each change to the archive folders made from
// this pane.
void OrganiserPanel::listArchives()
{
    clearArchiveDetails();
    m_archiveKind = base::Text("bureau");
    m_archiveName.clear();
    // Bar kind + 1 holds the archives of ArchiveKind kind. The caption leaves out the four
    // characters of the prefix, so "bur-maison" is listed by "maison"; organiser::listArchives
    // leaves out names shorter than four, so there are always four to drop.
    for (int kind = 0; kind < 3; ++kind) {
        m_bur3->removeItems(kind + 1);
        for (const auto& archive : organiser::listArchives(m_context.installFolder, static_cast<ArchiveKind>(kind)))
            addArchiveItem(m_bur3, kind + 1, archive.key, common::CapitalizeFirst(archive.name.substr(4)), ArchiveItemIcon, archive.name);
    }
}

// Refilling the desktops also empties the theme list and the choices below it, since these belong
// to a desktop that is no longer chosen.
void OrganiserPanel::fillArchiveDesktopList()
{
    m_bur4->removeItems(1);
    for (const auto& desktop : listDesktops(m_context.installFolder))
        addArchiveItem(m_bur4, 1, desktop.key, desktopCaption(desktop.number), DesktopItemIcon, desktop.key);
    m_archiveDesktop.clear();
    m_bur5->removeBars();
    m_archiveTheme.clear();
    m_archiveProgram.clear();
}

// Rebuilds the theme bars of the chosen desktop and selects its own bar, text 17, with no program.
// Without a chosen desktop the lists are left as they are. installArchive calls this too, so that
// new themes and programs show up.
void OrganiserPanel::fillArchiveThemeList()
{
    if (m_archiveDesktop.empty())
        return;
    m_archiveProgram.clear();
    m_bur5->removeBars();
    m_archiveTheme = text(17);
    const auto desktop = desktopFolder(m_context.installFolder, m_archiveDesktop);
    if (!desktop)
        return;
    // Adds a bar and fills it with the programs found in folder. barCount() read just after addBar
    // is the number of the new bar, as bars count from 1.
    auto addBar = [this](base::TextView key, base::TextView caption, base::TextView name, const fs::path& folder) {
        m_bur5->addBar(key, caption);
        const int bar = m_bur5->barCount();
        m_bur5->bar(bar)->tag = base::Text(name);
        for (const auto& program : organiser::listPrograms(folder))
            addArchiveItem(m_bur5, bar, base::lowerCase(program.name), common::CapitalizeFirst(program.name), ProgramItemIcon, program.name);
    };
    // The desktop's own programs lie directly in its folder, so their bar comes first and has an
    // empty tag; the other bars carry the name of their theme folder.
    addBar(DesktopOwnTheme, text(17), {}, *desktop);
    for (const auto& theme : organiser::listThemes(*desktop))
        addBar(theme.key, common::CapitalizeFirst(theme.name), theme.name, *desktop / base::fileNamePath(theme.name));
}

// Choosing a kind drops the chosen archive, because a name is meaningful only together with the
// kind whose folder holds it.
void OrganiserPanel::clickArchiveKind(int kind)
{
    const auto* bar = m_bur3->bar(kind + 1);
    if (!bar)
        return;
    m_archiveKind = bar->key;
    m_archiveName.clear();
    clearArchiveDetails();
}

void OrganiserPanel::clickArchive(int kind, int index)
{
    const auto* bar = m_bur3->bar(kind + 1);
    const auto* item = m_bur3->item(kind + 1, index + 1);
    if (!item)
        return;
    // Name and kind must both be set before selectedArchivePath is called below, as it builds the
    // path from these two fields.
    m_archiveName = item->tag;
    m_archiveKind = bar->key;
    clearArchiveDetails();
    const fs::path archive = selectedArchivePath();
    std::error_code error;
    // Without a ".txt" the size and date are still shown. With one that readDescription turns
    // down, for instance an empty file, the handler stops here: the archive stays chosen and the
    // details keep their dashes.
    if (fs::exists(fs::path(archive).replace_extension(".txt"), error)) {
        const auto description = readDescription(archive);
        if (!description)
            return;
        m_text7->setPlainText(qttext::toQString(*description));
    }
    m_label13[0]->setText(qttext::toQString(common::CapitalizeFirst(m_archiveKind)));
    m_label13[1]->setText(qttext::toQString(common::CapitalizeFirst(m_archiveName.substr(4))));
    // A file whose size cannot be read shows as "0 KO".
    const auto size = fs::file_size(archive, error);
    m_label13[2]->setText(qttext::toQString(archiveSizeText(error ? 0 : size)));
    const QFileInfo info(qttext::pathToQString(archive));
    if (info.exists())
        m_label13[3]->setText(QLocale().toString(info.lastModified(), QLocale::ShortFormat));
}

void OrganiserPanel::clickArchiveDesktop(int row)
{
    const auto* item = m_bur4->item(1, row + 1);
    if (!item)
        return;
    // The key, not the caption, is kept, since desktopFolder finds the folder by it. The theme
    // list depends on it and is rebuilt at once.
    m_archiveDesktop = item->key;
    fillArchiveThemeList();
}

void OrganiserPanel::clickArchiveTheme(int theme)
{
    const auto* bar = m_bur5->bar(theme + 1);
    if (!bar)
        return;
    // The caption is kept for display and for the comparison with text 17, the tag as the name of
    // the theme folder. A program chosen earlier may belong to another bar and is dropped.
    m_archiveTheme = bar->caption;
    m_archiveThemeName = bar->tag;
    m_archiveProgram.clear();
}

void OrganiserPanel::clickArchiveProgram(int theme, int index)
{
    const auto* bar = m_bur5->bar(theme + 1);
    const auto* item = m_bur5->item(theme + 1, index + 1);
    if (!item)
        return;
    // Clicking a program also selects the bar it lies in, so that archiveThemeFolder points to the
    // folder the program was listed from.
    m_archiveProgram = item->tag;
    m_archiveTheme = bar->caption;
    m_archiveThemeName = bar->tag;
}

// Builds the path from the chosen kind and name: kind "theme" and name "rep-bleu" give
// "archive/theme/rep-bleu.kkg" in the install folder. An unknown kind gives an empty path.
fs::path OrganiserPanel::selectedArchivePath() const
{
    const auto kind = kindOfKey(base::trimBlanks(m_archiveKind));
    if (!kind)
        return {};
    return archiveFolder(m_context.installFolder, *kind) / base::fileNamePath(base::trimBlanks(m_archiveName) + ".kkg");
}

// The folder of the chosen theme, or the desktop folder itself for the desktop's own programs. The
// caption is tested first because fillArchiveThemeList selects text 17 without touching
// m_archiveThemeName, which may still hold the theme clicked before.
fs::path OrganiserPanel::archiveThemeFolder() const
{
    const auto desktop = desktopFolder(m_context.installFolder, m_archiveDesktop);
    if (!desktop)
        return {};
    if (base::equalsIgnoringCase(m_archiveTheme, common::languageText(17)) || m_archiveThemeName.empty())
        return *desktop;
    return *desktop / base::fileNamePath(m_archiveThemeName);
}

// The conditions here are the preconditions of the commands, which cut prefixes off m_archiveName
// and look up m_archiveDesktop without testing them for emptiness. A click with a choice missing
// does nothing.
void OrganiserPanel::clickArchiveCommand(int index)
{
    const bool archiveChosen = !m_archiveKind.empty() && !m_archiveName.empty();
    switch (index) {
    case 0: if (archiveChosen) renameArchive(); return;
    case 1: if (archiveChosen) deleteArchive(); return;
    case 2: if (!m_archiveDesktop.empty()) exportDesktop(); return;
    case 3: if (!m_archiveDesktop.empty() && !m_archiveTheme.empty()) exportTheme(); return;
    case 4: if (!m_archiveDesktop.empty() && !m_archiveTheme.empty() && !m_archiveProgram.empty()) exportProgram(); return;
    // A theme is not required here because only program archives need one; installArchive tests
    // for it itself.
    case 5: if (archiveChosen && !m_archiveDesktop.empty()) installArchive(); return;
    case 6: if (archiveChosen) updateDescription(); return;
    case 7: importArchive(); return;
    default: return;
    }
}

void OrganiserPanel::renameArchive()
{
    const base::Text bare = m_archiveName.substr(4);
    if (!confirmed(37, bare))
        return;
    const auto typed = askName(common::languageText(37), bare);
    if (!typed)
        return;
    // The user sees and types the name without its prefix, and the old prefix is put back so that
    // it keeps matching the kind's folder: "rep-bleu" with "vert" typed becomes "rep-vert". A name
    // that differs merely in case counts as unchanged.
    const base::Text newName = m_archiveName.substr(0, 4) + *typed;
    // An archive is one file of its kind's folder.
    if (base::equalsIgnoringCase(newName, m_archiveName) || !base::isBareName(newName + ".kkg"))
        return;
    if (!organiser::renameArchive(selectedArchivePath(), newName)) {
        m_context.dialogs->showLanguageText(183);
        return;
    }
    listArchives();
}

void OrganiserPanel::deleteArchive()
{
    if (!confirmed(25, m_archiveName.substr(4)))
        return;
    organiser::deleteArchive(selectedArchivePath());
    listArchives();
}

namespace {

// The archive a name typed for an export makes, or nothing when the name is no plain name.
std::optional<fs::path> newArchivePath(const fs::path& installFolder, ArchiveKind kind, const base::Text& name)
{
    // The name is checked after prefix and extension have been added, as the whole file name.
    // "Maison" typed for a desktop gives "bur-maison.kkg".
    const base::Text file = base::lowerCase(kindInfo(kind).prefix + name + ".kkg");
    if (!base::isBareName(file))
        return std::nullopt;
    return archiveFolder(installFolder, kind) / base::fileNamePath(file);
}

}

// Asks, checks the name and refuses a taken one before anything is written. exportTheme and
// exportProgram follow the same steps with their own kind and source.
void OrganiserPanel::exportDesktop()
{
    const base::Text caption = m_archiveDesktop == "projets"
        ? common::languageText(9) + " " + common::languageText(17)
        : common::languageText(9) + " " + m_archiveDesktop.substr(6);
    if (!confirmed(396, caption))
        return;
    const auto name = askName(common::languageText(392), {});
    const auto archive = name ? newArchivePath(m_context.installFolder, ArchiveKind::Desktop, *name) : std::nullopt;
    if (!archive)
        return;
    std::error_code error;
    // The new name is lower case but files on disk may not be, so the search ignores case: an
    // existing "BUR-Maison.kkg" stops the export as "bur-maison.kkg" would.
    if (fs::exists(base::findIgnoringCase(*archive), error)) {
        m_context.dialogs->showLanguageText(183);
        return;
    }
    fs::create_directories(archive->parent_path(), error);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = exportFolder(*desktopFolder(m_context.installFolder, m_archiveDesktop), *archive);
    QApplication::restoreOverrideCursor();
    listArchives();
    // A folder without files makes no archive, and is not reported as made.
    if (written)
        m_context.dialogs->showLanguageText(117);
}

void OrganiserPanel::exportTheme()
{
    // The bar with text 17 stands for the desktop folder itself, which archiveThemeFolder would
    // return here, so it cannot be exported as a theme.
    if (base::equalsIgnoringCase(m_archiveTheme, common::languageText(17))) {
        m_context.dialogs->showLanguageText(397);
        return;
    }
    if (!confirmed(396, m_archiveTheme))
        return;
    const auto name = askName(common::languageText(392), m_archiveTheme);
    const auto archive = name ? newArchivePath(m_context.installFolder, ArchiveKind::Theme, *name) : std::nullopt;
    if (!archive)
        return;
    std::error_code error;
    if (fs::exists(base::findIgnoringCase(*archive), error)) {
        m_context.dialogs->showLanguageText(183);
        return;
    }
    fs::create_directories(archive->parent_path(), error);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = exportFolder(archiveThemeFolder(), *archive);
    QApplication::restoreOverrideCursor();
    listArchives();
    if (written)
        m_context.dialogs->showLanguageText(117);
}

// Unlike exportTheme this accepts the bar with text 17, as a program may lie directly in the
// desktop folder.
void OrganiserPanel::exportProgram()
{
    if (!confirmed(396, m_archiveProgram))
        return;
    const auto name = askName(common::languageText(392), base::lowerCase(m_archiveProgram));
    const auto archive = name ? newArchivePath(m_context.installFolder, ArchiveKind::Program, *name) : std::nullopt;
    if (!archive)
        return;
    std::error_code error;
    if (fs::exists(base::findIgnoringCase(*archive), error)) {
        m_context.dialogs->showLanguageText(183);
        return;
    }
    fs::create_directories(archive->parent_path(), error);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = organiser::exportProgram(archiveThemeFolder(), m_archiveProgram, *archive, m_context.installFolder / "temp");
    QApplication::restoreOverrideCursor();
    listArchives();
    if (written)
        m_context.dialogs->showLanguageText(117);
}

// Finds the target for the archive's kind, with its questions and refusals, before the disk is
// touched. A desktop archive replaces the chosen desktop, a theme archive makes a new theme in it,
// and a program archive goes into the chosen theme.
void OrganiserPanel::installArchive()
{
    if (!confirmed(395, m_archiveName.substr(4)))
        return;
    // The prefix has to agree with the folder the archive was found in: a file "rep-bleu.kkg"
    // lying in "bureau" is refused with text 589 instead of being installed as a desktop.
    const base::Text prefix = base::lowerCase(m_archiveName.substr(0, 4));
    const auto kind = kindOfKey(m_archiveKind);
    if (!kind || prefix != kindInfo(*kind).prefix) {
        m_context.dialogs->showLanguageText(589);
        return;
    }
    const fs::path archive = selectedArchivePath();
    const fs::path desktop = *desktopFolder(m_context.installFolder, m_archiveDesktop);
    fs::path target;
    if (*kind == ArchiveKind::Desktop) {
        if (base::equalsIgnoringCase(m_archiveDesktop, "projets")) {
            m_context.dialogs->showLanguageText(399);
            return;
        }
        target = desktop;
    } else if (*kind == ArchiveKind::Theme) {
        // A theme is installed as a new folder and does not replace one: if the desktop already
        // has an entry of that name in any case, text 400 is shown. installFolderArchive would
        // otherwise put the archive in its place.
        const auto name = askName(common::languageText(392), m_archiveName.substr(4));
        if (!name || !base::isBareName(*name))
            return;
        if (base::entryIgnoringCase(desktop, *name)) {
            m_context.dialogs->showLanguageText(400);
            return;
        }
        target = desktop / base::fileNamePath(*name);
    } else {
        if (m_archiveTheme.empty())
            return;
        target = archiveThemeFolder();
    }
    // Archives come from anywhere (the import takes any file): their programs
    // never go into the add-on banks, whose menus run programs unrestricted.
    if (isAddOnBankFolder(m_context.installFolder, target)) {
        m_context.dialogs->showLanguageText(589);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A program is merged into a theme that keeps its other programs, so it needs the name whose
    // old parts must go. The other two kinds fill the whole target folder.
    const bool installed = *kind == ArchiveKind::Program
        ? installProgramArchive(archive, target, base::lowerCase(m_archiveName.substr(4)))
        : installFolderArchive(archive, target);
    // Refilled whether or not the install worked; this also puts the theme choice back to text 17
    // and drops the chosen program. The wait cursor ends before the message, so it does not stay
    // over the dialog.
    fillArchiveThemeList();
    QApplication::restoreOverrideCursor();
    // An archive that could not be unpacked is no success.
    m_context.dialogs->showLanguageText(installed ? 401 : 110);
}

void OrganiserPanel::updateDescription()
{
    if (!confirmed(143, m_archiveName.substr(4)))
        return;
    writeDescription(selectedArchivePath(), qttext::fromQString(m_text7->toPlainText()));
    m_context.dialogs->showLanguageText(398);
}

// The inner block destroys the dialog before pending messages run again. Both lists are then read
// afresh, which drops the chosen archive and the chosen desktop.
void OrganiserPanel::importArchive()
{
    common::runPendingMessages();
    {
        ArchiveImportDialog dialog(m_context.installFolder, *m_context.dialogs);
        dialog.load(base::fileNameText(m_context.installFolder));
        dialog.showModal();
    }
    common::runPendingMessages();
    listArchives();
    fillArchiveDesktopList();
}

}
