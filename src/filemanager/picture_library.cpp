/*
 * Runs a modal window that browses pictures on three levels: library folder, category, album. A
 * choice on one level empties and refills the levels below it, from listCategories to listAlbums
 * to listAlbumPictures, and the button commands call the same methods to refresh after a change.
 * The lists show capitalised names, so parallel vectors keep the names on disk, and paths are
 * built from those by row number. m_listFillBusy marks selections made by the code, so that their
 * Click events do not start another listing.
 */
#include "filemanager/picture_library.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "forms/list_box.h"
#include "media/media_folder_list.h"

#include <QListView>

#include <algorithm>
#include <array>

namespace filemanager {

namespace fs = std::filesystem;

namespace {

constexpr std::array<LibraryButton, 4> PictureButtons { {
    { 6940, 9200, 2380, 345, 375 }, { 9400, 9200, 2380, 345, 25 }, { 11960, 9200, 2385, 345, 37 }, { 14410, 9200, 2385, 345, 25 },
} };

// An index outside the vector, such as the -1 of a list without a selection, gives an empty name,
// which the callers take as nothing chosen.
base::Text nameAt(const std::vector<base::Text>& names, int index)
{
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : base::Text();
}

}

PictureLibraryWindow::PictureLibraryWindow(LibraryServices services)
    : LibraryWindow("FrmGestimg", 10155, std::move(services), PicturePatterns, PictureButtons)
{
    auto* library = add<controls::Cadres>("Cadres2");
    library->setMDCad(1);
    place(*library, 6555, 240, 10635, 9690);
    library->lower();
    // Lowered after Cadres2, so the frame ends up beneath it and both lie behind the controls.
    frame().lower();

    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9);
    bold.setBold(true);
    diskFolders().setFont(bold);
    auto combo = [&](const char* name, int left) {
        auto* box = add<forms::ComboBox>(name);
        box->setProperty("Style", 2);
        box->setFont(bold);
        place(*box, left, 600, 4845, 345);
        return box;
    };
    m_folders = combo("Combo1", 6920);
    m_categories = combo("Combo2", 11960);
    m_albums = boxedList("Picture3", "List1", 6940, 1160, 4845, 7870);
    m_albums->setFont(bold);
    m_pictures = boxedList("Picture4", "List2", 11960, 1160, 4845, 7870);
    m_pictures->setFont(bold);
    m_pictures->setProperty("MultiSelect", 1);

    m_folders->on("Click", [this](forms::Event&) { chooseLibraryFolder(m_folders->listIndex()); });
    m_categories->on("Click", [this](forms::Event&) { chooseCategory(m_categories->listIndex()); });
    m_albums->on("Click", [this](forms::Event&) {
        if (!m_listFillBusy)
            listAlbumPictures();
    });
    // A click on the album the window chose itself moves no row: it lists the pictures too.
    if (auto* rows = m_albums->findChild<QListView*>())
        connect(rows, &QAbstractItemView::clicked, this, [this] { listAlbumPictures(); });
}

PictureLibraryWindow::~PictureLibraryWindow() = default;

void PictureLibraryWindow::loadWindow()
{
    loadDiskSide();
    readLibraryFolders("adrimage.dat", *m_folders);
    if (!libraryFolderPaths().empty()) {
        // The choice opens the first folder when it is there; it is current either way.
        m_folders->setListIndex(0);
        m_currentLibraryFolder = libraryFolderPaths().front();
    }
    listCategories();
    listAlbums();
}

void PictureLibraryWindow::chooseLibraryFolder(int index)
{
    // Without an existing folder at that index the previous library folder stays current and the
    // lists keep their rows.
    const auto folder = existingLibraryFolder(index);
    if (!folder)
        return;
    m_currentLibraryFolder = *folder;
    listCategories();
    listAlbums();
}

void PictureLibraryWindow::chooseCategory(int index)
{
    // listCategories and relistLibrary set the index themselves and store m_category by hand;
    // reacting here as well would list the albums an extra time.
    if (m_listFillBusy)
        return;
    const base::Text name = nameAt(m_categoryNames, index);
    if (name.empty())
        return;
    m_category = name;
    listAlbums();
}

void PictureLibraryWindow::relistLibrary()
{
    // The category chosen stays chosen when it is still there.
    const base::Text chosen = m_category;
    listCategories();
    const auto kept = std::find(m_categoryNames.begin(), m_categoryNames.end(), chosen);
    if (kept != m_categoryNames.end()) {
        m_listFillBusy = true;
        m_categories->setListIndex(static_cast<int>(kept - m_categoryNames.begin()));
        m_category = chosen;
        m_listFillBusy = false;
    }
    listAlbums();
}

