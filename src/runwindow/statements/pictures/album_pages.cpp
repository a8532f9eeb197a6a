/*
 * Builds, fills and clears the two picture albums, with a flag choosing the sheet or the fixed one
 * throughout. albumControls finds an album's controls by name and makes them when the frame is
 * missing, while albumState holds the folder list, grid size and pick between statements.
 * listAlbumFolder fills that list from a folder tree, and fillAlbumPage and showAlbumPreview then
 * load pictures into the cells or the enlarged view. A control's tag holds the path of the file it
 * shows, and an empty tag marks it as unused. The grid size must be set before a page can be
 * filled.
 */
#include "runwindow/statements/pictures/album_pages.h"

#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/file_operations.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gfx/picture.h"
#include "kiv/engine/script_path.h"
#include "richtext/rich_text_box.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace runwindow {

namespace {

// Both albums' states, kept by the host as one family state: index 0 is the sheet album, 1 the
// fixed one.
struct AlbumStates {
    std::array<AlbumState, 2> albums;
};

// The control names of one album. The cells share a single name and are told apart by their index;
// the other three are single controls.
struct AlbumNames {
    const char* frame;
    const char* cells;
    const char* text;
    const char* view;
};

constexpr AlbumNames sheetNames { "Picture27", "Imagez", "Rtxbox", "znimage" };
constexpr AlbumNames fixedNames { "fPicture27", "Imagezf", "FRtxbox", "fznimage" };

// The last four characters in lower case, or the whole text when it is shorter. A four-letter
// extension therefore arrives without its point: "page.html" gives "html", which is why
// isAlbumText compares with that.
base::Text tail(const base::Text& path)
{
    const base::Text lower = base::lowerCase(path);
    return lower.size() < 4 ? lower : lower.substr(lower.size() - 4);
}

// An empty path is refused before it is turned into a file path.
bool onListedDrive(const StatementIo& io, const base::Text& path)
{
    return !path.empty() && base::isOnMountedVolume(io.filePath(path));
}

bool isFile(const StatementIo& io, const base::Text& path)
{
    // With the error code passed in, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(io.filePath(path), ignored);
}

QImage loadPicture(const StatementIo& io, const base::Text& path)
{
    const std::filesystem::path file = io.filePath(path);
    return gfx::loadPicture(io.openFoundFile(file), file);
}

// Emptying the tag matters as much as hiding: showFilledCells would otherwise bring the image
// back.
void clearImage(forms::Image* image)
{
    if (!image)
        return;
    image->setVisible(false);
    image->setPicture(QImage());
    image->setTag({});
}

// Fits w × h into the limits in two rounds, keeping the proportions; true when it had to.
bool fitInto(double& w, double& h, double limitW, double limitH)
{
    if (!(w > limitW || h > limitH))
        return false;
    // When both sides are too large the first round fits the height, and the width may still be
    // over. 400 × 200 into 100 × 100 becomes 200 × 100, and the second round makes it 100 × 50.
    for (int round = 0; round < 2; ++round) {
        if (w > limitW && h > limitH) {
            // The width is worked out from the old height, so it has to come before the height is
            // overwritten.
            w = w / (h / limitH);
            h = limitH;
        } else if (w > limitW) {
            h = h / (w / limitW);
            w = limitW;
        } else if (h > limitH) {
            w = w / (h / limitH);
            h = limitH;
        }
    }
    return true;
}

// The image's own size, or the fitted one with stretching on.
void fitImage(forms::Image* image, int limitW, int limitH)
{
    // The current size is the starting point, so callers turn Stretch off and set the picture
    // before calling.
    double w = image->width(), h = image->height();
    if (!fitInto(w, h, limitW, limitH))
        return;
    image->setProperty("Stretch", true);
    image->resize(static_cast<int>(rounded(w)), static_cast<int>(rounded(h)));
}

// Runs when a cell is double-clicked. A frame with a blank tag has no procedure to run, and then
// the pick is not recorded either.
void pickCell(StatementHost& host, bool fixed, int i)
{
    const AlbumControls album = albumControls(host, fixed);
    const base::Text tag = album.frame ? album.frame->tag() : base::Text();
    if (base::trimBlanks(tag).empty())
        return;
    AlbumState& state = albumState(host, fixed);
    // The pick is stored before the procedure runs, so that the procedure can already ask for it.
    state.pickedIndex = static_cast<std::int16_t>(i);
    state.pickedFile = album.cells[i]->tag();
    host.runTagProcedure(tag);
}

// Makes the frame first, since the text view, the enlarged view and the cells are its children;
// without a frame nothing else is made. The controls start hidden, and a child that cannot be made
// is left out, so users of AlbumControls test for null.
void makeAlbum(StatementHost& host, bool fixed)
{
    const AlbumNames& names = fixed ? fixedNames : sheetNames;
    QWidget* container = fixed ? host.clientArea() : host.sheet();
    auto* frame = host.addControl<forms::PictureBox>(names.frame, -1, container);
    if (!frame)
        return;
    frame->setProperty("BorderStyle", 0);
    frame->setProperty("ScaleMode", 3);
    frame->setVisible(false);
    auto* text = host.addControl<richtext::RichTextBox>(names.text, -1, frame);
    if (text)
        text->setVisible(false);
    auto* view = host.addControl<forms::Image>(names.view, -1, frame);
    if (view) {
        view->setVisible(false);
        // The handler takes host by reference and fixed by value, and looks the controls up again
        // at the event, because no AlbumControls outlives the call that made it. A double click
        // closes the enlarged view and returns to the grid.
        view->on("DblClick", [&host, fixed](forms::Event&) {
            const AlbumControls album = albumControls(host, fixed);
            album.view->setVisible(false);
            showFilledCells(album);
        });
    }
    for (int i = 0; i < albumCellCount; ++i) {
        auto* cell = host.addControl<forms::Image>(names.cells, i, frame);
        if (!cell)
            continue;
        cell->setVisible(false);
        cell->on("DblClick", [&host, fixed, i](forms::Event&) { pickCell(host, fixed, i); });
    }
}

}

