// Writes the help page of every statement the engine and the run window know
// into resources/install/ressources/instructions: "langage" for the engine's
// statements, "fenetre" for the run window's. A statement described in
// resources/instruction-pages gets its described page (operand kinds from the
// signature table), any other a short page of its operands.
//   qaros_make_instruction_pages <source folder>
//     writes the pages; run by hand when the descriptions or signatures change
//   qaros_make_instruction_pages --check <source folder> <examples folder>
//     checks that every statement is described (but those listed in
//     without_page.txt), that each description names every option letter of
//     the statement (or, for a statement without letters, describes its
//     operands), that each says in words what the statement does and gives back
//     (minimumProseWords), and that the pages written are those of the descriptions;
//     writes each example to <examples folder>/<langage|fenetre>/NAME.kivs
// The chapters of the guide, resources/guide, are written and checked the same way into
// resources/install/documentation/kiv, their examples going to <examples folder>/guide; the
// walks through the tools, resources/guide/outils, into resources/install/documentation/outils.

#include "kiv/engine/engine.h"

#include "page_sources.h"

#include "base/install_folder.h"
#include "base/keyword_table.h"
#include "base/windows1252.h"
#include "kiv/compiler/signature_table.h"
#include "kiv/statements/engine_statements.h"
#include "runwindow/engine_link.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The kind letters of a signature's arguments: A number, B text, C numeric
// variable, D text variable.
std::string argumentKinds(std::string_view signature)
{
    std::string kinds;
    auto digit = [&](std::size_t& at) -> int {
        if (at >= signature.size())
            return 0;
        const char c = signature[at++];
        return c >= 'a' ? c - 'a' + 10 : c - '0';
    };
    for (std::size_t at = 0; at < signature.size();) {
        switch (digit(at)) {
        case 1: {
            const int numbers = digit(at), texts = digit(at), variables = digit(at);
            kinds += std::string(numbers, 'A') + std::string(texts, 'B') + std::string(variables, 'C');
            break;
        }
        case 2:
            kinds += std::string(digit(at), 'A');
            break;
        case 3:
            digit(at);
            kinds += 'B';
            break;
        case 4: {
            digit(at);
            digit(at);
            kinds += digit(at) == 0 ? 'C' : 'D';
            break;
        }
        default:
            return kinds;
        }
    }
    return kinds;
}

const char* labelOf(char kind)
{
    switch (kind) {
    case 'A': return "Nombre";
    case 'B': return "Texte";
    case 'C': return "Variable";
    default: return "Variable texte";
    }
}

std::string letterList(const kiv::StatementSyntax& syntax)
{
    std::string letters;
    for (const char letter : syntax.allowedLetters)
        if (letter >= 'A' && letter <= 'Z')
            letters += letter;
    return letters;
}

std::string operandKinds(const kiv::StatementSyntax& syntax, char letter)
{
    const auto* pair = kiv::findSignaturePair(syntax.pairs, letter);
    return pair ? argumentKinds(pair->signature) : std::string();
}

std::string shortPage(const std::string& name, const kiv::StatementSyntax& syntax)
{
    const auto letters = letterList(syntax);
    std::string page;
    for (const char letter : letters)
        page += name + "\t" + letter + "-Option " + letter + "\r\n";
    page += "Instruction " + name + ".";
    if (!letters.empty())
        page += std::string(" Appel : ") + name + "(lettre, arguments).";
    page += "\r\n\r\n";
    for (const char letter : letters) {
        page += name + " : " + letter + "\r\n";
        const auto kinds = operandKinds(syntax, letter);
        for (std::size_t i = 0; i < kinds.size() && i < 15; ++i)
            page += "\t" + std::to_string(i + 1) + "\t" + labelOf(kinds[i]) + " " + std::to_string(i + 1) + "\t\t" + kinds[i] + "\r\n";
        page += "\r\n";
    }
    return page;
}

