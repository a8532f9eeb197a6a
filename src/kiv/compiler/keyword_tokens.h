#pragma once

// Stored program text never holds statement keywords by name: a keyword is
// kept as "#", its number and "#(" so that renamed keywords still load.

#include <string>

namespace base {
class KeywordTable;
}

namespace kiv {

// Every "#n#(" with n from 31 to 235 becomes the current name of keyword n and "(".
void keywordNumbersToNames(std::string& text, const base::KeywordTable& keywords);

// Every current keyword name followed by "(" that stands at the start of the
// text or after a tab, line feed, carriage return or space becomes "#n#(".
void keywordNamesToNumbers(std::string& text, const base::KeywordTable& keywords);

}
