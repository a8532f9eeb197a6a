#pragma once

// What the instruction assistant reads from the plain text of a help page
// (CR LF lines): the option letters, the summary, and an option's
// description, parameter rows and note. name is the instruction's name as
// the page writes it.

#include "base/text_encoding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr int MaxParameterRows = 15;

// A parameter line: its label, its kind letter (0 when the label is empty)
// and, for kind G, its value list.
struct ParameterRow {
    std::string label;
    char kind = 0;
    std::vector<std::string> values;
    bool rangeValues = false; // the values are the entries themselves
};

struct OptionSection {
    std::string description;
    std::vector<ParameterRow> rows;
    std::string workText; // the heading and the note, as the work text shows them
};

// Letters A to Z that have an option line "name TAB letter" or "name TAB TAB letter".
std::string optionLetters(std::string_view page, base::TextView name);

// The text before the first section header, tidied; nullopt without a header.
std::optional<std::string> instructionSummary(std::string_view page, base::TextView name, base::TextView shownName);

// The section of letter, or with letter 0 the operands of a statement without option letters;
// nullopt when the page has no "name : letter".
std::optional<OptionSection> optionSection(std::string_view page, base::TextView name, char letter);

// The suffix a kind adds to its row's label.
std::string_view kindSuffix(char kind);

// The label with its kind's suffix, every "#" removed.
std::string rowCaption(const ParameterRow& row);

}