// The operand rows of an option: its labels, each with the kind the
// signature gives or, for a statement compiled by its own steps, the kind the
// label names after "|" ("Nombre|A"); kind 0 when neither says.
std::vector<std::pair<std::string, char>> operandRows(const kiv::StatementSyntax& syntax, char letter, const pages::Option* option)
{
    const auto kinds = operandKinds(syntax, letter);
    const std::size_t labels = option ? option->labels.size() : 0;
    std::vector<std::pair<std::string, char>> rows;
    for (std::size_t i = 0; i < std::max(kinds.size(), labels); ++i) {
        std::string label = i < labels ? option->labels[i] : labelOf(kinds[i]) + std::string(" ") + std::to_string(i + 1);
        char kind = i < kinds.size() ? kinds[i] : 0;
        if (const auto bar = label.rfind('|'); bar != std::string::npos && bar + 2 == label.size()) {
            if (kind == 0)
                kind = label.back();
            label.erase(bar);
        }
        rows.emplace_back(label, kind);
    }
    return rows;
}

// The page of a described statement (UTF-8): the option lines, the summary
// and the example, then a section per option with its operands and its note.
std::string describedPage(const std::string& name, const kiv::StatementSyntax& syntax, const pages::Described& described)
{
    const auto letters = letterList(syntax);
    std::string page;
    for (const char letter : letters) {
        const auto* option = pages::findOption(described, letter);
        page += name + "\t" + letter + "-" + (option ? option->description : "Option " + std::string(1, letter)) + "\r\n";
    }
    for (const auto& line : described.summary)
        page += line + "\r\n";
    page += "Exemple :\r\n";
    for (const auto& line : described.example)
        page += line + "\r\n";
    page += "\r\n";
    // The section of a letter, or of letter 0: the operands of a statement without letters, under
    // the header "NAME : ", which also ends the summary the assistant shows.
    const auto section = [&](char letter) {
        const std::string key = letter ? std::string(1, letter) : std::string();
        page += name + " : " + key + "\r\n";
        const auto* option = pages::findOption(described, letter);
        const auto rows = operandRows(syntax, letter, option);
        for (std::size_t i = 0; i < rows.size() && i < 15; ++i)
            page += "\t" + std::to_string(i + 1) + "\t" + rows[i].first + "\t\t" + rows[i].second + "\r\n";
        if (option && !option->note.empty())
            page += "NOTE : " + key + "\r\n" + option->note + "\r\n";
        page += "\r\n";
    };
    if (letters.empty())
        section(0);
    for (const char letter : letters)
        section(letter);
    return page;
}

// A page says what its statement is for and what it gives back in at least this many words.
constexpr int minimumProseWords = 40;

// The words of a description's summary and notes, but for its lines of errors and restricted mode.
int proseWords(const pages::Described& described)
{
    std::string prose;
    for (const auto& line : described.summary)
        if (!line.starts_with("Erreurs :") && !line.starts_with("Mode restreint :"))
            prose += line + " ";
    for (const auto& option : described.options)
        prose += option.note + " ";
    std::istringstream words(prose);
    return static_cast<int>(std::distance(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()));
}

// What is wrong with a description, one problem a line.
std::vector<std::string> descriptionProblems(const std::string& name, const kiv::StatementSyntax& syntax, const pages::Described& described)
{
    std::vector<std::string> problems;
    const auto letters = letterList(syntax);
    for (const char letter : letters)
        if (!pages::findOption(described, letter))
            problems.push_back(name + ": option " + letter + " is not described");
    if (letters.empty() && !pages::findOption(described, 0))
        problems.push_back(name + ": takes no option letter and its operands are not described (\"--\" and their labels)");
    for (const auto& option : described.options) {
        const std::string what = option.letter ? "option " + std::string(1, option.letter) : std::string("the operands");
        if (option.letter == 0 && !letters.empty())
            problems.push_back(name + ": takes option letters; its operands are described under them");
        else if (option.letter != 0 && letters.find(option.letter) == std::string::npos)
            problems.push_back(name + ": option " + option.letter + " is not one of the statement's");
        else {
            for (const auto& [label, kind] : operandRows(syntax, option.letter, &option))
                if (std::string_view("ABCDEFG").find(kind) == std::string_view::npos || kind == 0)
                    problems.push_back(name + ": " + what + ": the operand \"" + label + "\" is of no known kind");
            if (option.labels.size() < operandKinds(syntax, option.letter).size())
                problems.push_back(name + ": " + what + ": operands without a label");
            if (option.letter == 0 && option.labels.empty())
                problems.push_back(name + ": the operands have no label");
        }
        if (option.letter != 0 && option.description.empty())
            problems.push_back(name + ": option " + option.letter + " says nothing");
    }
    const auto hasLine = [&](std::string_view start) {
        return std::any_of(described.summary.begin(), described.summary.end(), [&](const std::string& line) { return line.starts_with(start); });
    };
    if (described.summary.empty())
        problems.push_back(name + ": no summary");
    if (!hasLine("Erreurs :"))
        problems.push_back(name + ": no line \"Erreurs :\"");
    if (!hasLine("Mode restreint :"))
        problems.push_back(name + ": no line \"Mode restreint :\"");
    if (described.example.empty())
        problems.push_back(name + ": no example");
    if (const int words = proseWords(described); words < minimumProseWords)
        problems.push_back(name + ": " + std::to_string(words) + " words of prose, fewer than " + std::to_string(minimumProseWords)
            + " (the summary and the notes, without the lines of errors and of the restricted mode)");
    return problems;
}

