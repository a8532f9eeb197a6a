#pragma once

// The run window's two picture albums: the sheet album (frame Picture27 on the sheet, cells
// Imagez(0..35), text view Rtxbox, enlarged view znimage) and the fixed album (fPicture27 on the
// window, Imagezf, FRtxbox, fznimage). Each keeps a list of album folders built from a folder
// tree, a thumbnail grid, a default picture and the user's pick.

#include "base/text_encoding.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace forms {
class Control;
class Image;
class PictureBox;
}

namespace richtext {
class RichTextBox;
}

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int albumCellCount = 36;

// The three file kinds an album lists.
enum class AlbumFileKind { Pictures = 0, Texts = 1, Extension = 2 };

// One first-level sub-folder of the listed folder and its files of the chosen kind, in walk order.
struct AlbumFolderRecord {
    base::Text folderName;
    std::vector<base::Text> filePaths;
    std::vector<base::Text> fileTitles;
};

struct AlbumState {
    std::vector<AlbumFolderRecord> folders;
    int columns = 0;
    int rows = 0;
    base::Text defaultPicture;
    std::int16_t pickedIndex = 0;
    base::Text pickedFile;

    void clearPick()
    {
        pickedIndex = 0;
        pickedFile.clear();
    }
};

struct AlbumControls {
    forms::PictureBox* frame = nullptr;
    std::array<forms::Image*, albumCellCount> cells {};
    richtext::RichTextBox* text = nullptr;
    forms::Image* view = nullptr;
};

// The album's controls, made hidden on first use.
AlbumControls albumControls(StatementHost& host, bool fixed);
AlbumState& albumState(StatementHost& host, bool fixed);

// A file name's kind test: the last four characters of the lower-cased name.
bool isAlbumPicture(const base::Text& path);
bool isAlbumText(const base::Text& path);

// Clears the enlarged view and the 36 cells (picture and tag emptied, hidden), the cells'
// tooltips when asked.
void clearAlbumPictures(const AlbumControls& album, bool tooltipsToo);
// Hides the text view and empties its tag, then clears the pictures.
void clearAlbum(const AlbumControls& album, bool tooltipsToo);
// Shows every cell whose tag is not empty.
void showFilledCells(const AlbumControls& album);

// Clears the album and forgets its list, then lists the files of the kind below folder, one album
// folder per first-level sub-folder. 0 when the folder is on no mounted volume or its tree holds
// no file at all; else 1.
int listAlbumFolder(const StatementIo& io, StatementHost& host, bool fixed, AlbumFileKind kind, const base::Text& extension, const base::Text& folder);

// Shows the page of album folder n (from 1) that holds file k.
void fillAlbumPage(const StatementIo& io, StatementHost& host, bool fixed, int n, int k);

// Loads a picture file into the enlarged view, fitted into the frame and centred; nothing when
// no such file exists.
void showAlbumPreview(const StatementIo& io, StatementHost& host, bool fixed, const base::Text& path);

// The built-in tile of a file without a thumbnail: dark on a black frame, else light.
QImage albumPlaceholder(bool dark);

}
