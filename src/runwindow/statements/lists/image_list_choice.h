#pragma once

// The image lists that list controls bind by one number: 0 the host window's small icons, 1 its
// large ones, 2 and up the run window's image list ImageL(number - 2).

#include "controls/picture_source.h"

namespace runwindow {

class StatementHost;

// The number clamped to 0..highest ImageL element + 2, rounded.
int imageListChoice(const StatementHost& host, double number);
// The pictures of a choice, read as they stand when a control draws them.
controls::PictureSource imageListPictures(const StatementHost& host, int choice);

}
