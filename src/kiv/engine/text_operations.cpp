// The 26 operations of a text assignment, letters A to Z.

#include "base/number_text.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/long_path.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace kiv {

namespace {

const std::string LineBreak = "\r\n";

bool endsStatement(std::uint8_t b)
{
    return b == statement::Statement || b == statement::Assignment || b == statement::ProcedureEnd
        || b == header::Mark1 || b == statement::Indent || b == statement::Comment;
}

// Folder part of a path: cut at the last ":" (kept) or separator (dropped).
std::optional<std::string> folderPart(const std::string& path)
{
    for (std::size_t i = path.size(); i-- > 0;) {
        if (path[i] == ':')
            return trimSpaces(path.substr(0, i + 1));
        if (path[i] == '\\' || path[i] == '/')
            return trimSpaces(path.substr(0, i));
    }
    return std::nullopt;
}

// Nothing when the result would be longer than limit.
std::optional<std::string> applyQ(const std::string& s, int mode, std::size_t limit)
{
    const auto swap = [&](std::string_view from, std::string_view to) { return replaceAllWithin(s, from, to, limit); };
    const auto swapTwice = [&](std::string_view from1, std::string_view to1, std::string_view from2, std::string_view to2) {
        const auto once = swap(from1, to1);
        return once ? replaceAllWithin(*once, from2, to2, limit) : std::nullopt;
    };
    switch (mode) {
    case 0: return swap("\t", " ");
    case 1: return swap(" ", "\t");
    case 2: return swap(" ", "_");
    case 3: return swap("_", " ");
    case 4: return swap(LineBreak, " ");
    case 5: return swap(" ", LineBreak);
    case 6: return swap("\"", "'");
    case 7: return swap("'", "\"");
    case 8: return swap("\"", " ");
    case 9: return swap("'", " ");
    case 10: return swapTwice(LineBreak, "%#1", "\t", "%#2");
    case 11: return swapTwice("%#1", LineBreak, "%#2", "\t");
    case 12: return swapTwice("(", "{", ")", "}");
    default: return swapTwice("{", "(", "}", ")");
    }
}

int highestIndex(const std::vector<std::string>& table)
{
    return table.empty() ? 0 : static_cast<int>(table.size()) - 1;
}

} // namespace

std::string Engine::numberText(double value) const
{
    return numberTextWithDecimals(value, NumberTextDecimals);
}

