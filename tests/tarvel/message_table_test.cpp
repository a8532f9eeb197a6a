#include "tarvel/message_table.h"

#include "tarvel/enumerations.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(MessageTable, AllMessagesThenOneTakesOnlyThatOne)
{
    MessageTable table;
    table.Add(ALL_MESSAGES);
    EXPECT_TRUE(table.Takes(12345));
    table.Add(12);
    EXPECT_TRUE(table.Takes(12));
    EXPECT_FALSE(table.Takes(13));
    EXPECT_EQ(table.Count(), 1);
}

TEST(MessageTable, The33rdMessageIsIgnoredAndFreedSlotsAreReused)
{
    MessageTable table;
    for (int message = 1; message <= 33; ++message)
        table.Add(message);
    EXPECT_EQ(table.Count(), 32);
    EXPECT_TRUE(table.Takes(32));
    EXPECT_FALSE(table.Takes(33));

    // A full table stays full even with a freed slot.
    table.Remove(5);
    EXPECT_FALSE(table.Takes(5));
    table.Add(40);
    EXPECT_FALSE(table.Takes(40));

    MessageTable small;
    small.Add(1);
    small.Add(2);
    small.Add(3);
    small.Remove(2);
    small.Add(9);
    EXPECT_EQ(small.Count(), 3);
    EXPECT_TRUE(small.Takes(9));
    small.Add(9);
    EXPECT_EQ(small.Count(), 3);
}

TEST(MessageTable, RemovingDependsOnWhatTheTableTakes)
{
    MessageTable all;
    all.Add(ALL_MESSAGES);
    all.Remove(7); // a single message out of "every message" changes nothing
    EXPECT_TRUE(all.Takes(7));
    all.Remove(ALL_MESSAGES);
    EXPECT_FALSE(all.Takes(7));
    EXPECT_EQ(all.Count(), 0);

    // A freed slot holds 0, so event type 0 is then taken.
    MessageTable freed;
    freed.Add(4);
    freed.Add(5);
    EXPECT_FALSE(freed.Takes(0));
    freed.Remove(4);
    EXPECT_TRUE(freed.Takes(0));
}

}
}
