/*
 * Maps the AUDIO options onto the media player of the host. Starting a file, stopping it, its
 * position and its volume all act on that one player, so a later option sees what an earlier one
 * loaded. The MP3 facts are read from the named file and leave the player alone.
 */
#include "runwindow/statements/sound/audio_statement.h"

// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "base/number_text.h"
#include "kiv/engine/script_path.h"

#include "audio/mp3_info.h"
#include "base/text.h"
#include "media/media_player.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/sheet_protocol.h"

#include <cmath>

namespace runwindow {

namespace {

void stopPlayer(media::MediaPlayer& player)
{
    player.stop();
    player.close();
}

void play(StatementIo& io, media::MediaPlayer& player)
{
    const auto text = io.text();
    if (!text)
        return;
    const base::Text path = kiv::trimSpaces(*text);
    // Takes the last four characters, so "Song.MP3" gives ".mp3". A shorter path is used whole,
    // because size() - 4 would wrap around below zero.
    const base::Text ending = base::lowerCase(path.size() >= 4 ? path.substr(path.size() - 4) : path);
    if (ending != ".mp3" && ending != ".wav") {
        // An unsupported ending, an empty path included, silences the player, while a supported
        // path whose file is missing leaves it as it is.
        stopPlayer(player);
        return;
    }
    const std::filesystem::path file = io.filePath(path);
    if (!kiv::scriptFileExists(file))
        return;
    // The opened descriptor is moved into the player; nothing is handed over when opening failed.
    if (base::FileDescriptor opened = io.openFoundFile(file))
        player.setFile(std::move(opened), file);
}

void mp3Facts(StatementIo& io)
{
    const auto text = io.text();
    if (!text)
        return;
    base::Text path = kiv::trimSpaces(*text);
    // "tune" becomes "tune.mp3", and "tune.wav" becomes "tune.wav.mp3".
    if (!base::lowerCase(path).ends_with(".mp3"))
        path += ".mp3";
    const std::filesystem::path file = io.filePath(path);
    // Keeps its initial values when the file does not exist, so three numbers are stored in that
    // case too.
    audio::Mp3Info info;
    if (kiv::scriptFileExists(file))
        info = audio::readMp3Info(base::heldFilePath(io.openFoundFile(file)));
    for (const double v : { double(info.duration), double(info.sampleRate), double(info.bitRate) })
        if (!io.storeNumber(v))
            return;
}

}

void execAudio(StatementIo& io, StatementHost& host)
{
    media::MediaPlayer& player = host.mediaPlayer();
    switch (io.option()) {
    case 'A': play(io, player); break;
    case 'B': stopPlayer(player); break;
    case 'C': mp3Facts(io); break;
    case 'D':
        // Halves round to even: a position of 2500 stores 2 and 3500 stores 4. The text follows
        // only when the number could be stored.
        if (io.storeNumber(rounded(double(player.position()) / 1000)))
            io.storeText(base::TextView(player.currentPositionString()));
        break;
    case 'E': io.storeNumber(player.volume()); break;
    case 'F':
        if (const auto v = io.numbers(1, true))
            player.setVolume(kiv::wholeInRange((*v)[0], 0, 100));
        break;
    default: break;
    }
}

}
