/*
 * Plays freshly made sound, music and video files through MediaPlayer and checks its states,
 * position text, signals and volume. Most tests use the Null output and need no sound hardware;
 * one uses the Device output and skips itself where a sound output exists. Starting, ending and
 * failing can arrive later through signals, so the tests wait on a QSignalSpy with a time limit.
 * Where the change may already have happened inside setUrl, they look at the current state first
 * and wait only if it is not there yet.
 */
#include "media/media_player.h"

#include "made_media.h"
#include "support/test_output.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace fs = std::filesystem;
using media::MediaPlayer;

struct MadeMedia {
    fs::path folder = qaros::test::scratchFolder("media_player");
    fs::path sound = folder / "son.wav";
    fs::path music = folder / "orion - soleil.mp3";
    fs::path video = folder / "film.mp4";
    MadeMedia()
    {
        EXPECT_TRUE(media::test::makeWav(sound, 0.3));
        EXPECT_TRUE(media::test::makeMp3(music, 0.4));
        EXPECT_TRUE(media::test::makeVideo(video, 0.4));
    }
};

// The local static is built at the first call and reused afterwards, so the files are encoded once
// per process, and not at all when no test that needs them runs.
const MadeMedia& madeMedia()
{
    static const MadeMedia made;
    return made;
}

TEST(MediaPlayer, PlaysToTheEndAndReportsItsState)
{
    for (const auto& file : { madeMedia().sound, madeMedia().music }) {
        MediaPlayer player(MediaPlayer::Output::Null);
        QSignalSpy ended(&player, &MediaPlayer::ended);
        EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
        EXPECT_EQ(player.currentPositionString(), "");
        player.setUrl(file.string());
        QSignalSpy state(&player, &MediaPlayer::playStateChanged);
        // The spy is created after setUrl and would miss a change made inside that call, hence the
        // state is read before waiting.
        ASSERT_TRUE(player.playState() == MediaPlayer::Playing || state.wait(3000)) << file;
        EXPECT_EQ(player.playState(), MediaPlayer::Playing);
        EXPECT_EQ(player.currentPositionString(), "00:00");
        EXPECT_EQ(player.url(), file.string());
        ASSERT_TRUE(ended.wait(3000)) << file;
        EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
        // Empty text means stopped, while "00:00" means playing within the first second.
        EXPECT_EQ(player.currentPositionString(), "");
    }
}

TEST(MediaPlayer, PauseHoldsThePositionAndPlayGoesOn)
{
    MediaPlayer player(MediaPlayer::Output::Null);
    QSignalSpy state(&player, &MediaPlayer::playStateChanged);
    player.setUrl(madeMedia().music.string());
    ASSERT_TRUE(player.playState() == MediaPlayer::Playing || state.wait(3000));
    player.pause();
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);
    const qint64 held = player.position();
    QSignalSpy ended(&player, &MediaPlayer::ended);
    // The wait of 500 ms is longer than the whole 0.4 second track, so a pause that did not hold
    // would let ended arrive here.
    EXPECT_FALSE(ended.wait(500));
    EXPECT_EQ(player.position(), held);
    EXPECT_EQ(player.currentPositionString(), "00:00");
    player.play();
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    EXPECT_TRUE(ended.wait(3000));

    player.stop();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    player.close();
    EXPECT_EQ(player.url(), "");
    // Closing has emptied the address, so play has nothing to start and the state stays Stopped.
    player.play();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
}

TEST(MediaPlayer, VideoPlaysOnItsScreenToTheEnd)
{
    // The pane is declared before the player and so outlives it; the screen is a child widget of
    // the pane.
    QWidget pane;
    MediaPlayer player(MediaPlayer::Output::Null);
    QWidget* screen = player.screen(&pane);
    ASSERT_NE(screen, nullptr);
    // Asking again with the same parent gives back the existing screen, not a second one.
    EXPECT_EQ(player.screen(&pane), screen);
    EXPECT_EQ(screen->parentWidget(), &pane);
    QSignalSpy ended(&player, &MediaPlayer::ended);
    player.setUrl(madeMedia().video.string());
    EXPECT_TRUE(ended.wait(4000));
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_FALSE(player.fullScreen());
}

