#include "kiv/compiler/keyword_tokens.h"

#include "base/keyword_table.h"
#include "base/text.h"

#include <string_view>

namespace kiv {

namespace {

std::string numberForm(int number)
{
    return "#" + std::to_string(number) + "#(";
}
}

void keywordNumbersToNames(std::string& text, const base::KeywordTable& keywords)
{
    // Every numbered form ends in "#(", which no name brings: without one, nothing changes.
    if (text.find("#(") == std::string::npos)
        return;
    for (int number = base::FirstStatementKeyword; number <= base::LastStatementKeyword; ++number)
        base::replaceAll(text, numberForm(number), keywords.name(number) + "(");
}

void keywordNamesToNumbers(std::string& text, const base::KeywordTable& keywords)
{
    for (int number = base::FirstStatementKeyword; number <= base::LastStatementKeyword; ++number) {
        const std::string& name = keywords.name(number);
        if (name.empty())
            continue;
        const std::string nameForm = name + "(";
        const std::string numbered = numberForm(number);
        for (char before : {'\t', '\n', '\r', ' '})
            base::replaceAll(text, before + nameForm, before + numbered);
        // A statement that opens the text has nothing in front of it.
        if (text.starts_with(nameForm))
            text.replace(0, nameForm.size(), numbered);
    }
}

}
