// In restricted mode a program reaches only its own package root (the options
// refused there are in the one table of every family, tests/runwindow/restricted).

#include "run_report.h"

#include "base/file_operations.h"
#include "base/keyword_table.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/statements/engine_statements.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

class CountingHost : public kiv::EngineHost {
public:
    std::string languageText(int) const override { return {}; }
    std::string defaultCipherKey() const override { return {}; }
    void tellScriptNotAllowed() const override { ++notices; }
    mutable int notices = 0;
};

std::string programText(const std::string& source)
{
    std::string body;
    std::istringstream lines("!\tKIV\n" + source);
    for (std::string line; std::getline(lines, line);)
        body += line + "\r\n";
    return " 339 \r\n 1 \r\n " + std::to_string(body.size() + 2) + " \r\n" + body + "\r\nfin\r\n";
}

class RestrictedDatabase : public ::testing::Test {
protected:
    RestrictedDatabase()
    {
        std::random_device random;
        m_folder = std::filesystem::temp_directory_path() / ("qaros-restricted-" + std::to_string(random()));
        std::filesystem::create_directories(m_folder);
        base::setDeletableRoots({ m_folder });
    }
    ~RestrictedDatabase() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Runs source as one run; the report of its variables.
    std::string run(const std::string& source, int restricted)
    {
        CountingHost host;
        kiv::Engine engine(&host);
        engine.InstallFolder = m_folder;
        engine.RunningProgramPath = (m_folder / "jeu.bin").string();
        kiv::registerEngineStatements(engine);
        engine.InitRuntime();
        engine.ResetScriptMemory();
        const base::KeywordTable keywords;
        kiv::Compiler compiler(engine.memory(), keywords);
        const auto program = kiv::parseProgramText(programText(source));
        EXPECT_TRUE(kiv::compileProgram(compiler, engine.memory(), keywords, program.program.blocks).ok()) << source;
        engine.startRun();
        engine.RestrictedMode = static_cast<std::int16_t>(restricted);
        engine.RunProcedure(10, 1);
        m_notices = host.notices;
        const std::string report = kivdriver::runReport(engine);
        engine.closeRunResources();
        return report;
    }

    std::filesystem::path m_folder;
    int m_notices = 0;
};

const char* const SetupProgram = R"(BASEKIV(A,1,n)
BASEKIV(B,0,base,b)
BASEKIV(G,0,base,table,40,g)
BASEKIV(Q,0,base,table,son,q)
ENRBASE(A,1,base,table,cle,a)
GESBASE(A,base,r)
)";

TEST_F(RestrictedDatabase, TheProgramsOwnRootStaysOpen)
{
    run(SetupProgram, 0);
    const std::string report = run("BASEKIV(A,1,n)\nBASEKIV(G,0,base,autre,30,g)\nBASEKIV(M,base,autre,nom,m)\n"
                                   "ENRBASE(A,1,base,autre,k,a)\nENRBASE(G,base,autre,nom,k,valeur,v)\nGESBASE(A,base,r)\n",
        1);
    EXPECT_EQ(m_notices, 0);
    for (const char* line : { "n=1\n", "g=1\n", "m=1\n", "a=1\n", "v=1\n", "r=1\n" })
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
}

}
