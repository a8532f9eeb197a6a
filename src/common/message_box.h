#pragma once

// fmsgbox: the message box. The caller sets lemes and shows it; the message
// is the caption of the button that fills the box, which grows to hold a
// message of several lines. A click on it or on the "Fermer" button below,
// Enter or Escape closes the box.

#include "base/text_encoding.h"

namespace common {

class fmsgbox {
public:
    static fmsgbox& instance();

    base::Text lemes; // in: the message

    // Shows the box modally with lemes capitalised; returns when it is closed.
    void Show();
};

}
