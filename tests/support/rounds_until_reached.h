#pragma once

// Rounds of a test run while a folder is swapped (folder_swapper.h), repeated until one of
// them reached the folder inside. A step that meets the swapped-in link ends at once, so on
// a loaded machine a fixed count of rounds can all fall in one time slice with the link there.

#include <gtest/gtest.h>

#include <chrono>

namespace qaros::test {

// Runs round() at least `least` times, then again while reached() does not hold, until
// `limit` has passed; stops early once a check of the test has failed in a round.
template <class Round, class Reached>
void runRoundsUntilReached(int least, const Round& round, const Reached& reached,
    std::chrono::steady_clock::duration limit = std::chrono::seconds(60))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    const bool failedBefore = ::testing::Test::HasFailure();
    for (int done = 0; done < least || (!reached() && std::chrono::steady_clock::now() < end); ++done) {
        round();
        if (!failedBefore && ::testing::Test::HasFailure())
            return;
    }
}

}
