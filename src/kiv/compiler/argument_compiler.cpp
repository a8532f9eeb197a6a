// The option letter and arguments of a statement: by the statement's
// signature, or by the own steps of the nine statements whose argument lists
// run on to the ")" or choose between a text and a number by looking ahead.

#include "kiv/compiler/compiler.h"

#include "kiv/engine/bytecode.h"

namespace kiv {

namespace {

int digitAt(std::string_view signature, size_t position)
{
    if (position >= signature.size())
        return 0;
    const char c = signature[position];
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

}

void Compiler::compileSignature(std::span<const SignaturePair> pairs, std::uint8_t letter, std::string_view allowedLetters)
{
    if (m_error)
        return;
    if (letter == 0) {
        letter = expectOption(allowedLetters);
        if (letter == 0)
            return;
        skipBlanks();
        ++m_position;
    }
    if (m_error)
        return;
    const SignaturePair* pair = findSignaturePair(pairs, static_cast<char>(letter));
    if (!pair)
        return;
    const std::string_view signature = pair->signature;
    size_t p = 0;
    while (!m_error) {
        const int kind = digitAt(signature, p++);
        if (kind == 1) {
            const int a = digitAt(signature, p), b = digitAt(signature, p + 1), c = digitAt(signature, p + 2);
            p += 3;
            compileArgGroup(a, b, c);
        } else if (kind == 2) {
            compileExpression(digitAt(signature, p++));
        } else if (kind == 3) {
            compileTextArg(digitAt(signature, p++));
        } else if (kind == 4) {
            const int k = digitAt(signature, p), a = digitAt(signature, p + 1), b = digitAt(signature, p + 2);
            p += 3;
            compileVariableArg(k, a, b);
        } else {
            return;
        }
    }
}

void Compiler::compileCommandArgs(int opcode)
{
    m_error = 0;
    switch (opcode) {
    case opcode::BLOC:
        compileExpressionsUntilClose();
        return;
    case opcode::GROUPE:
        compileGroupe();
        return;
    case opcode::TERMINE:
        compileTermine();
        return;
    case opcode::SI:
        compileSi();
        return;
    case opcode::TABLE:
        compileTable();
        return;
    case opcode::RESSOURCE:
        compileRessource();
        return;
    case 113:
        compileCollecter();
        return;
    case 142:
        compileChoix();
        return;
    case opcode::PROCEDURE:
        compileProcedureStatement();
        return;
    default:
        break;
    }
    const StatementSyntax& syntax = statementSyntax(opcode);
    if (syntax.pairs.empty())
        return;
    compileSignature(syntax.pairs, 0, syntax.allowedLetters);
}

// Expressions one after another until one ends with ")" (or the line ends).
void Compiler::compileExpressionsUntilClose()
{
    do {
        compileExpression(1);
    } while (!m_error && terminator() != ')' && m_position <= static_cast<std::int64_t>(m_line.size()));
}

void Compiler::compileGroupe()
{
    const std::uint8_t letter = expectOption("ABCD");
    if (!letter)
        return;
    skipBlanks();
    switch (letter) {
    case 'A':
        compileExpression(1);
        break;
    case 'B':
        ++m_position;
        break;
    case 'C':
        compileExpression(4);
        break;
    case 'D':
        compileExpression(3);
        break;
    }
    compileNumericList();
}

void Compiler::compileTermine()
{
    const std::uint8_t letter = expectOption("ABCDEF");
    if (!letter)
        return;
    skipBlanks();
    if (letter == 'A') {
        compileExpression(1);
        compileNumericList();
        return;
    }
    ++m_position;
    switch (letter) {
    case 'C':
        compileExpression(1);
        break;
    case 'D':
        compileExpression(3);
        break;
    case 'E':
        compileExpression(1);
        compileTextArg(1);
        break;
    case 'F':
        compileExpression(3);
        compileTextArg(1);
        break;
    }
}

void Compiler::compileSi()
{
    const std::uint8_t letter = expectOption("TUFDSVWE");
    if (!letter)
        return;
    skipBlanks();
    ++m_position;
    if (letter == 'T' || letter == 'U' || letter == 'V' || letter == 'W')
        compileExpressionsUntilClose();
}

void Compiler::compileTable()
{
    if (!expectOption("A"))
        return;
    skipBlanks();
    ++m_position;
    int kind = -1;
    for (std::int64_t p = m_position; kind < 0; ++p) {
        const std::uint8_t c = charAt(p);
        if (c == '$')
            kind = variable::KindTextArray;
        else if (c == '[' || c == ',')
            kind = variable::KindNumericArray;
        else if (c == 0 || c == 0xFF || c == 0xF3 || c == 0xFE || c == 0xFB || c == 0xAB) {
            fail(error::MissingProcedure);
            return;
        }
    }
    m_lastVariable = 0;
    compileVariableArg(1, 0, kind);
    const int array = m_lastVariable;
    int dimensions = 0;
    do {
        if (++dimensions > 2) {
            fail(error::WrongKind);
            return;
        }
        compileExpression(1);
    } while (!m_error && terminator() != ')' && m_position <= static_cast<std::int64_t>(m_line.size()));
    // The dimension byte goes into the array's own record, declared now or before.
    if (!m_error && array > 0)
        m_memory.blocks.pokeByte(variableRecordAddr(array) + variable::ValueOffset, dimensions - 1);
}

// Look-ahead of RESSOURCE and PROCEDURE items.
bool Compiler::itemIsTextForData() const
{
    for (std::int64_t p = m_position;; ++p) {
        const std::uint8_t c = charAt(p);
        if (c == 0 || c == ')' || c == ',')
            return false;
        if (c == '$' || (c == '"' && p == m_position))
            return true;
    }
}

bool Compiler::itemIsTextForCollecter() const
{
    for (std::int64_t p = m_position;; ++p) {
        const std::uint8_t c = charAt(p);
        if (c == '$')
            return true;
        if (c == 0 || c == ',' || c == '[')
            return false;
    }
}

void Compiler::compileRessource()
{
    do {
        skipBlanks();
        const bool text = itemIsTextForData();
        const Address start = m_pc;
        m_pc += 3;
        if (text)
            compileTextArg(1);
        else
            compileExpression(1);
        if (m_error || m_bufferFull)
            return;
        m_memory.blocks.pokeByte(start, statement::DataItem);
        m_memory.blocks.pokeInt16(start + 1, m_pc - start - 3);
    } while (terminator() == ',');
}

void Compiler::compileCollecter()
{
    if (!expectOption("AB"))
        return;
    compileExpression(1);
    do {
        skipBlanks();
        if (itemIsTextForCollecter())
            compileTextArg(1);
        else
            compileExpression(1);
    } while (!m_error && terminator() == ',');
}

void Compiler::compileChoix()
{
    const std::uint8_t letter = expectOption("ABCDEFG");
    if (!letter)
        return;
    ++m_position;
    compileExpression(1);
    switch (letter) {
    case 'A':
        compileTextArg(1);
        break;
    case 'B':
        compileExpression(1);
        break;
    case 'C':
    case 'D':
        compileExpression(2);
        break;
    case 'E':
    case 'F':
        compileExpression(3);
        break;
    }
    do {
        skipBlanks();
        if (letter == 'A')
            compileTextArg(1);
        else
            compileExpression(1);
    } while (!m_error && terminator() == ',');
}

void Compiler::compileProcedureStatement()
{
    skipBlanks();
    compileTextArg(1);
    skipBlanks();
    compileTextArg(1);
    do {
        skipBlanks();
        if (itemIsTextForData())
            compileTextArg(1);
        else
            compileExpression(1);
    } while (!m_error && terminator() == ',');
}

}
