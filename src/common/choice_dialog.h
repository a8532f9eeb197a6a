#pragma once

// Frmopt1: the choice dialog. Two to six buttons laid out by typ; the code of
// the button pressed comes back in result9 (6 to 11) and its caption in
// hchaine. Closed without a press (or with Escape), result9 is 0 and hchaine empty.

#include "base/text_encoding.h"

#include <cstdint>

namespace common {

class Frmopt1 {
public:
    static Frmopt1& instance();

    std::int16_t typ = 0; // in: layout type 0 to 4
    base::Text Bouton2;  // in: button captions, placed by the layout type
    base::Text bouton3;
    base::Text bouton5;
    base::Text bouton6;
    base::Text bouton7;
    base::Text bouton8;
    std::int16_t result9 = 0; // out: code of the button pressed
    base::Text hchaine;       // out: caption of the button pressed

    // Shows the dialog modally; returns when it has closed.
    void Show();
};

}
