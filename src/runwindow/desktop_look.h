#pragma once

// The desktop look of the run window: the title band with its round launcher buttons, the close
// and help buttons, the second band, the left and right panels, the row of eight extra buttons
// and the bottom strips. The controls lie on the window below the viewport, hidden until the
// look is opened; the look's statement configures them and the window answers their clicks.

#include "base/text_encoding.h"

namespace forms {
class Control;
class Form;
class Image;
}

namespace runwindow {

constexpr int lookBackColour = 0x111111;
constexpr int titleButtonCount = 8;
constexpr int rowButtonCount = 8;

class DesktopLook {
public:
    explicit DesktopLook(forms::Form& window);

    // A look control by name, for the single controls (Image1, Label5, Shape1 ...) with index -1
    // and for elements of Image7, Image9, Image15 and Image16.
    forms::Control* control(const char* name, int index = -1) const;
    forms::Image* image(const char* name, int index = -1) const;

    // The look style kept in Image3's Tag; 0 before any opening.
    int style() const;

    // The title-bar button (Image7) or row button (Image16) element of a control, or -1.
    int titleButtonIndex(const forms::Control& control) const;
    int rowButtonIndex(const forms::Control& control) const;

    // Loads the look's pictures, as its opening does first.
    void loadPictures();

    // 1 while the window wears the look: the title-bar and row buttons answer clicks.
    bool chromeOn = false;
    // The program's help folder, or empty.
    base::Text helpFolder;

    // The state of a freshly loaded window: every look control hidden and at its design place.
    void reset();

private:
    forms::Form& m_window;
};

}
