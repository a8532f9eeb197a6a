// Builds one folder tree (nested folders, 1,000 files, a file over 4 MB) into
// an ISO 9660 image with our builder and with `xorriso -as mkisofs`, times
// both in one run, prints the ratio, and checks that our reader lists the two
// images the same. Then builds one folder of 1,000 to 100,000 small files,
// with short names and with long names that all map to one level 1 name, and
// prints the time per file of each builder and their ratio, xorriso's
// start-up taken off its time. xorriso is not timed on 100,000 long names:
// its own numbering of them takes minutes.

#include "disc/iso_project.h"
#include "disc/iso_reader.h"
#include "disc/iso_tree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace fs = std::filesystem;

namespace {

double seconds(const std::function<void()>& work, int rounds)
{
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

std::map<std::string, std::uint32_t> listing(const fs::path& image)
{
    disc::IsoReader reader;
    std::map<std::string, std::uint32_t> paths;
    if (!reader.ReadISO(image.string())) {
        std::printf("%s: %s\n", image.c_str(), reader.error().c_str());
        return paths;
    }
    for (const disc::IsoEntry& entry : reader.entries())
        paths[entry.path] = entry.isDirectory ? 0 : entry.size;
    return paths;
}

void addFolderContent(disc::FL_ISO9660Writer& project, const fs::path& root)
{
    std::vector<fs::path> entries { fs::directory_iterator(root), fs::directory_iterator() };
    std::sort(entries.begin(), entries.end());
    for (const fs::path& entry : entries) {
        if (fs::is_directory(entry))
            project.AddDir(entry.string(), "\\");
        else
            project.AddFile(entry.string(), "\\");
    }
}

double xorrisoSeconds(const fs::path& tree, const fs::path& image, int rounds)
{
    return seconds([&] {
        disc::testing::runProgram({ "xorriso", "-as", "mkisofs", "-quiet", "-o", image.string(), tree.string() });
    }, rounds);
}

// Our builder and xorriso on one folder of `count` files; false when our
// image does not list every file.
bool timeOneFolder(const fs::path& folder, int count, bool longNames, double xorrisoStart)
{
    const fs::path tree = folder / "one-folder";
    fs::create_directories(tree);
    const std::string content(100, 'x');
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, longNames ? "photo de vacances %06d.jpg" : "P%06d.JPG", i);
        std::ofstream(tree / name, std::ios::binary) << content;
    }
    const fs::path ours = folder / "ours.iso";
    const fs::path theirs = folder / "xorriso.iso";
    const int rounds = count >= 50000 ? 1 : 3;
    const double ourTime = seconds([&] {
        disc::FL_ISO9660Writer project;
        addFolderContent(project, tree);
        project.CreateISO(ours.string(), false);
    }, rounds);
    const std::size_t listed = listing(ours).size();
    std::printf("%7d files, %s names: ours %6.2f us per file", count, longNames ? "long " : "short", ourTime / count * 1e6);
    if (!longNames || count < 20000) {
        const double theirTime = std::max(1e-9, xorrisoSeconds(tree, theirs, rounds) - xorrisoStart);
        std::printf(", xorriso %6.2f us per file, ratio %.2f%s", theirTime / count * 1e6, ourTime / theirTime,
            count == 16000 || count == 100000 ? " (goal: at most 0.5)" : "");
    }
    std::printf("\n");
    if (listed != std::size_t(count))
        std::printf("our reader lists %zu entries in our image of %d files\n", listed, count);
    fs::remove_all(tree);
    fs::remove(ours);
    fs::remove(theirs);
    return listed == std::size_t(count);
}

}

int main()
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const fs::path folder = fs::temp_directory_path() / "qaros-iso-benchmark";
    const auto tree = disc::testing::makeIsoTree(folder / "tree", false);
    const fs::path ours = folder / "ours.iso";
    const fs::path theirs = folder / "xorriso.iso";

    const double ourTime = seconds([&] {
        disc::FL_ISO9660Writer project;
        addFolderContent(project, tree.root);
        project.CreateISO(ours.string(), false);
    }, 5);
    const double theirTime = xorrisoSeconds(tree.root, theirs, 5);

    std::printf("our builder:            %.3f s\n", ourTime);
    std::printf("xorriso -as mkisofs:    %.3f s\n", theirTime);
    std::printf("ratio (ours / xorriso): %.2f (goal: at most 1.5)\n", ourTime / theirTime);
    bool same = listing(ours) == listing(theirs) && !listing(ours).empty();
    std::printf("our reader lists both images the same: %s (%zu entries)\n", same ? "yes" : "NO", listing(ours).size());
    fs::remove_all(folder);

    const fs::path empty = folder / "empty";
    fs::create_directories(empty);
    const double xorrisoStart = xorrisoSeconds(empty, folder / "empty.iso", 5);
    std::printf("xorriso start-up (an empty folder), taken off its times: %.3f s\n", xorrisoStart);
    std::printf("one folder of small files:\n");
    for (const bool longNames : { false, true })
        for (const int count : { 1000, 10000, 16000, 100000 })
            same = timeOneFolder(folder, count, longNames, xorrisoStart) && same;
    fs::remove_all(folder);
    return same ? 0 : 1;
}
