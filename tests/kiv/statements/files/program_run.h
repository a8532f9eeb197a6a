#pragma once
// Runs a Kiv program of one start procedure in a fresh install folder (capitals, accents and a
// blank in its path), with a host, a window and a download service that the test chooses.

#include "run_report.h"

#include "base/file_operations.h"
#include "base/keyword_table.h"
#include "base/text_encoding.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/statements/engine_statements.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

namespace filetests {

class TestHost : public kiv::EngineHost {
public:
    std::string languageText(int number) const override { return "texte " + std::to_string(number); }
    std::string defaultCipherKey() const override { return {}; }
    void tellScriptNotAllowed() const override { ++notices; }
    void endSession(int how) const override { sessionEnds.push_back(how); }
    mutable int notices = 0;
    mutable std::vector<int> sessionEnds;
};

inline std::string programText(const std::string& source)
{
    std::string body;
    std::istringstream lines("!\tKIV\n" + source);
    for (std::string line; std::getline(lines, line);)
        body += line + "\r\n";
    return " 339 \r\n 1 \r\n " + std::to_string(body.size() + 2) + " \r\n" + body + "\r\nfin\r\n";
}

class ProgramRun : public ::testing::Test {
protected:
    ProgramRun()
    {
        std::random_device random;
        m_top = std::filesystem::temp_directory_path() / ("qaros-files-" + std::to_string(random()));
        m_folder = m_top / "Donn\u00e9es \u00c9l\u00e8ve" / "qaros";
        std::filesystem::create_directories(m_folder);
        base::setDeletableRoots({ m_folder });
        m_previous = std::filesystem::current_path();
    }
    ~ProgramRun() override
    {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(m_top, ignored);
    }

    // Runs source as one run; the report of its variables. The engine stays for inspection.
    std::string run(const std::string& source, int restricted = 0)
    {
        m_engine = std::make_unique<kiv::Engine>(engineHost ? engineHost : &host);
        auto& engine = *m_engine;
        engine.InstallFolder = m_folder;
        engine.RunningProgramPath = base::fileNameText(m_folder / base::fileNamePath(base::TextView(programName))).bytes();
        engine.ProgramWebAddress = webAddress;
        engine.Downloads = downloads;
        engine.RunWindow = window;
        engine.Midi.output = midi;
        kiv::registerEngineStatements(engine);
        engine.InitRuntime();
        engine.ResetScriptMemory();
        const base::KeywordTable keywords;
        kiv::Compiler compiler(engine.memory(), keywords);
        const auto program = kiv::parseProgramText(programText(source));
        EXPECT_TRUE(kiv::compileProgram(compiler, engine.memory(), keywords, program.program.blocks).ok()) << source;
        engine.startRun();
        engine.RestrictedMode = static_cast<std::int16_t>(restricted);
        if (beforeRun)
            beforeRun(engine);
        engine.RunProcedure(10, 1);
        const std::string report = kivdriver::runReport(engine);
        engine.closeRunResources();
        return report;
    }

    static bool holds(const std::string& report, const std::string& line)
    {
        return report.find("\n" + line + "\n") != std::string::npos;
    }

    std::filesystem::path m_top; // holds the install folder and the folders beside it
    std::filesystem::path m_folder; // the install folder, with capitals, accents and a blank in its path
    std::filesystem::path m_previous;
    std::unique_ptr<kiv::Engine> m_engine;
    TestHost host;
    const kiv::EngineHost* engineHost = nullptr; // another host than host
    std::string webAddress;
    std::string programName = "jeu.bin";
    kiv::DownloadService* downloads = nullptr;
    kiv::ScriptWindow* window = nullptr;
    kiv::MidiOutput* midi = nullptr;
    std::function<void(kiv::Engine&)> beforeRun;
};

} // namespace filetests
