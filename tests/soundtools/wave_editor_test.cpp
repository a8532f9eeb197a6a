/*
 * Opens an MP3 in the wave editor window, works its buttons and compares the sound with values
 * computed here from the decoded track. Sounds are interleaved stereo values, two a frame, and
 * selections count values, not frames. Each test begins with open(), which waits for the decoding
 * to end. The window works through files in the install folder's temp folder: undo.wav for the
 * last edit, son.wav for the sound to encode and -son.wav for the clip listened to.
 */
#include "soundtools/wave_editor_window.h"

#include "audio/mp3_decoder.h"
#include "audio/pcm.h"
#include "audio/wav_file.h"
#include "controls/flat_button.h"
#include "controls/wave_viewer.h"
#include "dialog_driver.h"
#include "forms/label.h"
#include "forms/progress_bar.h"
#include "sound_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace soundtools;
using namespace soundtools::test;
using common::test::click;

struct WaveEditor : ::testing::Test {
    SoundFolders folders { "wave_editor" };
    fs::path mp3 = folders.makeMp3("track.mp3", 1.0);
    std::unique_ptr<WaveEditorWindow> window = std::make_unique<WaveEditorWindow>(folders.install);

    // True means that the decompression notice went away in time, not that a track was decoded: a
    // file that is no MP3 gives true as well, so tests check loaded() too.
    bool open(const fs::path& track)
    {
        // Both texts are set before loadWindow(), which works from them; chemin1 gives the
        // caption, with its first letter made a capital.
        window->chemin = base::fileNameText(track);
        window->chemin1 = base::Text("les vents - essai");
        window->loadWindow();
        window->show();
        return QTest::qWaitFor([this] { return !window->decompressionNoticeShown(); }, 5000);
    }
    controls::WaveViewer& viewer() { return window->panel().viewer(); }
    std::vector<std::int16_t> sound() { return valuesOf(window->panel().sound()); }
};

TEST_F(WaveEditor, MainRoadATrackIsCutFadedAndWrittenBackAsItsMp3)
{
    ASSERT_TRUE(open(mp3));
    ASSERT_TRUE(window->panel().loaded());
    EXPECT_EQ(static_cast<forms::Label*>(window->control("Label2"))->caption(), "Les vents - essai");
    EXPECT_EQ(window->button(7).caption(), "Fondre <");
    EXPECT_EQ(window->button(8).caption(), "Fondre >");
    // The sound is the track as the decoder gives it, 44100 Hz stereo.
    const auto decoded = audio::decodeMp3(mp3);
    ASSERT_TRUE(decoded.has_value());
    // A copy, kept as the reference while the edits below change the panel's sound.
    const std::vector<std::int16_t> original = sound();
    EXPECT_EQ(original, decoded->values);
    EXPECT_TRUE(viewer().sliderShown()); // zoom 20 at load
    capture(*window, "wave_editor_loaded.png");

    // Zoomed out to 0 the whole sound fills the pane; a left drag over half of it selects it.
    click(window->button(3));
    click(window->button(3));
    EXPECT_FALSE(viewer().sliderShown());
    const int width = viewer().paneWidth();
    dragOn(pane(viewer(), 0), Qt::LeftButton, 0, width / 2);
    ASSERT_TRUE(viewer().selection().shown);
    const auto [start, count] = viewer().selectedValues();
    EXPECT_EQ(start, 0);
    capture(*window, "wave_editor_selected.png");

    click(window->button(6)); // cut
    // The selection starts at 0, so the cut leaves everything from value count on.
    std::vector<std::int16_t> expected(original.begin() + count, original.end());
    EXPECT_EQ(sound(), expected);
    EXPECT_FALSE(viewer().selection().shown);
    EXPECT_TRUE(fs::exists(folders.install / "temp" / "undo.wav"));

    click(window->button(9)); // undo
    EXPECT_EQ(sound(), original);
    EXPECT_FALSE(fs::exists(folders.install / "temp" / "undo.wav"));

    // A fade-in over the first quarter: frame j times (2j + 1) / L.
    dragOn(pane(viewer(), 1), Qt::LeftButton, width / 4, 0);
    // The drag ran from right to left, yet the selection starts at its left edge.
    const auto [fadeStart, fadeCount] = viewer().selectedValues();
    ASSERT_EQ(fadeStart, 0);
    click(window->button(7));
    expected = original;
    // Both values of a frame get the same factor. With L = 8 the four frames are multiplied by
    // 1/8, 3/8, 5/8 and 7/8. The comparison is exact, so the rounding has to match too: 20 * 1/8 =
    // 2.5 becomes 2, as nearbyint takes ties to the even number.
    for (std::int64_t j = 0; j < fadeCount / 2; ++j)
        for (int c = 0; c < 2; ++c)
            expected[std::size_t(2 * j + c)] = std::int16_t(std::nearbyint(original[std::size_t(2 * j + c)] * double(2 * j + 1) / double(fadeCount)));
    EXPECT_EQ(sound(), expected);

    // "Creer MP3", confirmed: the work file holds the edited sound and the track is encoded anew.
    confirmNext();
    click(window->button(1));
    const fs::path work = folders.install / "temp" / "son.wav";
    EXPECT_EQ(audio::readEditorWav(work), expected);
    // A header of 44 bytes, then two bytes a value.
    EXPECT_EQ(fs::file_size(work), 44 + 2 * expected.size());
    EXPECT_EQ(probed(mp3), "44100,2\n");
    const auto written = audio::decodeMp3(mp3);
    ASSERT_TRUE(written.has_value());
    // MP3 codes blocks of 1152 samples a channel, so the length need not come back exactly; 4 *
    // 1152 = 4608 values allow two stereo blocks.
    EXPECT_NEAR(double(written->values.size()), double(expected.size()), 4 * 1152.0);
    // The edited start is quiet, the rest as loud as before.
    auto level = [](const std::vector<std::int16_t>& v, std::size_t from, std::size_t to) {
        // The mean of the absolute values; a plain mean would be near zero for any tone.
        double sum = 0;
        for (std::size_t i = from; i < to; ++i)
            sum += std::abs(int(v[i]));
        return sum / double(to - from);
    };
    // The first quarter of the fade, in whole frames: 8000 values give 1000 * 2 = 2000. The factor
    // there averages about 1/8, so a limit of one third leaves room for the encoder's changes.
    const std::size_t eighth = std::size_t(fadeCount / 8) * 2;
    EXPECT_LT(level(written->values, 0, eighth), level(original, 0, eighth) / 3);
    EXPECT_FALSE(window->progressBar().isVisible());
    // Buttons 0 to 10 must all be on again after the encoding.
    for (int b = 0; b <= 10; ++b)
        EXPECT_TRUE(window->button(b).buttonEnabled()) << b;
    capture(*window, "wave_editor_written.png");

    click(window->button(0)); // close
    EXPECT_FALSE(fs::exists(work));
    EXPECT_FALSE(window->isVisible());
    window.reset();
    EXPECT_FALSE(fs::exists(folders.install / "temp" / "-son.wav"));
}

