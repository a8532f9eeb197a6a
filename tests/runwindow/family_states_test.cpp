/*
 * Checks a store that keeps one object per type and gives each its default values again after a
 * reset.
 */
#include "runwindow/statements/family_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Counters {
    int clicks = 0;
};

struct Names {
    // A text other than the empty one tells a rebuilt object from a merely blanked one.
    std::string last = "none";
};

TEST(FamilyStates, EachTypeHasOneStateUntilTheReset)
{
    runwindow::FamilyStates states;
    states.get<Counters>().clicks = 3;
    states.get<Names>().last = "sprites";
    EXPECT_EQ(&states.get<Counters>(), &states.get<Counters>());
    EXPECT_EQ(states.get<Counters>().clicks, 3);
    EXPECT_EQ(states.get<Names>().last, "sprites");

    states.reset();
    EXPECT_EQ(states.get<Counters>().clicks, 0);
    EXPECT_EQ(states.get<Names>().last, "none");
}

}
