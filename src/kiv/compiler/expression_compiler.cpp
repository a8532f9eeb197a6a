// Operands of a statement line: tokens, number literals, texts, variables
// and numeric expressions.

#include "kiv/compiler/compiler.h"

#include "base/keyword_table.h"
#include "base/text.h"
#include "kiv/engine/bytecode.h"

#include <algorithm>
#include <charconv>

namespace kiv {

namespace {

bool isOneOf(std::uint8_t c, std::string_view set)
{
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

bool isBlank(std::uint8_t c)
{
    return c == ' ' || c == '\t' || c == 160;
}

bool sameFamily(int a, int b)
{
    const auto isText = [](int kind) { return kind == variable::KindTextArray || kind == variable::KindText; };
    return isText(a) == isText(b);
}

// The decimal number a token spells: an optional "-", digits and one ".";
// reading stops at the first character that cannot continue it.
double numberOfToken(std::string_view token)
{
    size_t end = 0;
    if (end < token.size() && token[end] == '-')
        ++end;
    bool point = false;
    while (end < token.size()) {
        const char c = token[end];
        if (c == '.' && !point)
            point = true;
        else if (c < '0' || c > '9')
            break;
        ++end;
    }
    std::string digits(token.substr(0, end));
    if (digits.find_first_of("0123456789") == std::string::npos)
        return 0.0;
    double value = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return value == 0.0 ? 0.0 : value;
}

}

std::uint8_t Compiler::charAt(std::int64_t position) const
{
    if (position < 0 || position >= static_cast<std::int64_t>(m_line.size()))
        return 0;
    return static_cast<std::uint8_t>(m_line[static_cast<size_t>(position)]);
}

void Compiler::emitByte(std::uint8_t byte)
{
    if (m_pc >= CompileBufferAddr + CodeAreaSize - 1) {
        m_bufferFull = true;
        return;
    }
    m_memory.blocks.pokeByte(m_pc++, byte);
}

void Compiler::emitDouble(double value)
{
    if (m_pc >= CompileBufferAddr + CodeAreaSize - 9) {
        m_bufferFull = true;
        return;
    }
    m_memory.blocks.pokeDouble(m_pc, value);
    m_pc += 8;
}

void Compiler::patchLength(Address field)
{
    m_memory.blocks.pokeInt16(field, std::min<Address>(m_pc - field - 2, 0x7FFF));
}

void Compiler::skipBlanks()
{
    while (m_position < static_cast<std::int64_t>(m_line.size()) && (charAt(m_position) == ' ' || charAt(m_position) == '\t'))
        ++m_position;
}

std::uint8_t Compiler::expectOption(std::string_view allowedLetters)
{
    skipBlanks();
    std::uint8_t letter = charAt(m_position++);
    if (letter > 96)
        letter -= 32;
    if (!isOneOf(letter, allowedLetters)) {
        fail(error::Syntax);
        return 0;
    }
    emitByte(letter);
    return letter;
}

void Compiler::readBareToken()
{
    m_token.clear();
    for (;;) {
        const std::uint8_t c = charAt(m_position++);
        if (c == 0)
            return;
        if (c == ' ' || c == 160) {
            skipBlanks();
            continue;
        }
        if (isOneOf(c, SeparatorChars))
            return;
        if (c == '-') {
            skipBlanks();
            if (!m_token.empty() || isOneOf(charAt(m_position), "(*+,-./"))
                return;
        }
        m_token += static_cast<char>(c);
    }
}

void Compiler::compileTextArg(int mode)
{
    if (m_error)
        return;
    if (mode != 1) {
        readBareToken();
        return;
    }
    std::int64_t end = m_position;
    while (charAt(end) != 0 && charAt(end) != ')' && charAt(end) != ',')
        ++end;
    for (std::int64_t p = m_position; p < end; ++p) {
        if (charAt(p) == '$') {
            compileVariableArg(0, 0, charAt(p + 1) == '[' ? variable::KindTextArray : variable::KindText);
            return;
        }
    }
    emitByte(operand::Text);
    for (std::int64_t p = m_position; p < end; ++p)
        emitByte(charAt(p) == 160 ? ' ' : charAt(p));
    emitByte(0);
    m_position = end + 1;
}

void Compiler::compileVariableArg(int skipAfter, int mustExist, int kind)
{
    skipBlanks();
    if (m_error)
        return;
    readBareToken();
    if (m_token.empty()) {
        fail(error::Syntax);
        return;
    }
    if (terminator() == '[') {
        m_position -= static_cast<std::int64_t>(m_token.size()) + 1;
        compileExpression(1);
        return;
    }
    compileVariableRef(skipAfter, mustExist, kind);
}

void Compiler::compileVariableRef(int skipAfter, int mustExist, int kind)
{
    const bool localName = m_token.size() >= 2 && (m_token[0] == 'V' || m_token[0] == 'v') && m_token[1] >= '0' && m_token[1] <= '9';
    if (kind == variable::KindNumber && localName && m_token.size() == 2) {
        emitByte(operand::Local);
        emitByte(static_cast<std::uint8_t>(m_token[1] - '0'));
        m_lastVariable = 0;
    } else if (kind == variable::KindText && localName && m_token.size() == 3 && m_token[2] == '$') {
        emitByte(operand::Local);
        emitByte(static_cast<std::uint8_t>(operand::TextLocalBase + m_token[1] - '0'));
        m_lastVariable = 0;
    } else {
        const int number = findOrDeclareVariable(mustExist, kind);
        if (m_error)
            return;
        emitByte(operand::Variable);
        emitByte(static_cast<std::uint8_t>(number));
        m_lastVariable = number;
    }
    // Blanks after the name; never past the separator that ended it, which
    // the argument lists look back at.
    if (skipAfter && !isOneOf(terminator(), SeparatorChars))
        skipBlanks();
}

int Compiler::findOrDeclareVariable(int mustExist, int kind)
{
    const std::string name = base::lowerCase(m_token);
    MemoryBlocks& blocks = m_memory.blocks;
    for (int number = 1; number <= variable::MaxNumber; ++number) {
        const Address record = variableRecordAddr(number);
        if (blocks.peekByte(record + variable::NumberOffset) == 0 || m_memory.VariableNames[number] != name)
            continue;
        if (sameFamily(blocks.peekByte(record + variable::KindOffset), kind))
            return number;
    }
    if (mustExist) {
        fail(error::UndefinedVariable);
        return 255;
    }
    int number = 1;
    while (number <= variable::MaxNumber && blocks.peekByte(variableRecordAddr(number) + variable::NumberOffset) != 0)
        ++number;
    if (number > variable::MaxNumber) {
        fail(error::Capacity);
        return 255;
    }
    const Address record = variableRecordAddr(number);
    blocks.pokeByte(record + variable::KindOffset, kind);
    if (kind == variable::KindNumber)
        blocks.pokeByte(record + variable::SlotOffset, operand::Number);
    blocks.pokeByte(record + variable::NumberOffset, number);
    m_memory.VariableNames[number] = name;
    for (int offset = variable::ValueOffset; offset < 26; ++offset)
        blocks.pokeByte(record + offset, 0);
    if (kind == variable::KindText) {
        int highest = 0;
        for (int other = 1; other <= variable::RecordsPerBank; ++other) {
            const Address otherRecord = variableRecordAddr(other);
            if (other != number && blocks.peekByte(otherRecord + variable::KindOffset) == variable::KindText)
                highest = std::max<int>(highest, blocks.peekByte(otherRecord + variable::SlotOffset));
        }
        blocks.pokeByte(record + variable::SlotOffset, std::min(highest + 1, variable::MaxNumber));
    }
    return number;
}

void Compiler::compileNumberLiteral()
{
    emitByte(operand::Number);
    emitDouble(numberOfToken(m_token));
}

void Compiler::writeEndByte()
{
    emitByte(m_inStatementArgs ? operand::EndInArguments : operand::EndInAssignment);
    m_expressionOpen = false;
}

void Compiler::compileExpression(int count)
{
    if (m_error)
        return;
    int pendingFunctionCommas = 0;
    int bracketDepth = 0;
    int expectedCommas = 0;
    std::int64_t expressionStart = 0;
    int done = 0;

    // The comma count of a two-argument function's expression; the commas
    // between the indices of an array element are not the functions'.
    const auto commasMatch = [&]() {
        if (expectedCommas <= 0)
            return true;
        int commas = 0;
        int depth = 0;
        for (std::int64_t p = expressionStart; p < m_position - 1; ++p) {
            const std::uint8_t c = charAt(p);
            depth += (c == '[') - (c == ']');
            commas += c == ',' && depth == 0;
        }
        return commas == expectedCommas;
    };
    const auto endCall = [&]() {
        if (m_expressionOpen) {
            writeEndByte();
            if (!commasMatch())
                fail(error::Syntax);
        }
    };

    bool startExpression = true;
    for (;;) {
        if (m_error || m_bufferFull)
            return;
        if (startExpression) {
            expressionStart = m_position;
            expectedCommas = 0;
            startExpression = false;
        }
        const std::uint8_t previous = charAt(m_position - 1);
        readBareToken();
        std::uint8_t term = terminator();
        const bool closeEndsLine = term == ')' && m_position == static_cast<std::int64_t>(m_line.size());

        std::uint8_t emptyTokenTerm = term;
        if (!m_expressionOpen && isOneOf(term, "()*+<=>-/") && !closeEndsLine) {
            emitByte(operand::Expression);
            m_expressionOpen = true;
            if (term == ')')
                emptyTokenTerm = charAt(m_position);
        }

        bool afterOperand = true;
        if (m_token.empty()) {
            if (emptyTokenTerm != 0 && !isOneOf(emptyTokenTerm, "()*+,<=>-/]")) {
                fail(error::Syntax);
                return;
            }
        } else if (term == '[') {
            // An array element.
            if (m_token[0] == '-') {
                emitByte(isOneOf(previous, "(*+,-./<=>") ? operand::Minus : op::Subtract);
                m_token.erase(0, 1);
            }
            const int kind = charAt(m_position - 2) == '$' ? variable::KindTextArray : variable::KindNumericArray;
            const int number = findOrDeclareVariable(1, kind);
            if (m_error)
                return;
            m_expressionOpen = true;
            emitByte(operand::ArrayElement);
            emitByte(operand::Variable);
            emitByte(static_cast<std::uint8_t>(number));
            emitByte(op::IndexOpen);
            ++bracketDepth;
            afterOperand = false;
        } else {
            const bool minus = m_token[0] == '-';
            const std::string upper = base::upperCase(minus ? std::string_view(m_token).substr(1) : std::string_view(m_token));
            const int function = m_keywords.numberOf(upper, base::FirstFunctionKeyword, base::LastFunctionKeyword);
            if (function >= 0) {
                if (!m_expressionOpen) {
                    emitByte(operand::Expression);
                    m_expressionOpen = true;
                }
                if (function >= operand::FirstTwoArgumentFunction) {
                    ++expectedCommas;
                    if (bracketDepth > 0) {
                        fail(error::Syntax);
                        return;
                    }
                    ++pendingFunctionCommas;
                }
                // After a closing bracket the "-" is the binary minus, as before a variable.
                if (minus)
                    emitByte(isOneOf(previous, ")]") ? op::Subtract : operand::Minus);
                emitByte(static_cast<std::uint8_t>(operand::FunctionBase + function));
                if (term != '(') {
                    fail(error::Syntax);
                    return;
                }
                afterOperand = false;
            } else {
                if (!isOneOf(term, "),]") && !m_expressionOpen) {
                    emitByte(operand::Expression);
                    m_expressionOpen = true;
                }
                const bool number = m_token.find_first_not_of("0123456789.+-") == std::string::npos;
                if (number) {
                    if (minus && isOneOf(previous, ")]")) {
                        emitByte(op::Subtract);
                        m_token.erase(0, 1);
                    }
                    compileNumberLiteral();
                } else {
                    if (minus) {
                        emitByte(isOneOf(previous, "(*+,-./<=>") ? operand::Minus : op::Subtract);
                        m_token.erase(0, 1);
                    }
                    compileVariableRef(1, 0, variable::KindNumber);
                    if (m_error)
                        return;
                }
            }
        }
        if (!afterOperand)
            continue;

        // After an operand or an empty token.
        bool expressionDone = !m_expressionOpen;
        if (m_expressionOpen) {
            if (term == ',') {
                if (pendingFunctionCommas || bracketDepth) {
                    emitByte(op::Separator);
                    if (bracketDepth == 0)
                        --pendingFunctionCommas;
                    continue;
                }
                writeEndByte();
                expressionDone = true;
            } else if (term == '-' && charAt(m_position) == '(' && isOneOf(charAt(m_position - 2), "(*+,-./<=>")) {
                emitByte(operand::Minus);
                continue;
            } else if (term == ']') {
                if (bracketDepth == 0) {
                    fail(error::Syntax);
                    return;
                }
                emitByte(op::IndexClose);
                --bracketDepth;
                const std::uint8_t next = charAt(m_position);
                if (next == ',' && bracketDepth > 0) {
                    emitByte(op::Separator);
                    ++m_position;
                } else if (next == '(') {
                    writeEndByte();
                    ++m_position;
                    endCall();
                    return;
                } else if (next == 0) {
                    writeEndByte();
                }
                continue;
            } else if (closeEndsLine && m_inStatementArgs) {
                emitByte(operand::EndInArguments);
                m_expressionOpen = false;
                return;
            } else {
                std::uint8_t byte = 0;
                switch (term) {
                case '*': byte = op::Multiply; break;
                case '+': byte = op::Add; break;
                case '-': byte = op::Subtract; break;
                case '/': byte = op::Divide; break;
                case '|': byte = op::Bar; break;
                case '(': byte = op::Open; break;
                case ')': byte = op::Close; break;
                case '=': byte = op::Equal; break;
                case '<':
                    byte = op::Less;
                    if (charAt(m_position) == '=' || charAt(m_position) == '>')
                        byte = charAt(m_position++) == '=' ? op::LessOrEqual : op::NotEqual;
                    break;
                case '>':
                    byte = op::Greater;
                    if (charAt(m_position) == '=') {
                        byte = op::GreaterOrEqual;
                        ++m_position;
                    }
                    break;
                default:
                    if (term == 0 || isBlank(term)) {
                        endCall();
                        return;
                    }
                    fail(error::Syntax);
                    return;
                }
                emitByte(byte);
                continue;
            }
        }
        if (!expressionDone)
            continue;

        // The end of one expression.
        if (bracketDepth > 0) {
            // Past the end of the line nothing can close the index.
            if (m_position > static_cast<std::int64_t>(m_line.size())) {
                fail(error::Syntax);
                return;
            }
            continue;
        }
        if (!commasMatch()) {
            fail(error::Syntax);
            return;
        }
        if (++done >= count) {
            endCall();
            return;
        }
        startExpression = true;
    }
}

void Compiler::compileNumericList()
{
    int further = 0;
    while (!m_error && terminator() == ',') {
        skipBlanks();
        for (std::int64_t p = m_position; charAt(p) != 0 && !isOneOf(charAt(p), ",[)"); ++p) {
            if (charAt(p) == '$') {
                fail(error::Syntax);
                return;
            }
        }
        if (++further > 10) {
            fail(error::Syntax);
            return;
        }
        compileExpression(1);
    }
}

void Compiler::compileArgGroup(int expressions, int texts, int variables)
{
    if (m_error)
        return;
    if (expressions > 0)
        compileExpression(expressions);
    for (int i = 0; i < texts; ++i)
        compileTextArg(1);
    for (int i = 0; i < variables; ++i)
        compileVariableArg(1, 0, variable::KindNumber);
}

}