TEST_F(WaveEditor, AnMp3ThatCannotBeWrittenLeavesTheTrackAndSaysSo)
{
    ASSERT_TRUE(open(mp3));
    const auto size = fs::file_size(mp3);
    // A folder where the new MP3 is written: the encoding cannot complete.
    fs::create_directories(fs::path(mp3.string() + ".part") / "kept");
    click(window->button(6)); // cut what is selected
    std::string message;
    closeNextMessage(&message);
    confirmNext();
    click(window->button(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !message.empty(); }, 5000));
    EXPECT_EQ(message, "Termin\xE9 sur erreur");
    // The old track must survive a failed encoding.
    EXPECT_EQ(fs::file_size(mp3), size);
    EXPECT_TRUE(window->isVisible());
    for (int b = 0; b <= 10; ++b)
        EXPECT_TRUE(window->button(b).buttonEnabled()) << b;
}

TEST_F(WaveEditor, ListeningPlaysTheSelectionWithACursorAndZoomStopsAtItsEnds)
{
    ASSERT_TRUE(open(mp3));
    const std::vector<std::int16_t> original = sound();
    // More clicks than the way from 20 to 100 needs, so the last ones show that the zoom stays at
    // its limit; the same holds for 0 below.
    for (int i = 0; i < 12; ++i)
        click(window->button(2)); // zoom in up to 100
    EXPECT_EQ(window->panel().zoomLevel(), 100);
    EXPECT_EQ(viewer().sliderMaximum(), 100 * viewer().paneWidth());
    for (int i = 0; i < 12; ++i)
        click(window->button(3));
    EXPECT_EQ(window->panel().zoomLevel(), 0);

    dragOn(pane(viewer(), 0), Qt::LeftButton, 100, 300);
    const auto [start, count] = viewer().selectedValues();
    click(window->button(4)); // listen
    const fs::path clip = folders.install / "temp" / "-son.wav";
    const std::vector<std::int16_t> part(original.begin() + start, original.begin() + start + count);
    EXPECT_EQ(audio::readEditorWav(clip), part);
    // The cursor starts at the left edge of the band dragged from 100 to 300. Passing 150 then
    // proves that it moves.
    EXPECT_EQ(viewer().cursor(), 100);
    // The cursor crosses the band and goes when the clip ends.
    EXPECT_TRUE(QTest::qWaitFor([this] { return viewer().cursor().value_or(0) > 150; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !viewer().cursor(); }, 5000));

    // A press in a pane while the clip plays stops it.
    click(window->button(4));
    EXPECT_TRUE(viewer().cursor().has_value());
    // Pressed in the other pane than the one dragged in: the selection's pane is not the only one
    // that stops the clip.
    QTest::mousePress(&pane(viewer(), 1), Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_FALSE(viewer().cursor().has_value());
    EXPECT_EQ(sound(), original); // listening changes nothing
}

TEST_F(WaveEditor, NormalisingBringsTheMeanLevelTo4000AndATrackThatCannotBeDecodedStaysHidden)
{
    ASSERT_TRUE(open(mp3));
    click(window->button(10));
    double sum = 0;
    for (const std::int16_t v : sound())
        sum += std::abs(int(v));
    EXPECT_NEAR(sum / double(sound().size()), 4000, 5);

    // The helpers work on the member window, so the new window is swapped in; the first lives on
    // in other until the test ends.
    auto other = std::make_unique<WaveEditorWindow>(folders.install);
    window.swap(other);
    const fs::path text = folders.root / "not.mp3";
    std::ofstream(text) << "no music at all";
    ASSERT_TRUE(open(text));
    EXPECT_FALSE(window->panel().loaded());
    // With no sound loaded, zoom, cut and write must do nothing. No answer is arranged, so a
    // question would have nobody to close it.
    click(window->button(2));
    click(window->button(6));
    click(window->button(1)); // nothing to write: no question comes
    EXPECT_FALSE(window->panel().loaded());
    click(window->button(0));
    EXPECT_FALSE(window->isVisible());
}

}
