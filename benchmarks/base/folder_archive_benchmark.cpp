// Packs a folder of 1,000, 10,000 and 30,000 small files (an archive holds at
// most 32,767) into a folder archive, reads its table and unpacks it, and
// prints the time per file of each step at each size.

#include "per_item_time.h"

#include "base/zim_archive.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

using benchmarks::Clock;
using benchmarks::microsecondsPerItem;

// Each size runs on a freshly built tree. Only the three archive calls lie between a clock start
// and its reading, so building the files is not timed, and the counts they return are checked
// afterwards.
int main()
{
    const fs::path root = fs::temp_directory_path() / "qaros-folder-archive-benchmark";
    bool whole = true;
    for (const int count : { 1000, 10000, 30000 }) {
        // Clears the previous size's tree, archive and unpacked files, which would otherwise add
        // to this size's counts.
        fs::remove_all(root);
        const fs::path tree = root / "tree";
        for (int i = 0; i < count; ++i) {
            // Spreads the files evenly over ten folders: at 1,000 files, number 437 goes into
            // "dossier 7", which ends with 100 files.
            const fs::path folder = tree / ("dossier " + std::to_string(i % 10));
            fs::create_directories(folder);
            std::ofstream(folder / ("fichier " + std::to_string(i) + ".txt")) << "contenu du fichier " << i;
        }
        // Beside the tree, not in it, so that the archive is not among the files being packed.
        const fs::path archive = root / "archive.zim";
        auto start = Clock::now();
        const auto written = base::zim::writeArchive(tree, archive);
        const double pack = microsecondsPerItem(start, count);
        start = Clock::now();
        const auto index = base::zim::readIndex(archive);
        const double table = microsecondsPerItem(start, count);
        start = Clock::now();
        const auto unpacked = base::zim::extractArchive(archive, root / "out");
        const double unpack = microsecondsPerItem(start, count);
        std::printf("%6d files: pack %6.2f us per file, read the table %5.2f us per file, unpack %6.2f us per file\n", count,
            pack, table, unpack);
        // One failed size keeps this false for the rest. The index is tested before its entries
        // are read.
        whole = whole && written.written == count && index && int(index->entries.size()) == count && unpacked.unpacked == count;
    }
    fs::remove_all(root);
    if (!whole)
        std::printf("an archive did not hold or give back every file\n");
    return whole ? 0 : 1;
}
