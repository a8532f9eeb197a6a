// Sorts a program's text table (VARTABLE D) of 1,000, 10,000 and 65,535
// entries, the most a table holds, rising then falling, and prints the time per
// entry at each size. Only the sorts are timed; each size is sorted on fresh copies
// of the table, at least three times and some 200,000 entries in all, and the
// fastest run is shown.

#include "kiv/statements/tables/text_lists.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

int main()
{
    for (const int count : { 1000, 10000, 65535 }) {
        kiv::TextList unsorted;
        for (int i = 0; i < count; ++i)
            unsorted.push_back((i % 3 ? "Client " : "client ") + std::to_string((i * 7919) % count));
        unsorted.emplace_back();
        double fastest = 0;
        for (int run = 0; run < std::max(3, 200000 / count); ++run) {
            kiv::TextList table = unsorted;
            const auto start = std::chrono::steady_clock::now();
            kiv::sortEntries(table, false);
            kiv::sortEntries(table, true);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            fastest = run == 0 ? seconds : std::min(fastest, seconds);
        }
        std::printf("text table of %5d entries: %5.3f us per entry and sort\n", count, fastest / (2.0 * count) * 1e6);
    }
}