AlbumControls albumControls(StatementHost& host, bool fixed)
{
    const AlbumNames& names = fixed ? fixedNames : sheetNames;
    // The frame stands for the whole album: once it is found by name, nothing is made again, even
    // if another control is missing.
    if (!host.namedControl(names.frame))
        makeAlbum(host, fixed);
    AlbumControls album;
    // qobject_cast gives null for a missing control as well as for one of another type.
    album.frame = qobject_cast<forms::PictureBox*>(host.namedControl(names.frame));
    album.text = qobject_cast<richtext::RichTextBox*>(host.namedControl(names.text));
    album.view = qobject_cast<forms::Image*>(host.namedControl(names.view));
    for (int i = 0; i < albumCellCount; ++i)
        album.cells[i] = qobject_cast<forms::Image*>(host.namedControl(names.cells, i));
    return album;
}

// Returns a reference into the host's store, so changes last beyond the current statement.
AlbumState& albumState(StatementHost& host, bool fixed)
{
    return host.familyStates().get<AlbumStates>().albums[fixed ? 1 : 0];
}

bool isAlbumPicture(const base::Text& path)
{
    const base::Text t = tail(path);
    return t == ".jpg" || t == ".bmp" || t == ".gif" || t == ".png" || t == ".cbm";
}

bool isAlbumText(const base::Text& path)
{
    const base::Text t = tail(path);
    return t == ".rtf" || t == ".txt" || t == ".dat" || t == ".htm" || t == "html" || t == ".php";
}

void showFilledCells(const AlbumControls& album)
{
    // Cells left empty by a short page have no tag and stay hidden.
    for (forms::Image* cell : album.cells)
        if (cell && !cell->tag().empty())
            cell->setVisible(true);
}

void clearAlbum(const AlbumControls& album, bool tooltipsToo)
{
    if (album.text) {
        album.text->setVisible(false);
        album.text->setTag({});
    }
    clearAlbumPictures(album, tooltipsToo);
}

void clearAlbumPictures(const AlbumControls& album, bool tooltipsToo)
{
    clearImage(album.view);
    for (forms::Image* cell : album.cells) {
        clearImage(cell);
        if (cell && tooltipsToo)
            cell->setToolTipText({});
    }
}

