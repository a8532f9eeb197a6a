/*
 * Checks the reading of a number at the start of a text, where the reading ends at the first
 * character that does not fit and gives 0 when no digit was read. Options choose whether an
 * exponent counts. A second test repeats some readings under a locale whose decimal sign is a
 * comma, to show that the point keeps its meaning; the locale is process-wide state, so a guard
 * object sets it and puts it back.
 */
#include "base/leading_number.h"
#include "base/number_text.h"
#include "base/process.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

TEST(LeadingNumber, ReadsBlanksFirstThenADecimalNumberWithOrWithoutItsExponent)
{
    struct Case {
        const char* text;
        double plain;
        double withExponent;
    };
    // "2.5e1" is 2.5 without the exponent and 25 with it. An exponent without digits, as in "7E+",
    // is left out. Blanks and tabs may come first, but a line feed may not. Too large an exponent
    // gives infinity, too small a one gives 0.
    const Case cases[] = {
        { " 12.5kg", 12.5, 12.5 }, { "1E1", 1, 10 }, { "2.5e1", 2.5, 25 }, { "-1E+1", -1, -10 }, { "15e-1x", 15, 1.5 },
        { "7e", 7, 7 }, { "7E+", 7, 7 }, { "E5", 0, 0 }, { ".5e1", 0.5, 5 }, { "-", 0, 0 }, { "", 0, 0 },
        { "12abc", 12, 12 }, { " 1 2", 1, 1 }, { "\t+3", 3, 3 }, { "\n5", 0, 0 }, { "1,5", 1, 1 }, { "1E3", 1, 1000 },
        { "1D3", 1, 1 }, { "&H1F", 0, 0 }, { "&O17", 0, 0 }, { "True", 0, 0 }, { "-.5", -0.5, -0.5 }, { "inf", 0, 0 },
        { "0x10", 0, 0 }, { "1e400", 1, HUGE_VAL }, { "-1e400", -1, -HUGE_VAL }, { "1e-400", 1, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base::leadingNumber(c.text), c.plain) << c.text;
        EXPECT_EQ(base::leadingNumber(c.text, { .exponent = base::Exponent::E }), c.withExponent) << c.text;
    }
}

// The number parts of a French locale, built for the test from the system's sources, in effect
// while it lives; held() is false when the system cannot build it.
class CommaLocale {
public:
    CommaLocale()
    {
        std::filesystem::create_directories(m_folder);
        const auto built = base::runProgram({ "localedef", "-c", "-i", "fr_FR", "-f", "UTF-8", (m_folder / "fr_FR.UTF-8").string() },
            {}, [](std::string_view) {});
        ::setenv("LOCPATH", m_folder.c_str(), 1);
        // The locale path must be set before this call, which looks there for the new locale.
        // Whether it loads decides the outcome, since localedef having started does not prove that
        // it built anything.
        m_held = built.started && std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    }
    ~CommaLocale()
    {
        // The C locale is restored before the folder goes, so later tests do not read numbers with
        // a comma.
        std::setlocale(LC_NUMERIC, "C");
        ::unsetenv("LOCPATH");
        std::filesystem::remove_all(m_folder);
    }
    bool held() const { return m_held; }

private:
    // The process number keeps test programs running at the same time out of each other's folder.
    std::filesystem::path m_folder = std::filesystem::temp_directory_path() / ("qaros-locale-" + std::to_string(getpid()));
    bool m_held = false;
};

TEST(LeadingNumber, APointIsTheDecimalPointWhateverTheUsersLocale)
{
    const CommaLocale french;
    if (!french.held())
        GTEST_SKIP() << "no French locale can be built here";
    // Confirms that the comma is really in effect; without it the checks below would pass for the
    // wrong reason.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(base::leadingNumber("1.5"), 1.5);
    EXPECT_EQ(base::leadingNumber("1,5"), 1);
    EXPECT_EQ(base::leadingNumber("2.5e1", { .exponent = base::Exponent::E }), 25);
    EXPECT_EQ(base::leadingNumber("-1.25D1", kiv::TextNumber), -12.5);
    EXPECT_EQ(base::leadingNumber("0.75", { .cLibrarySyntax = true }), 0.75);
    EXPECT_EQ(kiv::regionalNumber("3,5"), 3.5);
}

}
