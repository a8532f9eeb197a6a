#pragma once

// The look and the modal protocol the common dialogs share: a borderless
// window without title bar, centred, not in the task bar and not movable, on
// 0xEDEDED with the decorative frame Cadres6 behind its controls, flat
// buttons that react to the mouse only, rounded corners of radius 40 with a
// 1-pixel border. Sizes and places are in twips.

#include "common/pending_messages.h"
#include "forms/form.h"

namespace controls {
class Cadres;
class FlatBtn;
}

namespace common {

class CommonDialog : public forms::Form {
    Q_OBJECT

public:
    static constexpr gfx::Rgb Background = 0xEDEDED;

    // A dialog of width x height twips whose frame Cadres6, 240 twips in from
    // the left and top edges, is frameWidth x frameHeight twips.
    CommonDialog(const char* name, int width, int height, int frameWidth, int frameHeight);

    // Shows the dialog modally; returns when it has closed. Meanwhile the pointer shows a
    // forbidden sign outside the dialog, where clicks are not taken.
    void showModal();

    // Lets pending window messages run, then closes the dialog.
    void closeDialog();

    // Rounded corners and border, at the end of the load.
    void roundCorners();

    // Sets the dialog's height in twips, keeping it centred.
    void setHeightTwips(int height);

    controls::Cadres& frame() const { return *m_frame; }

    static void place(forms::Control& control, int left, int top, int width, int height);

    // A flat button with the dialogs' design: white face, black caption, light
    // grey border, Arial 8.25.
    controls::FlatBtn* addButton(const char* name, int left, int top, int width, int height);

private:
    void centre();

    controls::Cadres* m_frame = nullptr;
};

}
