// kivrun-window: compiles a Kiv program and runs it in the run window, as a launcher does.
//
//   kivrun-window program.kiv                 a window on the display, until the run ends
//   kivrun-window --capture shot.png prog.kiv the window once laid out, saved as PNG, then closed
//
// Prints the ScriptError the run ended with; exit status 0 when it is 0.

// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/flow/flow_statements.h"

#include "base/keyword_table.h"
#include "base/replacing_file.h"
#include "runwindow/engine_link.h"
#include "runwindow/run_window.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

std::optional<kiv::ProgramText> readProgram(const std::filesystem::path& file)
{
    kiv::ProgramFileResult read;
    if (file.extension() == ".bin") {
        read = kiv::readProgramFile(file);
    } else {
        std::string text;
        if (!base::readWholeFile(file, text)) {
            std::cerr << "kivrun-window: cannot read " << file.string() << "\n";
            return std::nullopt;
        }
        read = kiv::parseProgramText(text);
    }
    if (!read) {
        std::cerr << "kivrun-window: cannot read " << file.string() << ": " << read.message << "\n";
        return std::nullopt;
    }
    return read.program;
}

// The window as the screen shows it once it has been laid out and painted.
bool capture(runwindow::RunWindow& window, const std::string& file)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 5000))
        std::cerr << "kivrun-window: the window was not exposed; capturing what it draws\n";
    QTest::qWait(200);
    QImage shot = window.grab().toImage();
    if (QScreen* screen = window.screen(); screen && QGuiApplication::platformName() == "xcb")
        shot = screen->grabWindow(window.winId()).toImage();
    return !shot.isNull() && shot.save(QString::fromStdString(file), "PNG");
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::string captureFile;
    std::filesystem::path program;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--capture" && i + 1 < argc)
            captureFile = argv[++i];
        else
            program = arg;
    }
    if (program.empty()) {
        std::cerr << "usage: kivrun-window [--capture shot.png] <program.kiv | program.bin>\n";
        return 2;
    }
    const auto text = readProgram(program);
    if (!text)
        return 1;

    const base::KeywordTable keywords;
    kiv::Engine engine;
    kiv::registerFlowStatements(engine);
    runwindow::registerRunWindowStatements(engine);
    engine.InitRuntime();
    engine.ResetScriptMemory();
    kiv::Compiler compiler(engine.memory(), keywords);
    const kiv::ProgramCompileResult compiled = kiv::compileProgram(compiler, engine.memory(), keywords, text->blocks);
    if (!compiled.ok()) {
        std::cout << "ScriptError=" << compiled.compile.error << "\n";
        std::cerr << "kivrun-window: block " << compiled.failedBlock << " does not compile (line "
                  << compiled.compile.errorLine << ")\n";
        return 1;
    }

    runwindow::EngineInterpreter interpreter(engine);
    runwindow::RunWindow window(interpreter, { QAROS_SKIN_PICTURES, {} });
    engine.RunWindow = &window;
    if (window.start()) {
        if (captureFile.empty()) {
            window.exec();
        } else {
            if (!capture(window, captureFile)) {
                std::cerr << "kivrun-window: cannot write " << captureFile << "\n";
                window.close();
                return 1;
            }
            window.close();
        }
    }
    std::cout << "ScriptError=" << window.session().endError() << "\n";
    return window.session().endError() == 0 ? 0 : 1;
}
