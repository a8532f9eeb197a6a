#include "forms/chunked_rows.h"

#include <gtest/gtest.h>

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
