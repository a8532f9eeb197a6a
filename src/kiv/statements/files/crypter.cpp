// CRYPTER: a file turned into a password-protected text file and back.
//
// The protected file is one compressed text: line 1 the password enciphered
// under CipherKey, then the compressed bytes of the source as shifted
// hexadecimal digit pairs, 1000 bytes a line, every line ended by CR LF.

#include "kiv/statements/files/file_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/compression.h"
#include "base/memory_budget.h"
#include "base/replacing_file.h"
#include "base/system_facts.h"
#include "base/text.h"

#include <algorithm>

namespace kiv {

namespace {

constexpr int firstDigitOffset = 17;  // "0".."9" -> 65..74, "A".."F" -> 82..87
constexpr int secondDigitOffset = 40; // "0".."9" -> 88..97, "A".."F" -> 105..110
constexpr std::size_t bytesPerLine = 1000;
constexpr std::string_view hexDigits = "0123456789ABCDEF";
// A protected file is held whole in memory: its text and its file are bounded alike, and by
// what the cipher's memory budget has left.
constexpr std::size_t maxProtectedText = std::size_t { 1 } << 31;
// The password line is read before the rest is expanded.
constexpr std::size_t maxPasswordLine = 4096;

// What the cipher may still hold, split into the parts one file needs at once.
std::size_t cipherBytesLeft(std::size_t parts)
{
    const base::MemoryBudget& budget = base::memoryBudget(base::MemoryFamily::Cipher);
    return std::min(maxProtectedText, (budget.limit() - std::min(budget.used(), budget.limit())) / parts);
}

std::string passwordText(const base::Text& password)
{
    base::Text text = base::trimBlanks(password);
    std::replace(text.begin(), text.end(), ' ', 'a');
    return std::move(text).bytes();
}

base::TextCipher cipherOf(const Engine& engine)
{
    base::TextCipher cipher;
    cipher.setKey(engine.CipherKey);
    return cipher;
}

// A line read as one field: leading blanks skipped, up to a comma, or between double quotes.
std::string field(std::string_view line)
{
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    line.remove_prefix(start);
    if (line.front() == '"') {
        const auto end = line.find('"', 1);
        return std::string(line.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1));
    }
    return std::string(line.substr(0, line.find(',')));
}

int digitValue(int code)
{
    const auto at = hexDigits.find(static_cast<char>(code));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool encryptFile(const Engine& engine, base::TextView source, base::TextView target, const std::string& password)
{
    // The source, its compressed bytes and their digits (twice as many) are held at once.
    std::string bytes;
    if (!readScriptFile(engine, source, bytes, cipherBytesLeft(4)))
        return false;
    base::BudgetShare held(base::MemoryFamily::Cipher);
    held.resize(bytes.size() * 4);
    const std::string compressed = base::compressBytes(bytes);
    bytes = {};
    std::string text = cipherOf(engine).encrypt(password) + "\r\n";
    for (std::size_t i = 0; i < compressed.size(); ++i) {
        const auto byte = static_cast<unsigned char>(compressed[i]);
        text += static_cast<char>(hexDigits[byte >> 4] + firstDigitOffset);
        text += static_cast<char>(hexDigits[byte & 15] + secondDigitOffset);
        if ((i + 1) % bytesPerLine == 0 || i + 1 == compressed.size())
            text += "\r\n";
    }
    return writeScriptFile(engine, target, base::compressBytes(text));
}

bool decryptFile(const Engine& engine, base::TextView file, base::TextView target, const std::string& password)
{
    // The file, its text, and the data of half as many bytes as the text's digits are held at once.
    std::string compressed;
    if (!readScriptFile(engine, file, compressed, cipherBytesLeft(3)))
        return false;
    base::BudgetShare held(base::MemoryFamily::Cipher);
    held.resize(compressed.size());
    std::string head;
    if (!base::expandBytesStart(compressed, head, maxPasswordLine))
        return false;
    // A wrong password or key leaves the target as it was, and nothing more is expanded.
    const std::string_view firstLine = std::string_view(head).substr(0, head.find("\r\n"));
    if (head.empty() || firstLine.size() == maxPasswordLine || cipherOf(engine).encrypt(field(firstLine)) != password)
        return false;
    std::string text;
    if (!base::expandBytes(compressed, text, cipherBytesLeft(3) * 2))
        return false;
    held.resize(compressed.size() + text.size() + text.size() / 2);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.emplace_back(std::string_view(text).substr(start, end - start));
        start = end + 2;
    }
    std::string data;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string digits = field(lines[i]);
        for (std::size_t k = 0; k + 1 < digits.size(); k += 2) {
            const int high = digitValue(static_cast<unsigned char>(digits[k]) - firstDigitOffset);
            const int low = digitValue(static_cast<unsigned char>(digits[k + 1]) - secondDigitOffset);
            if (high < 0 || low < 0)
                return false;
            data += static_cast<char>(high * 16 + low);
        }
    }
    const auto out = replaceScriptFile(engine, target);
    return static_cast<bool>(base::expandBytesInto(data, *out, maxProtectedText));
}

} // namespace

void execCrypter(Engine& engine)
{
    StatementOperands in(engine);
    const char option = in.option();
    if ((option == 'A' || option == 'B') && refusedInRestrictedMode(engine))
        return;
    switch (option) {
    case 'A': case 'B': {
        const auto source = in.trimmedText();
        const auto target = in.trimmedText();
        const auto password = in.trimmedText();
        if (!password)
            return;
        if (source->empty() || target->empty() || password->empty()) {
            in.storeNumber(0);
            return;
        }
        const bool done = option == 'A' ? encryptFile(engine, *source, *target, passwordText(*password))
                                        : decryptFile(engine, *source, *target, passwordText(*password));
        in.storeNumber(done ? 1 : 0);
        break;
    }
    case 'C':
        if (const auto choice = in.whole(0, 1))
            engine.CipherKey = *choice == 1 ? base::upperCase(base::userName())
                                            : (engine.host() ? engine.host()->defaultFileCipherKey() : std::string());
        break;
    default:
        break;
    }
}

} // namespace kiv
