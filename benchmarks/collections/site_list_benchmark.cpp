// Lists the page editor's sites as its panels do: the pages of a site of 1,000,
// 10,000 and 100,000 pages and the sites of a theme of as many site folders, and
// prints the time per entry at each size.

#include "per_item_time.h"

#include "pageeditor/site_tree.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

using benchmarks::Clock;
using benchmarks::microsecondsPerItem;

int main()
{
    const fs::path root = fs::temp_directory_path() / ("site_list_benchmark_" + std::to_string(getpid()));
    for (const int count : { 1000, 10000, 100000 }) {
        const fs::path site = root / "pages-qar";
        const fs::path theme = root / "sites-qar";
        fs::create_directories(site);
        fs::create_directories(theme);
        for (int i = 0; i < count; ++i) {
            std::ofstream(site / ("Page_" + std::to_string(i) + ".php")) << "x";
            fs::create_directory(theme / ("site_" + std::to_string(i) + "-qar"));
        }
        auto start = Clock::now();
        const std::size_t pages = pageeditor::listPages(site).size();
        const double perPage = microsecondsPerItem(start, count);
        start = Clock::now();
        const std::size_t sites = pageeditor::listSiteFolders(theme).size();
        const double perSite = microsecondsPerItem(start, count);
        std::printf("%6d entries: pages %7.3f us per page (%zu), sites %7.3f us per site (%zu)\n", count, perPage, pages,
            perSite, sites);
        std::fflush(stdout);
        fs::remove_all(root);
    }
}
