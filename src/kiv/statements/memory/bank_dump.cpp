// MEMOIRE Q: a bank shown as lines of hexadecimal codes and characters in a
// text box of the run window.

#include "kiv/statements/memory/memory_statements.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/shared/operand_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace kiv {

namespace {

// The high half of the byte comes first: 63 gives "3F".
std::string hexByte(std::uint8_t b)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return { digits[b >> 4], digits[b & 15] };
}

// The dump's lines, each after CR LF.
std::string dumpLines(const MemoryBank& bank, std::int64_t offset, int perLine, int lines, int format, bool tab)
{
    const auto size = static_cast<std::int64_t>(bank.bytes.size());
    // The bank must have at least one byte, or the upper limit would fall below the lower one;
    // showBankDump returns early for an empty bank. An offset past the end starts at the last
    // byte.
    std::int64_t at = std::clamp<std::int64_t>(offset, 0, size - 1);
    std::string text;
    // The position runs on from line to line and stops at the bank's end, so 20 bytes at 8 per
    // line give lines of 8, 8 and 4.
    for (int line = 0; line < lines && at < size; ++line) {
        std::string hex;
        std::string chars;
        for (int i = 0; i < perLine && at < size; ++i, ++at) {
            const std::uint8_t b = bank.bytes[static_cast<std::size_t>(at)];
            hex += hexByte(b) + " ";
            // Control codes become spaces, so a zero or a line break in the bank cannot cut or
            // split the shown line.
            chars += b < 32 ? ' ' : static_cast<char>(b);
        }
        std::string shown = format == 0 ? hex : format == 1 ? chars : hex + "\t" + chars;
        if (shown.empty())
            continue;
        text += "\r\n";
        if (tab)
            text += '\t';
        text += shown;
    }
    return text;
}

} // namespace

void showBankDump(Engine& engine)
{
    StatementOperands in(engine);
    std::array<double, 9> v {};
    // All nine numbers are read before anything changes; if one cannot be read, the text box stays
    // as it is.
    for (auto& value : v) {
        const auto n = in.number();
        if (!n)
            return;
        value = *n;
    }
    const int layer = wholeInRange(v[0], 0, 1);
    const char* array = layer == 0 ? "Text" : "FText";
    ScriptWindow* window = engine.RunWindow;
    const int element = wholeInRange(v[1], 0, window ? window->controlUpperBound(array) : 0);
    const bool clear = wholeInRange(v[2], 0, 1) == 1;
    const bool tab = wholeInRange(v[3], 0, 1) == 1;
    const int format = wholeInRange(v[4], 0, 2);
    const auto& bank = engine.MemoryBanks.banks[static_cast<std::size_t>(wholeInRange(v[5], 0, 9))];
    const double offset = std::trunc(v[6]);
    const int perLine = wholeInRange(v[7], 1, 32);
    const double lines = std::trunc(v[8]);
    if (!window)
        return;
    // Clearing comes before the bank is checked, so an empty bank can still be used to clear the
    // box.
    if (clear)
        window->setControlText(array, element, "Text", "");
    // The last test is false only for a NaN offset.
    if (bank.bytes.empty() || lines < 0 || !(offset == offset))
        return;
    // Zero lines means one. Large counts are capped before the conversion to int; the dump ends
    // with the bank anyway.
    const int lineCount = lines == 0 ? 1 : static_cast<int>(std::min(lines, 1e7));
    // Brings the offset into a range that converts to an integer; dumpLines then fits it to the
    // bank, so a negative offset starts at byte 0.
    const auto start = static_cast<std::int64_t>(std::clamp(offset, -1.0, 9e15));
    // The dump is added after the text already there, which is empty if the box was just cleared.
    const std::string old = window->controlText(array, element, "Text").value_or(std::string());
    window->setControlText(array, element, "Text", old + dumpLines(bank, start, perLine, lineCount, format, tab));
}

} // namespace kiv
