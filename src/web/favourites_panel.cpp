/*
 * Shows the favourites as a tree of themes, which are folders below "adresses", and address books,
 * which are files in them, beside a paged list of the chosen book's entries. A click in the tree
 * sets the selection, a chosen book is read into m_entries, and showFavouritesPage shows one slice
 * of it. Adding or removing an entry changes the book file first, then loads it again, so the list
 * follows the file. The theme and book indices count from 1, with 0 for no choice, and the
 * commands that need a choice test them before touching a path.
 */
#include "web/favourites_panel.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/path_checks.h"
#include "base/text.h"
#include "common/choice_dialog.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/cool_list.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

#include <cmath>
#include <system_error>

namespace web {

namespace fs = std::filesystem;

namespace {

// A twip is 1/1440 inch, so at 96 pixels an inch one pixel is 15 twips.
constexpr double pixelTwips = 15.0;

// Rounds to the nearest pixel: 570 twips give 38, and 580 give 39 (38.67).
int toPixels(double twipsValue)
{
    return static_cast<int>(std::lround(twipsValue / pixelTwips));
}

QString panelText(int n)
{
    return qttext::toQString(common::languageText(n));
}

QToolButton* makeButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    button->setToolTip(tip);
    return button;
}

// The picture source answers a count of one and gives the same icon for whatever index is asked.
// The lambda holds its own copy of the icon, so the source may outlive the argument.
controls::PictureSource oneIcon(const QIcon& icon)
{
    return { [] { return 1; }, [icon](int) { return icon.pixmap(32, 32); } };
}

// The trimmed entry of the prompt, or nothing when it was not validated.
std::optional<base::Text> askEntry(int prompt)
{
    // The prompt is one shared instance, so what an earlier use left in it is cleared first. A cod
    // still 0 after Show means that the user did not validate.
    auto& request = common::Frmrequete::instance();
    request.legende1 = common::languageText(prompt);
    request.leno.clear();
    request.pas.clear();
    request.cod = 0;
    request.Show();
    if (request.cod == 0)
        return std::nullopt;
    return base::trimBlanks(request.Chaine);
}

// A name typed for a theme or a book: one entry of one folder.
std::optional<base::Text> askName(int prompt)
{
    auto name = askEntry(prompt);
    // The name is later joined to a folder path, so one that is empty or not bare is refused.
    // Callers get the same empty result as for a cancelled prompt.
    if (!name || name->empty() || !base::isBareName(*name))
        return std::nullopt;
    return name;
}

bool confirmDeletion(base::TextView name)
{
    auto& choice = common::Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = common::languageText(25) + " : " + name;
    choice.bouton3 = common::languageText(18);
    choice.Show();
    // Only the result 7 lets the deletion go on; whatever else the dialog leaves counts as a
    // refusal.
    return choice.result9 == 7;
}

bool entryExists(const fs::path& path)
{
    // The link itself is looked at, not its target, so a dangling link also counts as an entry
    // that takes the name.
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

}

// Builds the controls at fixed twip positions and leaves the panel hidden. Sizes that depend on
// the parent are set later by layOutPanel.
FavouritesPanel::FavouritesPanel(FavouritesHooks hooks, QWidget* parent)
    : QWidget(parent)
    , m_hooks(std::move(hooks))
{
    setObjectName("Picture2");
    setAutoFillBackground(true);
    hide();

    m_cadres6 = new controls::Cadres(this);
    m_cadres6->setGeometry(toPixels(75), toPixels(60), toPixels(8460), toPixels(6255));
    m_cadres6->setALCap(2);
    m_cadres6->setTitre(6000);
    m_cadres6->setMDCad(1);
    m_cadres6->setCaption(base::upperCase(common::languageText(342)));

    m_docfav = new controls::ToolboxBar(this);
    m_docfav->setObjectName("Docfav");
    m_docfav->setGeometry(toPixels(480), toPixels(1320), toPixels(3000), toPixels(4500));
    m_docfav->setPictures(oneIcon(style()->standardIcon(QStyle::SP_FileIcon)));
    m_docfav->on("BarClick", [this](forms::Event& event) { selectTheme(event.args.at(0).toInt()); });
    m_docfav->on("ItemClick", [this](forms::Event& event) {
        selectBook(event.args.at(0).toInt(), event.args.at(1).toInt());
    });

    m_bbureau3 = new controls::CoolList(this);
    m_bbureau3->setObjectName("Bbureau3");
    m_bbureau3->setGeometry(toPixels(3720), toPixels(1320), toPixels(4455), toPixels(3800));
    m_bbureau3->setImageList(oneIcon(style()->standardIcon(QStyle::SP_DirLinkIcon)));
    // The browser's list design: rows of 760 twips, as the page size counts them.
    m_bbureau3->setFont(QFont("Arial", 15));
    // An ItemHeight of 50 pixels goes with the 760 twips (50.67 pixels) by which
    // showFavouritesPage divides the list height; change both together.
    for (const auto& [name, value] : { std::pair { "ItemHeightAuto", 0 }, { "ItemHeight", 50 }, { "ItemOffset", 11 },
             { "ItemTextLeft", 50 }, { "SelectModeStyle", 5 }, { "BorderStyle", 0 }, { "WordWrap", 0 } })
        m_bbureau3->setProperty(name, value);
    m_bbureau3->on("DblClick", [this](forms::Event&) { openChosenEntry(); });

    m_menuButton = makeButton(this, QStyle::SP_FileDialogListView, panelText(370));
    m_menuButton->setObjectName("MMenub1");
    m_menuButton->setGeometry(toPixels(480), toPixels(740), toPixels(600), toPixels(570));
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(m_menuButton);
    const struct {
        const char* key;
        int caption;
    } entries[] = { { "creerth", 23 }, { "supth", 36 }, { "", 0 }, { "creercat", 343 }, { "supcat", 344 } };
    // A caption of 0 makes a separator, which gets no handler. The other keys must match those
    // tested in runMenuCommand.
    for (const auto& entry : entries) {
        QAction* action = entry.caption ? m_menu->addAction(panelText(entry.caption)) : m_menu->addSeparator();
        action->setObjectName(entry.key);
        const QString key = entry.key;
        if (entry.caption)
            connect(action, &QAction::triggered, this, [this, key] { runMenuCommand(key); });
    }
    m_menuButton->setMenu(m_menu);

    const QStyle::StandardPixmap icons[3] = { QStyle::SP_DialogCloseButton, QStyle::SP_FileDialogNewFolder,
        QStyle::SP_TrashIcon };
    const int tips[3] = { 2, 345, 346 };
    // The buttons stand side by side: x is 1200, 1800 and 2400 twips, or 80, 120 and 160 pixels,
    // each 40 pixels wide. Their order matters, as the handlers below are tied to the indices 0 to
    // 2.
    for (int i = 0; i < 3; ++i) {
        m_toolbar7[i] = makeButton(this, icons[i], panelText(tips[i]));
        m_toolbar7[i]->setObjectName(QString("Toolbar7_%1").arg(i + 1));
        m_toolbar7[i]->setGeometry(toPixels(1200 + i * 600), toPixels(740), toPixels(600), toPixels(570));
    }
    connect(m_toolbar7[0], &QToolButton::clicked, this, [this] {
        if (m_hooks.closed)
            m_hooks.closed();
        hide();
    });
    connect(m_toolbar7[1], &QToolButton::clicked, this, &FavouritesPanel::addCurrentAddress);
    connect(m_toolbar7[2], &QToolButton::clicked, this, &FavouritesPanel::removeChosenEntry);

    m_toolbar25 = new QWidget(this);
    m_toolbar25->setObjectName("Toolbar25");
    m_toolbar25->setGeometry(toPixels(3720), toPixels(5280), toPixels(1725), toPixels(570));
    m_toolbar25->hide();
    m_previousPage = makeButton(m_toolbar25, QStyle::SP_ArrowLeft, {});
    m_previousPage->setGeometry(0, 0, toPixels(580), toPixels(570));
    connect(m_previousPage, &QToolButton::clicked, this, [this] { turnPage(-1); });
    m_text5 = new QLineEdit(m_toolbar25);
    m_text5->setObjectName("Text5");
    m_text5->setReadOnly(true);
    m_text5->setAlignment(Qt::AlignCenter);
    m_text5->setGeometry(0, toPixels(60), toPixels(560), toPixels(450));
    m_nextPage = makeButton(m_toolbar25, QStyle::SP_ArrowRight, {});
    // The pager is 1725 twips wide: 580 for the previous arrow, 560 for the page number and, from
    // 1145 on, 580 for this arrow.
    m_nextPage->setGeometry(toPixels(1145), 0, toPixels(580), toPixels(570));
    connect(m_nextPage, &QToolButton::clicked, this, [this] { turnPage(1); });
}

// Covers the whole parent, so the panel must have one. The sizes are worked out in twips from the
// parent's size at the time of the call.
void FavouritesPanel::layOutPanel()
{
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    const double pw = width() * pixelTwips;
    const double ph = height() * pixelTwips;
    m_cadres6->resize(toPixels(pw - 150), toPixels(ph - m_cadres6->y() * pixelTwips - 60));
    // The pager must move before the list is sized, because the list's height is taken from the
    // pager's y. With a parent 600 pixels high, the pager goes to 9000 - 940 = 8060 twips, pixel
    // 537, and the list gets 8055 - 1320 - 120 = 6615 twips, or 441 pixels.
    m_toolbar25->move(m_toolbar25->x(), toPixels(ph - 760 - 180));
    m_docfav->resize(m_docfav->width(), toPixels(ph - m_docfav->y() * pixelTwips - 360));
    m_bbureau3->resize(toPixels(pw - m_bbureau3->x() * pixelTwips - 480),
        toPixels(m_toolbar25->y() * pixelTwips - m_bbureau3->y() * pixelTwips - 120));
}

// Forgets the choice of theme and book but leaves the list box alone; callers clear that
// themselves.
void FavouritesPanel::clearSelection()
{
    m_selectedThemeKey.clear();
    m_selectedBookKey.clear();
    m_selectedBookCaption.clear();
    m_selectedThemeIndex = 0;
    m_selectedBookIndex = 0;
}

// Bar keys are theme names in upper case, so the key is lower-cased before it is turned into a
// path.
fs::path FavouritesPanel::themeFolder(const std::string& key) const
{
    return base::entryPath(m_hooks.installFolder / "adresses", base::TextView(base::lowerCase(key)));
}

// A book's key is its full path as text, so the theme's folder is not needed here. Callers first
// make sure that the book index is not 0, since the key is empty when no book is chosen.
fs::path FavouritesPanel::selectedBook() const
{
    return base::fileNamePath(base::TextView(base::trimBlanks(base::TextView(m_selectedBookKey))));
}

void FavouritesPanel::reloadAddressBookTree()
{
    m_docfav->removeBars();
    // Must come before the filling, which selects the first theme; clearing afterwards would lose
    // that choice.
    clearSelection();
    m_bbureau3->clear();
    fillAddressBookTree();
}

// Adds the bars first, then the books of each bar, reading the folder names back from the bar
// keys. Names that are blank after trimming get no bar.
void FavouritesPanel::fillAddressBookTree()
{
    for (const fs::path& theme : listFavouriteThemes(m_hooks.installFolder / "adresses")) {
        const std::string name = base::trimBlanks(base::fileNameText(theme.filename())).bytes();
        if (!name.empty())
            m_docfav->addBar(base::TextView(base::upperCase(name)), common::CapitalizeFirst(base::TextView(name)));
    }
    if (m_docfav->barCount() == 0)
        return;
    // The first theme is chosen at once, without a book, so that a book can be created before any
    // click.
    m_selectedThemeKey = m_docfav->bar(1)->key.bytes();
    m_selectedThemeIndex = 1;
    for (int b = 1; b <= m_docfav->barCount(); ++b) {
        const std::string key = base::trimBlanks(m_docfav->bar(b)->key).bytes();
        if (key.empty())
            continue;
        for (const fs::path& book : listAddressBooks(themeFolder(key))) {
            // The caption drops the last four characters, the ".dat" that createBook adds:
            // "sport.dat" becomes "sport" before its first letter is raised. The key keeps the
            // full path for selectedBook.
            const std::string name = base::fileNameText(book.filename()).bytes();
            m_docfav->addItem(b, base::trimBlanks(base::fileNameText(book)),
                base::trimBlanks(common::CapitalizeFirst(base::TextView(name.substr(0, name.size() - 4)))), 1);
        }
    }
}

// An unknown group leaves the selection and the list as they were.
void FavouritesPanel::selectTheme(int group)
{
    const controls::ToolboxBarEntry* bar = m_docfav->bar(group);
    if (!bar)
        return;
    m_selectedThemeKey = bar->key.bytes();
    m_selectedThemeIndex = static_cast<std::int16_t>(group);
    m_bbureau3->clear();
}

void FavouritesPanel::selectBook(int group, int item)
{
    const controls::ToolboxItem* book = m_docfav->item(group, item);
    if (!book)
        return;
    m_selectedBookCaption = book->caption;
    m_selectedBookKey = book->key.bytes();
    m_selectedBookIndex = static_cast<std::int16_t>(item);
    // The theme is set along with the book, as the click may fall in a group other than the one
    // chosen before; createBook and deleteBook then act on the group that was clicked.
    m_selectedThemeKey = m_docfav->bar(group)->key.bytes();
    m_selectedThemeIndex = static_cast<std::int16_t>(group);
    if (m_selectedBookIndex != 0)
        loadFavouritesFile();
}

void FavouritesPanel::loadFavouritesFile()
{
    if (m_selectedThemeIndex == 0 || m_selectedBookIndex == 0)
        return;
    // A book that cannot be read leaves the entries and the page on show unchanged.
    const auto entries = readAddressBook(selectedBook());
    if (!entries)
        return;
    m_favouritesPage = 0;
    // The copy overwrites the front of m_entries and does not blank what lies behind it, so
    // m_lastFavouriteIndex marks the end of the loaded book. It is -1 for an empty book.
    std::copy(entries->begin(), entries->end(), m_entries.begin());
    m_lastFavouriteIndex = static_cast<int>(entries->size()) - 1;
    showFavouritesPage();
}

void FavouritesPanel::showFavouritesPage()
{
    m_bbureau3->clear();
    if (m_lastFavouriteIndex < 0)
        return;
    // A list 441 pixels high holds 6615 / 760 = 8.7, so 9 rows a page. With 20 entries the pages
    // show 0 to 8, 9 to 17 and 18 to 19. At least one row is kept, as a very low list would round
    // to 0 and show no entry at all.
    const int n = std::max(1, static_cast<int>(std::nearbyint(m_bbureau3->height() * pixelTwips / 760.0)));
    const int first = m_favouritesPage * n;
    const int last = std::min(first + n - 1, m_lastFavouriteIndex);
    for (int k = first; k <= last; ++k)
        m_bbureau3->addItem(common::CapitalizeFirst(m_entries[std::size_t(k)].title), 1, 1);
    // The pager appears once the entries exceed one page, and each arrow only while there is a
    // page on its side. On the first page the number box moves left into the hidden arrow's place.
    m_toolbar25->setVisible(m_lastFavouriteIndex >= n);
    m_previousPage->setVisible(m_favouritesPage > 0);
    m_text5->move(m_favouritesPage > 0 ? toPixels(580) : 0, m_text5->y());
    m_nextPage->setVisible(first + n - 1 < m_lastFavouriteIndex);
    m_text5->setText(QString::number(m_favouritesPage + 1));
}

// No range check is made here: the arrows that call this are hidden where there is no page to turn
// to.
void FavouritesPanel::turnPage(int step)
{
    m_favouritesPage += step;
    showFavouritesPage();
}

// Gives the title in lower case, because the list shows it with a raised first letter and the
// callers compare or remove by title. An empty result means that no row is chosen.
base::Text FavouritesPanel::chosenTitle() const
{
    const int index = m_bbureau3->listIndex();
    if (index < 0 || index >= m_bbureau3->listCount())
        return {};
    return base::lowerCase(base::trimBlanks(m_bbureau3->item(index).text));
}

void FavouritesPanel::openChosenEntry()
{
    const base::Text title = chosenTitle();
    if (title.empty())
        return;
    // Goes by title, not by row, so of two entries with the same title the first is opened. The
    // search runs from the front, where the loaded book lies, ahead of anything left from a longer
    // one.
    for (const FavouriteEntry& entry : m_entries) {
        if (base::lowerCase(entry.title) != title)
            continue;
        // The closing hook runs before the address is opened, and the panel hides last. Either
        // hook may be unset.
        if (m_hooks.closed)
            m_hooks.closed();
        if (m_hooks.openAddress)
            m_hooks.openAddress(entry.address);
        hide();
        return;
    }
}

// Needs a chosen book whose file still exists; this is tested before the user is asked for a
// title.
void FavouritesPanel::addCurrentAddress()
{
    if (m_selectedThemeIndex == 0 || m_selectedBookIndex == 0)
        return;
    const fs::path book = selectedBook();
    if (!base::isFile(book))
        return;
    const auto typed = askEntry(319);
    if (!typed)
        return;
    // Titles are stored in one form: "MY BANK" is lower-cased to "my bank" before its first letter
    // is raised. A blank title adds nothing.
    const base::Text title = common::CapitalizeFirst(base::lowerCase(*typed));
    if (title.empty())
        return;
    const std::string address = base::trimBlanks(base::TextView(m_hooks.currentAddress ? m_hooks.currentAddress() : std::string())).bytes();
    appendToAddressBook(book, title, address);
    // Reading the file again also takes the list back to its first page.
    loadFavouritesFile();
}

// The entry is named to the book file by its lower-cased title, not by its row or page.
void FavouritesPanel::removeChosenEntry()
{
    const base::Text title = chosenTitle();
    if (title.empty() || m_selectedThemeIndex == 0 || m_selectedBookIndex == 0)
        return;
    const fs::path book = selectedBook();
    if (!base::isFile(book))
        return;
    removeFromAddressBook(book, title);
    loadFavouritesFile();
}

void FavouritesPanel::runMenuCommand(const QString& key)
{
    if (key == "creerth")
        createTheme();
    else if (key == "supth")
        deleteTheme();
    else if (key == "creercat")
        createBook();
    else if (key == "supcat")
        deleteBook();
}

void FavouritesPanel::createTheme()
{
    const auto name = askName(23);
    if (!name)
        return;
    const fs::path folder = m_hooks.installFolder / "adresses" / base::fileNamePath(*name);
    // The second test ignores case, because bar keys are in upper case: "Sport" and "sport" would
    // share one key. A name already taken ends the command without a message.
    if (entryExists(folder) || base::entryIgnoringCase(m_hooks.installFolder / "adresses", *name))
        return;
    std::error_code error;
    fs::create_directories(folder, error);
    m_docfav->addBar(base::upperCase(*name), common::CapitalizeFirst(*name));
    // No theme is chosen after this, so the user must click one before a book can be created.
    clearSelection();
    m_bbureau3->clear();
}

void FavouritesPanel::deleteTheme()
{
    if (m_selectedThemeIndex == 0)
        return;
    // This form of the name is for the question alone; the folder is found from the key.
    const base::Text name = common::CapitalizeFirst(base::lowerCase(base::Text(m_selectedThemeKey)));
    if (name.empty() || !confirmDeletion(name))
        return;
    const fs::path folder = themeFolder(m_selectedThemeKey);
    base::emptyFolder(folder);
    // The tree is removed only if the folder is still there once it has been emptied.
    if (entryExists(folder))
        base::removeFolderTree(folder);
    // The bar is removed while its index is still known; clearSelection then sets the index to 0,
    // so that it cannot point at another bar.
    m_docfav->removeBar(m_selectedThemeIndex);
    clearSelection();
    m_bbureau3->clear();
}

// The index is checked against the bars as well, since the new item needs an existing bar to hang
// on.
void FavouritesPanel::createBook()
{
    if (m_selectedThemeIndex == 0 || m_docfav->bar(m_selectedThemeIndex) == nullptr)
        return;
    const auto name = askName(317);
    if (!name)
        return;
    const fs::path book = themeFolder(m_selectedThemeKey) / base::fileNamePath(*name + ".dat");
    if (entryExists(book))
        return;
    // The key must have the same form as in fillAddressBookTree, the trimmed full path, or
    // selectedBook would not find the file. The new book is not selected.
    m_docfav->addItem(m_selectedThemeIndex, base::trimBlanks(base::fileNameText(book)), common::CapitalizeFirst(*name), 1);
    createAddressBook(book);
    m_bbureau3->clear();
}

void FavouritesPanel::deleteBook()
{
    if (m_selectedThemeIndex == 0 || m_selectedBookIndex == 0)
        return;
    const fs::path book = selectedBook();
    // The file is checked before the question, so a book that has already gone is not asked about.
    if (!base::isFile(book) || !confirmDeletion(m_selectedBookCaption))
        return;
    std::error_code error;
    fs::remove(book, error);
    // The item is removed before its index is reset. The theme stays chosen, so another book can
    // be created in it at once.
    m_docfav->removeItem(m_selectedThemeIndex, m_selectedBookIndex);
    m_selectedBookKey.clear();
    m_selectedBookCaption.clear();
    m_selectedBookIndex = 0;
    m_bbureau3->clear();
}

}
