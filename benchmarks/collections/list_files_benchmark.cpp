// Writes and reads back the list files of the media centre and of the page
// layout at growing sizes, and prints the time per item at each: playlists of
// 1,000, 10,000 and 100,000 songs, and frame files (which are also the page
// and bank files) of 1,000, 10,000 and 65,025 frames (255 pages of 255).

#include "per_item_time.h"

#include "base/replacing_file.h"
#include "layout/frame_file.h"
#include "layout/frame_list.h"
#include "media/playlist_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>

namespace fs = std::filesystem;

using benchmarks::Clock;
using benchmarks::microsecondsPerItem;

namespace {

bool timePlaylist(const fs::path& folder, int count)
{
    // Every entry names one of a few real songs, as the reader keeps only entries whose file exists.
    std::vector<media::PlaylistEntry> entries;
    for (int i = 0; i < count; ++i) {
        const fs::path song = folder / ("chanson " + std::to_string(i % 50) + ".mp3");
        if (i < 50)
            std::ofstream(song) << "x";
        entries.push_back({ base::Text("chanson " + std::to_string(i)), base::Text("Titre " + std::to_string(i)), base::Text(song.string()) });
    }
    const fs::path file = folder / "liste.dat";
    auto start = Clock::now();
    const bool written = media::writePlaylist(file, entries);
    const double write = microsecondsPerItem(start, count);
    start = Clock::now();
    const auto read = media::readPlaylist(file);
    const double reading = microsecondsPerItem(start, count);
    std::printf("playlist of %6d songs: write %5.2f us per song, read %5.2f us per song\n", count, write, reading);
    return written && int(read.size()) == count;
}

bool timeFrameFile(const fs::path& folder, int count)
{
    layout::FrameList frames;
    for (int i = 0; i < count; ++i) {
        const int page = i / layout::maxFrameNumber + 1, number = i % layout::maxFrameNumber + 1;
        frames.push_back(layout::createdFrame(base::Text("cadre" + std::to_string(i)), base::Text("Texte du cadre " + std::to_string(i)), page, number,
            i % 500, i % 700, 100, 40));
    }
    const fs::path file = folder / "cadres.dat";
    auto start = Clock::now();
    const bool written = layout::fitsFrameFile(frames) && base::writeWholeFile(file, layout::frameFileBytes(frames));
    const double write = microsecondsPerItem(start, count);
    start = Clock::now();
    const auto read = layout::readFrameFile(base::FileDescriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC)));
    const double reading = microsecondsPerItem(start, count);
    std::printf("frame file of %6d frames: write %5.2f us per frame, read %5.2f us per frame\n", count, write, reading);
    return written && read && int(read->size()) == count;
}

}

int main()
{
    const fs::path folder = fs::temp_directory_path() / "qaros-list-files-benchmark";
    fs::create_directories(folder);
    bool whole = true;
    for (const int count : { 1000, 10000, 100000 })
        whole = timePlaylist(folder, count) && whole;
    for (const int count : { 1000, 10000, layout::maxPage * layout::maxFrameNumber })
        whole = timeFrameFile(folder, count) && whole;
    fs::remove_all(folder);
    if (!whole)
        std::printf("a file did not give back every item\n");
    return whole ? 0 : 1;
}
