// The media centre's readers on any bytes: an MP3 file's facts, a playlist, a media folder
// list and the name of a music file. What they give stays within its format, and a list
// written back reads the same.

#include "media/media_folder_list.h"
#include "audio/mp3_info.h"
#include "media/music_names.h"
#include "media/playlist_file.h"

#include "fuzz_files.h"

#include <cstdlib>

namespace {

void checkMp3(const std::filesystem::path& file)
{
    const audio::Mp3Info info = audio::readMp3Info(file);
    if (info.channels < 0 || info.channels > 2 || info.bitRate < 0 || info.sampleRate < 0 || info.duration < 0)
        std::abort();
    if (info.sampleRate != 0 && info.sampleRate != 32000 && info.sampleRate != 44100 && info.sampleRate != 48000)
        std::abort();
}

void checkPlaylist(const fuzz::ScratchFolder& folder, const std::filesystem::path& file)
{
    const auto entries = media::readPlaylist(file);
    const auto copy = folder.path() / "copie.dat";
    if (!media::writePlaylist(copy, entries))
        std::abort();
    if (media::readPlaylist(copy).size() != entries.size())
        std::abort();
}

void checkFolderList(const fuzz::ScratchFolder& folder, const std::filesystem::path& file)
{
    auto entries = media::readMediaFolderList(file);
    if (entries.size() > media::MaxMediaFolders)
        std::abort();
    // An entry marked as removed is never written.
    std::erase_if(entries, [](const media::MediaFolder& entry) { return entry.path == media::RemovedFolder; });
    const auto copy = folder.path() / "copie.dat";
    if (!media::writeMediaFolderList(copy, entries))
        std::abort();
    const auto again = media::readMediaFolderList(copy);
    if (again.size() != entries.size())
        std::abort();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (again[i].path != entries[i].path || again[i].name != entries[i].name)
            std::abort();
}

// A music file's name cut into name and title: neither is longer than the name, and the list's
// choices by tab, search and artist take any text.
void checkMusicName(std::string_view fileName)
{
    const base::Text shown = media::musicDisplayText(fileName);
    for (const media::MusicName& cut : { media::splitMusicName(shown), media::splitRenamedMusicName(shown) })
        if (cut.name.size() > shown.size() || cut.title.size() > shown.size())
            std::abort();
    const media::MusicName cut = media::splitMusicName(shown);
    if (const auto tab = media::tabForText(shown); tab && (*tab < 0 || *tab > media::DigitTab))
        std::abort();
    for (int tab = 0; tab <= media::DigitTab; ++tab)
        (void)media::selectedByTab(fileName, tab);
    (void)media::selectedBySearch(fileName, cut.title);
    (void)media::selectedByArtist(fileName, cut.name);
    (void)media::nameRuns({ cut.name, cut.name, cut.title });
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const fuzz::ScratchFolder folder;
    folder.clear();
    const auto file = folder.write("media.dat", data + 1, size - 1);
    switch (data[0] % 4) {
    case 0: checkMp3(file); break;
    case 1: checkPlaylist(folder, file); break;
    case 2: checkFolderList(folder, file); break;
    default: checkMusicName(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)); break;
    }
    return 0;
}
