#pragma once

// Frmfichier2: the picture file chooser. The file list shows the pictures matching all its
// patterns at once, a click previews a picture fitted into a 485 x 414 box, and format buttons
// switch the name's extension. Same protocol as Frmchfichier, without ffiltre1.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>

class QSize;
class QPoint;

namespace common {

class Frmfichier2 {
public:
    static Frmfichier2& instance();

    base::Text ffiltre;      // in: patterns applied together (empty: "*.bmp;*.jpg;*.gif;*.png")
    base::Text fchemin;      // in: start folder; out: the chosen folder
    base::Text ffichier;     // in: the name box's text in file mode; out: the name box's text
    std::int16_t fopt = 0; // in: 0 file mode, 1 folder mode; out: 2 accepted, 0 otherwise

    // Where the favourites file and the picture folder "image" lie.
    std::filesystem::path installFolder;

    // Shows the chooser modally; returns when it has closed.
    void Show();
};

// The preview's size and place for a picture of that size in the 485 x 414 box.
struct PreviewPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
PreviewPlace fitPreview(int width, int height);

// A name with its last four characters replaced by "." and the extension.
base::Text withExtension(base::TextView name, base::TextView extension);

}
