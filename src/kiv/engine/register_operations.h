#pragma once
// What a binary instruction computes (see register_program.h), for the
// machine's loop and for a list's value that is one instruction alone.

#include "kiv/engine/expression_functions.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/number_reads.h"
#include "kiv/engine/operand_order.h"
#include "kiv/engine/register_program.h"

#include <cstring>

namespace kiv::regs {

template<Operator O>
KIV_FORCE_INLINE inline double applied(double left, double right)
{
    if constexpr (O == Operator::Add)
        return added(left, right);
    else if constexpr (O == Operator::Subtract)
        return left - right;
    else if constexpr (O == Operator::Multiply)
        return multiplied(left, right);
    else if constexpr (O == Operator::Divide)
        return left / right;
    else if constexpr (O == Operator::Keep)
        return right;
    else if constexpr (O == Operator::Equal)
        return left == right ? 1 : 0;
    else if constexpr (O == Operator::NotEqual)
        return left != right ? 1 : 0;
    else if constexpr (O == Operator::Less)
        return left < right ? 1 : 0;
    else if constexpr (O == Operator::Greater)
        return left > right ? 1 : 0;
    else if constexpr (O == Operator::LessOrEqual)
        return left <= right ? 1 : 0;
    else
        return left >= right ? 1 : 0;
}

// The operand of source S: register index, the value written before,
// field's record or literal, or local index; false when it cannot be read so.
template<Source S>
KIV_FORCE_INLINE inline bool operandOf(std::uint8_t index, const Field& field, const double* r, double last, const std::uint8_t* locals, double& value)
{
    if constexpr (S == Source::Register)
        value = r[index];
    else if constexpr (S == Source::Last)
        value = last;
    else if constexpr (S == Source::Variable)
        return reads::recordValue(field.record, value);
    else if constexpr (S == Source::Local)
        return reads::localValue(locals, index, value);
    else
        value = field.literal;
    return true;
}

// The value of the binary instruction i of operator O and sources L and R;
// false when an operand cannot be read so. "|" with a left register reads
// only its right operand.
template<Operator O, Source L, Source R>
KIV_FORCE_INLINE inline bool binaryValue(const Instruction& i, const double* r, double last, const std::uint8_t* locals, double& value)
{
    double left = 0;
    double right;
    if constexpr (O != Operator::Keep || L != Source::Register) {
        if (!operandOf<L>(i.a, i.left, r, last, locals, left))
            return false;
    }
    if (!operandOf<R>(i.b, i.right, r, last, locals, right))
        return false;
    value = applied<O>(left, right);
    return true;
}

// True when i is a binary instruction whose operands read no register.
constexpr bool readsNoRegister(const Instruction& i)
{
    const auto plain = [](Source s) { return s == Source::Variable || s == Source::Local || s == Source::Literal; };
    if (i.op == Op::Function1Variable || i.op == Op::Function1Local || i.op == Op::ElementOfVariable || i.op == Op::ElementOfLocal)
        return true;
    return isBinary(i.op) && (plain(leftSourceOf(i.op)) || (operatorOf(i.op) == Operator::Keep && leftSourceOf(i.op) == Source::Register))
        && plain(rightSourceOf(i.op));
}

// True when the program's value is one instruction that reads no register,
// stored into a variable or a local: the fetch loop runs it
// without the loop (see register_stores.h).
constexpr bool storesAlone(const Program& program)
{
    const Op store = program.code[1].op;
    return program.count == 2 && readsNoRegister(program.code[0]) && (store == Op::StoreVariable || store == Op::StoreLocal);
}

// The value of an instruction that readsNoRegister, run alone; false when an
// operand cannot be read so.
KIV_FORCE_INLINE inline bool aloneValue(const Instruction& i, const MemoryBlocks& memory, const std::uint8_t* locals, double& value)
{
    switch (i.op) {
#define KIV_ALONE_CASE(o, l, rs)                                                                           \
    case Op::o##l##rs:                                                                                     \
        if constexpr ((Source::l == Source::Register && Operator::o != Operator::Keep) || Source::l == Source::Last \
            || Source::rs == Source::Register || Source::rs == Source::Last)                               \
            return false;                                                                                  \
        else                                                                                               \
            return binaryValue<Operator::o, Source::l, Source::rs>(i, nullptr, 0, locals, value);
        KIV_EACH_BINARY_INSTRUCTION(KIV_ALONE_CASE)
#undef KIV_ALONE_CASE
    case Op::Function1Variable: {
        double argument;
        return reads::recordValue(i.right.record, argument) && plainFunction(i.b, 0, argument, value);
    }
    case Op::Function1Local: {
        double argument;
        return reads::localValue(locals, i.a, argument) && plainFunction(i.b, 0, argument, value);
    }
    case Op::ElementOfVariable:
    case Op::ElementOfLocal: {
        double index;
        const bool read = i.op == Op::ElementOfVariable ? reads::recordValue(i.left.record, index) : reads::localValue(locals, i.a, index);
        Address element;
        const std::uint8_t* const at = read ? reads::elementAt(memory, i.right.record, &index, 1, element) : nullptr;
        if (!at)
            return false;
        std::memcpy(&value, at, sizeof value);
        return true;
    }
    default:
        return false;
    }
}

} // namespace kiv::regs
