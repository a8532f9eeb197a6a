// Sorts a program's text table (VARTABLE D) of 1,000, 10,000 and 65,535
// entries, the most a table holds, rising then falling, and prints the time per
// entry at each size. Only the sorts are timed, each on a fresh copy of the
// table. The sizes take turns, fifteen rounds of some 65,535 entries each (the
// sorts of a smaller table timed together), so that a machine whose speed changes
// from moment to moment slows all of them alike; the fastest round of each size
// is shown.

#include "kiv/statements/tables/text_lists.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

int main()
{
    constexpr std::array counts { 1000, 10000, 65535 };
    std::array<kiv::TextList, counts.size()> unsorted;
    for (std::size_t size = 0; size < counts.size(); ++size) {
        for (int i = 0; i < counts[size]; ++i)
            unsorted[size].push_back((i % 3 ? "Client " : "client ") + std::to_string((i * 7919) % counts[size]));
        unsorted[size].emplace_back();
    }
    std::array<double, counts.size()> fastest;
    fastest.fill(std::numeric_limits<double>::max());
    for (int round = 0; round < 15; ++round) {
        for (std::size_t size = 0; size < counts.size(); ++size) {
            const int sorts = counts.back() / counts[size];
            double seconds = 0;
            for (int run = 0; run < sorts; ++run) {
                kiv::TextList table = unsorted[size];
                const auto start = std::chrono::steady_clock::now();
                kiv::sortEntries(table, false);
                kiv::sortEntries(table, true);
                seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
            fastest[size] = std::min(fastest[size], seconds / sorts);
        }
    }
    for (std::size_t size = 0; size < counts.size(); ++size)
        std::printf("text table of %5d entries: %5.3f us per entry and sort\n", counts[size],
            fastest[size] / (2.0 * counts[size]) * 1e6);
}
