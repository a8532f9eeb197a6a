#pragma once

// The Kiv compiler: the source text of one block becomes one procedure in the
// compile buffer, which is then installed in the code area. Operands and
// operators are written in source order; the evaluator resolves precedence.

#include "base/text_encoding.h"
#include "kiv/compiler/signature_table.h"
#include "kiv/engine/memory_blocks.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace base {
class KeywordTable;
}

namespace kiv {

struct CompileResult {
    std::int16_t error = 0;     // a script error code; 0 after a good compile
    std::int16_t errorLine = 0; // the failing line, counted from 0
    // The procedure reached 0x7FFF bytes: nothing is installed and error stays 0.
    bool blockFull = false;
    bool installed = false;
    std::int32_t size = 0; // the compiled size, header included

    bool ok() const { return error == 0 && !blockFull; }
};

class Compiler {
public:
    Compiler(EngineMemory& memory, const base::KeywordTable& keywords);

    // Compiles a block under procKey, or blockIndex × 10 + 10 when procKey is 0,
    // and installs it when it holds at least one line.
    CompileResult compileProcedure(base::TextView program, int procKey, int blockIndex);

    // The name of the procedure of a block (1 to 64), from its "!" name line.
    const std::string& procedureName(int block) const;

    std::int32_t lastProcedureSize() const { return m_lastProcedureSize; }

private:
    // Line access: code 0 outside the line.
    std::uint8_t charAt(std::int64_t position) const;
    std::uint8_t terminator() const { return charAt(m_position - 1); }

    // Writing at the program counter; stops (and marks the buffer full) at its end.
    void emitByte(std::uint8_t byte);
    void emitDouble(double value);
    void patchLength(Address field);

    // Operands and expressions.
    void skipBlanks();
    std::uint8_t expectOption(std::string_view allowedLetters);
    void readBareToken();
    void compileTextArg(int mode);
    void compileVariableArg(int skipAfter, int mustExist, int kind);
    void compileVariableRef(int skipAfter, int mustExist, int kind);
    int findOrDeclareVariable(int mustExist, int kind);
    void compileExpression(int count);
    void compileNumberLiteral();
    void compileNumericList();
    void compileArgGroup(int expressions, int texts, int variables);
    void writeEndByte();

    // Statement arguments.
    void compileCommandArgs(int opcode);
    void compileSignature(std::span<const SignaturePair> pairs, std::uint8_t letter, std::string_view allowedLetters);
    void compileExpressionsUntilClose();
    void compileGroupe();
    void compileTermine();
    void compileSi();
    void compileTable();
    void compileRessource();
    void compileCollecter();
    void compileChoix();
    void compileProcedureStatement();
    bool itemIsTextForData() const;
    bool itemIsTextForCollecter() const;

    // Lines of a block.
    bool compileStatementOrAssignment();
    void compileStatement(int opcode);
    void compileTextAssignment();
    void compileNumericAssignment();
    void copyRawText(const std::string& source, size_t& readPosition, const std::string& rawLine);

    void fail(std::int16_t code)
    {
        if (m_error == 0)
            m_error = code;
    }

    EngineMemory& m_memory;
    const base::KeywordTable& m_keywords;

    std::string m_line;
    std::int64_t m_position = 0;
    Address m_pc = 0;
    std::string m_token;
    bool m_expressionOpen = false;
    bool m_inStatementArgs = false;
    std::int16_t m_error = 0;
    bool m_bufferFull = false;
    int m_lastVariable = 0; // the global variable the last variable operand named; 0 for a local
    Address m_pendingRawText = 0;

    std::int32_t m_lastProcedureSize = 0;
};

}
