// STOCKE: writes lines, numbers and positioned values to a channel.

#include "kiv/statements/files/file_statements.h"

#include "base/number_text.h"
#include "kiv/engine/restricted.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/files/files_state.h"
#include "kiv/statements/files/value_bytes.h"

namespace kiv {

// Restricted mode refuses every option before an operand is read. Each option tests only its last
// operand, relying on reads that go on failing after a first failure.
void execStocke(Engine& engine, FilesState& state)
{
    if (refusedInRestrictedMode(engine))
        return;
    StatementOperands in(engine);
    FileChannels& channels = state.channels;
    switch (in.option()) {
    case 'A': {
        const auto channel = in.whole(0, 20);
        const auto text = in.text();
        if (text)
            channels.writeLine(static_cast<int>(*channel), *text);
        break;
    }
    case 'B': {
        const auto channel = in.whole(0, 20);
        const auto value = in.number();
        // The number goes out as a line of text with the regional decimal separator, where D
        // stores its bytes.
        if (value)
            channels.writeLine(static_cast<int>(*channel), base::TextView(regionalNumberText(*value, regionalDecimalSeparator())));
        break;
    }
    case 'C': {
        const auto channel = in.whole(0, 20);
        const auto position = in.whole(0, 16777215);
        const auto length = in.whole(1, 16777215);
        auto text = in.text();
        if (!text)
            return;
        // With a length of 5, an empty text becomes 5 blanks, "abcdefgh" is cut to "abcde", and
        // "abc" goes out as it is, without padding.
        if (text->empty())
            text = base::Text(static_cast<std::size_t>(*length), ' ');
        else if (static_cast<std::int64_t>(text->size()) > *length)
            text->resize(static_cast<std::size_t>(*length));
        channels.writeText(static_cast<int>(*channel), *position, *text);
        break;
    }
    case 'D': {
        const auto channel = in.whole(0, 20);
        const auto position = in.whole(0, 16777215);
        const auto kind = in.whole(0, 3);
        const auto value = in.number();
        // The kind is already within 0 to 3, as valueBytes expects. With kind 1, 40000 is past
        // 32767 and is stored as 0.
        if (value)
            channels.writeValue(static_cast<int>(*channel), *position, valueBytes(static_cast<int>(*kind), *value));
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
