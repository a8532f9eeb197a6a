#pragma once

// The described help pages of the statements, read from the family files of
// resources/instruction-pages (UTF-8 text):
//
//   == NAME                 a statement; the lines up to its first option are its summary
//   -- L description        an option letter and what it does
//   --                      (alone) the operands of a statement that takes no option letter
//     label                 (indented) the label of the option's next operand
//   => text                 what the option gives back, shown as its note
//   exemple                 the lines indented below it form a program that runs
//   comme OTHER             (alone under "== NAME") the twin of OTHER on the fixed layer:
//                           OTHER's page, its example calling NAME
//
// Lines beginning with "#" are comments. In an example, "! Name" starts a block.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pages {

struct Option {
    char letter = 0; // 0: the operands of a statement without option letters
    std::string description;
    std::vector<std::string> labels;
    std::string note;
};

struct Described {
    std::string family; // the file it comes from, without .txt
    std::vector<std::string> summary;
    std::vector<Option> options;
    std::vector<std::string> example; // program lines, "!\tName" starting a block
};

struct Sources {
    std::map<std::string, Described> statements;
    std::vector<std::string> errors;
};

// Every family file of folder, in name order.
Sources readSources(const std::filesystem::path& folder);

const Option* findOption(const Described& described, char letter);

// A chapter of the guide, read from a file of resources/guide (UTF-8 text): its first line
// "= Title", then paragraphs, one a line, and one "exemple" whose indented lines form a
// complete program that opens its window. A walk through a tool, in resources/guide/outils,
// has no example.
struct Chapter {
    std::string title;
    std::vector<std::string> before; // the paragraphs before the example
    std::vector<std::string> example;
    std::vector<std::string> after;
};

enum class ExampleWanted { Yes, No };
std::optional<Chapter> readChapter(const std::filesystem::path& file, ExampleWanted wanted, std::vector<std::string>& errors);

}
