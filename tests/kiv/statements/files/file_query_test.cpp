// RFICHIER on what a program file cannot pin down: dates of change, disks
// and drive kinds.

#include "program_run.h"

#include "kiv/engine/script_window.h"

#include <ctime>
#include <fstream>

#include <sys/time.h>

namespace {

using filetests::ProgramRun;

// Each test prepares its files in m_folder, runs a short program with run() and looks for the
// stored values in the returned report. The date tests first give their files a fixed time of
// change, so the expected text is exact. The last test instead reads what a window recorded during
// the run.
class FileQueries : public ProgramRun {
protected:
    // A file changed last at the given local time.
    void fileChangedAt(const std::string& name, int year, int month, int day, int hour, int minute, int second)
    {
        // The temporary stream closes at the end of this statement, so no later write moves the
        // time set below.
        std::ofstream(m_folder / name) << "x";
        std::tm local {};
        // tm counts years from 1900 and months from 0: March 2026 is held as 126 and 2.
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        // With -1, mktime works out whether daylight saving applies on that date, so the hour
        // stays the one given.
        local.tm_isdst = -1;
        const timeval times[2] = { { std::mktime(&local), 0 }, { std::mktime(&local), 0 } };
        ASSERT_EQ(::utimes((m_folder / name).c_str(), times), 0);
    }
};

TEST_F(FileQueries, TheDateOfChangeAndItsParts)
{
    fileChangedAt("lettre.txt", 2026, 3, 5, 14, 7, 9);
    fileChangedAt("minuit.txt", 2025, 12, 31, 0, 0, 0);
    // Form 0 splits off hour, minute and second, form 1 day, month and year; 14:07:09 gives 14, 07
    // and 09, leading zeros kept.
    const std::string report = run("a$(X,)\nb$(X,)\nc$(X,)\nd$(X,)\ne$(X,)\nf$(X,)\ng$(X,)\nh$(X,)\n"
                                   "RFICHIER(B,0,lettre.txt,a$,b$,c$,d$)\nRFICHIER(B,1,minuit.txt,e$,f$,g$,h$)\n");
    for (const char* line : { "a$=05/03/2026 14:07:09", "b$=14", "c$=07", "d$=09", "e$=31/12/2025", "f$=31", "g$=12", "h$=2025" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
}

TEST_F(FileQueries, ALiteralAmongTheDateTargetsStoresNothing)
{
    fileChangedAt("lettre.txt", 2026, 3, 5, 14, 7, 9);
    // a$ stays empty though it stands before the literal, so no target may be stored until all
    // four are checked.
    const std::string report = run("a$(X,)\nb$(X,)\nRFICHIER(B,0,lettre.txt,a$,b$,fixe,d$)\n");
    EXPECT_EQ(m_engine->ScriptError, 1);
    EXPECT_TRUE(holds(report, "a$=")) << report;
}

TEST_F(FileQueries, DiskSpaceAndDriveKinds)
{
    const std::string report = run("t$(X,)\nu$(X,)\nRFICHIER(W,.,total,libre)\nRFICHIER(W,,z1,z2)\nRFICHIER(T,C:,t$)\n"
                                   "RFICHIER(T,/qaros-absent,u$)\n");
    // The line break in the search keeps a name from matching the end of a longer one. A missing
    // name gives -1, which fails the checks against 0.
    const auto number = [&](const std::string& name) {
        const auto at = report.find("\n" + name + "=");
        return at == std::string::npos ? -1.0 : std::stod(report.substr(at + name.size() + 2));
    };
    EXPECT_GT(number("total"), 0);
    EXPECT_GE(number("total"), number("libre"));
    EXPECT_EQ(number("z1"), 0);
    EXPECT_EQ(number("z2"), 0);
    EXPECT_TRUE(holds(report, "u$=texte 112")) << report;
    EXPECT_NE(report.find("t$=texte 8"), std::string::npos) << report;
}

// O hands the file found to the window, which shows its facts; a missing file shows nothing.
TEST_F(FileQueries, PropertiesShowTheFactsOfAFileFound)
{
    struct Facts : kiv::ScriptWindow {
        std::optional<std::string> controlText(std::string_view, int, std::string_view) override { return std::nullopt; }
        bool setControlText(std::string_view, int, std::string_view, std::string_view) override { return false; }
        void showMessagePanel(std::string_view) override {}
        void showFileFacts(const std::filesystem::path& file) override { shown.push_back(file); }
        std::vector<std::filesystem::path> shown;
    } facts;
    window = &facts;
    std::ofstream(m_folder / "Lettre.txt") << "bonjour";
    // Outer spaces and a different case still find the file, and the window gets the name as it is
    // on disk.
    run("RFICHIER(O, lettre.txt )\nRFICHIER(O,absent.txt)\nRFICHIER(O,)\n");
    ASSERT_EQ(facts.shown.size(), 1u);
    EXPECT_EQ(facts.shown[0].filename(), "Lettre.txt");
}

}
