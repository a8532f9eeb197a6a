#include "filemanager/video_library.h"

#include "base/install_folder.h"
#include "base/protected_folders.h"
#include "base/text.h"
#include "common/choice_dialog.h"
#include "common/folder_lists.h"
#include "common/message_box.h"
#include "common/pending_messages.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "filemanager/file_commands.h"
#include "filemanager/questions.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "media/media_folder_list.h"

#include <algorithm>
#include <optional>

namespace filemanager {

namespace fs = std::filesystem;

namespace {

using common::languageText;

constexpr std::array<int, 12> LibraryCaptions { 2, 382, 37, 25, 381, 37, 25, 160, 25, 382, 25, 37 };

fs::path libraryPath(const std::string& text)
{
    return base::fileNamePath(text);
}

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

VideoLibraryWindow::VideoLibraryWindow(VideoLibraryServices services)
    : CommonDialog("Frmgestvid", 17415, 10140, 6285, 9690)
    , m_services(std::move(services))
{
    auto* header = add<controls::Cadres>("Cadres2");
    header->setMDCad(1);
    place(*header, 6600, 240, 10605, 1080);
    auto* lists = add<controls::Cadres>("Cadres3");
    lists->setMDCad(1);
    place(*lists, 6600, 1340, 10605, 8600);
    header->lower();
    lists->lower();
    frame().lower();

    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9);
    bold.setBold(true);
    auto box = [this](const char* name, int left, int top, int width, int height) {
        auto* picture = add<forms::PictureBox>(name);
        picture->setProperty("BorderStyle", 0);
        picture->setBackColor(0xFFFFFF);
        place(*picture, left, top, width, height);
        return picture;
    };
    m_drives = add<forms::ComboBox>("Drive1");
    m_drives->setProperty("Style", 2);
    place(*m_drives, 600, 1160, 5535, 345);
    m_diskFolders = add<forms::ListBox>("Dir1", -1, box("Picture1", 600, 2180, 5510, 3380));
    place(*m_diskFolders, -10, -10, 5540, 3410);
    m_diskFiles = add<forms::ListBox>("File1", -1, box("Picture2", 600, 5660, 5510, 3380));
    m_diskFiles->setFont(bold);
    m_diskFiles->setProperty("MultiSelect", 2);
    place(*m_diskFiles, -10, -10, 5540, 3410);
    m_combo = add<forms::ComboBox>("Combo22");
    m_combo->setProperty("Style", 2);
    m_combo->setFont(bold);
    place(*m_combo, 6960, 600, 3765, 345);
    QFont larger = bold;
    larger.setPointSizeF(9.75);
    m_subfolders = add<forms::ListBox>("List1", -1, box("Picture3", 6960, 1620, 3705, 7440));
    m_subfolders->setFont(larger);
    place(*m_subfolders, -10, -10, 3735, 7470);
    box("Picture5", 10680, 1620, 135, 7575);
    m_libraryFiles = add<forms::ListBox>("File2", -1, box("Picture4", 10800, 1620, 5985, 7430));
    m_libraryFiles->setFont(bold);
    m_libraryFiles->setProperty("MultiSelect", 2);
    place(*m_libraryFiles, -15, -10, 6020, 7460);

    constexpr std::array<std::array<int, 4>, 12> places { {
        { 600, 600, 5535, 345 }, { 600, 1680, 1800, 345 }, { 2460, 1680, 1800, 345 }, { 4320, 1680, 1800, 345 },
        { 600, 9200, 1800, 345 }, { 2460, 9200, 1800, 345 }, { 4320, 9200, 1800, 345 }, { 10800, 600, 6015, 345 },
        { 6960, 9200, 1800, 345 }, { 8880, 9200, 1800, 345 }, { 10800, 9200, 2960, 345 }, { 13860, 9195, 2955, 345 },
    } };
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPointSizeF(8.25);
    for (int index = 0; index < 12; ++index) {
        const auto& at = places[static_cast<std::size_t>(index)];
        auto* button = add<controls::FlatBtn>("Label1", index);
        button->setObjectName(QStringLiteral("Label1_%1").arg(index));
        place(*button, at[0], at[1], at[2], at[3]);
        button->setColor(0xFFFFFF);
        button->setMouseOnColor(0xFFFFFF);
        button->setButtonBackColor(0xFFFFFF);
        button->setButtonForeColor(0);
        button->setBcouleur(0xC0C0C0);
        button->setCaptionFont(captionFont);
        button->setCaption("!" + std::to_string(LibraryCaptions[static_cast<std::size_t>(index)]));
        button->on("Click", [this, index](forms::Event&) { pressButton(index); });
        m_buttons[static_cast<std::size_t>(index)] = button;
    }