int listAlbumFolder(const StatementIo& io, StatementHost& host, bool fixed, AlbumFileKind kind, const base::Text& extension, const base::Text& folder)
{
    // The old pictures and list go before the folder is checked, so a failed listing leaves an
    // empty album.
    clearAlbum(albumControls(host, fixed), true);
    AlbumState& state = albumState(host, fixed);
    state.folders.clear();
    if (!onListedDrive(io, folder))
        return 0;
    // Brings the extension into the form tail returns: "JPG" becomes ".jpg". An empty extension
    // stays empty and selects no file.
    base::Text ending = base::lowerCase(extension);
    if (!ending.empty() && ending.front() != '.')
        ending.insert(0, ".");
    const auto selected = [&](const base::Text& path) {
        switch (kind) {
        case AlbumFileKind::Pictures: return isAlbumPicture(path);
        case AlbumFileKind::Texts: return isAlbumText(path);
        case AlbumFileKind::Extension: return !ending.empty() && tail(path) == ending;
        }
        return false;
    };
    const std::filesystem::path root = io.filePath(folder);
    std::vector<std::filesystem::path> files;
    base::collectFiles(root, "*.*", files);
    if (files.empty())
        return 0;
    std::unordered_map<base::Text, std::size_t> folderIndex; // folder name -> its record
    for (const std::filesystem::path& file : files) {
        // The path below the folder, with "/" between its parts.
        const base::Text rel = base::fileNameText(file.lexically_relative(root));
        // A file directly in the listed folder has no "/" in its relative path and is passed over.
        // "Trips/2001/Sea.jpg" is cut at the first "/" and goes to folder "trips", however deep it
        // lies. A folder without a file of the chosen kind gets no record.
        const std::size_t cut = rel.find('/');
        if (cut == base::Text::npos || !selected(rel))
            continue;
        const base::Text name = base::lowerCase(rel.substr(0, cut));
        // The index offered is the one the next record will have. For a known name emplace changes
        // nothing and returns the existing index; for a new name the record must be appended at
        // once to keep index and list in step.
        const auto [at, added] = folderIndex.emplace(name, state.folders.size());
        if (added) {
            state.folders.push_back({ name, {}, {} });
            host.pumpMessages();
        }
        // Taken after the append, which may move the records in memory.
        AlbumFolderRecord& record = state.folders[at->second];
        const base::Text fileName = rel.substr(rel.rfind('/') + 1);
        // Path and title are added as a pair, so one index serves both lists. The path keeps its
        // letter case, while the title is lower-cased and loses its last four characters:
        // "Sea.JPG" becomes "sea".
        record.filePaths.push_back(folder + "/" + rel);
        record.fileTitles.push_back(base::lowerCase(fileName.substr(0, fileName.size() >= 4 ? fileName.size() - 4 : 0)));
    }
    // Reports that the tree held files, even when none of them was of the chosen kind.
    return 1;
}

