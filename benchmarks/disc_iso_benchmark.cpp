// Builds one folder tree (nested folders, 1,000 files, a file over 4 MB) into
// an ISO 9660 image with our builder and with `xorriso -as mkisofs`, times
// both in one run, prints the ratio, and checks that our reader lists the two
// images the same.

#include "disc/iso_project.h"
#include "disc/iso_reader.h"
#include "disc/iso_tree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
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

}

int main()
{
    const fs::path folder = fs::temp_directory_path() / "qaros-iso-benchmark";
    const auto tree = disc::testing::makeIsoTree(folder / "tree", false);
    const fs::path ours = folder / "ours.iso";
    const fs::path theirs = folder / "xorriso.iso";

    const double ourTime = seconds([&] {
        disc::FL_ISO9660Writer project;
        std::vector<fs::path> entries { fs::directory_iterator(tree.root), fs::directory_iterator() };
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            if (fs::is_directory(entry))
                project.AddDir(entry.string(), "\\");
            else
                project.AddFile(entry.string(), "\\");
        }
        project.CreateISO(ours.string(), false);
    }, 5);
    const double theirTime = seconds([&] {
        disc::testing::runProgram({ "xorriso", "-as", "mkisofs", "-quiet", "-o", theirs.string(), tree.root.string() });
    }, 5);

    std::printf("our builder:            %.3f s\n", ourTime);
    std::printf("xorriso -as mkisofs:    %.3f s\n", theirTime);
    std::printf("ratio (ours / xorriso): %.2f (goal: at most 1.5)\n", ourTime / theirTime);
    const bool same = listing(ours) == listing(theirs) && !listing(ours).empty();
    std::printf("our reader lists both images the same: %s (%zu entries)\n", same ? "yes" : "NO", listing(ours).size());
    fs::remove_all(folder);
    return same ? 0 : 1;
}
