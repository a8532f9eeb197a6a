#pragma once

// fmsgbox: the message box. The caller sets lemes and shows it; the message
// is the caption of the one button that fills the box, which grows to hold a
// message of several lines, and a click on it closes the box. There is no
// keyboard way out.

#include <string>

namespace common {

class fmsgbox {
public:
    static fmsgbox& instance();

    std::string lemes; // in: the message

    // Shows the box modally with lemes capitalised; returns when it is closed.
    void Show();
};

}
