/*
 * Carries out the album statement, whose one-letter option selects an action on the sheet or the
 * fixed album. execAlbum gathers the album's controls and lasting state into an Album, and run
 * reads the option's arguments from the StatementIo, acts, and stores any results back through it.
 * Arguments are read in a fixed order and an action is dropped when one cannot be read. Folder and
 * file numbers count from 1, cell indexes from 0. Listing fills the folder list that the page,
 * open and query options then use.
 */
#include "runwindow/statements/pictures/album_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/pictures/album_pages.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "kiv/engine/script_path.h"
#include "richtext/rich_text_box.h"

#include <QApplication>

namespace runwindow {

namespace {

// The upper bound given for folder and file numbers; whether such an entry exists is checked
// separately against the lists.
constexpr int maxNumber = 65535;

// The working set of one statement. The control pointers are looked up afresh for each statement,
// while state refers to the host's lasting record. execAlbum initialises the members by position,
// so their order matters.
struct Album {
    StatementIo& io;
    StatementHost& host;
    bool fixed;
    AlbumControls album;
    AlbumState& state;

    // The sheet album moves with the page offset, the fixed one does not. placeFrame adds the
    // offset and option B takes it off again: with an offset of 800, a left of 20 is set as 820
    // and reported as 20.
    int offset() const { return fixed ? 0 : host.pages().pageOffset; }

    // Reads one number and brings it through wholeInRange; nullopt means no number could be read,
    // and callers then leave the album alone.
    std::optional<int> whole(int low, int high)
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return kiv::wholeInRange(*n, low, high);
    }

    std::optional<base::Text> trimmedText()
    {
        const auto t = io.text();
        if (!t)
            return std::nullopt;
        return base::trimBlanks(*t);
    }

    // Null for a number outside the list. The pointer leads into state.folders and holds only
    // until that list changes.
    const AlbumFolderRecord* folder(int n) const
    {
        return n >= 1 && n <= static_cast<int>(state.folders.size()) ? &state.folders[n - 1] : nullptr;
    }

    // Uses the first four values as left, top, width and height. The text view gets the frame's
    // size too, so that it fills the frame it lies in.
    void placeFrame(const std::vector<double>& p)
    {
        setProperty(album.frame, "Left", p[0] + offset());
        setProperty(album.frame, "Top", p[1]);
        setProperty(album.frame, "Width", p[2]);
        setProperty(album.frame, "Height", p[3]);
        setProperty(album.text, "Width", p[2]);
        setProperty(album.text, "Height", p[3]);
    }

    // Takes seven numbers: the four of placeFrame, the back colour and two for the handler tag.
    // The folder list, pictures and pick are reset and the grid returns to 5 × 5, but the default
    // picture is kept.
    void setUp()
    {
        const auto p = io.numbers(7, true);
        if (!p)
            return;
        placeFrame(*p);
        setProperty(album.frame, "BackColor", toInt32((*p)[4]));
        bindHandlerTag(album.frame, (*p)[5], (*p)[6]);
        zOrder(album.frame, 0);
        state.folders.clear();
        clearAlbumPictures(album, true);
        setProperty(album.frame, "Visible", true);
        state.clearPick();
        state.columns = 5;
        state.rows = 5;
    }

    // Reads kind, folder and extension in that order, the extension for every kind although just
    // the third uses it. Nothing is cleared until the three have been read.
    void list()
    {
        const auto kind = whole(0, 2);
        if (!kind)
            return;
        const auto folderText = trimmedText();
        if (!folderText)
            return;
        const auto extension = trimmedText();
        if (!extension)
            return;
        // Qt stacks override cursors, so this call must be matched by the restore after the
        // listing.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        host.pumpMessages();
        const int result = listAlbumFolder(io, host, fixed, static_cast<AlbumFileKind>(*kind), *extension, *folderText);
        QApplication::restoreOverrideCursor();
        // The old pick is dropped after the result has been stored, and stays if storing fails.
        if (io.storeNumber(result))
            state.clearPick();
    }

    // The file's text without its closing line break.
    base::Text fileText(const std::filesystem::path& file) const
    {
        std::string bytes;
        // A file that cannot be read gives an empty text.
        if (!base::readOpenFile(io.openFoundFile(file), bytes))
            return {};
        // The two-character break is tested first; the other way round a stray "\r" would remain.
        // One break at most is removed, so blank lines before it survive.
        if (bytes.ends_with("\r\n"))
            bytes.resize(bytes.size() - 2);
        else if (bytes.ends_with('\n'))
            bytes.pop_back();
        return base::Text(std::move(bytes));
    }