    m_disk = std::make_unique<common::FolderLists>(*m_drives, *m_diskFolders, *m_diskFiles);
    m_drives->on("Click", [this](forms::Event&) {
        if (m_disk->settingDrive())
            return;
        if (!m_disk->openChosenDrive())
            m_disk->showDriveOfFolder();
    });
    common::onItemDoubleClick(*m_diskFolders, [this] { m_disk->openEntry(m_diskFolders->listIndex()); });
    m_combo->on("Click", [this](forms::Event&) { chooseLibraryFolder(m_combo->listIndex()); });
    m_subfolders->on("Click", [this](forms::Event&) { chooseSubfolder(m_subfolders->listIndex()); });
}

VideoLibraryWindow::~VideoLibraryWindow() = default;

void VideoLibraryWindow::loadWindow()
{
    m_currentLibraryFolder.clear();
    roundCorners();
    common::ApplyLanguageCaptions(*this);
    m_disk->setPatterns(VideoPatterns);
    const std::string start = m_services.startFolder.empty() ? base::fileNameText(fs::current_path()) : m_services.startFolder;
    m_disk->setFolder(start);
    m_disk->showDriveOfFolder();
    common::runPendingMessages();
    readLibraryFolderList();
}

void VideoLibraryWindow::readLibraryFolderList()
{
    m_combo->clear();
    m_folderPaths.clear();
    for (const media::MediaFolder& entry : media::readMediaFolderList(m_services.installFolder / "adrvideo.dat")) {
        m_folderPaths.push_back(base::trimBlanks(entry.path));
        m_combo->addItem(common::CapitalizeFirst(base::trimBlanks(entry.name)));
    }
    if (m_folderPaths.empty())
        return;
    m_combo->setListIndex(0);
    chooseLibraryFolder(0);
    m_currentLibraryFolder = m_folderPaths.front();
}

void VideoLibraryWindow::chooseLibraryFolder(int index)
{
    if (index < 0 || index >= static_cast<int>(m_folderPaths.size()))
        return;
    const std::string& folder = m_folderPaths[static_cast<std::size_t>(index)];
    std::error_code error;
    if (folder.empty() || !fs::is_directory(libraryPath(folder), error))
        return;
    setCursor(Qt::WaitCursor);
    m_currentLibraryFolder = folder;
    listLibrarySubfolders();
    unsetCursor();
}

void VideoLibraryWindow::listLibrarySubfolders()
{
    m_subfolders->clear();
    m_subfolderNames.clear();
    if (m_currentLibraryFolder.empty())
        return;
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(libraryPath(m_currentLibraryFolder), error), end; !error && it != end; it.increment(error)) {
        const std::string name = base::fileNameText(it->path().filename());
        std::error_code kind;
        // Hidden folders and those the user may not change are left out.
        if (name.empty() || name.front() == '.' || !it->is_directory(kind))
            continue;
        if ((it->status(kind).permissions() & fs::perms::owner_write) == fs::perms::none)
            continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    // Shown with a capital, reached by the name on disk.
    for (const std::string& name : names) {
        m_subfolders->addItem(common::CapitalizeFirst(base::trimBlanks(name)));
        m_subfolderNames.push_back(name);
    }
    showLibraryFiles(m_currentLibraryFolder);
}

void VideoLibraryWindow::showLibraryFiles(const std::string& folder)
{
    m_libraryFilesFolder = folder;
    m_libraryFiles->clear();
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(libraryPath(folder), error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        const std::string name = base::fileNameText(it->path().filename());
        if (it->is_regular_file(kind) && matchesAnyPattern(name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        m_libraryFiles->addItem(name);
}

void VideoLibraryWindow::chooseSubfolder(int index)
{
    if (m_currentLibraryFolder.empty())
        return;
    const std::string name = subfolderName(index);
    if (!name.empty())
        showLibraryFiles(base::fileNameText(libraryPath(m_currentLibraryFolder) / libraryPath(name)));
}

std::string VideoLibraryWindow::subfolderName(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_subfolderNames.size()))
        return {};
    return m_subfolderNames[static_cast<std::size_t>(index)];
}

std::vector<std::string> VideoLibraryWindow::selectedFiles(const forms::ListBox& list) const
{
    std::vector<std::string> names;
    for (int k = 0; k < list.count(); ++k)
        if (list.indexedProperty("Selected", k).toBool())
            names.push_back(list.item(k));
    return names;
}

void VideoLibraryWindow::pressButton(int index)
{
    const bool library = index >= 8;
    switch (index) {
    case 0: common::runPendingMessages(); close(); return;
    case 1: case 9: createFolder(library); return;
    case 2: renameDiskFolder(); return;
    case 3: case 8: deleteFolder(library); return;
    case 4: copyFilesToLibrary(); return;
    case 5: case 11: renameFile(library); return;
    case 6: case 10: deleteFiles(library); return;
    case 7:
        common::runPendingMessages();
        if (m_services.showDocumentation)
            m_services.showDocumentation();
        common::runPendingMessages();
        return;
    default: return;
    }
}

void VideoLibraryWindow::createFolder(bool library)
{
    if (library && m_currentLibraryFolder.empty())
        return;
    if (!confirm(languageText(375)))
        return;
    const fs::path base = libraryPath(library ? m_currentLibraryFolder : m_disk->folder());
    const auto name = askName(375, {});
    if (!name || name->empty() || !filemanager::createFolder(base, *name))
        return;
    if (library)
        listLibrarySubfolders();
    else
        m_disk->refreshFolders();
    common::runPendingMessages();
}

void VideoLibraryWindow::renameDiskFolder()
{
    const std::string selected = base::trimBlanks(m_disk->highlightedFolder());
    if (selected.empty() || !confirm(languageText(21)))
        return;
    const fs::path folder = libraryPath(selected);
    const std::string name = base::fileNameText(folder.filename());
    const auto newName = askName(37, name);
    if (!newName || newName->empty() || *newName == name || holdsEntryNamed(folder.parent_path(), *newName))
        return;
    renameEntry(folder, *newName);
    common::runPendingMessages();
    m_disk->setFolder(base::fileNameText(parentOf(folder)));
}

void VideoLibraryWindow::deleteFolder(bool library)
{
    std::string target;
    if (library) {
        const std::string name = subfolderName(m_subfolders->listIndex());
        if (m_currentLibraryFolder.empty() || name.empty())
            return;
        target = base::fileNameText(libraryPath(m_currentLibraryFolder) / libraryPath(name));
    } else {
        target = base::trimBlanks(m_disk->highlightedFolder());
        if (target.empty())
            return;
    }
    const fs::path folder = libraryPath(target);
    std::vector<fs::path> kept = m_services.keptFolders;
    kept.push_back(m_services.installFolder);
    if (base::isProtectedFolder(folder, kept) || !confirm(languageText(376)))
        return;
    setCursor(Qt::WaitCursor);
    common::runPendingMessages();
    moveToTrash(folder);
    common::runPendingMessages();
    if (library)
        listLibrarySubfolders();
    else
        m_disk->setFolder(base::fileNameText(parentOf(folder)));
    unsetCursor();
}

void VideoLibraryWindow::copyFilesToLibrary()
{
    if (m_currentLibraryFolder.empty())
        return;
    std::uint64_t freeSpace = diskSpace(libraryPath(m_currentLibraryFolder)).free;
    const std::string sub = subfolderName(m_subfolders->listIndex());
    if (sub.empty())
        return;
    const fs::path target = libraryPath(m_currentLibraryFolder) / libraryPath(sub);
    if (!confirm(languageText(648)) || m_diskFiles->count() == 0)
        return;
    const std::string sourceText = base::trimBlanks(m_disk->folder());
    if (base::equalsIgnoringCase(sourceText, base::fileNameText(target)))
        return;
    setCursor(Qt::WaitCursor);
    common::runPendingMessages();
    const fs::path source = libraryPath(sourceText);
    for (const std::string& name : selectedFiles(*m_diskFiles)) {
        std::error_code error;
        const auto size = fs::file_size(source / libraryPath(name), error);
        if (error)
            continue;
        if (size >= freeSpace) {
            unsetCursor();
            common::runPendingMessages();
            showText(649);
            break;
        }
        freeSpace -= size;
        copyFileReplacing(source / libraryPath(name), target / libraryPath(name));
    }
    showLibraryFiles(m_libraryFilesFolder);
    unsetCursor();
}

void VideoLibraryWindow::renameFile(bool library)
{
    if (library && m_currentLibraryFolder.empty())
        return;
    if (!confirm(languageText(22)))
        return;
    forms::ListBox& list = library ? *m_libraryFiles : *m_diskFiles;
    const fs::path folder = libraryPath(library ? m_libraryFilesFolder : m_disk->folder());
    const int index = list.listIndex();
    const std::string name = index >= 0 ? base::trimBlanks(list.item(index)) : std::string();
    if (name.empty())
        return;
    const auto newName = askName(37, name);
    if (!newName || newName->empty() || base::equalsIgnoringCase(*newName, name))
        return;
    renameEntry(folder / libraryPath(name), *newName);
    common::runPendingMessages();
    if (library)
        showLibraryFiles(m_libraryFilesFolder);
    else
        m_disk->refreshFiles();
}

void VideoLibraryWindow::deleteFiles(bool library)
{
    if (library && (m_currentLibraryFolder.empty() || m_libraryFiles->listIndex() < 0))
        return;
    forms::ListBox& list = library ? *m_libraryFiles : *m_diskFiles;
    if (!confirm(languageText(647)) || list.count() == 0)
        return;
    setCursor(Qt::WaitCursor);
    const fs::path folder = libraryPath(library ? m_libraryFilesFolder : m_disk->folder());
    for (const std::string& name : selectedFiles(list))
        moveToTrash(folder / libraryPath(name));
    if (library)
        showLibraryFiles(m_libraryFilesFolder);
    else
        m_disk->refreshFiles();
    unsetCursor();
}

void showVideoLibrary(VideoLibraryServices services)
{
    VideoLibraryWindow window(std::move(services));
    window.loadWindow();
    window.showModal();
}

}
