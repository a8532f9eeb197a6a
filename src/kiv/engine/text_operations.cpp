// The 26 operations of a text assignment, letters A to Z.

#include "base/number_text.h"
#include "base/leading_number.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/long_path.h"
#include "kiv/engine/script_path.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kiv {

namespace {

const std::string LineBreak = "\r\n";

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

// Operand reads of a decoded text assignment, here so that the operations
// read them inline.

inline const DecodedTextOperand* Engine::decodedTextOperand(Address statement, int& next)
{
    // A read after an error goes as the interpreter's goes.
    if (ScriptError != 0)
        return nullptr;
    // A write into the statement's bytes drops the entry; another may take its place.
    const DecodedExpression* entry = m_decoded.find(statement);
    if (!entry || entry->state != DecodedExpression::State::Decoded || entry->textLetter == 0)
        return nullptr;
    // Mostly the one after the last read; when the interpreter has read some,
    // the first one not behind the program counter.
    const Address at = ProgramCounter;
    const int count = entry->textOperandCount;
    int i = next;
    if (i >= count || entry->textOperands[i].start != at) {
        while (i < count && entry->textOperands[i].start < at)
            ++i;
        if (i == count || entry->textOperands[i].start != at) {
            next = i;
            return nullptr;
        }
    }
    next = i + 1;
    return &entry->textOperands[i];
}

inline bool Engine::readDecodedTextNumber(const DecodedTextOperand& operand, double& value)
{
    using Kind = DecodedTextOperand::Kind;
    if (operand.kind == Kind::Number) {
        value = operand.literal;
        setPlainRegisters(operand::Number, value, 0, 0);
    } else if (operand.kind == Kind::Local) {
        const Address local = FrameAddr + 8 * operand.number;
        const std::uint8_t* bytes = operand.number < operand::LocalCount ? blocks().codeRange(local, sizeof(double)) : nullptr;
        if (!bytes)
            return false;
        std::memcpy(&value, bytes, sizeof value);
        setPlainRegisters(operand::Local, value, local, 0);
        OperandAddr = local;
    } else if (operand.kind == Kind::Global) {
        const std::uint8_t* record = operand.record;
        if (record[variable::KindOffset] != variable::KindNumber || record[variable::SlotOffset] != operand::Number)
            return false;
        std::memcpy(&value, record + variable::ValueOffset, sizeof value);
        OperandAddr = variableRecordAddr(operand.number) + variable::ValueOffset;
        setPlainRegisters(operand::Number, value, 0, OperandAddr);
    } else {
        return false;
    }
    ProgramCounter = operand.end;
    return true;
}

inline bool Engine::storeDecodedTextNumber(const DecodedTextOperand& operand, double value)
{
    using Kind = DecodedTextOperand::Kind;
    double old;
    if ((operand.kind != Kind::Global && operand.kind != Kind::Local) || !readDecodedTextNumber(operand, old))
        return false;
    const Address direct = StoreTargetAddr;
    StoreTargetAddr = 0;
    if (direct != 0)
        blocks().pokeDouble(direct, value);
    else
        std::memcpy(operand.record + variable::ValueOffset, &value, sizeof value); // marked a number already
    return true;
}

inline bool Engine::readDecodedText(const DecodedTextOperand& operand, bool inPlace, std::string_view& value)
{
    using Kind = DecodedTextOperand::Kind;
    int slot = 0;
    int alias = 0;
    if (operand.kind == Kind::Text) {
        OperandKind = 254;
        OperandAddr = operand.start + 1;
        value = std::string_view(operand.text, operand.length);
    } else if (operand.kind == Kind::Global) {
        if (operand.record[variable::KindOffset] != variable::KindText)
            return false;
        slot = operand.record[variable::SlotOffset];
        alias = operand.record[variable::NumberOffset];
        OperandKind = 255;
        OperandAddr = variableRecordAddr(operand.number) + variable::ValueOffset;
        if (inPlace)
            StrAccumulator.clear();
        if (inPlace && (slot < 1 || slot > variable::MaxNumber)) {
            value = StrAccumulator;
        } else if (const std::string* plain = plainStrVar(slot, alias)) {
            value = *plain;
        } else {
            StrAccumulator = GetStrVar(slot, alias);
            value = StrAccumulator;
        }
    } else if (operand.kind == Kind::Local && operand.number >= operand::TextLocalBase) {
        slot = string_slots::textLocal(CurrentProcKey, operand.number - operand::TextLocalBase);
        if (slot < 0 || slot >= string_slots::Count)
            return false;
        OperandKind = 255;
        value = StringSlots[slot];
    } else {
        return false;
    }
    setTextRegisters(slot, alias);
    ProgramCounter = operand.end;
    return true;
}

std::string Engine::numberText(double value) const
{
    return numberTextWithDecimals(value, NumberTextDecimals);
}

void Engine::runTextOperation(std::uint8_t letter, Address end, Address decoded)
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
    const auto write = [&](std::string_view text) { SetStrVar(slot, alias, text); };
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
    // The operand the program counter is on, when it has a decoded form.
    int nextDecoded = 0;
    const auto decodedOperand = [&]() -> const DecodedTextOperand* {
        return decoded != 0 ? decodedTextOperand(decoded, nextDecoded) : nullptr;
    };
    const auto number = [&] {
        double value;
        if (const DecodedTextOperand* operand = decodedOperand(); operand && readDecodedTextNumber(*operand, value))
            return value;
        EvalOperand(2);
        return NumAccumulator;
    };
    const auto whole = [&](std::int64_t low, std::int64_t high) { return clampedWhole(number(), low, high); };
    // Valid until the next operand is read.
    const auto text = [&]() -> std::string_view {
        std::string_view value;
        if (const DecodedTextOperand* operand = decodedOperand(); operand && readDecodedText(*operand, false, value))
            return value;
        EvalOperand(3);
        return StrAccumulator;
    };
    // A text operand whose plain global variable is read in place, not copied;
    // valid until the next operand is read.
    const auto textInPlace = [&]() -> std::string_view {
        std::string_view value;
        if (const DecodedTextOperand* operand = decodedOperand(); operand && readDecodedText(*operand, true, value))
            return value;
        decodeOperand(3, false);
        if (ScriptError == 0 && OperandKind == 255 && StrSlotIndex >= 1 && StrSlotIndex <= variable::MaxNumber) {
            if (const std::string* plain = plainStrVar(StrSlotIndex, StrVarAlias))
                return *plain;
            StrAccumulator = GetStrVar(StrSlotIndex, StrVarAlias);
        }
        return StrAccumulator;
    };
    // Stores into the numeric variable or local the next operand names.
    const auto storeNumber = [&](double value) {
        if (const DecodedTextOperand* operand = decodedOperand(); operand && storeDecodedTextNumber(*operand, value))
            return;
        StoreNumResult(value);
    };
    const auto ok = [&] { return ScriptError == 0; };
    const auto listGoesOn = [&] {
        return ProgramCounter < end && !statement::startsRecord(blocks().peekByte(ProgramCounter));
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
            write(openScriptFile(*this, path, base::OpenFor::Facts, base::IfMissing::Fail) ? path : std::string());
        } else if (mode == 2) {
            write(ExpandLongPath(*this, path));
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
        const std::string other(text());
        if (!ok())
            return;
        const std::string& mine = target();
        const bool same = caseless ? base::lowerCase(mine) == base::lowerCase(other) : mine == other;
        storeNumber(same ? 1 : 0);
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
            storeNumber(0);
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
        storeNumber(static_cast<double>(found));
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
            storeNumber(0);
            return;
        }
        formula = replaceAll(replaceAll(formula, "(", "["), ")", "]");
        const auto opens = std::count(formula.begin(), formula.end(), '[');
        const auto closes = std::count(formula.begin(), formula.end(), ']');
        const double value = opens == closes ? EvalFormula(formula, 1) : 0;
        storeNumber(value);
        return;
    }
    case 'H': {
        const std::string find(text());
        const std::string replacement(text());
        if (!ok())
            return;
        writeWithin(replaceAllWithin(target(), find, replacement, TextLimit));
        return;
    }
    case 'I': {
        std::string result = target();
        do {
            const std::string piece(text());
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
            const std::string_view piece = textInPlace();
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
        storeNumber(static_cast<double>(target().size()));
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
            storeNumber(0);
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
        storeNumber(value);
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
        std::string_view sought = text();
        // The next operand may be read into the accumulator: the sought text leaves it first.
        std::string kept;
        if (sought.data() == StrAccumulator.data()) {
            kept.swap(StrAccumulator);
            sought = kept;
        }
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
        storeNumber(found);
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
        storeNumber(target().empty() ? 0 : 1);
        return;
    case 'V':
        storeNumber(base::leadingNumber(target(), TextNumber));
        return;
    case 'W': {
        if (const auto hex = hexText(base::leadingNumber(trimSpaces(target()), TextNumber)))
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
            settleVarTableTexts();
            storeNumber(0);
        } else if (mode == 1) {
            std::string mine = trimSpaces(target());
            if (mine.empty()) {
                storeNumber(0);
                return;
            }
            if (mine.back() != '|')
                mine += '|';
            auto& table = VarTables[clampedWhole(ArgValues[0], 0, 9)];
            // The entries between the bars, weighed before any is made.
            const auto eachEntry = [&mine](const auto& use) {
                for (std::size_t from = 0;;) {
                    const auto bar = mine.find('|', from);
                    use(std::string_view(mine).substr(from, bar == std::string::npos ? bar : bar - from));
                    if (bar == std::string::npos)
                        return;
                    from = bar + 1;
                }
            };
            std::size_t count = 0, heap = 0;
            eachEntry([&](std::string_view entry) {
                ++count;
                heap += base::textHeapCost(entry.size());
            });
            VarTableTexts.replace(*this, base::allocationCost(count * sizeof(std::string)) + heap, heldCost(table));
            table = {};
            table.reserve(count);
            eachEntry([&](std::string_view entry) { table.emplace_back(entry); });
            settleVarTableTexts();
            storeNumber(highestIndex(table));
        } else {
            storeNumber(highestIndex(VarTables[clampedWhole(ArgValues[0], 0, 9)]));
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
        else if (usable) {
            const std::string text = trimSpaces(target());
            VarTableTexts.replace(*this, base::textHeapCost(text.size()), base::textHeapCost(table[index]));
            base::keepText(table[index], text);
        }
        return;
    }
    default:
        return;
    }
}

void Engine::settleVarTableTexts()
{
    std::size_t bytes = 0;
    for (const auto& table : VarTables)
        bytes += heldCost(table);
    VarTableTexts.settle(bytes);
}

} // namespace kiv
