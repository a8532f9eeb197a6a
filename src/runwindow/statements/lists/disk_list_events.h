#pragma once

// What the events of the drive, folder and file lists run: a choice moves the lists linked to the
// chosen one (a drive list steers a folder list, a folder list a file list of the same layer), then
// the chosen list's own procedure is called; a double click on a file list with a file name shown
// hands its tag on.

namespace forms {
class Control;
struct Event;
}

namespace runwindow {

class StatementHost;

bool driveListEvent(StatementHost& host, forms::Control& drives, int kind, const forms::Event& event);
// A folder list's new folder counts after the window's first activation.
bool folderListEvent(StatementHost& host, forms::Control& folders, int kind, const forms::Event& event);
bool fileListEvent(StatementHost& host, forms::Control& files, int kind, const forms::Event& event);

}
