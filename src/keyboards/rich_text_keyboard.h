#pragma once

// Frmrequete1: the on-screen keyboard over the desktop's work area with which
// a running program has the user type rich text (mode 2, with format tools)
// or a plain text value (mode 0) with the mouse.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace keyboards {

class Frmrequete1 {
public:
    static Frmrequete1& instance();

    base::Text leno;       // in: rich-text markup in mode 2, plain text in mode 0
    std::int32_t selt = 0; // in: the caret given to the edit box
    std::int16_t cod = 0;  // in: the mode, 2 rich text or 0 plain text; out: 1 validated, 0 cancelled
    base::Text Chaine;     // out: the markup (mode 2) or the text without blanks at its ends (mode 0)
    // Where "listefonte.txt" and the combo boxes' skin picture are.
    std::filesystem::path installFolder;

    // Shows the keyboard modally; returns when it has closed.
    void Show();
};

// The font names of "listefonte.txt": comma-separated items, trimmed, empty ones left out.
std::vector<base::Text> fontListItems(std::string_view fileText);

}
