// The instruction assistant's reading of a help page on any text: the option letters are the
// page's own, in order, and a section holds at most its 15 parameter rows, each with a value
// list only when its kind asks for one.

#include "editor/instruction_pages.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::string_view Name = "PAGE";

void checkLetters(std::string_view page)
{
    const std::string letters = editor::optionLetters(page, Name);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char letter = letters[i];
        // Strictly rising letters also rule out duplicates, so there can be at most 26.
        if (letter < 'A' || letter > 'Z' || (i > 0 && letters[i - 1] >= letter))
            std::abort();
        // A letter counts as the page's own when the name and one or two tabs stand before it, as
        // in "PAGE", tab, "C".
        const std::string oneTab = std::string(Name) + "\t" + letter;
        const std::string twoTabs = std::string(Name) + "\t\t" + letter;
        if (page.find(oneTab) == std::string_view::npos && page.find(twoTabs) == std::string_view::npos)
            std::abort();
    }
}

void checkSection(std::string_view page, char letter)
{
    const std::string header = std::string(Name) + " : ";
    // Both ways are checked: a summary is given exactly when "PAGE : " occurs, and below, a
    // section exactly when the letter follows it, as in "PAGE : C".
    if (editor::instructionSummary(page, Name, Name).has_value() != (page.find(header) != std::string_view::npos))
        std::abort();
    const auto section = editor::optionSection(page, Name, letter);
    if (section.has_value() != (page.find(header + letter) != std::string_view::npos))
        std::abort();
    if (!section)
        return;
    if (section->rows.size() > static_cast<std::size_t>(editor::MaxParameterRows)
        || section->description.find('\r') != std::string::npos)
        std::abort();
    for (const editor::ParameterRow& row : section->rows) {
        // A row without a label must have kind 0, and only kind 'G' may carry values.
        if ((row.label.empty() && row.kind != 0) || (row.kind != 'G' && !row.values.empty()))
            std::abort();
        // A range written in a few characters can expand to more values than the page has bytes,
        // so it gets a fixed bound; listed values can't outnumber the bytes.
        if (row.rangeValues ? row.values.size() > 100000 : row.values.size() > page.size())
            std::abort();
        for (const std::string& value : row.values)
            if (value.find('\r') != std::string::npos)
                std::abort();
        if (editor::rowCaption(row).find('#') != std::string::npos)
            std::abort();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view page(reinterpret_cast<const char*>(data) + 1, size - 1);
    checkLetters(page);
    // The first byte only picks the letter: 28 % 26 is 2, which gives 'C'. An input of one byte
    // therefore tests an empty page.
    checkSection(page, static_cast<char>('A' + data[0] % 26));
    return 0;
}
