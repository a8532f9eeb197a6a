// The common database root is the folder start-up makes, whatever the case of its name.

#include "database_program.h"

#include <fstream>

namespace {

using CommonRoot = database_program::DatabaseProgram;

// The folder is spelt Commun here, while MadeWhenMissing shows that the statements themselves make
// commun. The existing spelling has to be found and used.
TEST_F(CommonRoot, BasesKeptInTheFolderStartUpMakesAreFound)
{
    std::filesystem::create_directories(m_folder / "ressources/Commun/basekiv");
    std::ofstream(m_folder / "ressources/Commun/basekiv/clients.bkv", std::ios::binary) << "clients\r\n01-02-2026\r\n0\r\n";
    std::filesystem::create_directories(m_folder / "ressources/Commun/basekiv/clients");

    // The 0 in BASEKIV(A,0,n) opens the common root, where other tests pass 1 for the program's
    // own. One base is found, achats is added, and the count becomes 2.
    const std::string report = run("BASEKIV(A,0,n)\nBASEKIV(B,0,achats,b)\nBASEKIV(D,d)\n");
    for (const char* line : { "n=1\n", "b=1\n", "d=2\n" })
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    EXPECT_TRUE(std::filesystem::exists(m_folder / "ressources/Commun/basekiv/achats.bkv"));
    // A second folder differing only in case would split the bases between two roots.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "ressources/commun")) << "no second folder";
}

TEST_F(CommonRoot, MadeWhenMissing)
{
    const std::string report = run("BASEKIV(A,0,n)\nBASEKIV(B,0,achats,b)\n");
    for (const char* line : { "n=0\n", "b=1\n" })
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    EXPECT_TRUE(std::filesystem::exists(m_folder / "ressources/commun/basekiv/achats.bkv"));
}

// The link stands at the root itself, so opening finds no base and making one answers 0.
TEST_F(CommonRoot, ALinkLeadingOutsideHoldsNoBase)
{
    const auto outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(m_folder / "ressources/commun");
    std::filesystem::create_directory_symlink(outside, m_folder / "ressources/commun/basekiv");
    const std::string report = run("BASEKIV(A,0,n)\nBASEKIV(B,0,achats,b)\nBASEKIV(G,0,achats,amis,40,t)\n");
    for (const char* line : { "n=0\n", "b=0\n" })
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    // Also covers the table asked for after the refused base, whose answer is not checked.
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    std::filesystem::remove_all(outside);
}

}
