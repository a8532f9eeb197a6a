// The line-driven front of the compiler: one block of source text becomes one
// procedure (header, indentation, comments, statements, assignments and the
// raw text blocks of DSCRIPT) in the compile buffer.

#include "kiv/compiler/compiler.h"

#include "base/keyword_table.h"
#include "base/number_text.h"
#include "base/text.h"
#include "kiv/compiler/installer.h"
#include "kiv/engine/bytecode.h"

#include <algorithm>

namespace kiv {

namespace {

constexpr int MaxFirstWordLength = 8192;
constexpr int MaxIndentation = 255;

std::string procedureNameOf(std::string_view line)
{
    std::string name;
    for (char c : line) {
        if (c != '!' && c != '\t')
            name += c;
    }
    name = trimSpaces(base::TextView(base::lowerCase(name))).bytes();
    if (!name.empty())
        name[0] = base::upperCase(name[0]);
    return name;
}

}

Compiler::Compiler(EngineMemory& memory, const base::KeywordTable& keywords)
    : m_memory(memory)
    , m_keywords(keywords)
{
}

const std::string& Compiler::procedureName(int block) const
{
    static const std::string none;
    return block >= 1 && block <= ProcedureCount ? m_memory.ProcedureNames[block] : none;
}

CompileResult Compiler::compileProcedure(base::TextView program, int procKey, int blockIndex)
{
    // Read byte by byte into the code area, with LF line ends and a final LF.
    std::string source(program.bytes());
    const int key = static_cast<std::int16_t>(procKey != 0 ? procKey : blockIndex * 10 + 10);
    const int block = key / 10;
    CompileResult result;

    m_pendingRawText = 0;
    m_expressionOpen = false;
    m_inStatementArgs = false;
    m_bufferFull = false;
    bool lineCompiled = false;

    base::replaceAll(source, "\t\r\n", "\r\n");
    std::erase(source, '\r');
    if (source.empty() || source.back() != '\n')
        source += '\n';

    MemoryBlocks& blocks = m_memory.blocks;
    blocks.zeroBlock(CompileBufferAddr, CodeAreaSize);
    m_pc = CompileBufferAddr;
    emitByte(header::Mark1);
    emitByte(header::Mark2);
    blocks.pokeInt16(m_pc, key);
    m_pc = CompileBufferAddr + header::Size;
    m_error = 0;
    m_line.clear();

    int lineNumber = 0;
    size_t readPosition = 0;
    while (readPosition + 1 < source.size() && !m_bufferFull) {
        const size_t lineEnd = source.find('\n', readPosition);
        const std::string rawLine = trimSpaces(std::string_view(source).substr(readPosition, lineEnd - readPosition)).bytes();
        readPosition = lineEnd + 1;
        if (rawLine.empty()) {
            ++lineNumber;
            continue;
        }
        if (lineNumber == 1 && block >= 1 && block <= ProcedureCount)
            m_memory.ProcedureNames[block] = rawLine[0] == '!' ? procedureNameOf(rawLine) : "----";

        m_position = 0;
        lineCompiled = true;
        int tabs = 0;
        char stop = 0;
        bool rawTextCopied = false;
        for (size_t p = 0; p <= rawLine.size() && !m_error; ++p) {
            const char c = p < rawLine.size() ? rawLine[p] : 0;
            if (c == '=' || c == '(' || c == '!' || c == 0) {
                if (m_pendingRawText)
                    fail(error::Syntax);
                stop = c;
                break;
            }
            if (c == '\t') {
                if (m_pendingRawText)
                    fail(error::Syntax);
                ++tabs;
            } else if (c == '#') {
                if (!m_pendingRawText || p != 0) {
                    fail(error::Syntax);
                } else {
                    copyRawText(source, readPosition, rawLine);
                    rawTextCopied = true;
                }
                break;
            }
        }
        if (m_error)
            break;
        if (rawTextCopied)
            continue;

        m_line = rawLine;
        if (stop == '!') {
            emitByte(statement::Comment);
            const Address field = m_pc;
            m_pc += 2;
            for (size_t p = static_cast<size_t>(tabs); p < m_line.size(); ++p)
                emitByte(static_cast<std::uint8_t>(m_line[p]));
            emitByte(0);
            patchLength(field);
            ++lineNumber;
            continue;
        }
        if (tabs > MaxIndentation) {
            fail(error::Syntax);
            break;
        }
        if (tabs > 0) {
            emitByte(statement::Indent);
            emitByte(static_cast<std::uint8_t>(tabs));
        }
        if (stop != '=' && m_line.back() != ')') {
            fail(error::Syntax);
            break;
        }
        if (std::ranges::count(m_line, '(') != std::ranges::count(m_line, ')') || std::ranges::count(m_line, '[') != std::ranges::count(m_line, ']')) {
            fail(error::Syntax);
            break;
        }
        if (!compileStatementOrAssignment())
            break;
        ++lineNumber;
    }

    result.errorLine = static_cast<std::int16_t>(std::min(lineNumber, 0x7FFF));
    if (m_bufferFull) {
        result.blockFull = true;
        return result;
    }
    if (m_error) {
        result.error = m_error;
        return result;
    }

    // A procedure always ends on a zero byte: its last statement's own, or one more.
    if (blocks.peekByte(m_pc - 1) != 0)
        emitByte(statement::ProcedureEnd);
    result.size = m_pc - CompileBufferAddr;
    if (result.size >= header::MaxProcedureSize || m_bufferFull) {
        result.blockFull = true;
        return result;
    }
    m_lastProcedureSize = result.size;
    blocks.pokeInt16(CompileBufferAddr + header::SizeOffset, result.size);
    if (lineCompiled) {
        result.error = installProcedure(m_memory);
        result.installed = result.error == 0;
    }
    return result;
}

// One statement or assignment line; false when it failed.
bool Compiler::compileStatementOrAssignment()
{
    m_position = 0;
    m_token.clear();
    skipBlanks();
    const std::int64_t length = static_cast<std::int64_t>(m_line.size());
    for (;;) {
        const std::uint8_t c = charAt(m_position);
        if (c == '(') {
            const std::string keyword = base::upperCase(trimSpaces(base::TextView(m_token)).bytes());
            const int number = keyword.empty() ? -1 : m_keywords.numberOf(keyword);
            if (number < 0) {
                fail(error::Syntax);
                return false;
            }
            compileStatement(number);
            return m_error == 0;
        }
        if (c == '=' || c == '[' || c == '$') {
            m_position = 0;
            skipBlanks();
            emitByte(statement::Assignment);
            const Address field = m_pc;
            m_pc += 2;
            if (c == '$')
                compileTextAssignment();
            else
                compileNumericAssignment();
            if (m_error)
                return false;
            patchLength(field);
            return true;
        }
        m_token += static_cast<char>(c);
        ++m_position;
        if (m_position >= MaxFirstWordLength) {
            fail(error::Capacity);
            return false;
        }
        if (m_position >= length) {
            fail(error::Syntax);
            return false;
        }
    }
}

void Compiler::compileStatement(int opcode)
{
    emitByte(statement::Statement);
    emitByte(static_cast<std::uint8_t>(opcode));
    const Address field = m_pc;
    m_pc += 2;
    ++m_position;
    skipBlanks();
    m_inStatementArgs = true;
    compileCommandArgs(opcode);
    m_inStatementArgs = false;
    if (m_error)
        return;
    patchLength(field);
    if (opcode == opcode::DSCRIPT)
        m_pendingRawText = field;
    skipBlanks();
    if (charAt(m_position) != ')' && charAt(m_position) != 0)
        fail(error::Syntax);
}

void Compiler::compileTextAssignment()
{
    emitByte(statement::TextAssignment);
    m_inStatementArgs = true;
    compileTextArg(1);
    if (m_error)
        return;
    emitByte(statement::TextOperation);
    const std::uint8_t letter = expectOption("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (!letter)
        return;
    skipBlanks();
    ++m_position;
    m_expressionOpen = false;
    if (letter == 'I' || letter == 'J' || letter == 'X') {
        do {
            compileTextArg(1);
            if (letter == 'I')
                compileExpression(2);
        } while (!m_error && m_position < static_cast<std::int64_t>(m_line.size()));
    } else {
        compileSignature(stringAssignSignature(), letter, "");
    }
    m_expressionOpen = false;
    m_inStatementArgs = false;
}

void Compiler::compileNumericAssignment()
{
    m_expressionOpen = true;
    std::erase(m_line, ' ');
    m_position = 0;
    while (charAt(m_position) == '\t')
        ++m_position;
    compileExpression(1);
}

void Compiler::copyRawText(const std::string& source, size_t& readPosition, const std::string& rawLine)
{
    std::string text;
    const size_t close = source.find('#', readPosition);
    if (close != std::string::npos) {
        text = trimSpaces(std::string_view(source).substr(readPosition, close - readPosition)).bytes();
        readPosition = close + 1;
    } else {
        text = rawLine;
    }
    ++m_pc;
    base::replaceAll(text, "\n", "\r\n");
    m_line = text;
    for (char c : text)
        emitByte(static_cast<std::uint8_t>(c));
    emitByte(0);
    const std::int16_t length = m_memory.blocks.peekInt16(m_pendingRawText);
    m_memory.blocks.pokeInt16(m_pendingRawText, std::min<int>(length + static_cast<int>(text.size()) + 2, 0x7FFF));
    m_pendingRawText = 0;
}

}
