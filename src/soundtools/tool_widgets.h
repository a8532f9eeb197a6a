#pragma once

// What the sound tools' windows share: their command buttons and
// labelled boxes, and the progress bar that the MP3 encoding moves.

#include "base/text_encoding.h"

#include <cstdint>
#include <string>

namespace common {
class CommonDialog;
}

namespace controls {
class FlatBtn;
}

namespace forms {
class Label;
class PictureBox;
class ProgressBar;
}

class QWidget;

namespace soundtools {

// A command button: its index in Label1, place and width in twips, caption text and what follows it.
struct ButtonPlace {
    int index;
    int left;
    int top;
    int width;
    int text;
    const char* suffix = "";
};

// Asks with the choice dialog: the first button captioned with text n, then "Annuler"; true for the first.
bool confirmedWith(int n);

// Button index of the array Label1, captioned with the capitalised text.
controls::FlatBtn* addCommandButton(common::CommonDialog& window, int index, int left, int top, int width, base::TextView caption);
// The capitalised interface text n.
base::Text captionText(int n);
// A white box without border holding a transparent label.
forms::PictureBox* addWhiteBox(common::CommonDialog& window, const char* name, int left, int top, int width, int height);
forms::Label* addLabel(common::CommonDialog& window, const char* name, QWidget* box, int left, int top, int width, int height,
    double points, bool bold);
// A progress bar coloured as the tools' bars, 0 to 100.
forms::ProgressBar* addProgressBar(common::CommonDialog& window, int left, int top, int width, int height, const char* name = "Prgmp3");

// Shows the encoder's progress on bar while the window lives, for Mp3ProgressTarget target.
void showEncodingProgressOn(std::int16_t target, forms::ProgressBar& bar);
void stopShowingEncodingProgress(std::int16_t target);

}