// Empties all three levels, fills the categories and selects the first one. It does not list the
// albums, so each caller runs listAlbums afterwards.
void PictureLibraryWindow::listCategories()
{
    m_categories->clear();
    m_categoryNames.clear();
    m_albums->clear();
    m_albumNames.clear();
    m_pictures->clear();
    m_pictureNames.clear();
    m_category.clear();
    if (m_currentLibraryFolder.empty())
        return;
    for (const base::Text& name : listedSubfolders(base::fileNamePath(m_currentLibraryFolder))) {
        // The row number is the index into m_categoryNames, so the two additions must stay paired
        // and in the same order. The albums and pictures follow the same rule.
        m_categories->addItem(common::CapitalizeFirst(name));
        m_categoryNames.push_back(name);
    }
    if (m_categoryNames.empty())
        return;
    m_listFillBusy = true;
    m_categories->setListIndex(0);
    // Stored by hand because chooseCategory returns at once while the flag is set.
    m_category = m_categoryNames.front();
    m_listFillBusy = false;
}

void PictureLibraryWindow::listAlbums()
{
    m_albums->clear();
    m_albumNames.clear();
    m_pictures->clear();
    m_pictureNames.clear();
    if (m_currentLibraryFolder.empty())
        m_category.clear();
    if (m_category.empty())
        return;
    for (const base::Text& name : listedSubfolders(categoryFolder())) {
        m_albums->addItem(common::CapitalizeFirst(name));
        m_albumNames.push_back(name);
    }
    if (m_albumNames.empty())
        return;
    // The first album is chosen without listing its pictures.
    m_listFillBusy = true;
    m_albums->setListIndex(0);
    m_listFillBusy = false;
}

void PictureLibraryWindow::listAlbumPictures()
{
    if (m_currentLibraryFolder.empty() || m_category.empty())
        return;
    const fs::path album = albumFolder();
    // Without a chosen album the method leaves before the clearing below, so the pictures already
    // shown remain.
    if (album.empty())
        return;
    m_pictures->clear();
    m_pictureNames.clear();
    std::vector<base::Text> names;
    std::error_code error;
    // The error_code forms do not throw: a folder that cannot be opened gives an empty list, and a
    // failure part way keeps the names read so far. The separate code for the file type keeps one
    // bad entry from ending the loop.
    for (fs::directory_iterator it(album, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        base::Text name = base::fileNameText(it->path().filename());
        if (!name.starts_with('.') && it->is_regular_file(kind) && media::isFolderPictureName(name))
            names.push_back(std::move(name));
    }
    // Directory order is unspecified, so the names are sorted before the list and its parallel
    // vector are filled together.
    std::sort(names.begin(), names.end());
    for (const base::Text& name : names) {
        m_pictures->addItem(common::CapitalizeFirst(name));
        m_pictureNames.push_back(name);
    }
}

// Needs a category: the callers check m_category first, or hold an album name that was listed
// under one.
fs::path PictureLibraryWindow::categoryFolder() const
{
    return base::fileNamePath(m_currentLibraryFolder) / base::fileNamePath(m_category);
}

fs::path PictureLibraryWindow::albumFolder() const
{
    const base::Text album = nameAt(m_albumNames, m_albums->listIndex());
    return album.empty() ? fs::path() : categoryFolder() / base::fileNamePath(album);
}

void PictureLibraryWindow::pressLibraryButton(int index)
{
    // Nothing on the library side works without a category.
    if (m_currentLibraryFolder.empty() || m_category.empty())
        return;
    const auto relistPictures = [this] { listAlbumPictures(); };
    // Creating an album needs only a category, so it is handled before the test for a chosen
    // album, which the other commands require.
    if (index == 7) {
        if (createFolderIn(categoryFolder())) {
            common::runPendingMessages();
            listAlbums();
        }
        return;
    }
    const std::uint64_t freeSpace = index == 4 ? libraryFreeSpace() : 0;
    const fs::path album = albumFolder();
    if (album.empty())
        return;
    switch (index) {
    case 4: copySelectedFilesInto(album, freeSpace, relistPictures); return;
    case 8: deleteFolder(album, [this] { listAlbums(); }); return;
    case 9: {
        const int row = m_pictures->listIndex();
        const base::Text name = nameAt(m_pictureNames, row);
        // renameFile gets both the name on disk and the text of the row, because the row shows
        // "Beach.jpg" for a file called "beach.jpg".
        if (!name.empty())
            renameFile(album, name, base::trimBlanks(m_pictures->item(row)), relistPictures);
        return;
    }
    case 10:
        // The rows hold capitalised text, so the lambda turns each row into its name on disk.
        deleteSelectedFiles(*m_pictures, album, [this](int row) { return nameAt(m_pictureNames, row); }, relistPictures);
        return;
    default: return;
    }
}

void showPictureLibrary(LibraryServices services)
{
    PictureLibraryWindow window(std::move(services));
    window.loadWindow();
    window.showModal();
}

}
