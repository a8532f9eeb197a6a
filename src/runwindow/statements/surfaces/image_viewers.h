#pragma once

// The five scrolled image viewers Strimage(0..4): viewer v shows picture frame OPicture(20 + v)
// through its window, with the scroll bars VScroll2(v) and HScroll2(v) shown only when the
// picture does not fit. Viewer 0 lies on the fixed layer, viewers 1 to 4 on the sheet; all are
// hidden until a statement shows them.

namespace runwindow {

class StatementHost;

constexpr int imageViewerCount = 5;
constexpr int firstViewerFrame = 20;

// Makes the viewers and their bars, and moves each viewer's frame into it.
void makeImageViewers(StatementHost& host);

// Fits viewer v's scroll bars and the place of its picture to the picture's size.
void layOutImageViewer(StatementHost& host, int v);

}
