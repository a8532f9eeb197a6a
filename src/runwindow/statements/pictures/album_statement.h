#pragma once

// ALBUM (the sheet album) and FALBUM (the fixed album): set up and query the album frame, list a
// folder tree into album folders, show pages of thumbnails, open one file in the enlarged view
// or the text view, and read the user's pick.

namespace runwindow {

class StatementHost;
class StatementIo;

void execAlbum(StatementIo& io, StatementHost& host, bool fixed);

}
