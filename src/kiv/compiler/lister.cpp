/*
 * Decodes installed procedure code back into source text. listProcedure finds the code through the
 * procedure table and starts a Lister behind the header; its loop runs one step at a time, and
 * each step returns how the next byte is to be read. The steps share the read position m_pc and
 * the unfinished line m_line, which endLine moves into the result. A byte that fits nowhere clears
 * the complete flag and stops the loop, leaving the lines finished so far. listingLineOf later
 * maps a code address to a line through the recorded starts.
 */
#include "kiv/compiler/lister.h"

#include "base/keyword_table.h"
#include "kiv/compiler/signature_table.h"
#include "kiv/engine/bytecode.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kiv {

namespace {

// Bytes that begin a new record; a statement has no end mark of its own, so one of these closes
// its argument list.
bool endsLine(std::uint8_t byte)
{
    return byte == statement::Assignment || byte == statement::Statement || byte == statement::Indent
        || byte == statement::ProcedureEnd || byte == statement::Comment;
}

class Lister {
public:
    Lister(EngineMemory& memory, const base::KeywordTable& keywords, Address start)
        : m_memory(memory)
        , m_keywords(keywords)
        , m_pc(start)
    {
    }

    ListResult run();

private:
    // How the next byte is read: as a new record, as an argument, as what follows a finished
    // operand, or as part of an expression.
    enum class Next { Statement, Argument, AfterOperand, Expression, Stop };

    // An address outside the memory blocks reads as 0, so damaged code cannot make the lister read
    // beyond them.
    std::uint8_t peek(std::int32_t ahead = 0) { return m_memory.blocks.contains(m_pc + ahead) ? m_memory.blocks.peekByte(m_pc + ahead) : 0; }
    // Moves on even where nothing can be read, so m_pc stays in step with the expected layout.
    std::uint8_t take() { return m_memory.blocks.contains(m_pc) ? m_memory.blocks.peekByte(m_pc++) : (++m_pc, 0); }
    std::int16_t takeInt16()
    {
        const std::int16_t value = m_memory.blocks.contains(m_pc, 2) ? m_memory.blocks.peekInt16(m_pc) : 0;
        m_pc += 2;
        return value;
    }

    Next statementRecord();
    Next argument();
    Next afterOperand();
    Next expression();
    bool operand(std::uint8_t byte);
    void endLine();
    void stopUnknown() { m_result.complete = false; }

