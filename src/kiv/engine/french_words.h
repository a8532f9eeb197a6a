#pragma once
// Whole numbers in words, counted the French way. The words are interface
// texts 45 to 77 and 79, so a translated language file changes the words.

#include <functional>
#include <string>

namespace kiv {

using LanguageTextSource = std::function<std::string(int number)>;

// The whole part of value (rounded down) in words, each followed by a blank,
// the first letter in lower case; the empty text for 0, for negative values
// and for values of 10^15 and more, which have no 15-digit form.
std::string NumberToWords(double value, const LanguageTextSource& texts);

} // namespace kiv
