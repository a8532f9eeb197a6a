// Writes the short help page of every statement the engine and the run window
// know, from the signature table, into resources/install/ressources/instructions:
// "langage" for the engine's statements, "fenetre" for the run window's.
// Run by hand when statements or signatures change:
//   qaros_make_instruction_pages <source folder>

#include "kiv/engine/engine.h"

#include "base/install_folder.h"
#include "base/keyword_table.h"
#include "kiv/compiler/signature_table.h"
#include "kiv/statements/engine_statements.h"
#include "runwindow/engine_link.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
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

std::string pageText(const std::string& name, const kiv::StatementSyntax& syntax)
{
    std::string letters;
    for (const char letter : syntax.allowedLetters)
        if (letter >= 'A' && letter <= 'Z')
            letters += letter;
    std::string page;
    for (const char letter : letters)
        page += name + "\t" + letter + "-Option " + letter + "\r\n";
    page += "Instruction " + name + ".";
    if (!letters.empty())
        page += std::string(" Appel : ") + name + "(lettre, arguments).";
    page += "\r\n\r\n";
    for (const char letter : letters) {
        page += name + " : " + letter + "\r\n";
        const auto* pair = kiv::findSignaturePair(syntax.pairs, letter);
        const auto kinds = pair ? argumentKinds(pair->signature) : std::string();
        for (std::size_t i = 0; i < kinds.size() && i < 15; ++i)
            page += "\t" + std::to_string(i + 1) + "\t" + labelOf(kinds[i]) + " " + std::to_string(i + 1) + "\t\t" + kinds[i] + "\r\n";
        page += "\r\n";
    }
    return page;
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

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <source folder>\n", argv[0]);
        return 2;
    }
    const fs::path root = fs::path(argv[1]) / "resources" / "install" / "ressources" / "instructions";
    kiv::Engine engineOnly;
    kiv::registerEngineStatements(engineOnly);
    kiv::Engine withWindow;
    kiv::registerEngineStatements(withWindow);
    runwindow::registerRunWindowStatements(withWindow);
    const base::KeywordTable keywords;
    int written = 0;
    for (int opcode = kiv::FirstStatementOpcode; opcode <= kiv::LastStatementOpcode; ++opcode) {
        if (!withWindow.hasStatement(opcode))
            continue;
        const std::string name = keywords.name(opcode);
        if (name.empty())
            continue;
        const fs::path folder = root / (engineOnly.hasStatement(opcode) ? "langage" : "fenetre");
        fs::create_directories(folder);
        std::ofstream(folder / base::fileNamePath(name + ".rtf"), std::ios::binary) << rtfOf(pageText(name, kiv::statementSyntax(opcode)));
        ++written;
    }
    std::printf("%d pages\n", written);
    return 0;
}