    EngineMemory& m_memory;
    const base::KeywordTable& m_keywords;
    Address m_pc;
    std::string m_line;
    bool m_rawText = false;
    // Set with each statement record, but read only while m_rawText is on.
    Address m_statementEnd = 0;
    ListResult m_result;
};

ListResult Lister::run()
{
    Next next = Next::Statement;
    while (next != Next::Stop) {
        switch (next) {
        case Next::Statement: next = statementRecord(); break;
        case Next::Argument: next = argument(); break;
        case Next::AfterOperand: next = afterOperand(); break;
        case Next::Expression: next = expression(); break;
        case Next::Stop: break;
        }
    }
    return m_result;
}

Lister::Next Lister::statementRecord()
{
    // After an indent m_line already holds tabs, so the line keeps the address of its indent
    // record as its start.
    if (m_line.empty())
        m_result.lineStarts.push_back(m_pc);
    const std::uint8_t c = take();
    switch (c) {
    case statement::ProcedureEnd:
    case header::Mark1:
        return Next::Stop;
    case statement::Indent:
        m_line.append(take(), '\t');
        return Next::Statement;
    case statement::Comment: {
        const std::int16_t length = takeInt16();
        for (std::int16_t i = 0; i < length && peek(i) != 0; ++i)
            m_line += static_cast<char>(peek(i));
        // Skips the full stored length even when a zero byte ended the text sooner.
        m_pc += length;
        endLine();
        return Next::Statement;
    }
    case statement::Statement: {
        const int opcode = take();
        const std::int16_t length = takeInt16();
        // The length counts from behind its own two bytes, so the end is taken after takeInt16 has
        // moved m_pc.
        m_statementEnd = m_pc + length;
        m_line += m_keywords.name(opcode) + "(";
        m_rawText = opcode == opcode::DSCRIPT;
        return Next::Argument;
    }
    case statement::Assignment:
        m_pc += 2;
        return Next::Expression;
    default:
        stopUnknown();
        return Next::Stop;
    }
}

// Appends one operand whose mark byte is already taken. False stops the listing; a free variable
// record also sets the error.
bool Lister::operand(std::uint8_t byte)
{
    switch (byte) {
    case operand::Local: {
        const int local = take();
        m_line += 'V';
        // Numeric and text locals share one byte: TextLocalBase + 2 prints as V2$, while a plain 2
        // prints as V2.
        if (local < operand::TextLocalBase)
            m_line += std::to_string(local);
        else
            m_line += std::to_string(local - operand::TextLocalBase) + "$";
        return true;
    }
    case operand::Variable: {
        const int number = take();
        // The code names a record, and the record names the variable: if record 7 stores 12,
        // VariableNames[12] is printed.
        const int stored = number >= 1 ? m_memory.blocks.peekByte(variableRecordAddr(number) + variable::NumberOffset) : 0;
        if (stored == 0) {
            m_result.error = error::Capacity;
            return false;
        }
        m_line += m_memory.VariableNames[stored];
        return true;
    }
    case operand::Number: {
        const double value = m_memory.blocks.contains(m_pc, 8) ? m_memory.blocks.peekDouble(m_pc) : 0.0;
        m_pc += 8;
        m_line += numberSourceText(value);
        return true;
    }
    case operand::Text:
        while (m_memory.blocks.contains(m_pc) && peek() != 0)
            m_line += static_cast<char>(take());
        ++m_pc;
        return true;
    default:
        return false;
    }
}

Lister::Next Lister::argument()
{
    const std::uint8_t d = take();
    switch (d) {
    case operand::Expression:
    case operand::ArrayElement:
        return Next::Expression;
    case op::Subtract:
    case operand::Minus: {
        const std::uint8_t after = peek();
        // A minus is accepted here only before a variable, a local or an array element.
        if (after != operand::Variable && after != operand::Local && after != operand::ArrayElement) {
            stopUnknown();
            return Next::Stop;
        }
        m_line += '-';
        if (after == operand::ArrayElement) {
            ++m_pc;
            return Next::Expression;
        }
        return operand(take()) ? Next::AfterOperand : Next::Stop;
    }
    case statement::TextOperation:
        m_line += '(';
        return Next::Argument;
    case operand::Local:
    case operand::Variable:
    case operand::Number:
    case operand::Text:
        return operand(d) ? Next::AfterOperand : Next::Stop;
    case header::Mark1:
        m_line.clear();
        stopUnknown();
        return Next::Stop;
    case statement::DataItem:
        m_pc += 2;
        return Next::Argument;
    default:
        if (endsLine(d)) {
            // Gives the byte back, since statementRecord has to read it again as the start of the
            // next record.
            --m_pc;
            m_line += ')';
            endLine();
            return Next::Statement;
        }
        m_line += static_cast<char>(d);
        // Other bytes are literal characters. A second one is taken along unless it is zero, 0xF0
        // or above, or one of the marks tested here.
        if (const std::uint8_t next = peek(); next < 0xF0 && next != 0 && next != statement::Comment && next != operand::Minus && next != operand::Local)
            m_line += static_cast<char>(take());
        return Next::AfterOperand;
    }
}

// Only peeks, so the byte that decides between closing bracket and comma is left for the next
// step.
Lister::Next Lister::afterOperand()
{
    const std::uint8_t next = peek();
    if (endsLine(next)) {
        m_line += ')';
        endLine();
        return Next::Statement;
    }
    if (next == header::Mark1) {
        m_line += ')';
        endLine();
        return Next::Stop;
    }
    m_line += ',';
    return Next::Argument;
}

Lister::Next Lister::expression()
{
    int openBrackets = 0;
    for (;;) {
        const std::uint8_t byte = take();
        // The keyword number is the distance from FunctionBase: FunctionBase + 5 prints the name
        // of keyword 5.
        if (byte >= operand::FunctionBase && byte <= 0xDF) {
            m_line += m_keywords.name(byte - operand::FunctionBase) + "(";
        } else if (byte >= op::NotEqual && byte <= op::Separator) {
            // These three comparisons get their first character here; the OperatorChars entry
            // added below completes them.
            if (byte == op::NotEqual || byte == op::LessOrEqual)
                m_line += '<';
            else if (byte == op::GreaterOrEqual)
                m_line += '>';
            m_line += OperatorChars[byte - op::NotEqual];
            if (byte == op::IndexOpen) {
                // Counts index brackets so that a closing one without an opening one stops the
                // listing.
                ++openBrackets;
            } else if (byte == op::IndexClose && openBrackets-- == 0) {
                stopUnknown();
                return Next::Stop;
            }
        } else if (byte == operand::Minus) {
            m_line += '-';
        } else if (byte == operand::Local || byte == operand::Variable || byte == operand::Number || byte == operand::Text) {
            if (!operand(byte))
                return Next::Stop;
        } else if (byte == operand::ArrayElement || byte == statement::TextAssignment) {
        } else if (byte == operand::EndInAssignment) {
            endLine();
            return Next::Statement;
        } else if (byte == operand::EndInArguments) {
            // A text operation continues the same argument, so it must bypass afterOperand, which
            // would put a comma in front.
            if (peek() == statement::TextOperation)
                return Next::Argument;
            return Next::AfterOperand;
        } else if (byte == statement::TextOperation) {
            m_line += '(';
            return Next::Argument;
        } else {
            if (byte != statement::ProcedureEnd && byte != header::Mark1)
                stopUnknown();
            return Next::Stop;
        }
    }
}

void Lister::endLine()
{
    m_result.text += m_line;
    m_result.text += "\r\n";
    m_line.clear();
    if (!m_rawText)
        return;
    // Cleared before the checks, so a DSCRIPT without a raw block does not affect the line after
    // it.
    m_rawText = false;
    // The raw block of a DSCRIPT statement: 00, the text, 00, inside its length.
    if (m_pc >= m_statementEnd || peek() != 0)
        return;
    ++m_pc;
    m_result.text += "#\r\n";
    while (m_pc < m_statementEnd && peek() != 0)
        m_result.text += static_cast<char>(take());
    ++m_pc;
    m_result.text += "#\r\n";
}

}

