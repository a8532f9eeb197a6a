/*
 * Builds the disk half of a library window and supplies the folder and file operations that a
 * derived window reuses for its own half. The constructor creates and wires the controls, but the
 * patterns and start folder are set only when loadDiskSide runs. Button clicks arrive in
 * pressButton, which handles the disk side here and hands the rest to the derived window. An
 * operation gets the user's consent, changes the disk, then refreshes the lists, often through a
 * relist callback so that the same code serves either side.
 */
#include "filemanager/library_window.h"

#include "base/install_folder.h"
#include "base/protected_folders.h"
#include "base/text.h"
#include "common/escape_closes.h"
#include "common/folder_lists.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "filemanager/file_commands.h"
#include "filemanager/questions.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "media/media_folder_list.h"
#include "qttext/qt_text.h"
#include "tarvel/factory.h"
#include "tarvel/identifiers.h"
#include "tarvel/interfaces.h"

#include <algorithm>
#include <array>

namespace filemanager {

namespace fs = std::filesystem;

namespace {

using common::languageText;

// The close button and the disk side's six, with the numbers of their captions.
constexpr std::array<LibraryButton, 7> DiskButtons { {
    { 600, 600, 5535, 345, 2 }, { 600, 1680, 1800, 345, 382 }, { 2460, 1680, 1800, 345, 37 }, { 4320, 1680, 1800, 345, 25 },
    { 600, 9200, 1800, 345, 381 }, { 2460, 9200, 1800, 345, 37 }, { 4320, 9200, 1800, 345, 25 },
} };

}

std::vector<std::string> listedSubfolders(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error-code forms keep an unreadable folder from throwing: the loop just ends, and the
    // names gathered so far, possibly none, are returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = base::fileNameText(it->path().filename()).bytes();
        std::error_code kind;
        if (name.empty() || name.front() == '.' || !it->is_directory(kind))
            continue;
        // Tests only the owner's write bit: a folder of mode 0555 is left out, one of mode 0755 is
        // listed.
        if ((it->status(kind).permissions() & fs::perms::owner_write) == fs::perms::none)
            continue;
        names.push_back(name);
    }
    // Directory iteration has no fixed order. The sort compares bytes, so "Zoo" comes before
    // "art".
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<int> selectedRows(const forms::ListBox& list)
{
    std::vector<int> rows;
    for (int k = 0; k < list.count(); ++k)
        if (list.indexedProperty("Selected", k).toBool())
            rows.push_back(k);
    return rows;
}

LibraryWindow::LibraryWindow(const char* name, int height, LibraryServices services, const char* patterns,
    std::span<const LibraryButton> libraryButtons)
    : CommonDialog(name, 17415, height, 6285, 9690)
    , m_services(std::move(services))
    , m_patterns(patterns)
{
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9);
    bold.setBold(true);
    m_drives = add<forms::ComboBox>("Drive1");
    m_drives->setProperty("Style", 2);
    place(*m_drives, 600, 1160, 5535, 345);
    m_diskFolders = boxedList("Picture1", "Dir1", 600, 2180, 5510, 3380);
    m_diskFiles = boxedList("Picture2", "File1", 600, 5660, 5510, 3380);
    m_diskFiles->setFont(bold);
    m_diskFiles->setProperty("MultiSelect", 2);

    // The seven disk buttons go first, so they hold indexes 0 to 6 and the derived window's
    // buttons start at 7. The cases of pressButton depend on this order.
    std::vector<LibraryButton> buttons(DiskButtons.begin(), DiskButtons.end());
    buttons.insert(buttons.end(), libraryButtons.begin(), libraryButtons.end());
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPointSizeF(8.25);
    for (int index = 0; index < static_cast<int>(buttons.size()); ++index) {
        const LibraryButton& at = buttons[static_cast<std::size_t>(index)];
        auto* button = add<controls::FlatBtn>("Label1", index);
        button->setObjectName(QStringLiteral("Label1_%1").arg(index));
        place(*button, at.left, at.top, at.width, at.height);
        button->setColor(0xFFFFFF);
        button->setMouseOnColor(0xFFFFFF);
        button->setButtonBackColor(0xFFFFFF);
        button->setButtonForeColor(0);
        button->setBcouleur(0xC0C0C0);
        button->setCaptionFont(captionFont);
        // The caption starts as a mark and a text number, "!382" for button 1; loadDiskSide later
        // runs ApplyLanguageCaptions over the window.
        button->setCaption(base::TextView("!" + std::to_string(at.caption)));
        // index is captured by value because the handler runs long after the loop variable is
        // gone.
        button->on("Click", [this, index](forms::Event&) { pressButton(index); });
        m_buttons.push_back(button);
    }
    common::closeOnEscape(*this, *m_buttons[0]);

