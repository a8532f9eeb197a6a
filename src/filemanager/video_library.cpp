/*
 * Runs a modal window with a library folder, its sub folders and one file list. Choosing a library
 * folder lists its sub folders and its own video files; choosing a sub folder replaces only the
 * files. m_libraryFilesFolder records which folder the file list shows, and deleting, renaming and
 * refreshing files go by it, while m_currentLibraryFolder is the base for the sub folders. Sub
 * folders are shown capitalised and reached through m_subfolderNames, but files are shown under
 * their names on disk.
 */
#include "filemanager/video_library.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/folder_lists.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"

#include <algorithm>
#include <array>

namespace filemanager {

namespace fs = std::filesystem;

namespace {

constexpr std::array<LibraryButton, 5> VideoButtons { {
    { 10800, 600, 6015, 345, 160 }, { 6960, 9200, 1800, 345, 25 }, { 8880, 9200, 1800, 345, 382 },
    { 10800, 9200, 2960, 345, 25 }, { 13860, 9195, 2955, 345, 37 },
} };

// Cuts VideoPatterns at the semicolons and tries each piece in turn. The first piece runs from 0
// to 5, "*.avi", and the next starts at 6. For the last piece find gives npos, which min turns
// into the length, 29; start then becomes 30 and the loop ends.
bool matchesAnyPattern(const std::string& name)
{
    const std::string patterns = VideoPatterns;
    std::size_t start = 0;
    while (start <= patterns.size()) {
        const std::size_t end = std::min(patterns.find(';', start), patterns.size());
        if (common::matchesPattern(name, patterns.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

}

VideoLibraryWindow::VideoLibraryWindow(LibraryServices services)
    : LibraryWindow("Frmgestvid", 10140, std::move(services), VideoPatterns, VideoButtons)
{
    auto* header = add<controls::Cadres>("Cadres2");
    header->setMDCad(1);
    place(*header, 6600, 240, 10605, 1080);
    auto* lists = add<controls::Cadres>("Cadres3");
    lists->setMDCad(1);
    place(*lists, 6600, 1340, 10605, 8600);
    header->lower();
    lists->lower();
    // Lowered last, so the frame lies beneath the two Cadres panels, which in turn lie behind the
    // lists.
    frame().lower();

    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9);
    bold.setBold(true);
    m_combo = add<forms::ComboBox>("Combo22");
    m_combo->setProperty("Style", 2);
    m_combo->setFont(bold);
    place(*m_combo, 6960, 600, 3765, 345);
    QFont larger = bold;
    larger.setPointSizeF(9.75);
    m_subfolders = boxedList("Picture3", "List1", 6960, 1620, 3705, 7440);
    m_subfolders->setFont(larger);
    auto* separator = add<forms::PictureBox>("Picture5");
    separator->setProperty("BorderStyle", 0);
    separator->setBackColor(0xFFFFFF);
    place(*separator, 10680, 1620, 135, 7575);
    m_libraryFiles = boxedList("Picture4", "File2", 10800, 1620, 5985, 7430);
    m_libraryFiles->setFont(bold);
    m_libraryFiles->setProperty("MultiSelect", 2);
    // Placed a second time, starting at -15, -10 and slightly larger than the 5985 by 7430 given
    // to its box, so that its edges fall outside the box.
    place(*m_libraryFiles, -15, -10, 6020, 7460);

    m_combo->on("Click", [this](forms::Event&) { chooseLibraryFolder(m_combo->listIndex()); });
    m_subfolders->on("Click", [this](forms::Event&) { chooseSubfolder(m_subfolders->listIndex()); });
}

VideoLibraryWindow::~VideoLibraryWindow() = default;

void VideoLibraryWindow::loadWindow()
{
    loadDiskSide();
    readLibraryFolders("adrvideo.dat", *m_combo);
    if (libraryFolderPaths().empty())
        return;
    m_combo->setListIndex(0);
    // Called directly, so the first listing does not depend on the index change raising Click.
    chooseLibraryFolder(0);
    // The first folder becomes current even when chooseLibraryFolder found it missing and returned
    // early; in that case the lists stay unfilled.
    m_currentLibraryFolder = libraryFolderPaths().front();
}

void VideoLibraryWindow::chooseLibraryFolder(int index)
{
    // Without an existing folder the previous one stays current, with its lists unchanged.
    const auto folder = existingLibraryFolder(index);
    if (!folder)
        return;
    setCursor(Qt::WaitCursor);
    m_currentLibraryFolder = *folder;
    listLibrarySubfolders();
    unsetCursor();
}

void VideoLibraryWindow::listLibrarySubfolders()
{
    m_subfolders->clear();
    m_subfolderNames.clear();
    if (m_currentLibraryFolder.empty())
        return;
    // Shown with a capital, reached by the name on disk.
    for (const std::string& name : listedSubfolders(base::fileNamePath(m_currentLibraryFolder))) {
        // Only the shown text is trimmed and capitalised. The name on disk goes into the vector
        // unchanged, at the same position as its row, because paths are built from it.
        m_subfolders->addItem(common::CapitalizeFirst(base::TextView(base::trimBlanks(base::TextView(name)))));
        m_subfolderNames.push_back(name);
    }
    // A fresh listing selects no sub folder, so the file list goes back to the files of the
    // library folder itself. This also happens after a sub folder is created or deleted.
    showLibraryFiles(m_currentLibraryFolder);
}

void VideoLibraryWindow::showLibraryFiles(const base::Text& folder)
{
    // relistFiles passes m_libraryFilesFolder itself as the argument, so the parameter can refer
    // to this very member. Clearing the member before the folder is read would empty both.
    m_libraryFilesFolder = folder;
    m_libraryFiles->clear();
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list instead of an exception, and a read error
    // part way keeps the names found so far. The type test has its own error code, so one
    // unreadable entry does not stop the loop.
    for (fs::directory_iterator it(base::fileNamePath(folder), error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        const std::string name = base::fileNameText(it->path().filename()).bytes();
        if (it->is_regular_file(kind) && matchesAnyPattern(name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        m_libraryFiles->addItem(base::TextView(name));
}

void VideoLibraryWindow::chooseSubfolder(int index)
{
    if (m_currentLibraryFolder.empty())
        return;
    // An index without a sub folder gives an empty name and leaves the file list as it is.
    const std::string name = subfolderName(index);
    if (!name.empty())
        showLibraryFiles(base::fileNameText(base::fileNamePath(m_currentLibraryFolder) / base::fileNamePath(base::TextView(name))));
}

std::string VideoLibraryWindow::subfolderName(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_subfolderNames.size()))
        return {};
    return m_subfolderNames[static_cast<std::size_t>(index)];
}

void VideoLibraryWindow::pressLibraryButton(int index)
{
    // Handled before the library folder is tested, because the documentation needs none. The
    // callback is optional and is called only when set.
    if (index == 7) {
        common::runPendingMessages();
        if (m_services.showDocumentation)
            m_services.showDocumentation();
        common::runPendingMessages();
        return;
    }
    if (m_currentLibraryFolder.empty())
        return;
    const fs::path library = base::fileNamePath(m_currentLibraryFolder);
    const auto relistFiles = [this] { showLibraryFiles(m_libraryFilesFolder); };
    switch (index) {
    case 4: {
        const std::uint64_t freeSpace = libraryFreeSpace();
        const std::string sub = subfolderName(m_subfolders->listIndex());
        // Copying goes into the chosen sub folder only; without a choice nothing is copied, even
        // if the list shows the library folder's own files.
        if (!sub.empty())
            copySelectedFilesInto(library / base::fileNamePath(base::TextView(sub)), freeSpace, relistFiles);
        return;
    }
    case 8: {
        const std::string name = subfolderName(m_subfolders->listIndex());
        // Afterwards the sub folders are listed again, since both the rows and m_subfolderNames
        // have to lose the deleted entry.
        if (!name.empty())
            deleteFolder(library / base::fileNamePath(base::TextView(name)), [this] { listLibrarySubfolders(); });
        return;
    }
    case 9:
        if (createFolderIn(library)) {
            listLibrarySubfolders();
            common::runPendingMessages();
        }
        return;
    case 10:
        if (m_libraryFiles->listIndex() >= 0)
            deleteSelectedFiles(*m_libraryFiles, base::fileNamePath(m_libraryFilesFolder),
                [this](int row) { return m_libraryFiles->item(row).bytes(); }, relistFiles);
        return;
    case 11: {
        const int row = m_libraryFiles->listIndex();
        const std::string name = row >= 0 ? base::trimBlanks(m_libraryFiles->item(row)).bytes() : std::string();
        // The same name is passed twice, as name on disk and as shown text, because this list does
        // not capitalise its rows. The picture library has to pass two different ones.
        renameFile(base::fileNamePath(m_libraryFilesFolder), name, name, relistFiles);
        return;
    }
    default: return;
    }
}

void showVideoLibrary(LibraryServices services)
{
    VideoLibraryWindow window(std::move(services));
    window.loadWindow();
    window.showModal();
}

}
