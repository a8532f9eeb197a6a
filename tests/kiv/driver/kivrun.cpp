// kivrun: compiles a Kiv program, runs its start procedure without a run
// window, as the run window's load starts a run, and prints the outcome and
// every global variable, one a line.
//
//   kivrun [--install-folder DIR] [--answer N] [--restricted] program.kiv|program.kivs|program.bin
//
// Files and folders the program names lie under DIR (default: a new temporary
// install folder, removed at exit). Every dialog the run opens is answered at
// once with its button N (default 1) and shown on a line "dialog: TEXT".
// Exit status 0 when the run ends with ScriptError 0, 1 otherwise.

#include "run_report.h"

#include "base/file_operations.h"
#include "base/keyword_table.h"
#include "base/language_table.h"
#include "base/system_settings.h"
#include "base/text_encoding.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/system_host.h"
#include "kiv/statements/engine_statements.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const auto options = kivdriver::parseOptions(argc, argv, "kivrun", false);
    if (!options)
        return 2;
    const auto program = kivdriver::readProgram(options->program, "kivrun");
    if (!program)
        return 1;
    const kivdriver::RunFolder folder(options->installFolder);
    if (folder.path().empty()) {
        std::cerr << "kivrun: cannot make an install folder\n";
        return 1;
    }

    // A program's relative paths start at the current folder: here its install folder.
    std::error_code ignored;
    std::filesystem::current_path(folder.path(), ignored);

    const base::KeywordTable keywords;
    base::LanguageTable texts;
    const base::SystemSettings settings;
    const kiv::SystemHost host(texts, settings, &keywords);
    kiv::Engine engine(&host);
    engine.InstallFolder = folder.path();
    // The running program's path is a text, as the desktop gives it.
    engine.RunningProgramPath = base::fileNameText(folder.path() / options->program.stem()).bytes() + ".bin";
    base::setDeletableRoots({ folder.path() });
    engine.ShowMessageBox = [](const std::string& text) { std::cout << kivdriver::dialogLine(text); };
    kiv::registerEngineStatements(engine);
    engine.InitRuntime();
    engine.ResetScriptMemory();
    kiv::Compiler compiler(engine.memory(), keywords);
    const kiv::ProgramCompileResult compiled = kiv::compileProgram(compiler, engine.memory(), keywords, program->blocks);
    if (!compiled.ok()) {
        std::cout << "ScriptError=" << compiled.compile.error << "\n";
        std::cout << "CompileErrorLine=" << compiled.compile.errorLine << "\n";
        if (compiled.compile.blockFull)
            std::cerr << "kivrun: block " << compiled.failedBlock << " is full\n";
        else
            std::cerr << "kivrun: block " << compiled.failedBlock << " does not compile\n";
        return 1;
    }

    engine.RestrictedMode = options->restricted ? 1 : 0;
    engine.startRun();
    engine.RunProcedure(10, 1);
    kivdriver::writeRunReport(std::cout, engine);
    const bool ok = engine.ScriptError == 0;
    engine.closeRunResources();
    return ok ? 0 : 1;
}
