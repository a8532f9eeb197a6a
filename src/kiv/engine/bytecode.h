#pragma once
// Byte layout of compiled Kiv code, shared by the compiler, the installer,
// the lister and the interpreter. All multi-byte fields are little-endian.

#include "base/opcodes.h"

#include <cstddef>
#include <cstdint>

namespace kiv {

// Statement-level records.
namespace statement {
inline constexpr std::uint8_t Statement = 0xFF;      // FF opcode len16 payload(len)
inline constexpr std::uint8_t Assignment = 0xF3;     // F3 len16 assignment(len)
inline constexpr std::uint8_t Indent = 0xFB;         // FB tabs
inline constexpr std::uint8_t Comment = 0xAB;        // AB len16 text 00
inline constexpr std::uint8_t ProcedureEnd = 0x00;   // end of a procedure
inline constexpr std::uint8_t TextAssignment = 0xFC; // after F3 len16: a text assignment
inline constexpr std::uint8_t TextOperation = 0xF2;  // between target and operation letter
inline constexpr std::uint8_t DataItem = 0xFA;       // FA len16 operand, inside RESSOURCE

inline constexpr int OpcodeOffset = 1;     // from the FF
inline constexpr int LengthOffset = 2;     // from the FF
inline constexpr int PayloadOffset = 4;    // from the FF
} // namespace statement

// Operand bytes.
namespace operand {
inline constexpr std::uint8_t Absent = 0x00;
inline constexpr std::uint8_t Local = 0xAF;           // AF n: 0..9 numeric locals, 10..19 text locals
inline constexpr std::uint8_t Number = 0xF1;          // F1 double(8)
inline constexpr std::uint8_t Text = 0xF6;            // F6 chars 00
inline constexpr std::uint8_t Variable = 0xF0;        // F0 n, global variable 1..254
inline constexpr std::uint8_t SecondBankVariable = 0xF5; // never written; refused when read
inline constexpr std::uint8_t Expression = 0xF8;      // F8 ... F9|F4
inline constexpr std::uint8_t ArrayElement = 0xF7;    // F7 F0 n ED indices EE
inline constexpr std::uint8_t EndInArguments = 0xF9;  // expression end in statements and text assignments
inline constexpr std::uint8_t EndInAssignment = 0xF4; // expression end in numeric assignments
inline constexpr std::uint8_t Minus = 0xAE;           // unary minus
inline constexpr std::uint8_t FunctionBase = 0xC0;    // C0 + i: expression function i (0..30)
inline constexpr int FunctionCount = 31;
inline constexpr int FirstTwoArgumentFunction = 22;   // MAX .. SQRN take two arguments

inline constexpr int TextLocalBase = 10; // AF 10..19 are V0$..V9$
inline constexpr int LocalCount = 10;
} // namespace operand

// Operators and brackets inside expressions.
namespace op {
inline constexpr std::uint8_t NotEqual = 0xE0;     // <>
inline constexpr std::uint8_t Open = 0xE1;         // (
inline constexpr std::uint8_t Close = 0xE2;        // )
inline constexpr std::uint8_t Add = 0xE3;          // +
inline constexpr std::uint8_t Subtract = 0xE4;     // -
inline constexpr std::uint8_t Multiply = 0xE5;     // *
inline constexpr std::uint8_t Divide = 0xE6;       // /
inline constexpr std::uint8_t Equal = 0xE7;        // =
inline constexpr std::uint8_t Bar = 0xE8;          // | (keeps the right operand)
inline constexpr std::uint8_t Less = 0xE9;         // <
inline constexpr std::uint8_t Greater = 0xEA;      // >
inline constexpr std::uint8_t LessOrEqual = 0xEB;  // <=
inline constexpr std::uint8_t GreaterOrEqual = 0xEC; // >=
inline constexpr std::uint8_t IndexOpen = 0xED;    // [ after an array variable
inline constexpr std::uint8_t IndexClose = 0xEE;   // ]
inline constexpr std::uint8_t Separator = 0xEF;    // , between indices or function arguments
} // namespace op

// The 88-byte head of every compiled procedure.
namespace header {
inline constexpr std::uint8_t Mark1 = 0xFE;
inline constexpr std::uint8_t Mark2 = 0xF2;
inline constexpr int KeyOffset = 2;    // int16
inline constexpr int SizeOffset = 4;   // int16, whole procedure, header included
inline constexpr int LocalsOffset = 6; // ten doubles L0..L9, local n at 6 + 8n
inline constexpr int Size = 88;        // first statement
inline constexpr int MaxProcedureSize = 0x7FFF; // a procedure must stay below this
} // namespace header

namespace statement {
// True for the first byte of a record: what ends the operands of the statement before it.
constexpr bool startsRecord(int b)
{
    return b == Statement || b == Assignment || b == ProcedureEnd || b == header::Mark1 || b == Indent || b == Comment;
}
} // namespace statement

// Variable records in the variable table.
namespace variable {
inline constexpr int RecordSize = 30;
inline constexpr int RecordsPerBank = 256;
inline constexpr int SecondBankOffset = 7680;
inline constexpr int MaxNumber = 254;       // variables 1..254
inline constexpr int NumberOffset = 0;      // byte, 0 = free record
inline constexpr int KindOffset = 10;       // byte
inline constexpr int SlotOffset = 11;       // F1 for numbers, slot for texts, 1/0 for arrays
inline constexpr int ValueOffset = 12;      // double, or the array descriptor
inline constexpr int ValueFieldSize = 18;   // bytes 12..29

inline constexpr std::uint8_t KindNumber = 0;
inline constexpr std::uint8_t KindNumericArray = 5;
inline constexpr std::uint8_t KindTextArray = 8;
inline constexpr std::uint8_t KindText = 9;
} // namespace variable

// Text slots: 0 literal sink, 1..254 globals, key + 245 + m the text local Vm$
// of procedure key (255..894), 895.. text array elements.
namespace string_slots {
inline constexpr int Count = 1665;
inline constexpr int FirstLocal = 255;
inline constexpr int FirstArrayElement = 895;
constexpr int textLocal(int procedureKey, int m) { return procedureKey + 245 + m; }
// The longest text a slot or a control bound to one takes (the engine's TextLimit
// unless its host sets a shorter one): a program whose text would grow past it
// stops with a capacity error instead of exhausting memory.
inline constexpr std::size_t MaxTextLength = std::size_t { 1 } << 24;
} // namespace string_slots

// The one run-time and compile-time error code.
namespace error {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t BadArgument = 1;      // refused or not found
inline constexpr std::int16_t Capacity = 2;         // table or area full, declaration refused
inline constexpr std::int16_t Syntax = 3;
inline constexpr std::int16_t UndefinedVariable = 4;
inline constexpr std::int16_t MissingProcedure = 5; // or a bad procedure header
inline constexpr std::int16_t WrongKind = 6;        // wrong operand kind, malformed data, depth 30
inline constexpr std::int16_t BadExpression = 10;   // or an index out of range
} // namespace error

} // namespace kiv
