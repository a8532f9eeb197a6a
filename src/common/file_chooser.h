#pragma once

// Frmchfichier: the general file chooser. A drive list, a folder list, a file list filtered by a
// pattern, a name box and the favourite folders; files and folders can be created, renamed and
// deleted on the spot. The caller fills the fields, shows it and reads them back: fopt is 2 when
// the user accepted, and then fchemin and ffichier hold the choice.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>

namespace common {

class Frmchfichier {
public:
    static Frmchfichier& instance();

    base::Text fchemin;         // in: start folder; out: the chosen folder
    base::Text ffichier;        // in: the name box's text in file mode; out: the chosen name
    base::Text ffiltre;         // in: patterns offered, ";"-separated; out: the pattern in effect
    base::Text ffiltre1;        // in: the pattern selected at load
    std::int16_t fopt = 0;    // in: 0 file mode, 1 folder mode; out: 2 accepted, 0 otherwise

    // Where the favourites file lies.
    std::filesystem::path installFolder;

    // Shows the chooser modally; returns when it has closed.
    void Show();
};

}
