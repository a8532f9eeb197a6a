/*
 * Checks that no family repeats by comparing the list's length with its set's.
 */
#include "common/text_art_fonts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(TextArtFonts, TheFontListHoldsEachFamilyOnce)
{
    const auto names = common::textArtFontNames();
    EXPECT_EQ(std::set<base::Text>(names.begin(), names.end()).size(), names.size());
}

}
