#pragma once

// What the file chooser and the picture chooser do alike: ask a name or one of two answers,
// lay out their boxed lists and buttons, and rename the entries of their lists.

#include <string>

namespace controls {
class FlatBtn;
}

namespace forms {
class ListBox;
}

namespace common {

class CommonDialog;
class FolderLists;

// Asks with the two-button choice dialog: 1 for the first button, 2 for the second, 0 for none.
int askTwo(const std::string& first, const std::string& second);

// Prompts for a name under the text of that number; the trimmed entry, or empty when it was not
// validated.
std::string askName(int label, const std::string& initial);

// True when the folder holds an entry carrying exactly that name.
bool holdsExactly(const std::string& folder, const std::string& name);

// Places a white borderless box holding a list 10 twips up and left inside it, 30 twips wider
// than the box and listHeight high.
forms::ListBox* boxedList(CommonDialog& window, const char* box, const char* list, int left, int top, int width,
    int height, int listHeight);

// A white flat button with a black caption and a grey border.
void styleChooserButton(controls::FlatBtn& button);

struct FileRenaming {
    bool renamed = false;
    std::string takenName; // the name asked for when the folder holds it already
};

// Renames the selected file to a name asked under the text label; the file list follows.
FileRenaming renameSelectedFile(FolderLists& lists, int label);

// Renames the highlighted folder to a name asked under the text label, unless its parent holds
// that name already; the lists follow.
void renameHighlightedFolder(FolderLists& lists, int label);

}
