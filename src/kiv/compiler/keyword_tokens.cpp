#include "kiv/compiler/keyword_tokens.h"

#include "base/keyword_table.h"

#include <string_view>

namespace kiv {

namespace {

std::string numberForm(int number)
{
    return "#" + std::to_string(number) + "#(";
}

// Replaces every occurrence, left to right and without overlaps.
void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty() || text.find(from) == std::string::npos)
        return;
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

}

void keywordNumbersToNames(std::string& text, const base::KeywordTable& keywords)
{
    for (int number = base::FirstStatementKeyword; number <= base::LastStatementKeyword; ++number)
        replaceAll(text, numberForm(number), keywords.name(number) + "(");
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
            replaceAll(text, before + nameForm, before + numbered);
        // A statement that opens the text has nothing in front of it.
        if (text.starts_with(nameForm))
            text.replace(0, nameForm.size(), numbered);
    }
}

}
