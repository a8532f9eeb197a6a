// The main menu: open, reload, store, new sheet, print, the file manager, the
// documentation and the add-on programs.

#include "forms/control.h"
#include "imageeditor/canvas_widget.h"
#include "imageeditor/image_editor_window.h"
#include "imageeditor/number_entry.h"
#include "imageeditor/picture_saving.h"
#include "imageeditor/work_pictures.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "gfx/color.h"
#include "gfx/picture.h"
#include "common/print_picture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>

#include <array>

namespace imageeditor {

using common::languageText;
namespace fs = std::filesystem;

namespace {

base::Text boxText(const QLineEdit* box)
{
    return base::trimBlanks(qttext::fromQString(box->text()));
}

// "image" becomes "image/"; a folder that already ends in a slash, or an empty one, stays as it
// is. File names are appended directly to the result.
std::string withClosingSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// The file of that name in the folder, or the one whose name differs from it only by case.
std::string existingFile(const std::string& folder, const std::string& name)
{
    return folder + base::fileNameText(base::entryPath(base::fileNamePath(base::TextView(folder)), base::TextView(name)).filename()).bytes();
}

// The comparison is exact, so the extension must arrive in lower case with its dot.
bool isPictureExtension(const std::string& extension)
{
    static constexpr std::array<std::string_view, 5> known { ".cbm", ".bmp", ".jpg", ".gif", ".png" };
    return std::find(known.begin(), known.end(), extension) != known.end();
}

}

// Runs the menu entry with the given key. The fixed keys are tested before the "n" plus number
// form, so "nouveau" is never taken for an add-on program.
void ImageEditorWindow::fileMenuClick(const std::string& key)
{
    if ((key == "charge" || key == "recharge") && m_state.PictureLoaded == 0)
        return;
    if (key == "fermer") {
        common::runPendingMessages();
        close();
    } else if (key == "charge") {
        openEditorPicture();
    } else if (key == "recharge") {
        reloadEditorPicture();
    } else if (key == "stocke") {
        saveEditorPicture();
    } else if (key == "nouveau") {
        newEditorSheet();
    } else if (key == "imprimer") {
        printEditorPicture();
    } else if (key == "fichier" || key == "documentation") {
        common::runPendingMessages();
        key == "fichier" ? dialogs().showFileManager() : dialogs().showDocumentation();
        common::runPendingMessages();
    } else if (key.size() >= 2 && key[0] == 'n') {
        const int k = typedNumber(std::string_view(key).substr(1));
        // Comparing with the rebuilt key accepts only the plain form: "n1" to "n30" run a program,
        // while "n01" or "n1x" does nothing.
        if (k >= 1 && k <= ExtensionEntryCount && key == "n" + std::to_string(k))
            runEditorMenuExtension(k);
    }
}

void ImageEditorWindow::openEditorPicture()
{
    resetSelection();
    unsetCursor();
    if (m_state.CurrentPictureFolder.empty()) {
        // The first opening starts in the install folder's "image" folder; later ones start where
        // the last picture was chosen.
        m_state.CurrentPictureFolder = withClosingSlash(base::fileNameText(m_settings.launch.installFolder / "image").bytes());
        m_state.CurrentPictureName.clear();
    }
    const auto chosen = dialogs().choosePicture(base::TextView(m_state.CurrentPictureFolder), base::TextView(m_state.CurrentPictureName), "*.cbm;*.jpg;*.bmp;*.gif;*.png");
    if (!chosen)
        return;
    const std::string name = base::trimBlanks(chosen->name).bytes();
    // Tested before the name and path are stored, so a refused file leaves the current picture's
    // name and path alone.
    if (name.empty() || !isPictureExtension(pictureExtension(name)))
        return;
    m_state.CurrentPictureFolder = withClosingSlash(base::trimBlanks(chosen->folder).bytes());
    m_state.CurrentPictureName = name;
    m_state.CurrentPicturePath = base::trimBlanks(base::TextView(m_state.CurrentPictureFolder + name)).bytes();
    resetScrollBars();
    m_canvasVisible = true;
    // The state keeps the name as chosen, while the load uses the name as it is spelled on disk,
    // which matters where file names are case-sensitive.
    loadEditorPicture(existingFile(m_state.CurrentPictureFolder, name));
    // Taken after the load, so the snapshot follows the new picture and not the one it replaced.
    saveUndoSnapshot();
    placeCentreGuides();
}

void ImageEditorWindow::reloadEditorPicture()
{
    resetSelection();
    unsetCursor();
    if (m_state.CurrentPicturePath.empty())
        return;
    // Only answer 7 goes on. Closing the dialog without a button gives 0 and also keeps the
    // picture as it is.
    if (dialogs().choose({ 0, { languageText(302), languageText(18) } }) != 7)
        return;
    resetScrollBars();
    loadEditorPicture(m_state.CurrentPicturePath);
    saveUndoSnapshot();
    placeCentreGuides();
}

// Replaces the picture by an empty sheet in the background colour, sized from the two entry boxes.
// A blank box ends it before any question is asked or any surface is freed.
void ImageEditorWindow::newEditorSheet()
{
    unsetCursor();
    const base::Text width = boxText(m_text1), height = boxText(m_text2);
    if (width.empty() || height.empty())
        return;
    // NewSheetNoPrompt set to 1 skips the question.
    if (m_state.NewSheetNoPrompt != 1 && dialogs().choose({ 0, { languageText(305), languageText(18) } }) != 7)
        return;
    const std::uint32_t colour = m_state.BackgroundColour;
    m_surfaces.freeAll();
    m_surfaces[1].create(typedNumber(width), typedNumber(height));
    // Sized from the first surface and not from the boxes, so the two always agree.
    m_surfaces[2].create(m_surfaces[1].width(), m_surfaces[1].height());
    m_canvasVisible = true;
    refreshCanvas();
    m_canvas.fill(gfx::toQColor(colour));
    commitCanvas();
    m_state.PictureLoaded = 1;
    showSize();
    resizeView();
    saveUndoSnapshot();
    placeCentreGuides();
}

void ImageEditorWindow::printEditorPicture()
{
    // Three captions are given here, and both 0, for a closed dialog, and 8 give up printing.
    const int orientation = dialogs().choose({ 2, { languageText(612), languageText(18), languageText(613) } });
    if (orientation == 0 || orientation == 8)
        return;
    const WorkPictures work(m_settings.launch.installFolder);
    const fs::path printFile = tempFolder() / "imp.bmp";
    // Any earlier print file goes first; if the save then fails, there should be nothing to open
    // and the method stops below instead of printing an old picture.
    work.remove(printFile);
    // Prints what the canvas shows, cut to the size of the picture surface.
    work.save(printFile, m_canvas.copy(0, 0, m_surfaces[1].width(), m_surfaces[1].height()), gfx::Bmp);
    common::runPendingMessages();
    const base::FileDescriptor printed = work.open(printFile);
    if (!printed)
        return;
    setCursor(Qt::WaitCursor);
    // The button code is turned into the printer's orientation number by taking off 5: answer 6
    // gives 1 and answer 7 gives 2.
    common::printPictureOnDefaultPrinter(gfx::loadPicture(printed, printFile), orientation - 5);
    unsetCursor();
    work.remove(printFile);
}

// Answer 6 asks for a name first; any other answer but 0 stores under the current path. The
// outcome is reported only when the store did not succeed.
void ImageEditorWindow::saveEditorPicture()
{
    resetSelection();
    unsetCursor();
    const int choice = dialogs().choose({ 0, { languageText(303), languageText(304) } });
    if (choice == 0)
        return;
    // A picture without a file gets "image.jpg" in the "image" folder as its path. This comes
    // before the chooser, which then offers it as the starting name.
    if (m_state.CurrentPicturePath.empty()) {
        m_state.CurrentPictureFolder = withClosingSlash(base::fileNameText(m_settings.launch.installFolder / "image").bytes());
        m_state.CurrentPictureName = "image.jpg";
        m_state.CurrentPicturePath = m_state.CurrentPictureFolder + m_state.CurrentPictureName;
        std::error_code error;
        // An error here is not reported; a folder that cannot be made shows up as a failed store
        // below.
        fs::create_directories(m_settings.launch.installFolder / "image", error);
    }
    if (choice == 6) {
        const auto chosen = dialogs().choosePicture(base::TextView(m_state.CurrentPictureFolder), base::TextView(m_state.CurrentPictureName), "*.cbm;*.jpg;*.bmp;*.png;*.gif");
        if (!chosen)
            return;
        const std::string name = base::trimBlanks(chosen->name).bytes();
        // A blank name ends the store before the current path is changed. The extension is not
        // tested here, unlike on opening, because savePictureFile decides which formats it writes.
        if (name.empty())
            return;
        m_state.CurrentPictureFolder = withClosingSlash(base::trimBlanks(chosen->folder).bytes());
        m_state.CurrentPictureName = name;
        m_state.CurrentPicturePath = base::trimBlanks(base::TextView(m_state.CurrentPictureFolder + name)).bytes();
    }
    setCursor(Qt::WaitCursor);
    // The extension is written in lower case, but a file there whose name differs only by case
    // is the one replaced: a store never makes a second file beside the picture.
    const std::string target = withLowerCaseExtension(m_state.CurrentPicturePath);
    const SaveOutcome outcome = savePictureFile(m_surfaces[1].image(), base::findIgnoringCase(base::fileNamePath(base::TextView(target))));
    unsetCursor();
    // A name whose extension names no format it writes is refused as a failed store is.
    if (outcome != SaveOutcome::Saved)
        dialogs().showMessage(languageText(359) + " : " + base::TextView(target));
}

void ImageEditorWindow::listEditorExtensions()
{
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function.
    const auto entries = imageeditor::listEditorExtensions(m_settings.launch.installFolder);
    // The list holds at most ExtensionEntryCount programs, so m_extensionEntries must have at
    // least that many actions. Actions past the end of the list are not touched.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* entry = m_extensionEntries[i];
        entry->setText(qttext::toQString(common::CapitalizeFirst(base::TextView(entries[i].text))));
        // The shown text is a capitalised display name and cannot find the file again, so the file
        // name travels in the "tag" property that runEditorMenuExtension reads.
        entry->setProperty("tag", qttext::toQString(base::TextView(entries[i].tag)));
        entry->setVisible(true);
    }
    m_extensionSeparator->setVisible(!entries.empty());
}

