#pragma once
// The registers an expression operand's last reads leave, as the
// interpreter's reads set them, worked out once from its compiled reads and
// found when it runs.

#include "kiv/engine/bytecode.h"
#include "kiv/engine/decoded_code.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/register_compiler.h"

namespace kiv {

// The address the read leaves: a variable's value, a local (found in the
// running frame), the element read; a literal leaves 0, no read none.
inline OperandRegister registerOf(const regs::OperandRead& read)
{
    using From = OperandRegister::From;
    using Kind = regs::OperandRead::Kind;
    OperandRegister r;
    switch (read.kind) {
    case Kind::None: r.from = From::Unchanged; break;
    case Kind::Variable: r.fixed = variableRecordAddr(read.number) + variable::ValueOffset; break;
    case Kind::Local: r.from = From::Local; r.local = read.number; break;
    case Kind::Element: r.from = From::Element; break;
    case Kind::Literal: break;
    }
    return r;
}

// StoreTargetAddr: the last read's, but a variable's, which leaves 0.
inline OperandRegister storeTargetOf(const regs::ExpressionReads& reads)
{
    using Kind = regs::OperandRead::Kind;
    return reads.last.kind == Kind::None || reads.last.kind == Kind::Variable ? OperandRegister {} : registerOf(reads.last);
}

// The numeric record: the last value read's, when it is a variable.
inline Address numericRecordOf(const regs::ExpressionReads& reads)
{
    return reads.lastValue.kind == regs::OperandRead::Kind::Variable ? registerOf(reads.lastValue).fixed : 0;
}

// The address of the array descriptor in the record at record, which lies in the variable table at table.
inline Address descriptorOf(const std::uint8_t* record, const std::uint8_t* table)
{
    return VariableTableAddr + static_cast<Address>(record - table) + variable::ValueOffset;
}

// The value of r once run: frame is the running frame's address, element the last element read.
inline Address registerValue(const OperandRegister& r, Address frame, Address element)
{
    using From = OperandRegister::From;
    return r.from == From::Fixed ? r.fixed : r.from == From::Local ? frame + 8 * r.local : element;
}

// The registers the last reads of an operand compiled into program leave; table is the variable
// table (nullptr: no element's array is found). A text element's own array is read last.
inline LastReads lastReadsOf(const regs::ExpressionReads& reads, const regs::Program& program, const std::uint8_t* table, bool textElement)
{
    LastReads r { storeTargetOf(reads), registerOf(reads.lastAddress), numericRecordOf(reads), 0 };
    if (reads.lastElement.kind == regs::OperandRead::Kind::Element && table)
        r.arrayRecord = descriptorOf(reads.lastElement.record, table);
    if (textElement) {
        r.arrayRecord = descriptorOf(program.code[program.count - 1].right.record, table);
        r.operandAddress = { OperandRegister::From::Fixed, 0, r.arrayRecord };
    }
    return r;
}

// Each read of the interpreter sets these registers; the last ones stay. element is the last element read.
inline void Engine::leaveLastReads(const LastReads& reads, Address element)
{
    StoreTargetAddr = registerValue(reads.storeTarget, m_frame.address, element);
    m_numericRecord = reads.numericRecord;
    if (reads.operandAddress.from != OperandRegister::From::Unchanged)
        OperandAddr = registerValue(reads.operandAddress, m_frame.address, element);
    ExprArrayAddr = reads.arrayRecord;
}

} // namespace kiv
