#pragma once
// The one way a statement handler reads its operands: in bytecode order, each
// fetch checked, results into variables. Every read answers nothing once
// ScriptError is set, so a handler reads its operands and returns at the first
// nothing.

#include "base/text_encoding.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/memory_blocks.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kiv {

// A text variable that receives a result.
struct TextTarget {
    std::int32_t slot = 0;
    std::int16_t alias = 0;
};

// A text operand with the variable the engine resolved it to (slot 0 for a literal).
struct TextOperand {
    base::Text value;
    TextTarget target;
    bool literal = false;
};

class StatementOperands {
public:
    explicit StatementOperands(Engine& engine)
        : m_engine(engine)
    {
    }

    // The option letter; the program counter moves past it. FixArgsFlag is cleared.
    char option();
    // Right after the option letter: the numbers that follow are read from
    // their decoded form, decoded the first time (for statements that run
    // often, such as calls). Nothing a read gives changes.
    void decodeNumbers()
    {
        m_numbers = m_engine.decodedNumbers(m_engine.ProgramCounter - 1);
        m_nextNumber = 0;
    }

    std::optional<double> number()
    {
        // One place builds the result: an optional merged from two paths
        // goes through memory, a stall on every read.
        double value;
        const bool read = (m_numbers && m_engine.ScriptError == 0 && m_engine.readDecodedNumber(*m_numbers, m_nextNumber, value))
            || interpretedNumber(value);
        return read ? std::optional<double>(value) : std::nullopt;
    }
    // As many of the next count numbers as have a decoded form, into values,
    // read at once; the count read. The numbers after them are read by number().
    int decodedNumbers(double* values, int count)
    {
        if (!m_numbers || m_engine.ScriptError != 0)
            return 0;
        return m_engine.readDecodedNumbers(*m_numbers, m_nextNumber, count, values);
    }
    // Truncated toward zero, then clamped to low..high.
    std::optional<std::int64_t> whole(std::int64_t low, std::int64_t high);
    std::optional<base::Text> text();
    // Reads a text operand and keeps none of it; false on an error.
    bool skipText();
    // The text without blanks at either end (paths, names, addresses).
    std::optional<base::Text> trimmedText();
    // A name: spaces trimmed at either end, in lower case, so that names match
    // whatever their letter case (bases, tables, fields, keys, procedures).
    std::optional<base::Text> name();
    // A text with its variable, a literal accepted; for statements that write into the operand.
    std::optional<TextOperand> textOperand();
    // The next operand as a text variable; a literal text there sets ScriptError 1.
    std::optional<TextTarget> textVariable();
    // count numbers into the engine's ArgValues, truncated toward zero when fix is true.
    KIV_FORCE_INLINE bool numbers(int count, bool fix)
    {
        // All of them decoded, the commonest: read at once.
        if (m_numbers && !fix && count >= 1 && count <= static_cast<int>(m_engine.ArgValues.size()) && m_engine.ScriptError == 0) {
            const int read = m_engine.readDecodedNumbers(*m_numbers, m_nextNumber, count, m_engine.ArgValues.data());
            return read == count || readNumbers(count, fix, read);
        }
        return readNumbers(count, fix, 0);
    }
    // Numbers up to the statement's end, the n-th stored into the local n of
    // the frame at frame (none when frame is 0; past the last local, read and
    // dropped); false once ScriptError is set.
    KIV_FORCE_INLINE bool numbersIntoLocals(Address frame)
    {
        if (!m_numbers || m_engine.ScriptError != 0)
            return interpretedNumbersIntoLocals(frame, 0);
        return numbersIntoLocalsAfter(frame, m_engine.storeDecodedNumbers(*m_numbers, m_nextNumber, frame, 0));
    }
    // numbersIntoLocals for the numbers of the running statement form from
    // its operand next on, the program counter on it.
    KIV_FORCE_INLINE bool formNumbersIntoLocals(const DecodedExpression& form, int next, Address frame)
    {
        m_numbers = &form;
        m_nextNumber = next;
        if (m_engine.ScriptError != 0)
            return interpretedNumbersIntoLocals(frame, 0);
        return numbersIntoLocalsAfter(frame, next < form.operandCount ? m_engine.storeLiveNumbers(form, m_nextNumber, frame, 0) : 0);
    }
    double arg(int index) const;

    // Stores into the next operand's numeric variable; false once ScriptError is set.
    KIV_FORCE_INLINE bool storeNumber(double value)
    {
        if (m_numbers && m_engine.ScriptError == 0 && m_engine.storeDecodedNumber(*m_numbers, m_nextNumber, value))
            return true;
        return storeResult(value);
    }
    void storeText(const TextTarget& target, base::TextView value);
    // Reads the next operand as a text variable and stores the text there, as a
    // control's text when the variable is bound to one; false when nothing was stored.
    bool storeTextResult(base::TextView value);

    bool failed() const;
    Engine& engine() { return m_engine; }

private:
    // storeNumber() by the interpreter.
    bool storeResult(double value);
    // numbers() once the first read numbers are in ArgValues.
    bool readNumbers(int count, bool fix, int read);
    // number() once no decoded form gives it; false once ScriptError is set.
    bool interpretedNumber(double& value);
    // numbersIntoLocals from the n-th number on, read by the interpreter.
    bool interpretedNumbersIntoLocals(Address frame, int n);
    // numbersIntoLocals once the decoded form stored n numbers.
    KIV_FORCE_INLINE bool numbersIntoLocalsAfter(Address frame, int n)
    {
        // Most often the statement ends after its decoded numbers, with a
        // record in the code area: the indent, comment or procedure's end
        // after a statement form's payload, which the form watches, or another.
        const Address pc = m_engine.ProgramCounter;
        if ((pc == m_numbers->decodedEnd && m_numbers->watchedEnd > pc) || statement::startsRecord(m_engine.blocks().codeByte(pc)))
            return m_engine.ScriptError == 0;
        return interpretedNumbersIntoLocals(frame, n);
    }

    Engine& m_engine;
    const DecodedExpression* m_numbers = nullptr; // none once a number is read otherwise
    int m_nextNumber = 0;
};

// True when the byte at the program counter begins the next statement form (a
// statement, an assignment, the procedure's end or the next header, an
// indentation or a comment): the end of an open list of operands.
bool atStatementEnd(Engine& engine);

} // namespace kiv