void fillAlbumPage(const StatementIo& io, StatementHost& host, bool fixed, int n, int k)
{
    const AlbumControls album = albumControls(host, fixed);
    const AlbumState& state = albumState(host, fixed);
    clearAlbum(album, false);
    // Columns and rows are 0 until the album is set up, and the divisions below need them to be at
    // least 1.
    if (!album.frame || state.columns < 1 || state.rows < 1 || n < 1 || n > static_cast<int>(state.folders.size()))
        return;
    const AlbumFolderRecord& folder = state.folders[n - 1];
    const int count = static_cast<int>(folder.filePaths.size());
    // k = 0 counts as 1 here, so an empty folder shows nothing.
    if (std::max(k, 1) > count)
        return;
    // The 8 taken off is the gap between neighbouring cells, added back in the placing step below.
    const int cellWidth = album.frame->width() / state.columns - 8;
    const int cellHeight = album.frame->height() / state.rows - 8;
    const int cells = state.columns * state.rows;
    // With 25 cells, k = 7 gives 25 * 0, raised to 1, so files 1 to 25; k = 30 gives files 25 to
    // 49. The end is cut at the file count. Columns times rows never exceeds albumCellCount where
    // the statement sets them, which keeps the cell index in range.
    const int first = std::max(1, cells * (k / cells));
    const int last = std::min(first + cells - 1, count);
    host.pumpMessages();
    const bool darkFrame = toInt32(numberProperty(album.frame, "BackColor")) == 0;
    for (int i = first; i <= last; ++i) {
        const int c = i - first;
        forms::Image* cell = album.cells[c];
        const base::Text& path = folder.filePaths[i - 1];
        // A file that is gone keeps its place in the grid empty, since positions follow from c and
        // not from the number of loaded files.
        if (!cell || !onListedDrive(io, path) || !isFile(io, path))
            continue;
        cell->setTag(path);
        cell->setProperty("Stretch", false);
        QImage picture;
        // A picture shows itself. For a text file the choices are, in order, a .jpg of the same
        // name ("notes.txt" looks for "notes.jpg"), the album's default picture and the built-in
        // tile.
        if (isAlbumPicture(path))
            picture = loadPicture(io, path);
        else if (const base::Text thumb = path.substr(0, path.size() - 4) + ".jpg"; isFile(io, thumb))
            picture = loadPicture(io, thumb);
        else if (isFile(io, state.defaultPicture))
            picture = loadPicture(io, state.defaultPicture);
        else
            picture = albumPlaceholder(darkFrame);
        cell->setPicture(picture);
        cell->setToolTipText(common::CapitalizeFirst(folder.fileTitles[i - 1]));
        host.pumpIfInputWaiting();
        fitImage(cell, cellWidth, cellHeight);
        // Column and row come from c, and the picture is centred in its cell. In a frame 540 wide
        // with 5 columns a cell is 100 wide, so column 2 starts at 216 and a picture 80 wide
        // stands at 226.
        cell->move((c % state.columns) * (cellWidth + 8) + (cellWidth - cell->width()) / 2,
            (c / state.columns) * (cellHeight + 8) + (cellHeight - cell->height()) / 2);
    }
    host.pumpMessages();
    // The cells were hidden by clearAlbum and appear together once the page is loaded and placed.
    for (int i = first; i <= last; ++i)
        if (forms::Image* cell = album.cells[i - first])
            cell->setVisible(true);
    host.pumpMessages();
}

void showAlbumPreview(const StatementIo& io, StatementHost& host, bool fixed, const base::Text& path)
{
    const AlbumControls album = albumControls(host, fixed);
    if (!album.view || !album.frame || !isFile(io, path))
        return;
    forms::Image* view = album.view;
    // Hidden while picture, size and position change. Stretch goes off so that fitImage does not
    // start from an earlier fitted size.
    view->setVisible(false);
    view->setProperty("Stretch", false);
    if (const QImage picture = loadPicture(io, path); !picture.isNull())
        view->setPicture(picture);
    view->setTag(path);
    host.pumpIfInputWaiting();
    const int frameWidth = album.frame->width(), frameHeight = album.frame->height();
    fitImage(view, frameWidth, frameHeight);
    view->move((frameWidth - view->width()) / 2, (frameHeight - view->height()) / 2);
    view->setVisible(true);
}

QImage albumPlaceholder(bool dark)
{
    QImage tile(128, 128, QImage::Format_RGB32);
    tile.fill(dark ? QColor(0x20, 0x18, 0x10) : QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark ? QColor(0x3A, 0x2C, 0x20) : QColor(0xC0, 0xC0, 0xC0));
    painter.drawRoundedRect(QRectF(8, 8, 112, 112), 16, 16);
    // An eight-armed star.
    painter.setPen(QPen(dark ? Qt::black : Qt::white, 10, Qt::SolidLine, Qt::RoundCap));
    // Four lines through the centre, 45 degrees apart, make the eight arms. They reach 36 from the
    // centre plus half the pen width, 41 in all, and so stay inside the rounded square, which
    // reaches 56.
    for (int arm = 0; arm < 4; ++arm) {
        const double angle = arm * std::numbers::pi / 4;
        const QPointF d(std::cos(angle) * 36, std::sin(angle) * 36);
        painter.drawLine(QPointF(64, 64) - d, QPointF(64, 64) + d);
    }
    return tile;
}

}