TEST(MediaPlayer, FileThatCannotPlayFails)
{
    const auto folder = qaros::test::scratchFolder("media_player_bad");
    std::FILE* junk = std::fopen((folder / "faux.mp3").c_str(), "wb");
    std::fputs("ceci n'est pas un son", junk);
    std::fclose(junk);
    for (const auto& file : { folder / "absent.mp3", folder / "faux.mp3" }) {
        MediaPlayer player(MediaPlayer::Output::Null);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.setUrl(file.string());
        // A failure may be signalled inside setUrl, before the wait starts, so signals already
        // recorded count too.
        EXPECT_TRUE(!failed.isEmpty() || failed.wait(3000)) << file;
        EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
        EXPECT_EQ(player.currentPositionString(), "");
    }
}

TEST(MediaPlayer, WithoutSoundDeviceSoundKeepsTimeAndIsToldOnce)
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has a sound output";
    // A player nobody listens to says nothing and leaves the telling to the next.
    for (const int told : { -1, 1, 0 }) {
        MediaPlayer player(MediaPlayer::Output::Device);
        // The loop value is the number of signals expected, and -1 means no spy is attached. The
        // order matters: the first round leaves the notice unused, the second receives it, and the
        // third gets none because it has been given in this process.
        std::optional<QSignalSpy> noDevice;
        if (told >= 0)
            noDevice.emplace(&player, &MediaPlayer::noSoundDevice);
        QSignalSpy ended(&player, &MediaPlayer::ended);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        QElapsedTimer clock;
        clock.start();
        player.setUrl(madeMedia().sound.string());
        QSignalSpy state(&player, &MediaPlayer::playStateChanged);
        ASSERT_TRUE(player.playState() == MediaPlayer::Playing || state.wait(3000));
        EXPECT_EQ(player.currentPositionString(), "00:00");
        ASSERT_TRUE(ended.wait(3000));
        // The sound lasts 300 ms, and 50 ms are allowed as slack. An output that dropped the
        // samples without keeping time would end well before that.
        EXPECT_GE(clock.elapsed(), 250) << "the sound's own length";
        EXPECT_TRUE(failed.isEmpty());
        if (noDevice) {
            EXPECT_EQ(noDevice->count(), told) << "only the first listened player of the process says it";
        }
    }
}

// The player opens files whose names hold accents, signs and capitals, in a
// folder that holds them too, and plays them: the position goes on.
TEST(MediaPlayer, NamesWithAccentsPlay)
{
    const fs::path folder = qaros::test::scratchFolder("media_player_names") / "Dossier \xC3\x89t\xC3\xA9";
    fs::create_directories(folder);
    // The names are UTF-8 bytes. The literal is split before "citation" because its "c" would
    // otherwise be read as one more hexadecimal digit of the escape.
    const fs::path files[] = {
        folder / "Ma chanson \xC3\xA9t\xC3\xA9.mp3",
        folder / "vid\xC3\xA9o \xC3\xA9t\xC3\xA9.avi",
        folder / "\xC5\x93uvre \xC2\xAB" "citation\xC2\xBB prix \xE2\x82\xAC.MP3",
    };
    ASSERT_TRUE(media::test::makeMp3(files[0], 1.5));
    ASSERT_TRUE(media::test::makeVideo(files[1], 1.5));
    ASSERT_TRUE(media::test::makeMp3(files[2], 1.5));
    QWidget pane;
    for (const auto& file : files) {
        MediaPlayer player(MediaPlayer::Output::Null);
        player.screen(&pane);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.setUrl(file);
        EXPECT_EQ(player.url(), file);
        // qWaitFor keeps the event loop running while it polls. The files last 1.5 seconds, which
        // leaves time to find the player still Playing after the position has moved.
        EXPECT_TRUE(QTest::qWaitFor([&] { return player.position() > 0; }, 3000)) << file;
        EXPECT_EQ(player.playState(), MediaPlayer::Playing) << file;
        EXPECT_GT(player.duration(), 1000) << file;
        EXPECT_TRUE(failed.isEmpty()) << file;
    }
}

TEST(MediaPlayer, VolumeIsKeptWithinRange)
{
    MediaPlayer player(MediaPlayer::Output::Null);
    EXPECT_EQ(player.volume(), 100);
    player.setVolume(40);
    EXPECT_EQ(player.volume(), 40);
    // Values outside 0 to 100 are moved to the nearer end, not refused: 140 becomes 100 and -3
    // becomes 0.
    player.setVolume(140);
    EXPECT_EQ(player.volume(), 100);
    player.setVolume(-3);
    EXPECT_EQ(player.volume(), 0);
}

}
