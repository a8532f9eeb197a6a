#pragma once

// The sixteen pieces of the framed captions, four a style: left and right strips, the caption
// bar and the bottom edge. Each style's transparent colour is the top-left pixel of its left piece.

#include <QImage>

namespace runwindow {

struct FramePieces {
    int left;
    int right;
    int top;
    int bottom;
    bool tabbedCaption; // the caption bar is a tab and a stretched tail
};

// The piece numbers of style 1 to 4.
FramePieces framePiecesOfStyle(int style);

// Piece 81 to 84, 90 to 93, 101 to 104 or 110 to 113; a null image for any other number.
QImage framePiece(int number);

}
