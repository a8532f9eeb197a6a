#include "soundtools/wave_panel.h"

#include "audio/wav_file.h"
#include "controls/wave_viewer.h"
#include "forms/form.h"
#include "sound_fixture.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace soundtools;
using namespace soundtools::test;

struct Panel : ::testing::Test {
    SoundFolders folders { "wave_panel" };
    forms::Form window;
    std::vector<bool> switches;
    WavePanel panel { window, SoundWorkFiles(folders.install), [this](bool on) { switches.push_back(on); } };

    Panel()
    {
        window.resize(1000, 400);
        window.show();
    }
    // Loads the values and shows them whole (zoom 0), two values a pixel for a sound of 1780 values.
    void load(const std::vector<std::int16_t>& values)
    {
        const fs::path file = folders.root / "in.wav";
        ASSERT_TRUE(audio::writeEditorWav(file, values.data(), values.size()));
        ASSERT_TRUE(panel.loadWaveSamples(file));
        panel.zoomOut();
        panel.zoomOut();
    }
    void select(int left, int width)
    {
        panel.viewer().setSelection(left, width);
        panel.viewer().showSelection(true);
    }
    std::vector<std::int16_t> sound() { return valuesOf(panel.sound()); }
};

TEST_F(Panel, FadesCutsAndUndoActOnTheSelectedFrames)
{
    const std::vector<std::int16_t> flat(1780, 800);
    load(flat);
    ASSERT_EQ(panel.viewer().paneWidth(), 890);
    ASSERT_EQ(panel.zoomLevel(), 0);

    // A fade-out over 8 values (4 frames): times 1, 6/8, 4/8 and 2/8.
    select(10, 4);
    panel.fade(false);
    std::vector<std::int16_t> expected = flat;
    for (int j = 0; j < 4; ++j)
        expected[20 + 2 * j] = expected[21 + 2 * j] = std::int16_t(800 * (8 - 2 * j) / 8);
    EXPECT_EQ(sound(), expected);
    EXPECT_FALSE(panel.viewer().selection().shown); // the redraw removes the selection
    EXPECT_EQ(switches, (std::vector<bool> { false, true, false, true, false, true }));

    // The same band faded in: 1/8, 3/8, 5/8, 7/8.
    panel.undo();
    select(10, 4);
    panel.fade(true);
    for (int j = 0; j < 4; ++j)
        expected[20 + 2 * j] = expected[21 + 2 * j] = std::int16_t(800 * (2 * j + 1) / 8);
    EXPECT_EQ(sound(), expected);

    // A band of less than two values changes nothing.
    panel.undo();
    select(10, 0);
    panel.fade(true);
    EXPECT_EQ(sound(), flat);

    // A cut that reaches the end keeps the first N - L values; undo brings them back once.
    select(880, 10);
    panel.cut();
    EXPECT_EQ(sound(), std::vector<std::int16_t>(1760, 800));
    panel.undo();
    EXPECT_EQ(sound(), flat);
    EXPECT_FALSE(fs::exists(folders.install / "temp" / "undo.wav"));
    panel.zoomIn();
    panel.undo(); // zooming made no undo point
    EXPECT_EQ(sound(), flat);
}

TEST_F(Panel, NormalisingClampsAtTheEditLimitAndASilentSoundStaysSilent)
{
    std::vector<std::int16_t> values(1780, 2000);
    values[0] = 20000;
    values[1] = -20000;
    load(values);
    panel.normalise();
    const auto normalised = sound();
    EXPECT_EQ(normalised[0], 32760);
    EXPECT_EQ(normalised[1], -32760);
    EXPECT_NEAR(normalised[2], 2000.0 * 4000 / ((2000.0 * 1778 + 40000) / 1780), 1);

    load(std::vector<std::int16_t>(1780, 0));
    panel.normalise();
    EXPECT_EQ(sound(), std::vector<std::int16_t>(1780, 0));

    // A sound of one value ignores the zoom.
    load({ 5 });
    const int zoom = panel.zoomLevel();
    panel.zoomIn();
    EXPECT_EQ(panel.zoomLevel(), zoom);
}

// The names of the files in a folder, each with "*" after it when it no longer holds the sentinel text.
std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text { std::istreambuf_iterator<char>(in), {} };
        files.push_back(entry.path().filename().string() + (text == "t\xC3\xA9moin" ? "" : "*"));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The temp folder swapped again and again with a link to a folder outside while a band is
// listened to, faded and undone: the clip and undo files are written, read and removed only
// inside. A step that meets the link ends at once, so rounds follow until each got in a few
// times, whatever the machine's load.
TEST_F(Panel, TheClipAndUndoFilesNeverGoThroughATempFolderLinkSwappedIn)
{
    const std::vector<std::int16_t> flat(1780, 800);
    load(flat);
    const fs::path outside = folders.root / "dehors \xC3\x89t\xC3\xA9";
    fs::create_directories(outside);
    for (const char* name : { "-son.wav", "undo.wav", "son.wav" })
        std::ofstream(outside / name) << "t\xC3\xA9moin";
    const auto before = filesIn(outside);
    int rounds = 0;
    int played = 0;
    int undone = 0;
    {
        const qaros::test::FolderSwapper swapper(folders.install / "temp", outside);
        qaros::test::runRoundsUntilReached(300, [&] {
            select(10, 4);
            panel.listen();
            played += panel.viewer().cursor().has_value() ? 1 : 0;
            panel.stopPlayback();
            const auto faded = sound();
            select(10, 4);
            panel.fade(true);
            panel.undo();
            undone += panel.loaded() && sound() == faded ? 1 : 0;
            SoundWorkFiles(folders.install).removeAll();
            ++rounds;
        }, [&] { return played >= 3 && undone >= 3; });
    }
    EXPECT_EQ(filesIn(outside), before) << "a file was written or removed outside";
    EXPECT_TRUE(panel.loaded()) << "an undo that found no file inside lost the sound";
    EXPECT_GE(played, 3) << "the clip was never played from inside in " << rounds << " rounds";
    EXPECT_GE(undone, 3) << "the undo file was never read back from inside in " << rounds << " rounds";
}

}
