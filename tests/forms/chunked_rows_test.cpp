#include "forms/chunked_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> rowsOf(const forms::ChunkedRows<std::string>& rows)
{
    std::vector<std::string> all;
    for (int i = 0; i < rows.size(); ++i)
        all.push_back(rows.at(i));
    return all;
}

}

// Inserts and removals at the front, the end and anywhere, over lists long enough to fill, split
// and empty many chunks, keep every row at its place.
TEST(ChunkedRows, KeepsRowsInPlaceThroughInsertsAndRemovals)
{
    std::mt19937 random(7);
    forms::ChunkedRows<std::string> rows;
    std::vector<std::string> expected;
    for (int step = 0; step < 8000; ++step) {
        const int count = static_cast<int>(expected.size());
        // Grows for the first half, then mostly shrinks back to empty.
        const bool grow = count == 0 || random() % 100 < (step < 4000 ? 70 : 30);
        const int where = static_cast<int>(random() % 4);
        if (grow) {
            const int at = where == 0 ? 0 : where == 1 ? count : static_cast<int>(random() % (count + 1));
            const std::string text = std::to_string(step);
            rows.insert(at, text);
            expected.insert(expected.begin() + at, text);
        } else {
            const int at = where == 0 ? 0 : where == 1 ? count - 1 : static_cast<int>(random() % count);
            rows.erase(at);
            expected.erase(expected.begin() + at);
        }
        if (step % 500 == 0) {
            ASSERT_EQ(rowsOf(rows), expected) << "step " << step;
        }
    }
    EXPECT_EQ(rowsOf(rows), expected);
    rows.clear();
    EXPECT_EQ(rows.size(), 0);
    rows.insert(0, "again");
    rows.at(0) += "!";
    EXPECT_EQ(rows.at(0), "again!");
}

// Over sorted rows spread on many chunks, of sizes left by splits and removals, the partition
// point is where std::lower_bound puts each value: before all, between any two rows, after all.
TEST(ChunkedRows, FindsThePartitionPointAcrossChunks)
{
    std::mt19937 random(3);
    forms::ChunkedRows<int> rows;
    EXPECT_EQ(rows.partitionPoint([](int) { return true; }), 0);
    std::vector<int> expected;
    for (int step = 0; step < 5000; ++step) {
        const int value = static_cast<int>(random() % 3000) * 2;
        const auto at = std::lower_bound(expected.begin(), expected.end(), value);
        rows.insert(static_cast<int>(at - expected.begin()), value);
        expected.insert(at, value);
    }
    for (int k = 0; k < 1500; ++k) {
        const int at = static_cast<int>(random() % expected.size());
        rows.erase(at);
        expected.erase(expected.begin() + at);
    }
    for (int value = -1; value <= 6001; ++value) {
        const auto place = std::lower_bound(expected.begin(), expected.end(), value) - expected.begin();
        ASSERT_EQ(rows.partitionPoint([value](int row) { return row < value; }), place) << value;
    }
}
