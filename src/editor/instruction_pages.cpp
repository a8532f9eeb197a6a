#include "editor/instruction_pages.h"

#include "base/leading_number.h"
#include "base/text.h"

#include <cmath>

namespace editor {

namespace {

constexpr auto npos = std::string_view::npos;

// Whole doubles step by one exactly below 2^53; a range bound past it gives no entries.
constexpr double ExactWholeLimit = 9007199254740991.0;

// A page is the bytes of its file: an instruction's name is found in them as it is written there.
std::string header(base::TextView name)
{
    return std::string(name.bytes()) + " : ";
}

// The option line of letter: its position and key length.
std::optional<std::pair<std::size_t, std::size_t>> optionLine(std::string_view page, base::TextView name, char letter)
{
    for (const char* tabs : { "\t", "\t\t" }) {
        const std::string key = std::string(name.bytes()) + tabs + letter;
        if (const auto at = page.find(key); at != npos)
            return std::pair { at, key.size() };
    }
    return std::nullopt;
}

std::size_t findIgnoringCase(std::string_view text, std::string_view key, std::size_t from)
{
    const auto lower = base::lowerCase(text);
    return lower.find(base::lowerCase(key), from);
}

void readValueList(std::string_view page, std::size_t at, std::size_t sectionEnd, ParameterRow& row)
{
    int expected = 0;
    while (true) {
        const auto open = page.find('(', at);
        if (open == npos || open >= sectionEnd)
            return;
        const auto close = page.find(')', open);
        if (close == npos || close >= sectionEnd)
            return;
        const double number = std::nearbyint(base::leadingNumber(base::TextView(base::trimBlanks(page.substr(open + 1, close - open - 1)))));
        if (page.substr(close, 3) == ")-(") {
            if (expected != 0)
                return;
            const auto second = page.find(')', close + 2);
            if (second == npos || second >= sectionEnd)
                return;
            const double upper = std::nearbyint(base::leadingNumber(page.substr(close + 3, second - close - 3)));
            if (upper != 0) {
                if (std::abs(number) <= ExactWholeLimit && std::abs(upper) <= ExactWholeLimit)
                    for (double v = number; v <= upper && row.values.size() < 100000; ++v)
                        row.values.push_back(std::to_string(static_cast<long long>(v)));
                row.rangeValues = true;
            }
            return;
        }
        if (number != expected)
            return;
        const auto lineEnd = page.find('\r', close);
        const auto textStart = close + 2;
        if (lineEnd == npos || textStart > lineEnd)
            return;
        row.values.emplace_back(page.substr(textStart, lineEnd - textStart));
        row.rangeValues = false;
        ++expected;
        at = lineEnd;
    }
}

}

std::string_view kindSuffix(char kind)
{
    switch (kind) {
    case 'A':
    case 'F':
    case 'G':
        return "N     ";
    case 'B':
    case 'E':
        return "T     ";
    case 'C':
        return "VN  ";
    case 'D':
        return "VT  ";
    default:
        return "";
    }
}

std::string rowCaption(const ParameterRow& row)
{
    std::string caption;
    for (const char c : row.label + std::string(kindSuffix(row.kind)))
        if (c != '#')
            caption += c;
    return caption;
}

std::string optionLetters(std::string_view page, base::TextView name)
{
    std::string letters;
    if (page.empty())
        return letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (optionLine(page, name, letter))
            letters += letter;
    return letters;
}

std::optional<std::string> instructionSummary(std::string_view page, base::TextView name, base::TextView shownName)
{
    const auto at = page.find(header(name));
    if (at == npos)
        return std::nullopt;
    // The text before the header less the line break before it.
    std::string summary(page.substr(0, at >= 2 ? at - 2 : 0));
    base::replaceAll(summary, base::upperCase(shownName.bytes()) + "\t", "");
    base::replaceAll(summary, "\t", "  ");
    base::replaceAll(summary, "\r\n  ", "\r\n");
    return summary;
}

std::optional<OptionSection> optionSection(std::string_view page, base::TextView name, char letter)
{
    OptionSection section;
    if (const auto line = optionLine(page, name, letter)) {
        const auto start = line->first + line->second + 1;
        const auto end = page.find('\r', start);
        if (end != npos && start <= end)
            section.description = page.substr(start, end - start);
    }
    // Letter 0: the operands of a statement without option letters, under "name : " alone.
    const std::string key = letter ? std::string(1, letter) : std::string("\r\n");
    const auto head = page.find(header(name) + key);
    if (head == npos)
        return std::nullopt;
    const auto next = page.find(header(name), head + 1);
    const auto sectionEnd = next == npos ? page.size() : next;

    auto search = head;
    for (int n = 1; n <= MaxParameterRows; ++n) {
        const std::string key = "\t" + std::to_string(n) + "\t";
        const auto match = page.find(key, search);
        if (match == npos || match >= sectionEnd)
            break;
        search = match;
        ParameterRow row;
        const auto closing = page.find('\t', match + 4);
        if (closing != npos) {
            auto label = page.substr(match + 3, closing - match - 3);
            if (label.starts_with('\t'))
                label.remove_prefix(1);
            row.label = label;
        }
        if (!row.label.empty()) {
            const auto kindAt = page.find_first_not_of('\t', closing);
            row.kind = kindAt == npos ? 0 : page[kindAt];
            if (row.kind == 'G')
                readValueList(page, kindAt + 1, sectionEnd, row);
        }
        section.rows.push_back(std::move(row));
    }

    if (!section.description.empty())
        section.workText = "\r\n" + base::upperCase(section.description) + " --\r\n";
    const std::string noteKey = "NOTE : " + key;
    if (const auto q = findIgnoringCase(page, noteKey, 0); q != npos) {
        const auto following = findIgnoringCase(page, header(name), q);
        std::string note;
        if (following != npos)
            note = page.substr(q, following >= q + 4 ? following - 4 - q : 0);
        else
            note = page.substr(q, page.size() - 1 - q);
        base::replaceAll(note, "\t", " ");
        base::replaceAll(note, "\r\n ", "\r\n");
        section.workText += "\r\n" + note;
    }
    return section;
}

}
