#pragma once

// What the program editor and the desktop's launchers need of the engine: the
// reset, compiling a block into the code area, listing one back, and the
// book-keeping of the installed procedures. Block i is procedure key 10 × i.

#include <cstdint>
#include <memory>
#include <string>

namespace base {
class KeywordTable;
}

namespace kiv {
class Compiler;
class Engine;
}

namespace editor {

struct CompileOutcome {
    std::int16_t error = 0;     // the script error code; 0 after a good compile
    std::int16_t errorLine = 0; // the failing line, counted from 0
    bool blockFull = false;     // too big: nothing installed, no error code
    bool installed = false;
};

struct ListOutcome {
    std::string text;
    std::int16_t error = 0;
};

class ProgramEngine {
public:
    virtual ~ProgramEngine() = default;

    // The reset handshake: afterwards the code area and the procedure table are empty.
    virtual void reset() = 0;
    // Compiles a block under key, or as block blockIndex + 1 when key is 0.
    virtual CompileOutcome compile(std::string source, int key, int blockIndex) = 0;
    virtual ListOutcome list(int key) = 0;
    // The name of block 1 to 64 from its name line.
    virtual std::string procedureName(int block) const = 0;

    virtual int lastProcedureKey() const = 0;
    virtual void setLastProcedureKey(int key) = 0;
    virtual int compiledProcedureCount() const = 0;
    virtual void setCompiledProcedureCount(int count) = 0;
    // Bytes of the code area in use.
    virtual int bytesUsed() const = 0;
    bool holdsProgram() const { return bytesUsed() > 0; }
};

// The Kiv engine with the compiler over its memory.
class CompilerEngine : public ProgramEngine {
public:
    CompilerEngine(kiv::Engine& engine, const base::KeywordTable& keywords);
    ~CompilerEngine() override;

    void reset() override;
    CompileOutcome compile(std::string source, int key, int blockIndex) override;
    ListOutcome list(int key) override;
    std::string procedureName(int block) const override;
    int lastProcedureKey() const override;
    void setLastProcedureKey(int key) override;
    int compiledProcedureCount() const override;
    void setCompiledProcedureCount(int count) override;
    int bytesUsed() const override;

private:
    kiv::Engine& m_engine;
    const base::KeywordTable& m_keywords;
    std::unique_ptr<kiv::Compiler> m_compiler;
};

}
