// Looks up names without regard to letter case in one folder of 1,000 to
// 100,000 files, as a program's file statements do (CDARCHIVE O on a missing
// name, say), and prints the time per lookup at each size: of names that are
// missing and of names written in another case, against reading the folder
// once per lookup. The first lookup, which reads the folder, is timed apart.
// Then lists the folder as the file statements do, and prints the time per
// entry listed.

#include "base/install_folder.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/files/file_lookup.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

double microsecondsPerLookup(int lookups, const std::function<void(int)>& lookup)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < lookups; ++i)
        lookup(i);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / lookups;
}

int found = 0;

bool scanFinds(const fs::path& folder, const std::string& name)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (base::equalsIgnoringCase(base::fileNameText(entry.path().filename()), base::TextView(name)))
            return true;
    return false;
}

}

int main()
{
    const fs::path root = fs::temp_directory_path() / "qaros-folder-lookup-benchmark";
    for (const int count : { 1000, 10000, 100000 }) {
        fs::remove_all(root);
        fs::create_directories(root);
        for (int i = 0; i < count; ++i)
            std::ofstream(root / ("Fichier " + std::to_string(i) + ".TXT")) << "x";
        // A folder as a user has it, last changed a while ago.
        const timespec past[2] = { { 1'600'000'000, 0 }, { 1'600'000'000, 0 } };
        ::utimensat(AT_FDCWD, root.c_str(), past, 0);

        auto lookUp = [&](const std::string& name) { found += fs::exists(base::findIgnoringCase(root / name)); };
        const double first = microsecondsPerLookup(1, [&](int) { lookUp("premier.txt"); });
        const int lookups = 2000;
        const double missing = microsecondsPerLookup(lookups, [&](int i) { lookUp("absent " + std::to_string(i) + ".txt"); });
        const double otherCase = microsecondsPerLookup(lookups, [&](int i) { lookUp("fichier " + std::to_string(i * 7 % count) + ".txt"); });
        const int scans = count >= 100000 ? 20 : 200;
        const double scan = microsecondsPerLookup(scans, [&](int i) { found += scanFinds(root, "absent " + std::to_string(i)); });
        std::printf("%6d files: first lookup %8.0f us, then a missing name %5.2f us per lookup, a name in another case "
                    "%5.2f us per lookup; reading the folder per lookup %9.2f us (ratio %.4f)\n",
            count, first, missing, otherCase, scan, missing / scan);
        kiv::Engine engine;
        engine.InstallFolder = root;
        const auto listStart = std::chrono::steady_clock::now();
        const auto listed = kiv::files::listEntries(engine, root, "*.txt", kiv::files::Filter::Normal);
        const double listing = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - listStart).count();
        std::printf("%6d files: listing the folder %5.2f us per entry\n", count, listing / count);
        found += int(listed.size()) == count ? 0 : -1;
    }
    fs::remove_all(root);
    // Only the names in another case are found.
    return found == 3 * 2000 ? 0 : 1;
}
