#pragma once

// The choices of the drive and folder lists: a choice moves the lists linked to the chosen one (a
// drive list steers a folder list, a folder list a file list of the same layer), then the chosen
// list's own procedure is called.

namespace forms {
class Control;
}

namespace runwindow {

class RunWindow;

// A drive chosen in a drive list, whose linked lists are of folderKind and fileKind.
void driveChosen(RunWindow& window, forms::Control& drives, int folderKind, int fileKind);
// A folder list's new folder (after the first activation), whose linked list is of fileKind.
void folderChanged(RunWindow& window, forms::Control& folders, int fileKind);

}
