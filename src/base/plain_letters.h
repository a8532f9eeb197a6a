#pragma once

// Reduction of Windows-1252 text to plain Latin letters, for names that must
// fit a smaller character set: each accented letter becomes its plain letter
// (É as E, ç as c), a joined letter its letters (Œ as OE, æ as ae, ß as ss).

#include <string>
#include <string_view>

namespace base {

// The text with every accented or joined letter written plain; the case of a
// letter stays, and every other byte is left as it is.
std::string plainLetters(std::string_view text);

}
