// MEMOIRE: ten byte banks made, filled, read, copied, stored in files and
// selected for the expression functions MEM and COL.

#include "kiv/statements/memory/memory_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/replacing_file.h"
#include "base/text_cost.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <system_error>

namespace kiv {

namespace {

// Bytes per cell kind: 0 is a byte, 1 a 16-bit number, 2 a 32-bit number and 3 a double.
constexpr int widths[] = { 1, 2, 4, 8 };
// The largest bank that can be made; a larger one cannot be had.
constexpr std::int64_t maxBankSize = std::int64_t { 1 } << 26;
// The most characters a zero-ended text read gives.
constexpr int maxTextRead = 32786;
constexpr std::int64_t anyOffset = std::numeric_limits<std::int64_t>::max();

std::int64_t bankSize(const MemoryBank& bank)
{
    return static_cast<std::int64_t>(bank.bytes.size());
}

// A bank without bytes is a bank that does not exist; there is no separate flag.
bool exists(const MemoryBank& bank)
{
    return !bank.bytes.empty();
}

// The cursor kept between the bank's first and last byte.
void moveCursor(MemoryBank& bank, std::int64_t to)
{
    // The bank must not be empty, or the limits would be reversed, so callers check the position
    // first. After using the last byte the cursor stays on it: in a bank of 16, a move to 16 ends
    // at 15.
    bank.readPosition = std::clamp<std::int64_t>(to, 0, bankSize(bank) - 1);
}

// The position of the positioned options: the cursor, or the offset operand.
std::int64_t position(const MemoryBank& bank, std::int64_t offset)
{
    // In cursor mode the offset operand is still read from the statement, but its value is
    // ignored.
    return bank.cursorMode == 1 ? bank.readPosition : offset;
}

bool inside(const MemoryBank& bank, std::int64_t p, std::int64_t width = 1)
{
    return p >= 0 && p + width <= bankSize(bank);
}

void deleteBank(Engine& engine, int n)
{
    // Replacing the whole object also resets the cursor, its mode and the budget share.
    engine.MemoryBanks.banks[static_cast<std::size_t>(n)] = MemoryBank {};
    // The current bank is counted from 1, with 0 for none, so bank n is selected as n + 1.
    if (engine.MemoryBanks.currentBank == n + 1)
        engine.MemoryBanks.currentBank = 0;
}

// A new bank of size zero bytes; false, the bank deleted, when they cannot be had. Past the
// texts' budget throws std::bad_alloc, the bank deleted.
MemoryBank* makeBank(Engine& engine, int n, std::int64_t size)
{
    // The old bank goes first, so its share is given back before the new size is tested. The price
    // is that a failed request loses the old contents.
    deleteBank(engine, n);
    if (size < 1 || size > maxBankSize)
        return nullptr;
    auto& bank = engine.MemoryBanks.banks[static_cast<std::size_t>(n)];
    const std::size_t cost = base::allocationCost(static_cast<std::size_t>(size));
    if (!engine.textFits(cost, bank.share.size()))
        throw std::bad_alloc();
    // The share is charged with the allocation's cost, which may differ from the byte count.
    bank.share.resize(cost);
    bank.bytes = std::vector<std::uint8_t>(static_cast<std::size_t>(size), 0);
    return &bank;
}

// Stores a value at p with the lowest byte first and puts the cursor behind it. Kinds 0 to 2 drop
// the decimals, while kind 3 keeps the double's exact bits. As kind 1, 300 is stored as the bytes
// 2C and 01.
void writeValue(MemoryBank& bank, std::int64_t p, int kind, double value)
{
    const int w = widths[kind];
    // A cell that does not fit whole is not written at all, and the cursor stays where it was.
    if (!inside(bank, p, w))
        return;
    const double whole = std::trunc(value);
    std::uint8_t raw[8] {};
    // Cleared when the value is outside the kind's range; a NaN fails the comparisons too. The
    // bank's bytes then stay as they are.
    bool write = true;
    switch (kind) {
    case 0:
        write = whole >= 0 && whole <= 255;
        raw[0] = write ? static_cast<std::uint8_t>(whole) : 0;
        break;
    case 1: {
        write = whole >= 0 && whole <= 65535;
        const auto v = write ? static_cast<std::uint16_t>(whole) : std::uint16_t { 0 };
        raw[0] = static_cast<std::uint8_t>(v & 0xFF);
        raw[1] = static_cast<std::uint8_t>(v >> 8);
        break;
    }
    case 2: {
        write = whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max();
        const auto v = write ? static_cast<std::uint32_t>(static_cast<std::int32_t>(whole)) : 0u;
        for (int i = 0; i < 4; ++i)
            raw[i] = static_cast<std::uint8_t>(v >> (8 * i));
        break;
    }
    default: {
        const auto v = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            raw[i] = static_cast<std::uint8_t>(v >> (8 * i));
        break;
    }
    }
    if (write)
        std::memcpy(bank.bytes.data() + p, raw, static_cast<std::size_t>(w));
    // The cursor moves even when the value was refused, so a run of writes keeps its cell spacing.
    moveCursor(bank, p + w);
}

double readValue(MemoryBank& bank, std::int64_t p, int kind)
{
    const int w = widths[kind];
    // Outside the bank the result is 0, the same as for a stored zero, and the cursor does not
    // move.
    if (!inside(bank, p, w))
        return 0;
    std::uint64_t raw = 0;
    for (int i = 0; i < w; ++i)
        raw |= static_cast<std::uint64_t>(bank.bytes[static_cast<std::size_t>(p + i)]) << (8 * i);
    moveCursor(bank, p + w);
    switch (kind) {
    case 0: return static_cast<std::uint8_t>(raw);
    // Kind 1 is read as signed although it is written from 0 to 65535: 40000 reads back as -25536.
    case 1: return static_cast<std::int16_t>(raw);
    case 2: return static_cast<std::int32_t>(raw);
    default: return std::bit_cast<double>(raw);
    }
}

void writeZeroEnded(MemoryBank& bank, std::int64_t p, const std::string& text)
{
    if (!exists(bank) || !inside(bank, p))
        return;
    const auto n = static_cast<std::int64_t>(text.size());
    // The text and its zero must end before the bank's last byte. At offset 0 of a 16-byte bank 14
    // characters fit; with 15, only a zero is written at p, as for an empty text, and nothing is
    // cut short.
    if (text.empty() || p + n + 1 > bankSize(bank) - 1) {
        bank.bytes[static_cast<std::size_t>(p)] = 0;
        // This step counts from the cursor, not from p; the two differ when the bank is used by
        // offset.
        moveCursor(bank, bank.readPosition + 1);
        return;
    }
    std::memcpy(bank.bytes.data() + p, text.data(), text.size());
    bank.bytes[static_cast<std::size_t>(p + n)] = 0;
    moveCursor(bank, p + n + 1);
}

std::string readZeroEnded(MemoryBank& bank, std::int64_t p)
{
    std::string text;
    std::int64_t at = p;
    while (at < bankSize(bank) && bank.bytes[static_cast<std::size_t>(at)] != 0 && static_cast<int>(text.size()) < maxTextRead)
        text += static_cast<char>(bank.bytes[static_cast<std::size_t>(at++)]);
    // Steps over the ending zero, so in cursor mode the next read starts at the following text.
    moveCursor(bank, at + 1);
    return text;
}

// Copies count bytes when both blocks end before the last byte of their bank.
bool copyBytes(MemoryBank& from, std::int64_t fromOffset, MemoryBank& to, std::int64_t toOffset, std::int64_t count)
{
    // The last byte is neither copied nor overwritten: from offset 0 of a 16-byte bank at most 15
    // bytes can go. If a test fails nothing is copied, and the cursors do not move in either case.
    if (!exists(from) || !exists(to) || fromOffset < 0 || toOffset < 0 || count < 1
        || fromOffset + count > bankSize(from) - 1 || toOffset + count > bankSize(to) - 1)
        return false;
    // Both blocks may overlap in the same bank, which memmove allows and memcpy does not.
    std::memmove(to.bytes.data() + toOffset, from.bytes.data() + fromOffset, static_cast<std::size_t>(count));
    return true;
}

void bankFile(Engine& engine, StatementOperands& in)
{
    const auto n = in.whole(0, 9);
    const auto direction = in.whole(0, 1);
    const auto path = in.trimmedText();
    // Testing the last operand alone relies on a failed read making the later ones fail too; the
    // options below do the same.
    if (!path || path->empty())
        return;
    // Restricted mode stops only the writing of files, so loading a bank goes on.
    if (*direction == 1 && refusedInRestrictedMode(engine))
        return;
    const int b = static_cast<int>(*n);
    auto& bank = engine.MemoryBanks.banks[static_cast<std::size_t>(b)];
    if (*direction == 1) {
        if (exists(bank))
            writeScriptFile(engine, *path, std::string_view(reinterpret_cast<const char*>(bank.bytes.data()), bank.bytes.size()));
        return;
    }
    auto file = openScriptFile(engine, *path, base::OpenFor::Reading);
    // A file that is not there leaves the bank as it was.
    if (!scriptFileExists(file, *path))
        return;
    std::string bytes;
    // The file is read completely before makeBank deletes the old bank. A failed read ends with
    // the bank deleted, and so does an empty file, because makeBank refuses size 0.
    MemoryBank* made = base::readOpenFile(file, bytes, static_cast<std::size_t>(maxBankSize))
        ? makeBank(engine, b, static_cast<std::int64_t>(bytes.size()))
        : nullptr;
    if (made)
        std::memcpy(made->bytes.data(), bytes.data(), bytes.size());
    else
        deleteBank(engine, b);
}

} // namespace

// Reads the option letter, then that option's operands in order, and acts only when they were all
// read. Bank numbers are limited to 0 to 9 on reading, so bankOf needs no check of its own.
void execMemoire(Engine& engine)
{
    StatementOperands in(engine);
    const char option = in.option();
    auto& banks = engine.MemoryBanks.banks;
    const auto bankOf = [&](std::int64_t n) -> MemoryBank& { return banks[static_cast<std::size_t>(n)]; };
    switch (option) {
    case 'A': {
        const auto n = in.whole(0, 9);
        const auto mode = in.whole(0, 1);
        if (!mode)
            return;
        auto& bank = bankOf(*n);
        // Mode 0 deletes the bank, while mode 1 keeps it and zeroes whole groups of four bytes: of
        // 18 bytes the first 16 are cleared and the last 2 stay.
        if (*mode == 0)
            deleteBank(engine, static_cast<int>(*n));
        else if (exists(bank))
            std::fill_n(bank.bytes.begin(), bank.bytes.size() / 4 * 4, std::uint8_t { 0 });
        break;
    }
    case 'B': {
        const auto n = in.whole(0, 9);
        const auto size = in.number();
        if (!size)
            return;
        const double whole = std::trunc(*size);
        // Sizes below 16, and NaN, become 16. Sizes over the limit become one more than it, which
        // converts without overflow and is then refused by makeBank, giving the result 0.
        const double bytes = !(whole >= 16) ? 16 : std::min<double>(whole, static_cast<double>(maxBankSize) + 1);
        in.storeNumber(makeBank(engine, static_cast<int>(*n), static_cast<std::int64_t>(bytes)) ? 1 : 0);
        break;
    }
    case 'C': case 'M': {
        const auto n = in.whole(0, 9);
        if (!n)
            return;
        const auto& bank = bankOf(*n);
        // A bank that does not exist gives 0 for its size and for its cursor.
        in.storeNumber(static_cast<double>(option == 'C' ? bankSize(bank) : (exists(bank) ? bank.readPosition : 0)));
        break;
    }
    case 'D': case 'E': {
        const auto n = in.whole(0, 9);
        const auto kind = in.whole(0, 3);
        const auto offset = in.whole(std::numeric_limits<std::int64_t>::min(), anyOffset);
        // Option E has no value operand; the dummy 0 lets both options share the check below.
        const auto value = option == 'D' ? in.number() : std::optional<double>(0);
        if (!offset || !value)
            return;
        auto& bank = bankOf(*n);
        const std::int64_t p = position(bank, *offset);
        if (option == 'D')
            writeValue(bank, p, static_cast<int>(*kind), *value);
        else
            in.storeNumber(readValue(bank, p, static_cast<int>(*kind)));
        break;
    }
    case 'F': case 'H': {
        const auto n = in.whole(0, 9);
        const auto offset = in.whole(std::numeric_limits<std::int64_t>::min(), anyOffset);
        const auto text = in.text();
        if (!text)
            return;
        auto& bank = bankOf(*n);
        const std::int64_t p = position(bank, *offset);
        if (option == 'H') {
            writeZeroEnded(bank, p, text->bytes());
        } else if (exists(bank) && inside(bank, p) && !text->empty()) {
            // Option F stores only the first character of the text, without an ending zero.
            bank.bytes[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>((*text)[0]);
            moveCursor(bank, bank.readPosition + 1);
        }
        break;
    }
    case 'G': case 'I': {
        const auto n = in.whole(0, 9);
        const auto offset = in.whole(std::numeric_limits<std::int64_t>::min(), anyOffset);
        const auto target = in.textVariable();
        if (!target)
            return;
        auto& bank = bankOf(*n);
        const std::int64_t p = position(bank, *offset);
        // The variable keeps its old text when the position is outside the bank.
        if (!exists(bank) || !inside(bank, p))
            return;
        if (option == 'I') {
            in.storeText(*target, base::TextView(readZeroEnded(bank, p)));
            return;
        }
        const char c = static_cast<char>(bank.bytes[static_cast<std::size_t>(p)]);
        moveCursor(bank, bank.readPosition + 1);
        in.storeText(*target, base::TextView(std::string(1, c)));
        break;
    }
    case 'J':
        bankFile(engine, in);
        break;
    case 'K': {
        const auto from = in.whole(0, 9);
        const auto fromOffset = in.whole(std::numeric_limits<std::int64_t>::min(), anyOffset);
        const auto to = in.whole(0, 9);
        const auto toOffset = in.whole(std::numeric_limits<std::int64_t>::min(), anyOffset);
        const auto count = in.whole(std::numeric_limits<std::int64_t>::min(), anyOffset);
        if (!count)
            return;
        in.storeNumber(copyBytes(bankOf(*from), *fromOffset, bankOf(*to), *toOffset, *count) ? 1 : 0);
        break;
    }
    case 'L': {
        const auto n = in.whole(0, 9);
        const auto mode = in.whole(0, 1);
        if (!mode)
            return;
        auto& bank = bankOf(*n);
        bank.cursorMode = static_cast<std::int16_t>(*mode);
        // Changing the mode, or setting the same one again, takes the cursor back to the start.
        bank.readPosition = 0;
        break;
    }
    case 'N': {
        const auto n = in.whole(0, 9);
        const auto offset = in.whole(0, anyOffset);
        if (!offset)
            return;
        auto& bank = bankOf(*n);
        // Setting the cursor stops one byte short of the last: in a bank of 16 the highest place
        // is 14. A one-byte bank, which a file can give, would yield -1, and the outer limit makes
        // that 0.
        bank.readPosition = exists(bank) ? std::max<std::int64_t>(0, std::min(*offset, bankSize(bank) - 2)) : 0;
        break;
    }
    case 'O': {
        const auto n = in.whole(0, 9);
        const auto kind = in.whole(0, 3);
        if (!kind)
            return;
        const bool present = exists(bankOf(*n));
        // Choosing a bank that does not exist clears the selection and sets the cell kind back to
        // 0.
        engine.MemoryBanks.currentBank = static_cast<std::int16_t>(present ? *n + 1 : 0);
        engine.MemoryBanks.cellKind = static_cast<std::int16_t>(present ? *kind : 0);
        break;
    }
    case 'P':
        resetSoundAndMemory(engine);
        break;
    case 'Q':
        showBankDump(engine);
        break;
    default:
        break;
    }
}

} // namespace kiv