    m_disk = std::make_unique<common::FolderLists>(*m_drives, *m_diskFolders, *m_diskFiles);
    // A click that comes while m_disk is itself setting the drive is ignored, so it does not open
    // the drive again. When the chosen drive cannot be opened, the list goes back to the drive of
    // the folder still shown.
    m_drives->on("Click", [this](forms::Event&) {
        if (m_disk->settingDrive())
            return;
        if (!m_disk->openChosenDrive())
            m_disk->showDriveOfFolder();
    });
    common::onItemDoubleClick(*m_diskFolders, [this] { m_disk->openEntry(m_diskFolders->listIndex()); });
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
LibraryWindow::~LibraryWindow() = default;

forms::ListBox* LibraryWindow::boxedList(const char* box, const char* list, int left, int top, int width, int height)
{
    auto* picture = add<forms::PictureBox>(box);
    picture->setProperty("BorderStyle", 0);
    picture->setBackColor(0xFFFFFF);
    place(*picture, left, top, width, height);
    // The list is a child of the box and overhangs it on every side, so its border is cut off. In
    // a box 5510 wide, the list runs from -10 to 5530.
    auto* shown = add<forms::ListBox>(list, -1, picture);
    place(*shown, -10, -10, width + 30, height + 30);
    return shown;
}

void LibraryWindow::loadDiskSide()
{
    m_comboSkin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
    // The skin is optional: when it cannot be created, the rest of the load goes on without it.
    if (m_comboSkin) {
        m_comboSkin->p_OParentObj(this);
        m_comboSkin->p_IComboImg(QImage(qttext::pathToQString(m_services.installFolder / "tarvel" / "116.bmp")));
        m_comboSkin->p_FrameColor(0x808080);
        m_comboSkin->p_FrameHighLite(0x808080);
        m_comboSkin->p_FrameStyle(tarvel::FrameFlat);
        m_comboSkin->Attatch_ComboBox();
    }
    m_currentLibraryFolder.clear();
    roundCorners();
    common::ApplyLanguageCaptions(*this);
    m_disk->setPatterns(base::TextView(m_patterns));
    const base::Text start = m_services.startFolder.empty() ? base::fileNameText(m_services.installFolder) : base::Text(m_services.startFolder);
    m_disk->setFolder(start);
    m_disk->showDriveOfFolder();
    common::runPendingMessages();
}

void LibraryWindow::readLibraryFolders(const char* listFile, forms::ComboBox& combo)
{
    combo.clear();
    // Paths and combo items are cleared and filled together, so item k of the combo belongs to
    // m_folderPaths[k]. existingLibraryFolder relies on that match.
    m_folderPaths.clear();
    for (const media::MediaFolder& entry : media::readMediaFolderList(m_services.installFolder / listFile)) {
        m_folderPaths.push_back(base::trimBlanks(entry.path));
        combo.addItem(common::CapitalizeFirst(base::trimBlanks(entry.name)));
    }
}

std::optional<base::Text> LibraryWindow::existingLibraryFolder(int index) const
{
    // A combo with nothing chosen gives -1, which ends here as no folder.
    if (index < 0 || index >= static_cast<int>(m_folderPaths.size()))
        return std::nullopt;
    const base::Text& folder = m_folderPaths[static_cast<std::size_t>(index)];
    std::error_code error;
    if (folder.empty() || !fs::is_directory(base::fileNamePath(folder), error))
        return std::nullopt;
    return folder;
}

void LibraryWindow::pressButton(int index)
{
    switch (index) {
    case 0: common::runPendingMessages(); close(); return;
    case 1:
        if (createFolderIn(base::fileNamePath(m_disk->folder()))) {
            m_disk->refreshFolders();
            relistLibrary();
            common::runPendingMessages();
        }
        return;
    case 2: renameDiskFolder(); return;
    case 3: {
        const base::Text target = base::trimBlanks(m_disk->highlightedFolder());
        if (target.empty())
            return;
        const fs::path folder = base::fileNamePath(base::TextView(target));
        // The folder is captured by value and its parent worked out from the path alone, so this
        // still works once the folder is gone.
        deleteFolder(folder, [this, folder] { m_disk->setFolder(base::fileNameText(parentOf(folder))); });
        return;
    }
    case 5: {
        const int row = m_diskFiles->listIndex();
        // Without a current row the name is empty, and renameFile then stops before it prompts for
        // a new one.
        const std::string name = row >= 0 ? base::trimBlanks(m_diskFiles->item(row)).bytes() : std::string();
        renameFile(base::fileNamePath(m_disk->folder()), name, name, [this] { m_disk->refreshFiles(); });
        return;
    }
    case 6:
        deleteSelectedFiles(*m_diskFiles, base::fileNamePath(m_disk->folder()), [this](int row) { return m_diskFiles->item(row).bytes(); },
            [this] { m_disk->refreshFiles(); });
        return;
    default:
        // Reached by 4 and by 7 onward; an index without a button is ignored.
        if (index >= 0 && index < static_cast<int>(m_buttons.size()))
            pressLibraryButton(index);
        return;
    }
}

bool LibraryWindow::createFolderIn(const fs::path& base)
{
    if (!confirm(languageText(375)))
        return false;
    const auto name = askName(375, {});
    // True only when a folder was really made, which is what lets the caller skip refreshing after
    // a refusal, a cancelled prompt or an empty name.
    return name && !name->empty() && createFolder(base, name->bytes());
}

void LibraryWindow::renameDiskFolder()
{
    const base::Text selected = base::trimBlanks(m_disk->highlightedFolder());
    if (selected.empty() || !confirm(languageText(21)))
        return;
    const fs::path folder = base::fileNamePath(base::TextView(selected));
    const std::string name = base::fileNameText(folder.filename()).bytes();
    const auto newName = askName(37, base::TextView(name));
    if (!newName || newName->empty() || *newName == base::TextView(name) || holdsEntryNamed(folder.parent_path(), newName->bytes()))
        return;
    renameEntry(folder, newName->bytes());
    common::runPendingMessages();
    // Shows the parent, whose path stays valid, while the renamed folder's old path does not.
    m_disk->setFolder(base::fileNameText(parentOf(folder)));
}

void LibraryWindow::deleteFolder(const fs::path& folder, const std::function<void()>& relist)
{
    // Works on a copy, so the install folder is not added to m_services again at each call. A
    // protected folder is refused before any question is asked.
    std::vector<fs::path> kept = m_services.keptFolders;
    kept.push_back(m_services.installFolder);
    if (base::isProtectedFolder(folder, kept) || !confirm(languageText(376)))
        return;
    setCursor(Qt::WaitCursor);
    common::runPendingMessages();
    moveToTrash(folder);
    common::runPendingMessages();
    relist();
    unsetCursor();
}

std::uint64_t LibraryWindow::libraryFreeSpace() const
{
    return diskSpace(base::fileNamePath(m_currentLibraryFolder)).free;
}

void LibraryWindow::copySelectedFilesInto(const fs::path& target, std::uint64_t freeSpace, const std::function<void()>& relist)
{
    if (!confirm(languageText(648)) || m_diskFiles->count() == 0)
        return;
    const base::Text sourceText = base::trimBlanks(m_disk->folder());
    // Copying a folder onto itself is refused; the comparison ignores letter case.
    if (base::equalsIgnoringCase(sourceText, base::fileNameText(target)))
        return;
    setCursor(Qt::WaitCursor);
    common::runPendingMessages();
    const fs::path source = base::fileNamePath(base::TextView(sourceText));
    for (const int row : selectedRows(*m_diskFiles)) {
        const fs::path name = base::fileNamePath(m_diskFiles->item(row));
        std::error_code error;
        const auto size = fs::file_size(source / name, error);
        // A file whose size cannot be read is skipped and the others still go on.
        if (error)
            continue;
        // A file must be smaller than the space left. With 100 bytes free, a file of 60 is copied
        // and leaves 40; a next file of exactly 40 stops the run with message 649. Files already
        // copied stay, and relist still runs to show them.
        if (size >= freeSpace) {
            unsetCursor();
            common::runPendingMessages();
            showText(649);
            break;
        }
        freeSpace -= size;
        copyFileReplacing(source / name, target / name);
    }
    relist();
    unsetCursor();
}

void LibraryWindow::renameFile(const fs::path& folder, const std::string& name, const std::string& shownName,
    const std::function<void()>& relist)
{
    // Only name locates the file on disk and decides whether the new name differs; shownName
    // merely fills the prompt.
    if (!confirm(languageText(22)) || name.empty())
        return;
    const auto newName = askName(37, base::TextView(shownName));
    if (!newName || newName->empty() || base::equalsIgnoringCase(*newName, base::TextView(name)))
        return;
    renameEntry(folder / base::fileNamePath(base::TextView(name)), newName->bytes());
    common::runPendingMessages();
    relist();
}

void LibraryWindow::deleteSelectedFiles(const forms::ListBox& list, const fs::path& folder,
    const std::function<std::string(int)>& nameOf, const std::function<void()>& relist)
{
    if (!confirm(languageText(647)) || list.count() == 0)
        return;
    setCursor(Qt::WaitCursor);
    // The row numbers refer to the list as it stood when selected, so relisting must wait until
    // the loop has finished with nameOf.
    for (const int row : selectedRows(list))
        moveToTrash(folder / base::fileNamePath(base::TextView(nameOf(row))));
    relist();
    unsetCursor();
}

}