void Engine::runTextOperation(std::uint8_t letter, Address end)
{
    const int slot = StrSlotIndex;
    const int alias = StrVarAlias;
    // The target's text, read in place unless the target is bound to a control.
    std::string boundText;
    const auto target = [&]() -> const std::string& {
        if (const std::string* plain = plainStrVar(slot, alias))
            return *plain;
        boundText = GetStrVar(slot, alias);
        return boundText;
    };
    const auto write = [&](const std::string& text) { SetStrVar(slot, alias, text); };
    // A result that would be longer than a text may be is refused before it is built.
    const auto writeWithin = [&](const std::optional<std::string>& text) {
        if (text)
            write(*text);
        else
            fail(error::Capacity);
    };
    const auto fits = [&](std::size_t length, std::size_t more) {
        if (length <= TextLimit && more <= TextLimit - length)
            return true;
        fail(error::Capacity);
        return false;
    };
    const auto number = [&] {
        EvalOperand(2);
        return NumAccumulator;
    };
    const auto whole = [&](std::int64_t low, std::int64_t high) { return clampedWhole(number(), low, high); };
    // Valid until the next operand is read.
    const auto text = [&]() -> const std::string& {
        EvalOperand(3);
        return StrAccumulator;
    };
    // A text operand whose plain global variable is read in place, not copied;
    // valid until the next operand is read.
    const auto textInPlace = [&]() -> const std::string& {
        decodeOperand(3, false);
        if (ScriptError == 0 && OperandKind == 255 && StrSlotIndex >= 1 && StrSlotIndex <= variable::MaxNumber) {
            if (const std::string* plain = plainStrVar(StrSlotIndex, StrVarAlias))
                return *plain;
            StrAccumulator = GetStrVar(StrSlotIndex, StrVarAlias);
        }
        return StrAccumulator;
    };
    const auto ok = [&] { return ScriptError == 0; };
    const auto listGoesOn = [&] {
        return ProgramCounter < end && !endsStatement(blocks().peekByte(ProgramCounter));
    };

    switch (letter) {
    case 'A': {
        const int mode = static_cast<int>(whole(0, 3));
        if (!ok())
            return;
        const std::string path = target();
        if (path.empty())
            return;
        if (mode == 0) {
            if (const auto folder = folderPart(path))
                write(*folder);
        } else if (mode == 1) {
            std::error_code ec;
            write(std::filesystem::exists(path, ec) ? path : std::string());
        } else if (mode == 2) {
            std::string copy = path;
            write(ExpandLongPath(copy));
        } else {
            const std::string trimmed = trimSpaces(path);
            if (!trimmed.empty()) {
                ScriptCipherObject.setKey(CipherKey);
                write(ScriptCipherObject.encrypt(trimmed));
            }
        }
        return;
    }
    case 'B': {
        EvalNumArgs(2, 1);
        if (!ok())
            return;
        const int kind = static_cast<int>(clampedWhole(ArgValues[0], 0, 6));
        const auto count = static_cast<std::size_t>(clampedWhole(ArgValues[1], 1, 65535));
        static const char* const before[] = { "", "", "\t", "\t", " ", "", " " };
        static const char* const after[] = { "\r\n", "\t", "", "\t", "", " ", " " };
        std::string result;
        for (std::size_t i = 0; i < count; ++i)
            result += before[kind];
        result += target();
        for (std::size_t i = 0; i < count; ++i)
            result += after[kind];
        write(result);
        return;
    }
    case 'C': {
        const auto caseless = whole(0, 1);
        const std::string other = text();
        if (!ok())
            return;
        const std::string& mine = target();
        const bool same = caseless ? base::lowerCase(mine) == base::lowerCase(other) : mine == other;
        StoreNumResult(same ? 1 : 0);
        return;
    }
    case 'D': {
        const auto caseless = whole(0, 1);
        const std::string sought = trimSpaces(text());
        const double start = number();
        if (!ok())
            return;
        const std::string& mine = target();
        const auto length = static_cast<std::int64_t>(mine.size());
        if (length == 0 || sought.empty()) {
            StoreNumResult(0);
            return;
        }
        const char code = caseless ? base::upperCase(sought[0]) : sought[0];
        const std::int64_t from = clampedWhole(start, 1, length);
        std::int64_t found = 0;
        for (std::int64_t p = from; p >= 1; --p) {
            const char c = caseless ? base::upperCase(mine[p - 1]) : mine[p - 1];
            if (c == code) {
                found = p;
                break;
            }
        }
        StoreNumResult(static_cast<double>(found));
        return;
    }
    case 'E': {
        std::string trimmed = trimSpaces(target());
        if (trimmed.empty())
            return;
        trimmed[0] = base::upperCase(trimmed[0]);
        write(trimmed);
        return;
    }
    case 'F': {
        const auto side = whole(0, 1);
        const double count = number();
        if (!ok())
            return;
        const std::string& mine = target();
        if (mine.empty())
            return;
        const auto n = static_cast<std::size_t>(clampedWhole(count, 0, 65535));
        if (n == 0) {
            write(std::string());
        } else if (n < mine.size()) {
            if (std::string* own = plainStrVar(slot, alias)) {
                // Cut in place: the kept characters are not copied out and back.
                if (side == 0)
                    own->resize(n);
                else
                    own->erase(0, own->size() - n);
            } else {
                m_textResult.assign(mine, side == 0 ? 0 : mine.size() - n, n);
                write(m_textResult);
            }
        }
        return;
    }
    case 'G': {
        // A literal target's text is in the accumulator, a variable's in its slot.
        std::string formula = trimSpaces(OperandKind == 254 ? StrAccumulator : target());
        if (formula.empty()) {
            StoreNumResult(0);
            return;
        }
        formula = replaceAll(replaceAll(formula, "(", "["), ")", "]");
        const auto opens = std::count(formula.begin(), formula.end(), '[');
        const auto closes = std::count(formula.begin(), formula.end(), ']');
        const double value = opens == closes ? EvalFormula(formula, 1) : 0;
        StoreNumResult(value);
        return;
    }
    case 'H': {
        const std::string find = text();
        const std::string replacement = text();
        if (!ok())
            return;
        writeWithin(replaceAllWithin(target(), find, replacement, TextLimit));
        return;
    }
    case 'I': {
        std::string result = target();
        do {
            const std::string piece = text();
            const double start = ok() ? number() : 0;
            const double count = ok() ? number() : 0;
            if (!ok())
                return;
            if (!piece.empty()) {
                const auto length = static_cast<std::int64_t>(piece.size());
                const std::int64_t from = clampedWhole(start, 1, 65535);
                const std::int64_t n = clampedWhole(count, 1, length);
                if (from <= length) {
                    const auto kept = std::min(static_cast<std::size_t>(n), piece.size() - static_cast<std::size_t>(from - 1));
                    if (!fits(result.size(), kept))
                        return;
                    result.append(piece, static_cast<std::size_t>(from - 1), kept);
                }
            }
        } while (listGoesOn());
        write(result);
        return;
    }
    case 'J':
    case 'X': {
        std::string& result = m_textResult;
        if (letter == 'J')
            result = target();
        else
            result.clear();
        do {
            const std::string& piece = textInPlace();
            if (!ok())
                return;
            if (letter == 'X' && result.empty() && !listGoesOn()) {
                write(piece); // one piece: copied once
                return;
            }
            if (!fits(result.size(), piece.size()))
                return;
            result += piece;
        } while (listGoesOn());
        write(result);
        return;
    }
    case 'K': {
        const auto mode = whole(0, 3);
        if (!ok())
            return;
        std::string mine = target();
        if (!mine.empty()) {
            if (mode == 0)
                mine.clear();
            else if (mode == 1)
                mine = trimSpaces(mine);
            else if (mode == 2)
                mine = trimLeftSpaces(mine);
            else
                mine = trimRightSpaces(mine);
        }
        write(mine);
        return;
    }
    case 'L':
        StoreNumResult(static_cast<double>(target().size()));
        return;
    case 'M':
    case 'N': {
        const std::string mine = target();
        if (!mine.empty())
            write(letter == 'M' ? base::upperCase(mine) : base::lowerCase(mine));
        return;
    }
    case 'O': {
        const auto count = static_cast<int>(whole(1, 4));
        if (!ok())
            return;
        const std::string mine = target();
        if (mine.empty()) {
            StoreNumResult(0);
            return;
        }
        std::uint32_t raw = 0;
        for (int i = 0; i < count; ++i) {
            const std::size_t at = std::min<std::size_t>(i, mine.size() - 1);
            raw = (raw << 8) | static_cast<unsigned char>(mine[at]);
        }
        double value = raw;
        if (count == 2)
            value = static_cast<std::int16_t>(raw);
        else if (count == 4)
            value = static_cast<std::int32_t>(raw);
        StoreNumResult(value);
        return;
    }
    case 'P': {
        const double value = number();
        if (!ok())
            return;
        std::string hex = hexText(truncateToInt32(value).value_or(0)).value_or("0");
        if (hex.size() % 2 == 1)
            hex.insert(0, 1, '0');
        std::string result;
        for (std::size_t i = 0; i < hex.size(); i += 2)
            result += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        write(result);
        return;
    }
    case 'Q': {
        const auto mode = static_cast<int>(whole(0, 13));
        if (!ok())
            return;
        writeWithin(applyQ(target(), mode, TextLimit));
        return;
    }
    case 'R': {
        const auto caseless = whole(0, 1);
        const std::string sought = text();
        const double startValue = ok() ? number() : 0;
        if (!ok())
            return;
        const std::string& mine = target();
        const std::int64_t start = clampedWhole(startValue, 0, 65535);
        double found = 0;
        if (!mine.empty() && start >= 1 && start <= static_cast<std::int64_t>(mine.size())) {
            const auto from = static_cast<std::size_t>(start - 1);
            const auto at = caseless ? base::lowerCase(mine).find(base::lowerCase(sought), from) : mine.find(sought, from);
            if (at != std::string::npos)
                found = static_cast<double>(at + 1);
        }
        StoreNumResult(found);
        return;
    }
    case 'S': {
        const auto mode = whole(0, 3);
        const std::string s = trimSpaces(text());
        if (!ok() || s.empty())
            return;
        const std::string mine = target();
        const auto swap = [&](std::string_view from, std::string_view to) {
            writeWithin(replaceAllWithin(mine, from, to, TextLimit));
        };
        if (mode == 0)
            swap(s, "\t");
        else if (mode == 1)
            swap("\t", s);
        else if (mode == 2)
            swap(s, LineBreak);
        else
            swap(LineBreak, s);
        return;
    }
    case 'T': {
        const double value = number();
        if (!ok())
            return;
        write(numberText(value));
        return;
    }
    case 'U':
        StoreNumResult(target().empty() ? 0 : 1);
        return;
    case 'V':
        StoreNumResult(leadingNumber(target()));
        return;
    case 'W': {
        if (const auto hex = hexText(leadingNumber(trimSpaces(target()))))
            write(*hex);
        return;
    }
    case 'Y': {
        EvalNumArgs(2, 1);
        if (!ok())
            return;
        const auto mode = clampedWhole(ArgValues[1], 0, 2);
        if (mode == 0) {
            const auto table = clampedWhole(ArgValues[0], 0, 10);
            if (table == 10)
                for (auto& t : VarTables)
                    t.clear();
            else
                VarTables[table].clear();
            StoreNumResult(0);
        } else if (mode == 1) {
            std::string mine = trimSpaces(target());
            if (mine.empty()) {
                StoreNumResult(0);
                return;
            }
            if (mine.back() != '|')
                mine += '|';
            auto& table = VarTables[clampedWhole(ArgValues[0], 0, 9)];
            table.clear();
            std::size_t from = 0;
            for (;;) {
                const auto bar = mine.find('|', from);
                if (bar == std::string::npos) {
                    table.push_back(mine.substr(from));
                    break;
                }
                table.push_back(mine.substr(from, bar - from));
                from = bar + 1;
            }
            StoreNumResult(highestIndex(table));
        } else {
            StoreNumResult(highestIndex(VarTables[clampedWhole(ArgValues[0], 0, 9)]));
        }
        return;
    }
    case 'Z': {
        EvalNumArgs(3, 1);
        if (!ok())
            return;
        auto& table = VarTables[clampedWhole(ArgValues[0], 0, 9)];
        const auto index = clampedWhole(ArgValues[1], 0, 65535);
        const auto mode = clampedWhole(ArgValues[2], 0, 1);
        const int u = highestIndex(table);
        const bool usable = u >= 1 && index <= u - 1;
        if (mode == 0)
            write(usable ? table[index] : std::string());
        else if (usable)
            table[index] = trimSpaces(target());
        return;
    }
    default:
        return;
    }
}

} // namespace kiv
