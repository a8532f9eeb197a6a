#pragma once

// The editing rules of the on-screen keys on a plain text box, and the key
// panel's arithmetic. A text is Windows-1252; a line break is CR LF, and the
// caret counts it as two characters.

#include "base/text_encoding.h"

#include <array>
#include <string>
#include <string_view>

namespace keyboards {

struct BoxText {
    base::Text text;
    int caret = 0; // 0 to the length of text

    bool operator==(const BoxText&) const = default;
};

// The caret held within the text.
BoxText clampedCaret(BoxText box);

// chars goes in at the caret; the caret follows it.
BoxText typed(const BoxText& box, base::TextView chars);
// The character after the caret goes; a line break goes whole.
BoxText deletedForward(const BoxText& box);
// The character before the caret goes; a line break goes whole.
BoxText deletedBackward(const BoxText& box);
// One character left or right, a line break as one step; nothing at the ends.
BoxText caretLeft(const BoxText& box);
BoxText caretRight(const BoxText& box);

// The character a key types: the first of its caption.
base::Text keyCharacter(base::TextView caption);

// The letter keys' captions after the case key: upper case when the first
// letter key reads "a", else lower case. Only a to z change.
bool shiftsToUpper(base::TextView firstLetterCaption);
base::Text letterCaption(base::TextView caption, bool upper);

// The rich-text keyboard's key width for a digit panel of panelWidth twips:
// eleven keys with ten gaps of 195 and margins of 240, halves to even.
int keyWidth(int panelWidth);
// The lefts of key columns 0 to 10 for that key width.
std::array<int, 11> columnLefts(int keyWidth);

}
