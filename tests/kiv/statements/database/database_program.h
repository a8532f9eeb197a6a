/*
 * Builds a small Kiv program from source lines, compiles it and runs it on a new engine, then
 * returns its variables as text for a test to search. What passes from one run to the next is the
 * content of the install folder, so a test can prepare bases in one run and use them in another.
 * The temporary tree is made before the test and removed after it.
 */
#pragma once
// A Kiv program of one block run on the database statements in a new install
// folder under a path with capitals and accents, with the running program
// "jeu.bin" in it; the report of its variables.

#include "run_report.h"

#include "base/file_operations.h"
#include "base/keyword_table.h"
#include "base/text_encoding.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/statements/engine_statements.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace database_program {

class CountingHost : public kiv::EngineHost {
public:
    std::string languageText(int) const override { return {}; }
    std::string defaultCipherKey() const override { return {}; }
    void tellScriptNotAllowed() const override { ++notices; }
    // Mutable because the engine reports through a const method.
    mutable int notices = 0;
};

// The header gives the body's size plus the line end that follows it. For the source d=0 the body
// is 7 + 5 = 12 bytes with its first line, so 14 is written.
inline std::string programText(const std::string& source)
{
    std::string body;
    std::istringstream lines("!\tKIV\n" + source);
    for (std::string line; std::getline(lines, line);)
        body += line + "\r\n";
    return " 339 \r\n 1 \r\n " + std::to_string(body.size() + 2) + " \r\n" + body + "\r\nfin\r\n";
}

class DatabaseProgram : public ::testing::Test {
protected:
    DatabaseProgram()
    {
        std::random_device random;
        m_top = std::filesystem::temp_directory_path() / ("qaros-database-program-" + std::to_string(random()));
        m_folder = m_top / "Donn\u00e9es \u00c9l\u00e8ve" / "qaros";
        std::filesystem::create_directories(m_folder);
        base::setDeletableRoots({ m_folder });
    }
    ~DatabaseProgram() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_top, ignored);
    }

    // Runs source as one run; the report of its variables.
    std::string run(const std::string& source, int restricted = 0)
    {
        // Declared before the engine that keeps its address, so it is destroyed after it.
        CountingHost host;
        kiv::Engine engine(&host);
        engine.InstallFolder = m_folder;
        engine.RunningProgramPath = base::fileNameText(m_folder / "jeu.bin").bytes();
        kiv::registerEngineStatements(engine);
        engine.InitRuntime();
        engine.ResetScriptMemory();
        const base::KeywordTable keywords;
        kiv::Compiler compiler(engine.memory(), keywords);
        const auto program = kiv::parseProgramText(programText(source));
        EXPECT_TRUE(kiv::compileProgram(compiler, engine.memory(), keywords, program.program.blocks).ok()) << source;
        engine.startRun();
        // Set once the run has started and before the procedure runs.
        engine.RestrictedMode = static_cast<std::int16_t>(restricted);
        engine.RunProcedure(10, 1);
        m_notices = host.notices;
        // The report is taken while the run's resources are still open.
        const std::string report = kivdriver::runReport(engine);
        engine.closeRunResources();
        return report;
    }

    std::filesystem::path m_top;
    std::filesystem::path m_folder;
    int m_notices = 0;
};

}
