#pragma once

// An engine with every statement family that needs no window, a program
// compiled from blocks of source and run from its start procedure.

#include "base/keyword_table.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/engine_statements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kiv::test {

struct LanguageFixture {
    base::KeywordTable keywords;
    Engine engine;
    Compiler compiler { engine.memory(), keywords };

    explicit LanguageFixture(const EngineHost* host = nullptr)
        : engine(host)
    {
        registerEngineStatements(engine);
    }

    // Compiles the blocks (lines ended by "\n") and runs procedure 10; the ScriptError.
    int run(const std::vector<std::string>& blocks)
    {
        engine.InitRuntime();
        engine.ResetScriptMemory();
        std::vector<std::string> crlf;
        for (const std::string& block : blocks) {
            std::string text;
            for (const char c : block)
                text += c == '\n' ? std::string("\r\n") : std::string(1, c);
            crlf.push_back(text);
        }
        const ProgramCompileResult result = compileProgram(compiler, engine.memory(), keywords, crlf);
        if (!result.ok())
            return -100 - result.compile.error;
        engine.startRun();
        engine.RunProcedure(10, 1);
        return engine.ScriptError;
    }

    int variable(const std::string& name) const
    {
        for (int n = 1; n <= 254; ++n)
            if (const_cast<Engine&>(engine).memory().VariableNames[n] == name)
                return n;
        return 0;
    }

    double number(const std::string& name)
    {
        const int n = variable(name);
        EXPECT_NE(n, 0) << "no variable " << name;
        return n == 0 ? 0 : engine.blocks().peekDouble(variableRecordAddr(n) + variable::ValueOffset);
    }

    std::string text(const std::string& name)
    {
        const int n = variable(name);
        EXPECT_NE(n, 0) << "no variable " << name;
        return n == 0 ? std::string() : engine.StringSlots[engine.blocks().peekByte(variableRecordAddr(n) + variable::SlotOffset)].bytes();
    }
};

struct ErrorCase {
    const char* what;
    std::vector<std::string> blocks;
    int error;
};

// Runs each case on a fresh engine and checks the ScriptError it ends with.
inline void expectErrors(const std::vector<ErrorCase>& cases)
{
    for (const ErrorCase& c : cases) {
        LanguageFixture f;
        EXPECT_EQ(f.run(c.blocks), c.error) << c.what;
    }
}

}
