// TAMPON: places a data cursor on an item of the RESSOURCE data of a procedure.

#include "kiv/statements/data/data_cursors.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/operand_reader.h"

#include <cmath>
#include <optional>

namespace kiv {

namespace {

// The address of item m counted from the first item of the n-th RESSOURCE
// statement of the procedure at header; nothing (error 6) when the data ends first.
std::optional<Address> findItem(Engine& engine, Address header, int n, double m)
{
    MemoryBlocks& blocks = engine.blocks();
    Address at = header + header::Size;
    int toPass = n + 1;
    double counter = 0;
    for (;;) {
        if (!blocks.contains(at))
            return std::nullopt;
        const std::uint8_t first = blocks.peekByte(at);
        if (first == statement::Statement && blocks.peekByte(at + 1) == opcode::RESSOURCE) {
            if (toPass > 0)
                --toPass;
            if (toPass > 0) {
                at += 4 + static_cast<std::uint16_t>(blocks.peekInt16(at + 2));
                continue;
            }
            at += statement::PayloadOffset;
            while (blocks.peekByte(at) == statement::DataItem) {
                if (counter >= m)
                    return at;
                at += dataItemHeader + static_cast<std::uint16_t>(blocks.peekInt16(at + 1));
                ++counter;
            }
            continue;
        }
        switch (first) {
        case statement::Statement:
            at += 4 + static_cast<std::uint16_t>(blocks.peekInt16(at + 2));
            break;
        case statement::Assignment:
        case statement::Comment:
            at += 3 + static_cast<std::uint16_t>(blocks.peekInt16(at + 1));
            break;
        case statement::Indent:
            at += 2;
            break;
        default:
            return std::nullopt;
        }
    }
}

}

void execTampon(Engine& engine, DataCursors& cursors)
{
    const std::uint8_t letter = engine.ReadOptionLetter();
    if (letter == 'C') {
        if (StatementOperands(engine).numbers(1, true)) {
            DataCursor& cursor = cursors[wholeInRange(engine.ArgValues[0], 0, 64)];
            cursor.position = cursor.start;
        }
        return;
    }
    const bool withKey = letter == 'A' || letter == 'B';
    const bool withItem = letter == 'B' || letter == 'E';
    if (!withKey && letter != 'D' && letter != 'E')
        return;
    if (!StatementOperands(engine).numbers(withKey ? 3 : 2, true))
        return;
    const int number = wholeInRange(engine.ArgValues[0], 0, 64);
    const double key = withKey ? engine.ArgValues[1] : engine.CurrentProcKey;
    const int n = wholeInRange(engine.ArgValues[withKey ? 2 : 1], 0, 512);
    if (!(key >= 10)) { // NaN included
        engine.fail(error::BadArgument);
        return;
    }
    DataCursor& cursor = cursors[number];
    const double block = roundHalfEven(key / 10 - 1);
    cursor.block = static_cast<std::int16_t>(wholeInRange(block, 0, 32767));
    double m = 0;
    if (withItem) {
        const auto operand = StatementOperands(engine).number();
        if (!operand)
            return;
        m = std::trunc(*operand);
    }
    const Address header = cursor.block < ProcedureCount ? engine.procedureAddress((cursor.block + 1) * 10) : 0;
    if (header == 0) {
        engine.fail(error::MissingProcedure);
        return;
    }
    const auto item = findItem(engine, header, n, m);
    if (!item) {
        engine.fail(error::WrongKind);
        return;
    }
    cursor.start = *item;
    cursor.position = *item;
}

}
