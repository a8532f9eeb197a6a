// The file manager's command buttons: creating, deleting, renaming and
// copying the folders and files of a pane.

#include "filemanager/file_manager.h"

#include "base/install_folder.h"
#include "base/protected_folders.h"
#include "base/file_operations.h"
#include "base/text.h"
#include "common/folder_lists.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "filemanager/file_commands.h"
#include "filemanager/questions.h"
#include "forms/label.h"
#include "forms/list_box.h"

namespace filemanager {

namespace fs = std::filesystem;

using common::languageText;

// Gathers the selected rows in list order into a vector of its own. The delete and copy loops run
// over that snapshot, so messages handled by setStatus between two files cannot shift the names
// under them.
std::vector<base::Text> FileManagerWindow::selectedFiles(int p) const
{
    std::vector<base::Text> names;
    const auto& list = fileList(p);
    for (int k = 0; k < list.count(); ++k)
        if (list.indexedProperty("Selected", k).toBool())
            names.push_back(list.item(k));
    return names;
}

// Shows progress in the status label of pane p, which is also the index into m_status. The file
// loops hold up the event loop while they run, so the label is repainted at once and pending
// messages are run by hand. An empty text clears the label.
void FileManagerWindow::setStatus(int p, base::TextView text)
{
    m_status[static_cast<std::size_t>(p)]->setCaption(text);
    m_status[static_cast<std::size_t>(p)]->repaint();
    common::runPendingMessages();
}

void FileManagerWindow::pressCommand(int index)
{
    if (index < 0 || index > 15)
        return;
    if (index == 4 || index == 9) {
        pane(LeftPane).reloadDrives();
        pane(RightPane).reloadDrives();
        common::runPendingMessages();
        return;
    }
    // The left pane has 0 to 4 and 10 to 12, the right pane 5 to 9 and 13 to 15. The switch folds
    // both onto one set of cases: 8 gives 8 % 5 = 3, copyFolder on the right, and 13 gives 5 + 3 %
    // 3 = 5, deleteFiles on the right. A value of 4 cannot occur, since 4 and 9 have returned
    // above.
    const int p = index < 5 || (index >= 10 && index <= 12) ? LeftPane : RightPane;
    switch (index < 10 ? index % 5 : 5 + (index - 10) % 3) {
    case 0: createFolder(p); return;
    case 1: deleteFolder(p); return;
    case 2: renameFolder(p); return;
    case 3: copyFolder(p); return;
    case 5: deleteFiles(p); return;
    case 6: renameFile(p); return;
    case 7: copyFiles(p); return;
    default: return;
    }
}

void FileManagerWindow::createFolder(int p)
{
    if (!confirm(languageText(375)))
        return;
    // The parent is the folder the pane has open, read before the name is asked for, so the new
    // folder goes where the user was when the question appeared.
    const fs::path folder = base::fileNamePath(pane(p).folder());
    const auto name = askName(375, {});
    if (!name || name->empty())
        return;
    if (filemanager::createFolder(folder, *name)) {
        refreshFolders();
        common::runPendingMessages();
    }
}

void FileManagerWindow::deleteFolder(int p)
{
    const base::Text selected = base::trimBlanks(pane(p).highlightedFolder());
    if (selected.empty())
        return;
    const fs::path folder = base::fileNamePath(selected);
    // The install folder is added to a copy, so m_services.keptFolders does not grow with each
    // call. The check comes before the question: a kept folder ends the command without asking.
    std::vector<fs::path> kept = m_services.keptFolders;
    kept.push_back(m_services.installFolder);
    // The roots, mount points, home and the system's own folders are never deleted.
    if (base::isProtectedFolder(folder, kept))
        return;
    if (!confirm(languageText(376) + " : " + selected))
        return;
    setCursor(Qt::WaitCursor);
    common::runPendingMessages();
    filemanager::moveToTrash(folder);
    common::runPendingMessages();
    // The pane moves to the parent before the lists are read again, so that it does not stay on a
    // folder that has just gone.
    pane(p).setFolder(base::fileNameText(parentOf(folder)));
    refreshFolders();
    unsetCursor();
    common::runPendingMessages();
    updateDriveSpace(p);
}

void FileManagerWindow::renameFolder(int p)
{
    const base::Text selected = base::trimBlanks(pane(p).highlightedFolder());
    if (selected.empty() || !confirm(languageText(21)))
        return;
    const fs::path folder = base::fileNamePath(selected);
    const base::Text name = base::fileNameText(folder.filename());
    const auto newName = askName(37, name);
    // The comparison is exact, so changing "films" to "Films" goes on to the next check, whereas
    // renameFile drops a change of case alone.
    if (!newName || newName->empty() || *newName == name)
        return;
    if (holdsEntryNamed(folder.parent_path(), *newName))
        return;
    renameEntry(folder, *newName);
    common::runPendingMessages();
    pane(p).setFolder(base::fileNameText(parentOf(folder)));
    refreshFolders();
}

void FileManagerWindow::copyFolder(int p)
{
    const base::Text source = base::trimBlanks(pane(p).highlightedFolder());
    // 1 - p is the opposite pane, which holds only while the two panes are numbered 0 and 1. Two
    // blank highlights also compare equal and end the command before the question.
    const base::Text target = base::trimBlanks(pane(1 - p).highlightedFolder());
    if (base::equalsIgnoringCase(source, target))
        return;
    if (!confirm(languageText(646)))
        return;
    setCursor(Qt::WaitCursor);
    common::runPendingMessages();
    copyFolderInto(base::fileNamePath(source), base::fileNamePath(target));
    common::runPendingMessages();
    refreshFolders();
    unsetCursor();
    // The copy takes room on the target's drive, so the figure of the other pane is the one read
    // again.
    updateDriveSpace(1 - p);
}

void FileManagerWindow::deleteFiles(int p)
{
    if (!confirm(languageText(647)) || fileList(p).count() == 0)
        return;
    setCursor(Qt::WaitCursor);
    const fs::path folder = base::fileNamePath(pane(p).folder());
    for (const base::Text& name : selectedFiles(p)) {
        setStatus(p, name);
        filemanager::moveToTrash(folder / base::fileNamePath(name));
    }
    setStatus(p, {});
    refreshFiles();
    unsetCursor();
    updateDriveSpace(p);
}

void FileManagerWindow::renameFile(int p)
{
    if (!confirm(languageText(22)))
        return;
    const fs::path folder = base::fileNamePath(pane(p).folder());
    const base::Text name = base::trimBlanks(pane(p).selectedFile());
    if (name.empty())
        return;
    const auto newName = askName(37, name);
    if (!newName || newName->empty() || base::equalsIgnoringCase(*newName, name))
        return;
    renameEntry(folder / base::fileNamePath(name), *newName);
    common::runPendingMessages();
    refreshFiles();
}

void FileManagerWindow::copyFiles(int p)
{
    // Read before the question and then counted down in the loop, so the drive is not asked again
    // for each file.
    std::uint64_t freeSpace = updateDriveSpace(1 - p);
    const base::Text targetText = base::trimBlanks(pane(1 - p).folder());
    if (!confirm(languageText(648)) || fileList(p).count() == 0)
        return;
    const base::Text sourceText = base::trimBlanks(pane(p).folder());
    if (base::equalsIgnoringCase(sourceText, targetText))
        return;
    setCursor(Qt::WaitCursor);
    common::runPendingMessages();
    const fs::path source = base::fileNamePath(sourceText);
    const fs::path target = base::fileNamePath(targetText);
    for (const base::Text& name : selectedFiles(p)) {
        setStatus(p, name);
        std::error_code error;
        // A file whose size cannot be read is skipped and the next one is tried; the error_code
        // overload keeps this from throwing.
        const auto size = fs::file_size(source / base::fileNamePath(name), error);
        if (error)
            continue;
        // A file exactly as large as the space left is refused too. With 1000 bytes free, a 400
        // byte file leaves 600, and a 600 byte file then ends the whole loop, even if smaller ones
        // follow.
        if (size >= freeSpace) {
            setStatus(p, {});
            unsetCursor();
            common::runPendingMessages();
            showText(649);
            break;
        }
        const fs::path destination = target / base::fileNamePath(name);
        // An existing file is replaced only when the user says so.
        if (fs::exists(destination, error) && !confirm(languageText(33) + " : " + name))
            continue;
        // Only a copy that succeeded is counted. The test above guarantees size < freeSpace, so
        // the unsigned subtraction cannot wrap.
        if (copyFileReplacing(source / base::fileNamePath(name), destination))
            freeSpace -= size;
    }
    setStatus(p, {});
    refreshFiles();
    unsetCursor();
    updateDriveSpace(1 - p);
}

}
