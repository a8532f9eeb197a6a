// Reads music list names as the music list does for a folder of songs: the letter
// tab's selection, the search, the cut into name and title and the runs of one
// name; prints the time per song at 1,000, 10,000 and 100,000 songs.

#include "media/music_names.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double microsecondsPerSong(int count)
{
    std::vector<base::Text> files;
    for (int i = 0; i < count; ++i)
        files.emplace_back("orion " + std::to_string(i / 7) + " - soleil " + std::to_string(i) + ".mp3");
    const auto start = std::chrono::steady_clock::now();
    std::vector<base::Text> names;
    std::size_t searched = 0;
    for (const base::Text& file : files) {
        searched += media::selectedBySearch(file, "soleil 1");
        if (!media::selectedByTab(file, 14))
            continue;
        names.push_back(media::splitMusicName(media::musicDisplayText(file)).name);
    }
    const std::size_t runs = media::nameRuns(names).size();
    const double perSong = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / count;
    if (runs == 0 || searched == 0)
        std::fprintf(stderr, "nothing selected\n");
    return perSong;
}

}

int main()
{
    for (const int count : { 1000, 10000, 100000 })
        std::printf("%6d songs: %7.3f us per song\n", count, microsecondsPerSong(count));
}