std::string rtfOf(const std::string& text)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if (c == '\t')
            rtf += "\\tab ";
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rtf += "\\par\r\n";
            ++i;
        } else if (c == '\\' || c == '{' || c == '}') {
            rtf += '\\';
            rtf += static_cast<char>(c);
        } else if (c >= 0x80) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", c);
            rtf += hex;
        } else
            rtf += static_cast<char>(c);
    }
    return rtf + "}";
}

std::string readWhole(const fs::path& file);

// RTF text of UTF-8 text: special characters escaped, others in Windows-1252.
std::string rtfText(const std::string& utf8)
{
    const std::string rtf = rtfOf(base::utf8ToWindows1252(utf8));
    const std::string head = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 ";
    return rtf.substr(head.size(), rtf.size() - head.size() - 1);
}

// A guide chapter as the help viewer shows it: a title, paragraphs and the program in colour.
std::string chapterRtf(const pages::Chapter& chapter)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}\r\n"
                      "{\\colortbl ;\\red0\\green64\\blue128;\\red128\\green0\\blue0;}\r\n";
    rtf += "\\pard\\qc\\plain\\f0\\fs32\\b\\cf1 " + rtfText(chapter.title) + "\\par\r\n";
    const auto paragraphs = [&](const std::vector<std::string>& lines) {
        for (const auto& line : lines)
            rtf += "\\pard\\plain\\f0\\fs20 " + rtfText(line) + "\\par\r\n";
    };
    paragraphs(chapter.before);
    for (const auto& line : chapter.example)
        rtf += "\\pard\\plain\\f1\\fs20\\cf2 " + rtfText(line) + "\\par\r\n";
    paragraphs(chapter.after);
    return rtf + "}\r\n";
}

// Each block of the example opens with the header the editor names a block by: "!\t---",
// "!\tName", "!\t---".
bool namesItsBlocksAsTheEditor(const std::vector<std::string>& example)
{
    const std::string rule = "!\t---";
    for (std::size_t i = 0; i < example.size(); ++i) {
        if (!example[i].starts_with('!') || (i > 0 && example[i - 1].starts_with('!')))
            continue;
        if (i + 2 >= example.size() || example[i] != rule || example[i + 2] != rule
            || !example[i + 1].starts_with("!\t") || example[i + 1] == rule)
            return false;
    }
    return true;
}

// Writes or checks the chapters of a folder of the guide into the documentation theme shown; in
// check mode writes each example to examples/guide.
void guideChapters(const fs::path& folder, const fs::path& shown, pages::ExampleWanted wanted, bool check, const fs::path& examples,
    std::vector<std::string>& problems)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".txt")
            continue;
        const auto chapter = pages::readChapter(entry.path(), wanted, problems);
        if (!chapter)
            continue;
        const std::string name = entry.path().stem().string();
        const fs::path file = shown / base::fileNamePath(base::TextView(name + ".rtf"));
        const std::string rtf = chapterRtf(*chapter);
        if (!check) {
            fs::create_directories(shown);
            std::ofstream(file, std::ios::binary) << rtf;
            continue;
        }
        if (readWhole(file) != rtf)
            problems.push_back(file.string() + " is not the chapter its text gives; run qaros_make_instruction_pages");
        if (chapter->example.empty())
            continue;
        if (!namesItsBlocksAsTheEditor(chapter->example))
            problems.push_back(entry.path().string() + ": a block of the example lacks the header \"! ---\", \"! Name\", \"! ---\"");
        fs::create_directories(examples / "guide");
        std::ofstream out(examples / "guide" / (name + ".kivs"), std::ios::binary);
        for (const auto& line : chapter->example)
            out << base::utf8ToWindows1252(line) << "\r\n";
    }
    // The guide has the one source: a chapter shown with no text behind it is written by hand.
    if (!check)
        return;
    for (const auto& entry : fs::directory_iterator(shown, error)) {
        if (entry.path().extension() != ".rtf")
            continue;
        const std::string stem = entry.path().stem().string();
        if (!fs::exists(folder / (stem + ".txt")))
            problems.push_back(entry.path().string() + " has no text in " + folder.string());
    }
}

