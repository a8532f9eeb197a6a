// CRYPTER holds a file it protects or restores within the cipher's memory budget: a file too large
// for it is refused (0) and leaves no target; within it, the file round-trips.

#include "program_run.h"

#include "base/replacing_file.h"
#include "support/memory_budget_limit.h"

#include <random>

namespace filetests {
namespace {

using Cipher = ProgramRun;

TEST_F(Cipher, AFileTooLargeForTheCiphersBudgetIsRefused)
{
    // Bytes that do not compress: the protected text holds two digits a byte.
    std::mt19937 random(7);
    std::string bytes(200000, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    ASSERT_TRUE(base::writeWholeFile(m_folder / "grand.bin", bytes));
    const std::string program = "CRYPTER(A,grand.bin,protege.txt,secret,a)\nCRYPTER(B,protege.txt,rendu.bin,secret,b)\n"
                                "CRYPTER(B,protege.txt,faux.bin,autre,c)\n";
    {
        const qaros::test::MemoryBudgetLimit roomy(base::MemoryFamily::Cipher, 8 << 20);
        const std::string report = run(program);
        EXPECT_TRUE(holds(report, "a=1") && holds(report, "b=1") && holds(report, "c=0")) << report;
        std::string restored;
        ASSERT_TRUE(base::readWholeFile(m_folder / "rendu.bin", restored));
        EXPECT_EQ(restored, bytes);
        EXPECT_FALSE(std::filesystem::exists(m_folder / "faux.bin"));
        std::filesystem::remove(m_folder / "rendu.bin");
    }
    // The source alone and its protected text need more than 512 KiB.
    const qaros::test::MemoryBudgetLimit narrow(base::MemoryFamily::Cipher, 512 << 10);
    const std::string report = run("CRYPTER(A,grand.bin,neuf.txt,secret,a)\nCRYPTER(B,protege.txt,rendu.bin,secret,b)\n");
    EXPECT_EQ(report.rfind("ScriptError=0\n", 0), 0u) << report;
    EXPECT_TRUE(holds(report, "a=0") && holds(report, "b=0")) << report;
    EXPECT_FALSE(std::filesystem::exists(m_folder / "neuf.txt"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "rendu.bin"));
    EXPECT_EQ(base::memoryBudget(base::MemoryFamily::Cipher).used(), 0u);
}

}
}