void ImageEditorWindow::runEditorMenuExtension(int k)
{
    // Events are still handled while a program runs, so the menu could be used again; the flag
    // keeps a second run from sharing the hand-over file.
    if (m_state.ExtensionRunBusy == 1)
        return;
    m_state.ExtensionRunBusy = 1;
    // Menu numbers start at 1, so "n1" takes action 0. fileMenuClick has already checked the
    // range.
    const QAction* entry = m_extensionEntries[static_cast<std::size_t>(k - 1)];
    exchangeWithExtension(qttext::fromQString(entry->property("tag").toString()).bytes());
    m_state.ExtensionRunBusy = 0;
}

// Writes the picture to the hand-over file, runs the program, and takes the file back only if the
// program changed it.
void ImageEditorWindow::exchangeWithExtension(const std::string& fileName)
{
    const WorkPictures work(m_settings.launch.installFolder);
    const fs::path handOver = handOverPicturePath(m_settings.launch.installFolder);
    work.makeFolder();
    // Without a loaded picture, or when the write fails, the program still runs but nothing is
    // taken back afterwards.
    const bool handed = m_state.PictureLoaded == 1 && work.save(handOver, m_surfaces[1].image(), gfx::Bmp);
    // Kept for comparison after the run, so a program that leaves the file alone causes no undo
    // step and no reload.
    const std::string before = handed ? work.bytes(handOver) : std::string();
    m_state.SavedDesktopFolder = m_settings.launch.currentDesktopFolder ? *m_settings.launch.currentDesktopFolder : std::string();
    auto showBusy = [this](bool shown) {
        if (QMovie* movie = m_busy->movie())
            shown ? movie->start() : movie->stop();
        m_busy->setVisible(shown);
        if (shown)
            m_busy->raise();
    };
    showBusy(true);
    // Gives the busy picture a chance to appear before the run takes over.
    common::runPendingMessages();
    const bool ran = runEditorExtension(m_settings.launch, fileName, [&] { showBusy(false); });
    // The callback hides the busy picture when the program's window loads; this second call covers
    // a run that never got that far and is harmless otherwise.
    showBusy(false);
    if (ran && handed) {
        const std::string after = work.bytes(handOver);
        if (!after.empty() && after != before) {
            // Taken before the new picture is shown, unlike on opening, so that undo can bring
            // back the picture from before the run.
            saveUndoSnapshot();
            showEditorPicture(gfx::decodePicture(after));
            placeCentreGuides();
        }
    }
    // Removed whatever the outcome, so that the next run does not find this one's picture.
    work.remove(handOver);
}

}
