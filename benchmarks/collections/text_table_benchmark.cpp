// Sorts a program's text table (VARTABLE D) of 1,000, 10,000 and 65,535
// entries, the most a table holds, and prints the time per entry at each size.

#include "kiv/statements/tables/text_lists.h"

#include <chrono>
#include <cstdio>
#include <string>

int main()
{
    for (const int count : { 1000, 10000, 65535 }) {
        kiv::TextList table;
        for (int i = 0; i < count; ++i)
            table.push_back((i % 3 ? "Client " : "client ") + std::to_string((i * 7919) % count));
        table.emplace_back();
        const auto start = std::chrono::steady_clock::now();
        kiv::sortEntries(table, false);
        kiv::sortEntries(table, true);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("text table of %5d entries: %5.3f us per entry and sort\n", count, seconds / (2.0 * count) * 1e6);
    }
}
