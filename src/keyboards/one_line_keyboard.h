#pragma once

// Frmrequete2: the on-screen keyboard with which a running program asks for
// one line of text typed with the mouse.

#include "base/text_encoding.h"

#include <cstdint>

namespace keyboards {

class Frmrequete2 {
public:
    static Frmrequete2& instance();

    base::Text leno;      // in: the text the entry box starts with
    std::int16_t cod = 0; // out: 1 validated with OK, 0 cancelled or closed
    base::Text Chaine;    // out: the text typed, blanks at both ends removed; empty on cancel

    // Shows the keyboard modally; returns when it has closed.
    void Show();
};

}
