#pragma once

// What the file chooser and the picture chooser do alike: the window core with their favourite
// folders, drive, folder and file lists and name box; asking a name or one of two answers; the
// boxed lists and buttons; renaming the entries of their lists.

#include "common/common_dialog.h"
#include "common/favourite_folders.h"
#include "common/folder_lists.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace controls {
class FlatBtn;
}

namespace forms {
class ComboBox;
class ListBox;
class TextBox;
}

namespace common {

// The core of a chooser window. The chooser makes its controls in its own order, the drive box,
// the favourites box, the two lists and the name box through the makers below, then calls
// connectLists. mode is the chooser's fopt: 0 file mode, 1 folder mode.
class ChooserCore : public CommonDialog {
protected:
    ChooserCore(const char* name, int width, int height, int frameWidth, int frameHeight,
        const std::filesystem::path& installFolder, const std::int16_t& mode);

    void makeDriveBox(int left, int top, int width, int height);
    void makeFavouriteBox(int left, int top, int width, int height);
    void makeNameBox(int left, int top, int width, int height);
    // Keeps the lists in step, and routes a drive chosen, a favourite chosen and a folder opened.
    void connectLists();

    // The start: the patterns, the folder (a relative one under the install folder) and its
    // drive, the name (file mode only), the favourites; then the corners are rounded.
    void showStart(const base::Text& patterns, const base::Text& folder, const base::Text& name);
    // The favourite-folder button: memorise the open folder or erase a favourite.
    void editFavourites();
    // Opens the favourite chosen in the favourites box.
    virtual void favouriteChosen();
    void emptyNameInFolderMode();
    // The name box's text and the open folder, as the chooser hands them back.
    void takeChoice(base::Text& name, base::Text& folder) const;

    FavouriteFolders m_favourites;
    forms::ComboBox* m_drives = nullptr;
    forms::ComboBox* m_favouriteBox = nullptr;
    forms::ListBox* m_folders = nullptr;
    forms::ListBox* m_files = nullptr;
    forms::TextBox* m_name = nullptr;
    std::unique_ptr<FolderLists> m_lists;

private:
    const std::filesystem::path& m_installFolder;
    const std::int16_t& m_mode;
};

// Asks with the two-button choice dialog: 1 for the first button, 2 for the second, 0 for none.
int askTwo(const base::Text& first, const base::Text& second);

// Prompts for a name under the text of that number; the trimmed entry, or empty when it was not
// validated.
base::Text askName(int label, base::TextView initial);

// True when the folder holds an entry carrying exactly that name.
bool holdsExactly(const base::Text& folder, const base::Text& name);

// Places a white borderless box holding a list 10 twips up and left inside it, 30 twips wider
// than the box and listHeight high.
forms::ListBox* boxedList(CommonDialog& window, const char* box, const char* list, int left, int top, int width,
    int height, int listHeight);

// A white flat button with a black caption and a grey border.
void styleChooserButton(controls::FlatBtn& button);

struct FileRenaming {
    bool renamed = false;
    base::Text takenName;  // the name asked for when the folder holds it already
};

// Renames the selected file to a name asked under the text label; the file list follows.
FileRenaming renameSelectedFile(FolderLists& lists, int label);

// Renames the highlighted folder to a name asked under the text label, unless its parent holds
// that name already; the lists follow.
void renameHighlightedFolder(FolderLists& lists, int label);

}
