#pragma once

// EDITEUR (rich-text boxes on the sheet) and FEDITEUR (rich-text boxes on the window).

#include "runwindow/control_kind.h"

#include <string>

class QFont;

namespace richtext {
class RichTextBox;
}

namespace forms {
class Control;
}

namespace runwindow {

class StatementHost;
class StatementIo;

void execRichTextBox(StatementIo& io, StatementHost& host, Layer layer);

// The control as a rich-text box; null for any other control.
richtext::RichTextBox* richTextBox(forms::Control* control);

// Blanks added to the inner gaps of a trimmed text, one gap after the other, until its width
// in the font comes within one blank of width pixels; a text without inner gaps stays.
base::Text justifyTextLine(const base::Text& text, int width, const QFont& font);

}
