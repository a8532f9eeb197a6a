#pragma once

// Messages to the user: interface texts by number, shown capitalised in the
// message box, and captions written "!" and a text number.

#include "base/language_table.h"
#include "base/text_encoding.h"

#include <cstdint>

namespace forms {
class Form;
}

namespace common {

// The interface texts of the process: the built-in French ones until start-up
// loads the install folder's table into it.
base::LanguageTable& LanguageTexts();

// Interface text n of that table.
base::Text languageText(int n);

// The text without the spaces at both ends (tabs stay), its first character
// in capitals; empty for a text of spaces only.
base::Text CapitalizeFirst(base::TextView text);

// Shows interface text n, capitalised, in the message box; returns when the
// user has closed it.
void ShowLanguageText(std::int16_t n);

// Shows a text built by the caller, capitalised, in the message box.
void ShowMessageText(base::TextView text);

// A caption beginning with "!" stands for an interface text: every "!" is
// removed and the number the rest starts with (blanks skipped; none is 0)
// names the text, taken unchanged. Other captions come back as they are.
base::Text LanguageCaption(base::TextView caption);

// Gives every menu item, flat button, label and check box of the window whose
// caption begins with "!" its interface text, when it loads or the language
// changes.
void ApplyLanguageCaptions(forms::Form& window);

}
