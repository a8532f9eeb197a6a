// kivrun: compiles a Kiv program, runs its start procedure without a run
// window and prints the outcome and every global variable, one a line.
//
//   kivrun program.kiv   the expanded text of a program file
//   kivrun program.bin   a program file
//
// Exit status 0 when the run ends with ScriptError 0, 1 otherwise.

#include "base/keyword_table.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/flow/flow_statements.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using namespace kiv;

void printArray(Engine& engine, const std::string& name, Address record, int kind)
{
    MemoryBlocks& blocks = engine.blocks();
    const auto print = [&](int i, int j, int bound2, const std::string& value) {
        const std::string index = bound2 > 0 ? std::to_string(i) + "," + std::to_string(j) : std::to_string(i);
        std::cout << name << "[" << index << "]=" << value << "\n";
    };
    if (kind == variable::KindNumericArray) {
        const Address elements = blocks.peekInt32(record + 20);
        if (elements == 0)
            return;
        const int bound1 = blocks.peekInt16(elements);
        const int bound2 = blocks.peekInt16(elements + 2);
        for (int i = 0; i <= bound1; ++i) {
            for (int j = 0; j <= bound2; ++j)
                print(i, j, bound2, engine.numberText(blocks.peekDouble(elements + 6 + 8 * (i * (bound2 + 1) + j))));
        }
        return;
    }
    const int firstSlot = blocks.peekInt16(record + 14);
    if (firstSlot == 0)
        return;
    const int bound1 = blocks.peekInt16(record + 16);
    const int bound2 = blocks.peekInt16(record + 18);
    for (int i = 0; i <= bound1; ++i) {
        for (int j = 0; j <= bound2; ++j) {
            const int slot = firstSlot + i * (bound2 + 1) + j;
            print(i, j, bound2, slot < static_cast<int>(engine.StringSlots.size()) ? engine.StringSlots[slot] : std::string());
        }
    }
}

void printGlobals(Engine& engine)
{
    MemoryBlocks& blocks = engine.blocks();
    for (int number = 1; number <= variable::MaxNumber; ++number) {
        const Address record = variableRecordAddr(number);
        if (blocks.peekByte(record + variable::NumberOffset) == 0)
            continue;
        const std::string& name = engine.memory().VariableNames[number];
        switch (const int kind = blocks.peekByte(record + variable::KindOffset)) {
        case variable::KindNumber:
            std::cout << name << "=" << engine.numberText(blocks.peekDouble(record + variable::ValueOffset)) << "\n";
            break;
        case variable::KindText:
            std::cout << name << "=" << engine.StringSlots[blocks.peekByte(record + variable::SlotOffset)] << "\n";
            break;
        default:
            printArray(engine, name, record, kind);
            break;
        }
    }
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: kivrun <program.kiv | program.bin>\n";
        return 2;
    }
    const std::filesystem::path file = argv[1];
    ProgramFileResult read;
    if (base::lowerCase(file.extension().string()) == ".bin") {
        read = readProgramFile(file);
    } else {
        std::string text;
        if (!base::readWholeFile(file, text)) {
            std::cerr << "kivrun: cannot read " << file.string() << "\n";
            return 1;
        }
        read = parseProgramText(text);
    }
    if (read.status == ProgramFileStatus::Unreadable) {
        std::cerr << "kivrun: cannot read " << file.string() << "\n";
        return 1;
    }
    if (!read) {
        std::cerr << "kivrun: cannot read " << file.string() << ": " << read.message << "\n";
        return 1;
    }
    if (read.program.blocks.empty()) {
        std::cerr << "kivrun: " << file.string() << " holds no block\n";
        return 1;
    }

    const base::KeywordTable keywords;
    Engine engine;
    registerFlowStatements(engine);
    engine.InitRuntime();
    engine.ResetScriptMemory();
    Compiler compiler(engine.memory(), keywords);
    const ProgramCompileResult compiled = compileProgram(compiler, engine.memory(), keywords, read.program.blocks);
    if (!compiled.ok()) {
        std::cout << "ScriptError=" << compiled.compile.error << "\n";
        std::cout << "CompileErrorLine=" << compiled.compile.errorLine << "\n";
        if (compiled.compile.blockFull)
            std::cerr << "kivrun: block " << compiled.failedBlock << " is full\n";
        else
            std::cerr << "kivrun: block " << compiled.failedBlock << " does not compile\n";
        return 1;
    }

    engine.StopFlag = 0;
    engine.RunProcedure(10, 1);
    std::cout << "ScriptError=" << engine.ScriptError << "\n";
    std::cout << "CompileErrorLine=0\n";
    printGlobals(engine);
    return engine.ScriptError == 0 ? 0 : 1;
}
