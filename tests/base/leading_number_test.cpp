#include "base/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LeadingNumber, ReadsBlanksFirstThenADecimalNumberWithOrWithoutItsExponent)
{
    struct Case {
        const char* text;
        double plain;
        double withExponent;
    };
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

}