    // Shows file k of folder n enlarged, as a picture or as text, and makes it the current pick.
    void open()
    {
        const auto p = io.numbers(2, true);
        if (!p)
            return;
        const int n = kiv::wholeInRange((*p)[0], 1, maxNumber), k = kiv::wholeInRange((*p)[1], 1, maxNumber);
        const AlbumFolderRecord* f = folder(n);
        // Checked before anything changes, so a number outside the lists leaves pick and display
        // as they were.
        if (!f || k > static_cast<int>(f->filePaths.size()))
            return;
        // A copy, so the path does not depend on the list while messages are pumped below.
        const base::Text path = f->filePaths[k - 1];
        state.pickedFile = path;
        for (forms::Image* cell : album.cells)
            if (cell)
                cell->setVisible(false);
        host.pumpMessages();
        // The zero-based place within blocks of 25 files: k = 27 gives 1.
        state.pickedIndex = static_cast<std::int16_t>((k - 1) % 25);
        if (isAlbumPicture(path)) {
            showAlbumPreview(io, host, fixed, path);
            return;
        }
        if (!isAlbumText(path) || !album.text)
            return;
        // Read through the file opened beneath the install folder held open.
        const std::filesystem::path file = io.filePath(path);
        // Rich text is loaded by the control from the opened file; the other text kinds are read
        // here and set as text.
        if (base::lowerCase(path).ends_with(".rtf"))
            album.text->loadFile(io.openFoundFile(file), file);
        else
            album.text->setText(fileText(file));
        // The enlarged view gives way to the text, and its emptied tag makes the size and tag
        // options report it as unused.
        if (album.view) {
            album.view->setVisible(false);
            album.view->setTag({});
            album.view->setPicture(QImage());
        }
        album.text->setTag(path);
        album.text->setVisible(true);
    }

    // Mode 0 returns to the grid, 1 shows the enlarged view and 2 the text view; the last two hide
    // the cells.
    void showMode()
    {
        const auto mode = whole(0, 2);
        if (!mode)
            return;
        if (*mode == 0) {
            setProperty(album.text, "Visible", false);
            setProperty(album.view, "Visible", false);
            showFilledCells(album);
            return;
        }
        // The cast gives both branches the common type Control*, as the two control classes do not
        // convert to each other.
        setProperty(*mode == 1 ? static_cast<forms::Control*>(album.view) : album.text, "Visible", true);
        for (forms::Image* cell : album.cells)
            setProperty(cell, "Visible", false);
    }

    bool anyCellShown() const
    {
        return std::any_of(album.cells.begin(), album.cells.end(), [](const forms::Image* c) { return c && c->isShownFlag(); });
    }

    // Stores width, then height, as 0 and 0 for a control that is missing or has no file in its
    // tag. The second value is stored only when the first was.
    void storeSize(const forms::Control* c)
    {
        const bool used = c && !c->tag().empty();
        if (io.storeNumber(used ? c->width() : 0))
            io.storeNumber(used ? c->height() : 0);
    }

