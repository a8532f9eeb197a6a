#include "common/text_art_fonts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(TextArtFonts, TheFontListHoldsEachFamilyOnce)
{
    const auto names = common::textArtFontNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

}
