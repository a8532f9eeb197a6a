// CHARGE: reads lines, numbers and positioned values from a channel.

#include "kiv/statements/files/file_statements.h"

#include "base/number_text.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/files/files_state.h"
#include "kiv/statements/files/value_bytes.h"

#include "base/text.h"

namespace kiv {

namespace {

// The value read from the file stands on the left: comparison 0 with value 3 and target 5 holds.
// Equality is exact, without a tolerance.
bool compares(int comparison, double value, double target)
{
    switch (comparison) {
    case 0: return value < target;
    case 1: return value == target;
    case 2: return value > target;
    default: return value != target;
    }
}

} // namespace

// Operands are read in the order the program wrote them, and only the last is tested before the
// earlier ones are dereferenced. This relies on a failed operand leaving those after it empty too,
// so a new operand must be read before the tested one or tested itself.
void execCharge(Engine& engine, FilesState& state)
{
    StatementOperands in(engine);
    FileChannels& channels = state.channels;
    switch (in.option()) {
    case 'A': {
        const auto channel = in.whole(0, 20);
        const auto target = in.textVariable();
        if (!target)
            return;
        const int n = static_cast<int>(*channel);
        // The line is read before the flag is worked out, so the flag tells whether anything
        // follows this line. A line that cannot be read is stored as empty text.
        in.storeText(*target, base::TextView(channels.readLine(n).value_or(std::string())));
        in.storeNumber(channels.hasMoreData(n) ? 1 : 0);
        break;
    }
    case 'B': {
        const auto channel = in.whole(0, 20);
        if (!channel)
            return;
        const int n = static_cast<int>(*channel);
        const auto line = channels.readLine(n);
        // A missing line counts as 0, and the flag is stored only when the number could be.
        if (in.storeNumber(line ? regionalNumber(*line) : 0))
            in.storeNumber(channels.hasMoreData(n) ? 1 : 0);
        break;
    }
    case 'C': {
        const auto channel = in.whole(0, 20);
        const auto count = in.whole(1, 65535);
        if (!count)
            return;
        const int n = static_cast<int>(*channel);
        // Skipping stops at the end of the data: with three lines left and a count of 10, three
        // are read and the flag is 0.
        for (std::int64_t i = 0; i < *count && channels.hasMoreData(n); ++i)
            channels.readLine(n);
        in.storeNumber(channels.hasMoreData(n) ? 1 : 0);
        break;
    }
    case 'D': {
        const auto channel = in.whole(0, 20);
        const auto mode = in.whole(0, 1);
        const auto search = in.text();
        const auto target = in.textVariable();
        if (!target)
            return;
        const int n = static_cast<int>(*channel);
        const base::Text wanted = base::lowerCase(*search);
        while (channels.hasMoreData(n)) {
            const std::string line = channels.readLine(n).value_or(std::string());
            const base::Text lower = base::lowerCase(base::Text(line));
            // Mode 0 wants the whole line equal, mode 1 wants the text somewhere in it. Both sides
            // are lower-cased for the test, but the line is stored as it was read. Lines passed
            // over are consumed, so the next read continues after the match.
            if (*mode == 0 ? wanted == lower : lower.contains(wanted)) {
                in.storeText(*target, base::TextView(line));
                in.storeNumber(channels.hasMoreData(n) ? 1 : 0);
                return;
            }
        }
        // Without a match the channel has been read to its end, so the flag is 0.
        in.storeText(*target, base::TextView(std::string()));
        in.storeNumber(0);
        break;
    }
    case 'E': {
        const auto channel = in.whole(0, 20);
        const auto comparison = in.whole(0, 3);
        const auto wanted = in.number();
        if (!wanted)
            return;
        const int n = static_cast<int>(*channel);
        while (channels.hasMoreData(n)) {
            // Each line is turned into a number before the test, and the lines that fail it are
            // consumed as in option D.
            const double value = regionalNumber(channels.readLine(n).value_or(std::string()));
            if (compares(static_cast<int>(*comparison), value, *wanted)) {
                if (in.storeNumber(value))
                    in.storeNumber(channels.hasMoreData(n) ? 1 : 0);
                return;
            }
        }
        if (in.storeNumber(0))
            in.storeNumber(0);
        break;
    }
    case 'F': {
        const auto channel = in.whole(0, 20);
        const auto position = in.whole(0, 16777215);
        const auto length = in.whole(1, 16777215);
        const auto target = in.textVariable();
        if (!target)
            return;
        std::string text = channels.readText(static_cast<int>(*channel), *position);
        // The length is an upper limit in bytes. Trailing spaces go after the cut, so the stored
        // text may be shorter: ten bytes holding "AB" and eight spaces give "AB".
        if (static_cast<std::int64_t>(text.size()) > *length)
            text.resize(static_cast<std::size_t>(*length));
        in.storeText(*target, trimRightSpaces(base::TextView(text)));
        break;
    }
    case 'G': {
        const auto channel = in.whole(0, 20);
        const auto position = in.whole(0, 16777215);
        const auto kind = in.whole(0, 3);
        if (!kind)
            return;
        const int k = static_cast<int>(*kind);
        // The kind sets both how many bytes are read and how they are interpreted, so the two
        // calls must receive the same one. A failed read stores 0.
        const auto bytes = channels.readValue(static_cast<int>(*channel), *position, valueWidth(k));
        in.storeNumber(bytes ? valueOfBytes(k, *bytes) : 0);
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
