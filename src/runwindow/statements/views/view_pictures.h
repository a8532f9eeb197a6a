#pragma once

// What the list and icon view statements share: the image list their items' icons index and the
// background picture from a file or a picture frame.

#include <filesystem>
#include <string>

namespace controls {
class ListView;
}

namespace runwindow {

class StatementHost;
class StatementIo;

// Binds the image list chosen by number (clamped to 0..highest ImageL + 2) as the view's icons.
void bindViewImages(const StatementHost& host, controls::ListView* view, double number);
// The picture of a file as background: nothing changes when no file answers to the trimmed path;
// otherwise the alignment is set, then the picture when it loads, then the view is refreshed.
void setViewPictureFile(const StatementIo& io, controls::ListView* view, int alignment, const std::filesystem::path& file);

}