    // Each case reads its own arguments and stores its own results, so the order of the reads and
    // stores is the statement's argument order. An unknown letter does nothing.
    void run(char option)
    {
        switch (option) {
        case 'A': setUp(); return;
        case 'B':
            // The chain stops at the first value that cannot be stored.
            if (io.storeNumber(rounded(numberProperty(album.frame, "Left")) - offset()) && io.storeNumber(rounded(numberProperty(album.frame, "Top")))
                && io.storeNumber(rounded(numberProperty(album.frame, "Width"))))
                io.storeNumber(rounded(numberProperty(album.frame, "Height")));
            return;
        case 'C':
            if (const auto p = io.numbers(4, true); p)
                placeFrame(*p);
            return;
        case 'D': io.storeNumber(album.frame && album.frame->isShownFlag() ? 1 : 0); return;
        case 'E':
            if (const auto n = whole(0, 1); n)
                setProperty(album.frame, "Visible", *n == 1);
            return;
        case 'F':
            if (const auto n = whole(0, 1); n)
                zOrder(album.frame, *n);
            return;
        case 'G': storeHandlerTag(io, album.frame); return;
        case 'H':
            if (const auto p = io.numbers(2, true); p)
                bindHandlerTag(album.frame, (*p)[0], (*p)[1]);
            return;
        case 'I':
            if (const auto n = whole(0, 1); n) {
                // 0 forgets the folder list as well; 1 clears what is shown and keeps the list for
                // another page.
                if (*n == 0)
                    state.folders.clear();
                clearAlbum(album, true);
                state.clearPick();
            }
            return;
        case 'J': list(); return;
        case 'K': io.storeNumber(static_cast<double>(state.folders.size())); return;
        case 'L':
            if (const auto n = whole(1, maxNumber); n) {
                const AlbumFolderRecord* f = folder(*n);
                io.storeNumber(f ? static_cast<double>(f->filePaths.size()) : 0);
            }
            return;
        case 'M':
            if (const auto n = whole(1, maxNumber); n) {
                const AlbumFolderRecord* f = folder(*n);
                io.storeText(f ? f->folderName : base::Text());
            }
            return;
        case 'N':
            if (const auto p = io.numbers(2, true); p) {
                const AlbumFolderRecord* f = folder(kiv::wholeInRange((*p)[0], 1, maxNumber));
                const int k = kiv::wholeInRange((*p)[1], 1, maxNumber);
                // For an entry that is not listed both results are stored as empty texts.
                const bool listed = f && k <= static_cast<int>(f->filePaths.size());
                if (io.storeText(listed ? f->fileTitles[k - 1] : base::Text()))
                    io.storeText(listed ? f->filePaths[k - 1] : base::Text());
            }
            return;
        case 'O':
            if (io.storeText(state.pickedFile))
                io.storeNumber(state.pickedIndex);
            return;
        case 'P':
            if (const auto p = io.numbers(2, true); p) {
                // Unlike the other options, k may be 0 here, which fillAlbumPage treats as the
                // first page.
                const int n = kiv::wholeInRange((*p)[0], 1, maxNumber), k = kiv::wholeInRange((*p)[1], 0, maxNumber);
                if (const AlbumFolderRecord* f = folder(n); f && k <= static_cast<int>(f->filePaths.size()))
                    fillAlbumPage(io, host, fixed, n, k);
            }
            return;
        case 'Q':
            if (const auto path = trimmedText(); path) {
                std::error_code ignored;
                // A path that names no regular file empties the default, and pages then fall back
                // to the built-in tile.
                state.defaultPicture = !path->empty() && std::filesystem::is_regular_file(io.filePath(*path), ignored) ? *path : base::Text();
            }
            return;
        case 'R': open(); return;
        case 'S': showMode(); return;
        case 'T':
            io.storeNumber(static_cast<double>(std::count_if(album.cells.begin(), album.cells.end(), [](const forms::Image* c) { return c && c->isShownFlag(); })));
            return;
        case 'U':
            if (const auto n = whole(0, albumCellCount - 1); n)
                io.storeText(album.cells[*n] ? album.cells[*n]->tag() : base::Text());
            return;
        case 'V':
            if (const auto n = whole(0, 1); n) {
                // The numbers swap meaning between the albums: 1 is the enlarged view on the sheet
                // album but the text view on the fixed one.
                const bool view = (*n == 1) != fixed;
                const forms::Control* c = view ? static_cast<forms::Control*>(album.view) : album.text;
                io.storeText(c ? c->tag() : base::Text());
            }
            return;
        case 'W':
            if (const auto n = whole(0, albumCellCount - 1); n)
                storeSize(album.cells[*n]);
            return;
        case 'X':
            if (const auto n = whole(0, 1); n)
                storeSize(*n == 1 ? static_cast<forms::Control*>(album.text) : album.view);
            return;
        case 'Y':
            if (const auto n = whole(0, 2); n) {
                // 0 asks whether any cell is shown, 1 asks about the enlarged view and 2 about the
                // text view.
                const forms::Control* c = *n == 1 ? static_cast<forms::Control*>(album.view) : album.text;
                io.storeNumber(*n == 0 ? (anyCellShown() ? 1 : 0) : (c && c->isShownFlag() ? 1 : 0));
            }
            return;
        case 'Z':
            if (const auto p = io.numbers(2, true); p) {
                const int columns = kiv::wholeInRange((*p)[0], 1, 36), rows = kiv::wholeInRange((*p)[1], 1, 36);
                // The grid may not need more than the 36 cells that exist. 6 × 6 is accepted; 7 ×
                // 6 would need 42, so the grid becomes 5 × 5 and 25 is stored.
                const bool fits = columns * rows <= albumCellCount;
                state.columns = fits ? columns : 5;
                state.rows = fits ? rows : 5;
                io.storeNumber(state.columns * state.rows);
            }
            return;
        default: return;
        }
    }
};

}

void execAlbum(StatementIo& io, StatementHost& host, bool fixed)
{
    // The option is taken from io before run reads the arguments from it.
    const char option = io.option();
    Album { io, host, fixed, albumControls(host, fixed), albumState(host, fixed) }.run(option);
}

}