// Fixed notation without an exponent: 0.1 gives 0.1, and 1e21 gives a 1 with 21 zeros.
std::string numberSourceText(double value)
{
    char text[400];
    // Fixed notation of a double can need well over 300 characters, both for very large and for
    // very small values.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc())
        return "0";
    return std::string(text, end);
}

ListResult listProcedure(EngineMemory& memory, const base::KeywordTable& keywords, int procKey)
{
    const int entry = procedureEntryOfKey(procKey);
    if (entry < 0)
        return {};
    const Address address = memory.blocks.peekInt32(procedureEntryAddr(entry) + ProcedureEntryAddressOffset);
    if (address == 0 || !memory.blocks.contains(address, header::Size))
        return {};
    if (memory.blocks.peekByte(address) != header::Mark1 && memory.blocks.peekByte(address + 1) != header::Mark2)
        return {};
    // The header is no statement record, so decoding starts behind it.
    Lister lister(memory, keywords, address + header::Size);
    ListResult result = lister.run();
    result.size = memory.blocks.peekInt16(address + header::SizeOffset);
    return result;
}

int listingLineOf(const ListResult& listing, Address address)
{
    const auto& starts = listing.lineStarts;
    if (starts.empty() || address < starts.front())
        return 0;
    return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), address) - starts.begin());
}

}