// The Kiv chapters, each with its example, and the walks through the tools, in a theme of their own.
void guide(const fs::path& source, bool check, const fs::path& examples, std::vector<std::string>& problems)
{
    const fs::path texts = source / "resources" / "guide";
    const fs::path shown = source / "resources" / "install" / "documentation";
    guideChapters(texts, shown / "kiv", pages::ExampleWanted::Yes, check, examples, problems);
    guideChapters(texts / "outils", shown / "outils", pages::ExampleWanted::No, check, examples, problems);
}

std::string readWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> readNames(const fs::path& file)
{
    std::set<std::string> names;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && !line.starts_with('#'))
            names.insert(line);
    return names;
}

}

int main(int argc, char** argv)
{
    const bool check = argc == 4 && std::string_view(argv[1]) == "--check";
    if (!check && argc != 2) {
        std::fprintf(stderr, "usage: %s [--check] <source folder> [<examples folder>]\n", argv[0]);
        return 2;
    }
    const fs::path source = argv[check ? 2 : 1];
    const fs::path root = source / "resources" / "install" / "ressources" / "instructions";
    const auto sources = pages::readSources(source / "resources" / "instruction-pages");
    const auto withoutPage = readNames(source / "tests" / "editor" / "instruction_pages" / "without_page.txt");
    std::vector<std::string> problems = sources.errors;

    kiv::Engine engineOnly;
    kiv::registerEngineStatements(engineOnly);
    kiv::Engine withWindow;
    kiv::registerEngineStatements(withWindow);
    runwindow::registerRunWindowStatements(withWindow);
    const base::KeywordTable keywords;
    std::set<std::string> built;
    int written = 0;
    for (int opcode = kiv::FirstStatementOpcode; opcode <= kiv::LastStatementOpcode; ++opcode) {
        if (!withWindow.hasStatement(opcode))
            continue;
        const std::string name = keywords.name(opcode);
        if (name.empty())
            continue;
        built.insert(name);
        const auto syntax = kiv::statementSyntax(opcode);
        const std::string category = engineOnly.hasStatement(opcode) ? "langage" : "fenetre";
        const auto described = sources.statements.find(name);
        std::string page;
        if (described != sources.statements.end()) {
            page = rtfOf(base::utf8ToWindows1252(describedPage(name, syntax, described->second)));
            for (auto& problem : descriptionProblems(name, syntax, described->second))
                problems.push_back(std::move(problem));
            if (withoutPage.contains(name))
                problems.push_back(name + " is described: take it out of without_page.txt");
        } else {
            page = rtfOf(shortPage(name, syntax));
            if (!withoutPage.contains(name))
                problems.push_back(name + " has no described page");
        }
        const fs::path file = root / category / base::fileNamePath(base::TextView(name + ".rtf"));
        if (check) {
            if (readWhole(file) != page)
                problems.push_back(name + ": " + file.string() + " is not the page its description gives; run qaros_make_instruction_pages");
            if (described != sources.statements.end() && !described->second.example.empty()) {
                const fs::path examples = fs::path(argv[3]) / category;
                fs::create_directories(examples);
                std::ofstream out(examples / (name + ".kivs"), std::ios::binary);
                for (const auto& line : described->second.example)
                    out << base::utf8ToWindows1252(line) << "\r\n";
            }
        } else {
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << page;
            ++written;
        }
    }
    guide(source, check, check ? fs::path(argv[3]) : fs::path(), problems);
    for (const auto& [name, described] : sources.statements)
        if (!built.contains(name))
            problems.push_back(name + " (" + described.family + ") is not a statement built");
    for (const auto& name : withoutPage)
        if (!built.contains(name))
            problems.push_back(name + " of without_page.txt is not a statement built");
    for (const auto& problem : problems)
        std::cerr << problem << "\n";
    if (!check)
        std::printf("%d pages\n", written);
    return problems.empty() || !check ? 0 : 1;
}
