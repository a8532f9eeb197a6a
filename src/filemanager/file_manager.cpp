// The file manager window: its two panes built and laid out, its menu and
// add-ons, and opening a file.

#include "filemanager/file_manager.h"

#include "base/install_folder.h"
#include "base/process.h"
#include "base/file_operations.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/choice_dialog.h"
#include "common/escape_closes.h"
#include "common/folder_lists.h"
#include "common/message_box.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "editor/display_names.h"
#include "editor/program_lists.h"
#include "forms/control.h"
#include "launcher/busy_animation.h"
#include "filemanager/file_commands.h"
#include "filemanager/questions.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/progress_bar.h"
#include "qttext/qt_text.h"

#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <sys/stat.h>

namespace filemanager {

namespace fs = std::filesystem;

namespace {

// From one command button to the next: 1320 for the button and 60 for the gap.
constexpr int ButtonStep = 1380;

using common::languageText;

// Folders carry execute bits too, hence the test for a regular file. Links are followed, and one
// execute bit, be it the owner's, the group's or the others', is enough.
bool isExecutableFile(const fs::path& file)
{
    struct stat info {};
    return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

}

// Creates the controls without placing or filling them: loadWindow sets the texts, folders and
// sizes, and has to run before the window is shown.
FileManagerWindow::FileManagerWindow(FileManagerServices services)
    : CommonDialog("FrmGfic", 22725, 12255, 22725, 12255)
    , m_services(std::move(services))
{
    frame().hide();
    // The order is that of layOut: top left, top right, bottom left, bottom right. The first frame
    // carries the window's title.
    const std::array<const char*, 4> frameNames { "Cadres4", "Cadres1", "Cadres2", "Cadres3" };
    for (std::size_t k = 0; k < frameNames.size(); ++k) {
        auto* cadre = add<controls::Cadres>(frameNames[k]);
        cadre->setMDCad(1);
        // Put behind the other controls, which are laid out over the frames.
        cadre->lower();
        m_frames[k] = cadre;
    }
    buildPane(LeftPane);
    buildPane(RightPane);
    const std::array<int, 5> topCaptions { 382, 25, 37, 381, 144 };
    const std::array<int, 3> bottomCaptions { 25, 37, 381 };
    // Buttons 0 to 4 are the upper row of the left pane, 5 to 9 that of the right one, 10 to 12
    // and 13 to 15 the lower rows. The remainder finds the caption: 7 gives 7 % 5 = 2 and 14 gives
    // 4 % 3 = 1, both text 37.
    for (int index = 0; index < 16; ++index) {
        auto* button = add<controls::FlatBtn>("Commande1a", index);
        button->setObjectName(QStringLiteral("Commande1a_%1").arg(index));
        button->setColor(0xFFFFFF);
        button->setMouseOnColor(0xFFFFFF);
        button->setButtonBackColor(0xFFFFFF);
        button->setButtonForeColor(0);
        button->setBcouleur(0xC0C0C0);
        button->setHColor(1);
        const int caption = index < 10 ? topCaptions[static_cast<std::size_t>(index % 5)] : bottomCaptions[static_cast<std::size_t>((index - 10) % 3)];
        // An exclamation mark and a text number, such as "!37", stand in for the caption until
        // loadWindow applies the language.
        button->setCaption(base::TextView("!" + std::to_string(caption)));
        button->on("Click", [this, index](forms::Event&) { pressCommand(index); });
        m_commands[static_cast<std::size_t>(index)] = button;
    }
    m_close = add<controls::FlatBtn>("TTCom2");
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    tahoma.setBold(true);
    m_close->setCaptionFont(tahoma);
    m_close->setColor(0xFFFFFF);
    m_close->setMouseOnColor(0xFFFFFF);
    m_close->setButtonBackColor(0xFFFFFF);
    m_close->setBcouleur(0xC0C0C0);
    m_close->setCaption("X");
    m_close->on("Click", [this](forms::Event&) { close(); });
    common::closeOnEscape(*this, *m_close);

    m_menuButton = new QToolButton(client());
    m_menuButton->setObjectName(QStringLiteral("MMenub"));
    m_menuButton->setText(QStringLiteral("Menu    "));
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(m_menuButton);
    m_menuButton->setMenu(m_menu);
    // Positions count from 1 and m_entries from 0. The key is copied into the handler, as the
    // parameter is gone by the time the entry is clicked.
    auto addEntry = [this](int position, const QString& key) {
        QAction* entry = m_menu->addAction(QString());
        entry->setObjectName(key);
        connect(entry, &QAction::triggered, this, [this, key] { chooseMenuEntry(qttext::fromQString(key)); });
        m_entries[static_cast<std::size_t>(position - 1)] = entry;
    };
    addEntry(1, QStringLiteral("fermer"));
    m_entries[1] = m_menu->addSeparator();
    // The add-on entries are made in advance and hidden: n1 is position 3, after "fermer" and the
    // separator. listAddOns later fills as many as it needs and shows them.
    for (int k = 1; k <= AddOnEntryCount; ++k) {
        addEntry(k + 2, QStringLiteral("n%1").arg(k));
        m_entries[static_cast<std::size_t>(k + 1)]->setVisible(false);
    }
    // Separates the add-ons from "doc" and stays hidden as long as there are none.
    m_entries[32] = m_menu->addSeparator();
    m_entries[32]->setVisible(false);
    addEntry(34, QStringLiteral("doc"));

    m_animation = new QLabel(client());
    m_animation->setObjectName(QStringLiteral("Animat1"));
    m_animation->setAlignment(Qt::AlignCenter);
    m_animation->setAttribute(Qt::WA_TranslucentBackground);
    m_animation->resize(toPixels(1965), toPixels(1965));
    m_animation->hide();
}

FileManagerWindow::~FileManagerWindow() = default;

// Builds one pane. The same number p picks the slot in the member arrays and serves as control
// index, so both panes run through the same code and differ in names and captions.
void FileManagerWindow::buildPane(int p)
{
    const auto i = static_cast<std::size_t>(p);
    const bool left = p == LeftPane;
    // In order, the boxes hold the title with its bar, the drives, the folders, the files and the
    // status line. layOut relies on these positions.
    const std::array<const char*, 5> boxNames = left ? std::array<const char*, 5> { "Picture1", "Picture2", "Picture3", "Picture4", "Picture5" }
                                                     : std::array<const char*, 5> { "Picture8", "Picture9", "Picture10", "Picture11", "Picture6" };
    for (std::size_t k = 0; k < boxNames.size(); ++k) {
        auto* box = add<forms::PictureBox>(boxNames[k]);
        box->setProperty("BorderStyle", 0);
        box->setBackColor(0xFFFFFF);
        m_boxes[i][k] = box;
    }
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    // The controls are children of their box, so their coordinates in layOut count from the box's
    // corner.
    m_titles[i] = add<forms::Label>(left ? "Label1" : "Label2", -1, m_boxes[i][0]);
    m_titles[i]->setCaption(left ? "Lecteur 1" : "Lecteur 2");
    m_titles[i]->setFont(titleFont);
    m_titles[i]->setProperty("BackStyle", 0);
    m_bars[i] = add<forms::ProgressBar>("Bar1", p, m_boxes[i][0]);
    m_driveLists[i] = add<forms::ComboBox>("Drive1", p, m_boxes[i][1]);
    m_driveLists[i]->setProperty("Style", 2);
    m_folderLists[i] = add<forms::ListBox>("Dir1", p, m_boxes[i][2]);
    m_fileLists[i] = add<forms::ListBox>("File1", p, m_boxes[i][3]);
    m_fileLists[i]->setProperty("MultiSelect", 2);
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPointSizeF(11.25);
    statusFont.setBold(true);
    m_status[i] = add<forms::Label>("Label3", p, m_boxes[i][4]);
    m_status[i]->setFont(statusFont);
    m_status[i]->setProperty("Alignment", 2);
    m_status[i]->setProperty("BackStyle", 0);
    // Made after the three lists, since it works on them directly.
    m_panes[i] = std::make_unique<common::FolderLists>(*m_driveLists[i], *m_folderLists[i], *m_fileLists[i]);

    m_driveLists[i]->on("Click", [this, p](forms::Event&) {
        auto& lists = pane(p);
        // Setting the drive from code can raise the same event; it is ignored then, as the user
        // chose nothing.
        if (lists.settingDrive())
            return;
        if (lists.openChosenDrive())
            updateDriveSpace(p);
    });
    common::onItemDoubleClick(*m_folderLists[i], [this, p] {
        // The folder opened may lie on another volume, so the bar is worked out again, but not
        // when opening failed.
        if (pane(p).openEntry(folderList(p).listIndex()))
            updateDriveSpace(p);
    });
    common::onItemDoubleClick(*m_fileLists[i], [this, p] {
        const int index = fileList(p).listIndex();
        // A negative index means that no file is selected.
        if (index >= 0)
            openFile(p, fileList(p).item(index));
    });
}

// Prepares the window for showing, in an order that matters: texts before the layout, and the
// panes' folders before the drive space, which is measured on them.
void FileManagerWindow::loadWindow()
{
    m_addOnRunBusy = false;
    // Without a work area the window keeps the size given in the constructor.
    if (!m_services.workArea.isEmpty()) {
        setFixedSize(m_services.workArea.size());
        move(m_services.workArea.topLeft());
    }
    common::ApplyLanguageCaptions(*this);
    m_menuButton->setToolTip(qttext::toQString(common::CapitalizeFirst(languageText(212))));
    m_entries[0]->setText(qttext::toQString(common::CapitalizeFirst(languageText(2))));
    m_entries[33]->setText(qttext::toQString(common::CapitalizeFirst(languageText(160))));
    m_frames[0]->setCaption(base::upperCase(languageText(645)));
    // The movie is a child of the animation label and is deleted with it.
    m_movie = new QMovie(qttext::pathToQString(m_services.installFolder / "ani1.gif"), {}, m_animation);
    m_animation->setMovie(m_movie);
    listAddOns();
    common::runPendingMessages();
    // With no start folder given, both panes open on the installation folder.
    const base::Text start = m_services.startFolder.empty() ? base::fileNameText(m_services.installFolder) : m_services.startFolder;
    for (int p : { RightPane, LeftPane }) {
        pane(p).setFolder(start);
        // Follows setFolder, because the drive shown is derived from the folder.
        pane(p).showDriveOfFolder();
    }
    layOut();
    updateDriveSpace(RightPane);
    updateDriveSpace(LeftPane);
    roundCorners();
}

// Places everything from the window's present size. The figures are in the form's own units, which
// place takes directly; calls to Qt's own geometry functions need toPixels.
void FileManagerWindow::layOut()
{
    const int w = toScale(width());
    const int h = toScale(height());
    // Counted from the right edge: at a width of 22725 the menu button ends at 22225 and the close
    // button starts at 22325, 100 further on.
    place(*m_close, w - 400, 60, 360, 345);
    m_menuButton->setGeometry(toPixels(w - 2000), toPixels(60), toPixels(1500), toPixels(345));
    m_animation->move((width() - m_animation->width()) / 2, (height() - m_animation->height()) / 2);
    // The 140 are 60 at the left, 10 between the frames and 70 at the right. A width of 22725
    // gives 11292.5, which the default rounding to even makes 11292.
    const int half = static_cast<int>(std::nearbyint((w - 140) / 2.0));
    place(*m_frames[0], 60, 60, half, 5460);
    m_frames[0]->setTitre(6000); // the tab of the window's title, once the frame is wide enough for it
    place(*m_frames[1], half + 70, 60, half, 5460);
    place(*m_frames[2], 60, 5580, half, h - 5580 - 60);
    place(*m_frames[3], half + 70, 5580, half, h - 5580 - 60);
    const int y = h - 680;
    // Leaves 330 free on both sides within a frame; x below adds the left one.
    const int inner = half - 660;
    for (int p : { LeftPane, RightPane }) {
        const auto i = static_cast<std::size_t>(p);
        const int x = (p == LeftPane ? 60 : half + 70) + 330;
        place(*m_boxes[i][0], x, 480, inner, 600);
        place(*m_titles[i], 0, 120, 2000, 400);
        place(*m_bars[i], 2100, 150, inner - 2100, 300);
        place(*m_boxes[i][1], x, 1680, inner, 330);
        // The drive list is larger than its box by 30 on every side, so the box cuts off its
        // border.
        place(*m_driveLists[i], -30, -30, inner + 60, 390);
        place(*m_boxes[i][2], x, 2100, inner, 3240);
        place(*m_folderLists[i], -10, -10, inner + 30, 3270);
        const int filesTop = 5940;
        // The file list reaches down to 60 above the lower buttons. A height of 12255 puts those
        // at 11575 and leaves 5575 for the list.
        const int filesHeight = y - filesTop - 60;
        place(*m_boxes[i][3], x, filesTop, inner, filesHeight - 30);
        place(*m_fileLists[i], -10, -10, inner, filesHeight);
        // The first button of each row for this pane, matching the numbering set up in the
        // constructor.
        const int firstTop = p == LeftPane ? 0 : 5;
        const int firstBottom = p == LeftPane ? 10 : 13;
        for (int k = 0; k < 5; ++k)
            place(*m_commands[static_cast<std::size_t>(firstTop + k)], x + k * ButtonStep, 1200, 1320, 330);
        for (int k = 0; k < 3; ++k)
            place(*m_commands[static_cast<std::size_t>(firstBottom + k)], x + k * ButtonStep, y, 1320, 330);
        // Fills the space after the three lower buttons, which take 3 * 1380 = 4140, and stops 100
        // short of the pane's edge. In a narrow window the width ends at 0 instead of going
        // negative.
        place(*m_boxes[i][4], x + 3 * ButtonStep, y, std::max(0, inner - 4240), 330);
        place(*m_status[i], 0, 0, std::max(0, inner - 4240), 330);
    }
}

// Shows the used space in the pane's bar and returns the bytes the user may still write. The two
// differ by the root's reserve: it counts as free in the bar but is left out of the result.
std::uint64_t FileManagerWindow::updateDriveSpace(int p)
{
    const DiskSpace space = diskSpace(base::fileNamePath(pane(p).folder()));
    auto& bar = usageBar(p);
    constexpr double MiB = 1024.0 * 1024.0;
    // The bar works in whole MiB: 100 GiB with 40 free give a Max of 102400 and a Value of 61440.
    // For an unreadable volume the former Max stays and the Value becomes 0.
    if (space.total > 0)
        bar.setProperty("Max", std::floor(space.total / MiB));
    bar.setProperty("Value", std::floor((space.total - space.free) / MiB));
    return space.available;
}

// Fills the prepared menu entries with the programs of the add-on folder. A missing folder is
// created, and as it is empty there is nothing to list.
void FileManagerWindow::listAddOns()
{
    const fs::path bank = m_services.installFolder / AddOnBankFolder;
    std::error_code error;
    if (!fs::exists(bank, error)) {
        fs::create_directories(bank, error);
        return;
    }
    int position = 3;
    for (const base::Text& name : editor::listFolderNames(bank)) {
        // Positions 3 to 32 make room for 30 add-ons; further files are left out, since 33 is the
        // separator.
        if (position > 32)
            break;
        // Skips files without a program extension, packed packages and whatever is no regular
        // file; a skipped name uses up no position.
        if (!editor::hasProgramExtension(name) || editor::isPackedPackageName(name) || !fs::is_regular_file(bank / base::fileNamePath(name), error))
            continue;
        QAction* entry = menuEntry(position);
        entry->setText(qttext::toQString(editor::bankProgramDisplayName(name)));
        // The entry shows a display name, so the real file name is kept as its data for
        // runMenuAddOn.
        entry->setData(qttext::toQString(name));
        entry->setVisible(true);
        ++position;
    }
    if (position > 3)
        menuEntry(33)->setVisible(true);
}

// Takes the key an entry was created with, not its translated text, so the choice does not depend
// on the language.
void FileManagerWindow::chooseMenuEntry(base::TextView key)
{
    const base::Text entry(key);
    if (entry == "fermer") {
        common::runPendingMessages();
        close();
    } else if (entry == "doc") {
        common::runPendingMessages();
        if (m_services.showDocumentation)
            m_services.showDocumentation();
        common::runPendingMessages();
    } else {
        // The key's number is turned back into a menu position: "n5" runs the entry at position 7.
        // An unknown key does nothing.
        for (int k = 1; k <= AddOnEntryCount; ++k)
            if (entry == base::Text("n" + std::to_string(k)))
                runMenuAddOn(k + 2);
    }
}

// Runs the add-on whose file name listAddOns stored in the entry at this position.
void FileManagerWindow::runMenuAddOn(int position)
{
    // The window can receive another menu choice while an add-on is being started; the flag drops
    // it until this call has ended.
    if (m_addOnRunBusy)
        return;
    m_addOnRunBusy = true;
    const base::Text name = qttext::fromQString(menuEntry(position)->data().toString());
    launcher::LaunchRequest request;
    request.programPath = m_services.installFolder / AddOnBankFolder / base::fileNamePath(name);
    request.desktopFolder = "projets";
    request.originCode = 113;
    launcher::playBusyAnimation(request, *m_animation, *m_movie);
    // A name that is not plain could lead out of the add-on folder, so it is not launched and the
    // editor is reset instead, if the service exists.
    if (editor::isPlainName(name))
        launcher::launchStoredProgram(m_services.launch, request);
    else if (m_services.launch.resetEditor)
        m_services.launch.resetEditor();
    // Reached on both ways, so the animation and the busy flag do not outlast the call.
    m_animation->hide();
    m_addOnRunBusy = false;
}

// An executable is started directly; other files go to the program that opens them. The calls that
// start programs or look up the opening command can be supplied through the services, with the
// base functions as fallback.
void FileManagerWindow::openFile(int p, base::TextView name)
{
    const fs::path file = base::fileNamePath(pane(p).pathOf(name));
    auto start = m_services.startProgram ? m_services.startProgram
                                         : [](const std::vector<std::string>& arguments) { return base::startDetached(arguments); };
    // Tested first, so an executable script is run and not handed to the program registered for
    // its type.
    if (isExecutableFile(file)) {
        start({ base::pathUtf8(file).bytes() });
        return;
    }
    const auto opening = m_services.openingCommand ? m_services.openingCommand(file) : base::openingCommand(file);
    // Checked before the empty command, because here the program is known and can be named in the
    // message.
    if (opening.terminalMissingFor) {
        // \xE9 is the single byte for é in Windows-1252. The space after it ends the escape, which
        // would otherwise swallow a following hexadecimal digit.
        showMessage("Aucun terminal n'est install\xE9 pour ouvrir ce fichier avec " + base::fileNameText(opening.terminalMissingFor->filename()));
        common::runPendingMessages();
        return;
    }
    // No program is known for the file, so a general text is shown and nothing is started.
    if (opening.command.empty()) {
        showText(650);
        common::runPendingMessages();
        return;
    }
    start(opening.command);
}

// Both panes are read again, as they may show the same folder or one inside the other.
void FileManagerWindow::refreshFolders()
{
    pane(RightPane).refreshFolders();
    pane(LeftPane).refreshFolders();
}

void FileManagerWindow::refreshFiles()
{
    pane(RightPane).refreshFiles();
    pane(LeftPane).refreshFiles();
}

// Loads the window before showing it, as loadWindow supplies its folders and layout. The window is
// local to this call and is destroyed when showModal returns.
void showFileManager(FileManagerServices services)
{
    FileManagerWindow window(std::move(services));
    window.loadWindow();
    window.showModal();
}

}
