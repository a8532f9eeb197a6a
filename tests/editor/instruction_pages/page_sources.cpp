/*
 * Parses the text of the statement pages into one map, and guide files into Chapter values.
 * readSources gathers the .txt files of a folder, sorts them and hands them one by one to
 * readFamily, which adds to the same Sources. Two passes over the filled map follow, first
 * dropping blank summary ends, then filling in the "comme" twins, so a twin may be read before its
 * model. Mistakes in the text go to an error list and parsing carries on; only a chapter with a
 * wrong title line gives no result.
 */
#include "page_sources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>

namespace pages {

namespace fs = std::filesystem;

namespace {

std::string trimmed(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t");
    // A line of blanks and tabs has no first character to keep, and substr at npos would throw.
    if (first == std::string::npos)
        return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// Works as a small state machine: current is the statement being filled and inExample tells
// whether indented lines are program lines. The order of the tests matters, since the first one
// that matches consumes the line.
void readFamily(const fs::path& file, Sources& sources)
{
    std::ifstream in(file, std::ios::binary);
    const std::string family = file.stem().string();
    Described* current = nullptr;
    std::string name;
    bool inExample = false;
    int lineNumber = 0;
    const auto fail = [&](const std::string& what) {
        sources.errors.push_back(file.filename().string() + ":" + std::to_string(lineNumber) + ": " + what);
    };
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Comment lines are dropped even inside an example, but they are already counted, so
        // reported line numbers match the file.
        if (line.starts_with("#"))
            continue;
        if (line.starts_with("== ")) {
            name = trimmed(line.substr(3));
            // This test has to come before the lookup with [], which creates the entry. After a
            // duplicate is reported, its lines are added to the first description.
            if (sources.statements.contains(name))
                fail(name + " is described twice");
            // The pointer stays valid while later statements are inserted, because std::map does
            // not move its elements.
            current = &sources.statements[name];
            current->family = family;
            inExample = false;
            continue;
        }
        if (!current) {
            if (!trimmed(line).empty())
                fail("text before the first statement");
            continue;
        }
        if (inExample) {
            if (line.starts_with("  ")) {
                // Takes off the two blanks of the page format only, so deeper indentation stays. "
                // ! Dessin" becomes "! Dessin", then "!" and a tab before "Dessin".
                std::string program = line.substr(2);
                if (program.starts_with("! "))
                    program = "!\t" + program.substr(2);
                current->example.push_back(program);
                continue;
            }
            // A blank line ends the example quietly. Any other unindented line is reported and
            // consumed here, so an option line directly after an example is not read as an option.
            if (!trimmed(line).empty())
                fail(name + ": example lines are indented by two blanks");
            inExample = false;
            continue;
        }
        if (line.starts_with("-- ") && line.size() >= 4 && line[3] >= 'A' && line[3] <= 'Z') {
            if (findOption(*current, line[3]))
                fail(name + ": option " + line[3] + " is described twice");
            current->options.push_back({ line[3], trimmed(line.substr(4)), {}, {} });
            continue;
        }
        // Operands without a letter are kept as an option with letter 0, so labels and notes
        // attach to them as to any other option.
        if (trimmed(line) == "--") {
            if (findOption(*current, 0))
                fail(name + ": the operands are described twice");
            current->options.push_back({ 0, {}, {}, {} });
            continue;
        }
        if (line.starts_with("=> ")) {
            if (current->options.empty())
                fail(name + ": a note before any option");
            else
                current->options.back().note += (current->options.back().note.empty() ? "" : " ") + trimmed(line.substr(3));
            continue;
        }
        // Compared after trimming and before the label test, so an indented "exemple" also starts
        // the example and is never a label.
        if (trimmed(line) == "exemple") {
            inExample = true;
            continue;
        }
        // An indented line is a label only once an option exists; before that it falls through to
        // the summary.
        if (line.starts_with("  ") && !current->options.empty()) {
            current->options.back().labels.push_back(trimmed(line));
            continue;
        }
        if (!current->options.empty()) {
            if (!trimmed(line).empty())
                fail(name + ": summary text after an option");
            continue;
        }
        // Leading blank lines are skipped, while those after some text are kept as empty strings.
        // The ones left at the end are removed in readSources.
        if (!trimmed(line).empty() || !current->summary.empty())
            current->summary.push_back(trimmed(line));
    }
}

}

Sources readSources(const fs::path& folder)
{
    Sources sources;
    std::vector<fs::path> files;
    std::error_code error;
    // With an error code passed, a folder that cannot be opened gives an empty loop and an entry
    // in errors instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    if (error)
        sources.errors.push_back("cannot read " + folder.string());
    // Directory iteration has no set order; sorting makes the order of errors, and which of two
    // duplicates comes first, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        readFamily(file, sources);
    // Must run before the twins are resolved: a blank line after "comme OTHER" would make the
    // summary two lines long and hide the twin.
    for (auto& [name, described] : sources.statements)
        while (!described.summary.empty() && described.summary.back().empty())
            described.summary.pop_back();
    for (auto& [name, described] : sources.statements) {
        if (described.summary.size() != 1 || !described.summary[0].starts_with("comme ") || !described.options.empty())
            continue;
        const std::string other = trimmed(described.summary[0].substr(6));
        const auto found = sources.statements.find(other);
        // A model whose own "comme" line is still unresolved is refused, which also catches a
        // statement that names itself.
        if (found == sources.statements.end() || found->second.summary.empty() || found->second.summary[0].starts_with("comme ")) {
            sources.errors.push_back(name + ": no description of " + other + " to take");
            continue;
        }
        // The copy overwrites the whole entry, so the twin's own family is saved first and put
        // back.
        const std::string family = described.family;
        described = found->second;
        described.family = family;
        described.summary.insert(described.summary.begin(),
            "Comme " + other + ", pour un contrôle de la zone fixe de la fenêtre, qui ne défile pas avec la feuille.");
        for (auto& line : described.example) {
            std::string renamed;
            // Copies the line into a new string, so an inserted name is not scanned again. With
            // other "PAGE", a tab followed by "PAGE(A" matches after the tab and has its name
            // changed, while "XPAGE(" is left alone because a letter precedes the match.
            for (std::size_t at = 0; at < line.size();) {
                const bool call = line.compare(at, other.size() + 1, other + "(") == 0
                    && (at == 0 || !std::isalnum(static_cast<unsigned char>(line[at - 1])));
                renamed += call ? name + "(" : std::string(1, line[at]);
                at += call ? other.size() + 1 : 1;
            }
            line = renamed;
        }
    }
    return sources;
}

std::optional<Chapter> readChapter(const fs::path& file, ExampleWanted wanted, std::vector<std::string>& errors)
{
    std::ifstream in(file, std::ios::binary);
    Chapter chapter;
    bool inExample = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (chapter.title.empty()) {
            if (!line.starts_with("= ")) {
                errors.push_back(file.filename().string() + ": the first line is not \"= Title\"");
                return std::nullopt;
            }
            chapter.title = trimmed(line.substr(2));
            continue;
        }
        if (inExample && line.starts_with("  ")) {
            std::string program = line.substr(2);
            if (program.starts_with("! "))
                program = "!\t" + program.substr(2);
            chapter.example.push_back(program);
            continue;
        }
        // Unlike in readFamily, the line that ends an example is still examined below, so it can
        // be a paragraph. Paragraphs go to before until the example has its first line, then to
        // after.
        inExample = false;
        if (trimmed(line) == "exemple" && wanted == ExampleWanted::No) {
            errors.push_back(file.filename().string() + ": a walk through a tool has no example");
        } else if (trimmed(line) == "exemple") {
            if (!chapter.example.empty())
                errors.push_back(file.filename().string() + ": more than one example");
            inExample = true;
        } else if (!trimmed(line).empty()) {
            (chapter.example.empty() ? chapter.before : chapter.after).push_back(trimmed(line));
        }
    }
    if (chapter.example.empty() && wanted == ExampleWanted::Yes)
        errors.push_back(file.filename().string() + ": no example");
    return chapter;
}

// The result points into described.options, so it is valid only until that vector changes. Letter
// 0 finds the operands entry; null means no such option.
const Option* findOption(const Described& described, char letter)
{
    for (const auto& option : described.options)
        if (option.letter == letter)
            return &option;
    return nullptr;
}

}
