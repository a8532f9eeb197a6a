#pragma once

// An engine with the flow and run-window statements, a program compiled into it, and its globals
// read back: Kiv programs for run-window tests.

// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/flow/flow_statements.h"

#include "base/keyword_table.h"
#include "runwindow/engine_link.h"

#include <filesystem>
#include <string>
#include <vector>

namespace runwindow::test {

class KivRun {
public:
    explicit KivRun(std::filesystem::path install)
    {
        engine.InstallFolder = std::move(install);
        kiv::registerFlowStatements(engine);
        registerRunWindowStatements(engine);
        engine.InitRuntime();
    }

    // Resets the engine and compiles the blocks (CR LF lines) as procedures 10, 20 ...
    bool load(const std::vector<std::string>& blocks)
    {
        engine.ResetScriptMemory();
        kiv::Compiler compiler(engine.memory(), keywords);
        return kiv::compileProgram(compiler, engine.memory(), keywords, blocks).ok();
    }

    // The value of a numeric global, or of a text global when the name ends in "$".
    std::string global(const std::string& name)
    {
        const bool text = name.ends_with("$");
        for (int number = 1; number <= kiv::variable::MaxNumber; ++number) {
            if (engine.memory().VariableNames[number] != name)
                continue;
            const kiv::Address record = kiv::variableRecordAddr(number);
            if (text)
                return engine.StringSlots[engine.blocks().peekByte(record + kiv::variable::SlotOffset)].bytes();
            return engine.numberText(engine.blocks().peekDouble(record + kiv::variable::ValueOffset));
        }
        return "?";
    }

    base::KeywordTable keywords;
    kiv::Engine engine;
    EngineInterpreter interpreter { engine };
};

}
