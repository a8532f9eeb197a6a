// SYSTEME and INFOSKIV: what the host tells of the desktop, the interface
// texts changed and stored, the end of the session asked of the host.

#include "program_run.h"

#include "base/language_table.h"
#include "base/system_settings.h"
#include "kiv/engine/system_host.h"
#include "kiv/statements/system/machine_facts.h"

#include <cstdlib>
#include <fstream>

namespace {

using filetests::ProgramRun;

class SystemInformation : public ProgramRun { };

TEST_F(SystemInformation, TheSessionIsEndedThroughTheHostWithTheKindClamped)
{
    run("SYSTEME(I,-4)\nSYSTEME(I,1)\nSYSTEME(I,9)\n");
    // The test host only records each request, so no session really ends. The kinds stay within 0
    // to 2: -4 becomes 0, 1 stays, 9 becomes 2.
    EXPECT_EQ(host.sessionEnds, (std::vector<int> { 0, 1, 2 }));
}

TEST_F(SystemInformation, DatesMemoryAndTheEnvironment)
{
    ::setenv("QAROS_TEST_ENTRY", "valeur", 1);
    std::string entries;
    int n = 0;
    // Entries count from 1, as SYSTEME(H) counts them, so the second is kept for e1$. The loop
    // goes on to the end because n must hold the full count for the check of entry 255.
    for (char** entry = environ; *entry; ++entry)
        if (++n == 2)
            entries = *entry;
    const std::string report = run("d$(X,)\ne1$(X,)\ne2$(X,)\ne0$(X,)\nSYSTEME(E,d$)\nSYSTEME(B,m)\nSYSTEME(H,2,e1$)\n"
                                   "SYSTEME(H,255,e2$)\nSYSTEME(H,0,e0$)\nSYSTEME(K)\n");
    const auto at = report.find("d$=");
    ASSERT_NE(at, std::string::npos);
    // The 3 skips the name and its equals sign; the text ends at the line's end. Ten characters
    // with dashes at 2 and 5 leave two, two and four for the parts.
    const std::string date = report.substr(at + 3, report.find('\n', at) - at - 3);
    ASSERT_EQ(date.size(), 10u) << date;
    EXPECT_EQ(date[2], '-');
    EXPECT_EQ(date[5], '-');
    EXPECT_EQ(report.find("m=0\n"), std::string::npos) << "at least 1";
    EXPECT_TRUE(holds(report, "e1$=" + entries)) << report;
    EXPECT_TRUE(holds(report, "e0$=")) << report;
    // Entry 255 reads as empty only when the environment is shorter than that, which depends on
    // the machine running the test.
    if (n < 255) {
        EXPECT_TRUE(holds(report, "e2$=")) << report;
    }
}

TEST_F(SystemInformation, ALiteralTargetStopsAfterTheEarlierStores)
{
    const std::string report = run("a$(X,)\nSYSTEME(A,a$,literal,c$)\n");
    EXPECT_TRUE(holds(report, "a$=" + base::hostName())) << report;
    EXPECT_EQ(m_engine->ScriptError, 1);
}

TEST_F(SystemInformation, MachineNumbersReadTheReversedSerial)
{
    // The hexadecimal digits are reversed without padding to eight: 1234 gives 4321, not 43210000.
    // A four-digit result is taken as a signed 16-bit number, so DCBA comes out as -9030.
    EXPECT_EQ(kiv::machine::machineNumber(0x00001234), 0x4321);
    EXPECT_EQ(kiv::machine::machineNumber(0x0000ABCD), static_cast<std::int16_t>(0xDCBA));
    EXPECT_EQ(kiv::machine::machineNumber(0x1234567A), static_cast<std::int32_t>(0xA7654321));
    EXPECT_EQ(kiv::machine::machineNumber(0x10000000), 1) << "the leading zeros of the reversed text count for nothing";
    EXPECT_NE(kiv::machine::machineNumber(0), 0) << "a volume without a serial has the fallback number";
}

TEST_F(SystemInformation, InterfaceTextsAreReplacedSavedAndReloaded)
{
    base::LanguageTable texts;
    const base::SystemSettings settings;
    kiv::SystemHost system(texts, settings);
    engineHost = &system;
    texts.setText(7, "\"sept\", huit");
    // The order matters: 5 becomes cinq without its blanks, J,1 stores the texts, and autre then
    // changes only the table in memory. H reads autre before J,0 brings cinq back from the file.
    const std::string report = run("t$(X,)\nINFOSKIV(I,5,  cinq  )\nINFOSKIV(I,6,   )\nINFOSKIV(J,1)\nINFOSKIV(I,5,autre)\n"
                                   "INFOSKIV(H,5,t$)\nINFOSKIV(J,0)\n");
    EXPECT_TRUE(holds(report, "t$=autre")) << report;
    EXPECT_EQ(texts.text(5), "cinq") << "reloaded from the language file";
    EXPECT_EQ(texts.text(6), base::builtInLanguageText(6)) << "a blank text changes nothing";
    // The table outlives the run, so text 7 is changed here first; otherwise the next check would
    // pass even if the reload did nothing.
    texts.setText(7, "sept");
    run("INFOSKIV(J,0)\n");
    EXPECT_EQ(texts.text(7), "\"sept\", huit") << "a line of the language file is one whole text";
    EXPECT_TRUE(std::filesystem::exists(m_folder / "lang.dat"));
    std::filesystem::remove(m_folder / "lang.dat");
    run("INFOSKIV(I,5,autre)\nINFOSKIV(J,0)\n");
    EXPECT_EQ(texts.text(5), "autre") << "without the file no text changes";
}

TEST_F(SystemInformation, TheDesktopFolderAndTheScreenComeFromTheHost)
{
    base::LanguageTable texts;
    const base::SystemSettings settings;
    kiv::SystemHost system(texts, settings);
    const std::string desktop = "Bureau";
    system.setCurrentDesktopFolder(&desktop);
    // The numbers differ enough to tell the answers apart. l3=768 is the desktop height as the
    // host gives it, with no 30 taken off for the taskbar.
    system.setScreenFacts([] {
        kiv::EngineHost::ScreenFacts facts;
        facts.taskbarEdge = 1;
        facts.taskbarTop = 0;
        facts.taskbarWidth = 1024;
        facts.taskbarHeight = 30;
        facts.desktopAboveTaskbar = false;
        facts.screenWidthPixels = 1024;
        facts.desktopHeightPixels = 768;
        return facts;
    });
    engineHost = &system;
    const char* const source = "k$(X,)\nINFOSKIV(K,k$)\nINFOSKIV(L,l1,l2,l3)\nSYSTEME(C,c1,c2,c3,c4,c5)\n";
    const std::string inside = run(source);
    for (const char* line : { "k$=Bureau", "l1=0", "l2=1024", "l3=768", "c1=1", "c2=0", "c3=0", "c4=1024", "c5=30" })
        EXPECT_TRUE(holds(inside, line)) << line << "\n" << inside;
    // Joining an absolute path to the install folder yields the absolute path alone, so the
    // running program now lies outside that folder. The host still names Bureau, yet k$ must stay
    // empty.
    programName = "/qaros-elsewhere/ailleurs.bin";
    EXPECT_TRUE(holds(run(source), "k$=")) << "a program outside the install folder has no desktop folder";
}

}
