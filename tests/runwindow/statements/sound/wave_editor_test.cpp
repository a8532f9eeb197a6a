/*
 * Drives the WAV statements from small KIV programs and checks the stored variables, the editor's
 * sound slots, the viewers' pictures and selections, and the files on disk. A program loads a file
 * into a slot, edits it, shows it in a viewer, plays it through the play file or saves it as WAV
 * or MP3; waveEditor(host) gives the tests the same slots and viewers. Sound output is set to a
 * null device before each test and restored afterwards, since that setting is global. The later
 * tests swap a folder with a link while sounds are loaded, saved and played, and require the
 * folder outside to stay as it was.
 */
#include "host_program.h"
#include "procedure_lines.h"

#include "audio/mp3_decoder.h"
#include "audio/snd_ctrl.h"
#include "audio/wav_file.h"
#include "common/host_window.h"
#include "controls/wave_viewer.h"
#include "runwindow/statements/values/slider_statements.h"
#include "runwindow/statements/sound/wave_editor.h"
#include "support/file_size_limit.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include "base/install_folder.h"
#include "base/text.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// Reads in binary, so the bytes come back unchanged; a file that cannot be opened gives an empty
// string.
std::string bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// The program and its host window are members, so they are still alive while TearDown() stops the
// sound and detaches the window.
struct WaveEditorProgram : ::testing::Test {
    std::filesystem::path folder = qaros::test::installFolder("wave_editor");
    test::HostProgram program { folder };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    // A path inside the install folder, as a program writes it.
    std::string path(const std::string& name) const { return base::fileNameText(folder).bytes() + "/" + name; }

    void SetUp() override { audio::SndSetOutput(audio::WaveOutput::Kind::Null); }
    void TearDown() override
    {
        // Playback is stopped, closed and detached from the window before the device output is
        // restored, so nothing of this test goes on to the real device or keeps pointing at a
        // window about to be destroyed.
        audio::SndStop();
        audio::SndClose();
        audio::SndAttachWindow(nullptr);
        audio::SndSetOutput(audio::WaveOutput::Kind::Device);
    }

    bool start(std::initializer_list<std::string> lines)
    {
        // Adds the title line and the closing TERMINE(B), so the lines passed in are the body of a
        // single procedure.
        std::string text = "!\tKIV\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        return program.start({ text + "TERMINE(B)\r\n" });
    }
    std::string global(const std::string& name) { return run.global(name); }
    WaveEditor& editor() { return waveEditor(host); }
    // Writes the values 0, 100, 200 and so on, so a value tells which index it came from. Up to
    // 328 values fit 16 bits (327 * 100 = 32700). A failed write ends this helper only, and the
    // calling test goes on.
    void writeRamp(const char* name, int count)
    {
        std::vector<std::int16_t> values(count);
        for (int i = 0; i < count; ++i)
            values[i] = std::int16_t(i * 100);
        ASSERT_TRUE(audio::writeEditorWav(folder / name, values.data(), values.size()));
    }
};

TEST_F(WaveEditorProgram, LoadsEditsAndSavesEditorWavFiles)
{
    writeRamp("in.wav", 5);
    std::ofstream(folder / "riff.txt") << "riffle";
    std::ofstream(folder / "empty.wav");
    // Index -3 reads like 3. Index 5, one past the five values, is the spare zero kept at the end
    // of a slot, and 6 is refused. Writing 40000 is held to 32760. Mode 1 saves a WAV file
    // whatever the extension, so Sortie.MP3 becomes sortie.wav, and saving the empty slot 1 makes
    // no file.
    ASSERT_TRUE(start({ "WAV(B,0,0," + path("in.wav") + ",ok)", "WAV(C,0,-3,c3)", "WAV(C,0,5,spare)", "WAV(C,0,6,past)",
        "WAV(D,0,1,40000,d)", "WAV(D,0,6,1,dpast)", "WAV(B,1,0," + path("Sortie.MP3") + ",saved)",
        "WAV(B,1,1," + path("vide.wav") + ",vide)", "WAV(B,0,2," + path("missing.wav") + ",missing)",
        "WAV(B,0,3," + path("empty.wav") + ",bad)", "WAV(V," + path("riff.txt") + ",riff)", "WAV(V," + path("empty.wav") + ",noriff)",
        "WAV(R,0,1,copied)", "WAV(A,0)", "WAV(C,0,0,erased)", "WAV(E,1,norm)" }));
    EXPECT_EQ(global("ok"), "1");
    EXPECT_EQ(global("c3"), "300");
    EXPECT_EQ(global("spare"), "0");
    EXPECT_EQ(global("past"), "0");
    EXPECT_EQ(global("d"), "1");
    EXPECT_EQ(global("dpast"), "0");
    EXPECT_EQ(global("saved"), "1");
    EXPECT_EQ(global("vide"), "0");
    EXPECT_EQ(global("missing"), "0");
    EXPECT_EQ(global("bad"), "0");
    EXPECT_EQ(global("riff"), "1");
    EXPECT_EQ(global("noriff"), "0");
    EXPECT_EQ(global("copied"), "1");
    EXPECT_EQ(global("erased"), "0");
    EXPECT_EQ(global("norm"), "1");
    EXPECT_FALSE(std::filesystem::exists(folder / "vide.wav"));
    const std::string saved = bytesOf(folder / "sortie.wav");
    // 44 header bytes and five 16-bit values. The RIFF size is 0x2e, 46, which is 54 less the
    // first 8 bytes, and the data size is 10. The lengths given to std::string are needed because
    // the bytes contain zeros.
    ASSERT_EQ(saved.size(), 54u);
    EXPECT_EQ(saved.substr(0, 44), std::string("RIFF\x2e\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0data\x0a\0\0\0", 44));
    // The mean magnitude was (32760 + 200 + 300 + 400) / 5 = 6732, so each value is scaled by 4000
    // / 6732: 32760 becomes 19465 and 200 becomes 119, rounded.
    EXPECT_EQ(saved.substr(44), std::string("\0\0\xf8\x7f\xc8\0\x2c\x01\x90\x01", 10)); // 0, 32760, 200, 300, 400
    // Slot 1, copied before the erase, was normalised to a mean magnitude of 4000.
    EXPECT_EQ(editor().sounds.slot(1), (audio::Samples { 0, 19465, 119, 178, 238, 0 }));
}

TEST_F(WaveEditorProgram, IndexesPastEverySlotAreRefused)
{
    writeRamp("in.wav", 5);
    // Too large for any integer type used as an index. The other indexes sit just past a limit:
    // -9300000000000000000 is below the 64-bit range, 2147483648 is one past the signed 32-bit
    // maximum, and 4294967296 would wrap to 0 in 32 bits.
    const std::string huge = "1000000000000000000000000000000";
    // Index 0 is first set to 123, so a bad index that wrapped to 0 would read 123 instead of 0,
    // or leave a 7 in the slot.
    ASSERT_TRUE(start({ "WAV(B,0,0," + path("in.wav") + ",ok)", "WAV(D,0,0,123,d0)", "WAV(C,0," + huge + ",big)",
        "WAV(C,0,-" + huge + ",negative)", "WAV(D,0," + huge + ",7,dbig)", "WAV(D,0,-9300000000000000000,7,dnegative)",
        "WAV(C,0,2147483648,past32)", "WAV(D,0,4294967296,7,dpast32)" }));
    EXPECT_EQ(global("d0"), "1");
    for (const char* result : { "big", "negative", "dbig", "dnegative", "past32", "dpast32" })
        EXPECT_EQ(global(result), "0") << result;
    // Nothing aliased to index 0 or any other.
    EXPECT_EQ(editor().sounds.slot(0), (audio::Samples { 123, 100, 200, 300, 400, 0 }));
}

TEST_F(WaveEditorProgram, EffectsAndTheClipboardWorkOnSlots)
{
    writeRamp("in.wav", 100);
    // The copy asked to start at 1000000 is moved back so that its ten values fit: it takes
    // indexes 90 to 99, values 9000 to 9900. They pass through slot 1 to slot 2, where WAV(Q)
    // doubles them to 20. Deleting 98 values from index 0 leaves 9800 and 9900 in slot 0.
    ASSERT_TRUE(start({ "WAV(B,0,0," + path("in.wav") + ",ok)", "WAV(F,0,0,7,5,fade)", "WAV(S,0,1000000,10,s)", "WAV(U,1,u)",
        "WAV(T,2,1,t)", "WAV(Q,2,4,0,q)", "WAV(Q,2,2,0,same)", "WAV(Q,2,0,1,long)", "WAV(F,0,2,0,98,del)", "WAV(C,0,0,first)",
        "WAV(U,0,u0)", "WAV(T,3,1,t0)" }));
    EXPECT_EQ(global("fade"), "1");
    const audio::Samples& s0 = editor().sounds.slot(0);
    EXPECT_EQ(global("s"), "1");
    EXPECT_EQ(global("u"), "10");
    EXPECT_EQ(global("t"), "1");
    EXPECT_EQ(global("q"), "1");
    EXPECT_EQ(global("same"), "0");
    EXPECT_EQ(global("long"), "0");
    EXPECT_EQ(global("del"), "1");
    EXPECT_EQ(audio::soundLength(s0), 2);
    EXPECT_EQ(global("first"), "9800");
    // The second WAV(U) and the second WAV(T) from slot 1 store 0, although the same statements
    // succeeded earlier in the program.
    EXPECT_EQ(global("u0"), "0");
    EXPECT_EQ(global("t0"), "0");
    const audio::Samples& s2 = editor().sounds.slot(2);
    ASSERT_EQ(audio::soundLength(s2), 20);
    // The ten values are repeated rather than stretched: index 10 starts again at 9000. Index 20
    // is the spare zero, which soundLength() does not count.
    EXPECT_EQ(s2[0], 9000);
    EXPECT_EQ(s2[10], 9000);
    EXPECT_EQ(s2[20], 0);
}

TEST_F(WaveEditorProgram, ViewersDrawZoomAndReportTheUsersSelection)
{
    // 88200 values are one second of stereo, and a constant level makes the trace a flat line
    // whose rows can be checked.
    std::vector<std::int16_t> second(88200, 1000);
    ASSERT_TRUE(audio::writeEditorWav(folder / "second.wav", second.data(), second.size()));
    ASSERT_TRUE(start({ "WAV(B,0,0," + path("second.wav") + ",ok)", "WAV(G,0,10,10,400,123,16777215,255)", "WAV(J,0,j)",
        "WAV(H,0,0,0)" }));
    WaveViewer& viewer = *editor().existingViewer(0);
    EXPECT_EQ(global("j"), "0");
    // The viewer's colour is the one the window's slider skin takes.
    EXPECT_EQ(SliderSkinColor, 16777215);
    // The colour is a global, so it is put back to 0 and does not reach the tests that follow.
    SliderSkinColor = 0;
    EXPECT_EQ(viewer.paneWidth(), 400);
    // The whole sound spans the pane: 88200 values / 400 pixels = 220.5.
    EXPECT_DOUBLE_EQ(viewer.samplesPerPixel(), 220.5);
    EXPECT_EQ(viewer.segmentsDrawn(), 399); // the last pixel would read the value past the view
    // Value 1000 lies 1 pixel above the middle of a 50-pixel pane, drawn 3 pixels wide in the fore
    // colour (red).
    for (const int y : { 23, 24, 25 })
        EXPECT_EQ(viewer.panePicture(0).pixelColor(200, y), QColor(255, 0, 0)) << y;
    EXPECT_EQ(viewer.panePicture(0).pixelColor(200, 22).alpha(), 0);
    EXPECT_EQ(viewer.panePicture(0).pixelColor(200, 26).alpha(), 0);

    host.windowControl().show();
    QWidget* pane = viewer.childAt(100, 10);
    ASSERT_TRUE(pane);
    QTest::mousePress(pane, Qt::LeftButton, {}, QPoint(100, 10));
    // The move is built by hand so that it states the left button as held, which is what makes it
    // a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 10), pane->mapToGlobal(QPointF(150, 10)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(pane, &move);
    QTest::mouseRelease(pane, Qt::LeftButton, {}, QPoint(150, 10));

    // The selection is read by WAV(I) and WAV(J) before WAV(H) runs, because showing the slot
    // again with a zoom clears it.
    ASSERT_TRUE(run.load({ procedureLines({ "!\tSel", "WAV(I,0,start,count,shown)", "WAV(J,0,j)", "WAV(H,0,0,3)" }) }));
    run.interpreter.runProcedure(10, 0);
    // Pixel 100 * 220.5 = 22050. The 50 pixels of the band make 11025 values, brought down to
    // 11024 so that the count stays even and left and right values stay paired.
    EXPECT_EQ(global("start"), "22050");
    EXPECT_EQ(global("count"), "11024");
    EXPECT_EQ(global("shown"), "1");
    EXPECT_EQ(global("j"), "1");
    // Zoom 3 makes the view three times the 400-pixel pane.
    EXPECT_EQ(viewer.sliderMaximum(), 1200);
    EXPECT_TRUE(viewer.sliderShown());
    EXPECT_FALSE(viewer.selection().shown);
}

TEST_F(WaveEditorProgram, AViewerShowsAnEmptySlotAsNothing)
{
    // Slot 1 is never loaded. It is shown once without zoom and once with zoom 5, so neither path
    // may count on having values.
    ASSERT_TRUE(start({ "WAV(G,0,10,10,400,123,16777215,255)", "WAV(H,0,1,0)", "WAV(H,0,1,5)", "WAV(J,0,j)" }));
    const WaveViewer& viewer = *editor().existingViewer(0);
    EXPECT_EQ(viewer.segmentsDrawn(), 0);
    EXPECT_TRUE(viewer.panePicture(0).isNull());
    EXPECT_EQ(global("j"), "0");
}

TEST_F(WaveEditorProgram, TheUserSelectsMovesAndClearsABandWithTheMouse)
{
    std::vector<std::int16_t> second(88200, 1000);
    ASSERT_TRUE(audio::writeEditorWav(folder / "second.wav", second.data(), second.size()));
    // Viewer 1 is created but is never given a slot, unlike viewer 0, which shows slot 0.
    ASSERT_TRUE(start({ "WAV(B,0,0," + path("second.wav") + ",ok)", "WAV(G,0,0,0,400,123,0,255)", "WAV(G,1,0,200,400,123,0,255)",
        "WAV(H,0,0,0)" }));
    host.windowControl().show();
    // Presses, moves and releases at a fixed height within one pane. The positions are the pane's
    // own coordinates, and the move carries the button as held.
    auto drag = [](QWidget* pane, Qt::MouseButton button, int from, int to) {
        QTest::mousePress(pane, button, {}, QPoint(from, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(to, 10), pane->mapToGlobal(QPointF(to, 10)), Qt::NoButton, button, {});
        QApplication::sendEvent(pane, &move);
        QTest::mouseRelease(pane, button, {}, QPoint(to, 10));
    };
    // A viewer that shows no sound ignores the mouse.
    WaveViewer& empty = *editor().existingViewer(1);
    drag(empty.childAt(100, 10), Qt::LeftButton, 100, 150);
    EXPECT_FALSE(empty.selection().shown);

    WaveViewer& viewer = *editor().existingViewer(0);
    // Height 60 falls in the second of the viewer's panes; a selection made there belongs to the
    // whole viewer.
    QWidget* lower = viewer.childAt(100, 60);
    ASSERT_TRUE(lower);
    drag(lower, Qt::LeftButton, 200, 120); // left of the anchor
    EXPECT_TRUE(viewer.selection().shown);
    // Dragging from 200 back to 120 still gives a left edge and a positive width: 120 and 200 -
    // 120 = 80.
    EXPECT_EQ(viewer.selection().left, 120);
    EXPECT_EQ(viewer.selection().width, 80);
    // The band inverts the pane under it: its black turns white and the red trace cyan.
    const QImage shown = lower->grab().toImage();
    // The trace is three pixels wide around the row above the middle, so this row lies inside it
    // whichever way the level is rounded.
    const int trace = lower->height() / 2 - 1;
    // Column 150 is inside the band 120..200 and column 60 outside it; row 2 is background in
    // both.
    EXPECT_EQ(shown.pixelColor(150, 2), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(150, trace), QColor(0, 255, 255));
    EXPECT_EQ(shown.pixelColor(60, 2), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(60, trace), QColor(255, 0, 0));
    drag(lower, Qt::RightButton, 150, 500); // moved right, stopped at the edge
    // A move of 350 would put the left edge at 470, so it stops at 400 - 80 = 320 and the width is
    // kept. The next drag, 300 to the left, gives 20.
    EXPECT_EQ(viewer.selection().left, 320);
    EXPECT_EQ(viewer.selection().width, 80);
    drag(lower, Qt::RightButton, 300, 0);
    EXPECT_EQ(viewer.selection().left, 20);
    QTest::mouseDClick(lower, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_FALSE(viewer.selection().shown);
}

TEST_F(WaveEditorProgram, PlaybackWritesThePlayFileAndReportsItsPosition)
{
    std::vector<std::int16_t> second(88200, 500);
    ASSERT_TRUE(audio::writeEditorWav(folder / "second.wav", second.data(), second.size()));
    // The first WAV(P) runs before anything has played and must store zeros. WAV(O,2,1) plays a
    // selection and there is none yet, so the sound heard is the whole slot, started by
    // WAV(O,2,2).
    ASSERT_TRUE(start({ "WAV(P,len0,pos0)", "WAV(B,0,1," + path("second.wav") + ",ok)", "WAV(G,2,0,0,400,123,0,255)",
        "WAV(H,2,1,0)", "WAV(O,2,1)", "WAV(O,2,2)", "WAV(P,len,pos)" }));
    EXPECT_EQ(global("len0"), "0");
    EXPECT_EQ(global("pos0"), "0");
    // 88200 values of two bytes and a 44-byte header. The length reported to the program is in
    // stereo frames, half the number of values.
    EXPECT_EQ(std::filesystem::file_size(folder / "temp/-son-.wav"), 176444u);
    EXPECT_EQ(global("len"), "44100");
    EXPECT_EQ(editor().playFrames(), 44100);
    ASSERT_TRUE(editor().existingViewer(2)->cursor());
    // qWaitFor runs events while it waits. The position has to advance on the null output as well,
    // or the cursor below would never move.
    EXPECT_TRUE(QTest::qWaitFor([] { return audio::SndPosition() > 0; }, 2000));
    EXPECT_TRUE(audio::SndIsPlaying());
    // The whole slot spans the 400-pixel pane: the cursor runs across it as the second plays.
    const WaveViewer& viewer = *editor().existingViewer(2);
    // Pixel 100 of 400 is reached after a quarter of the one-second sound.
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.cursor() && *viewer.cursor() >= 100; }, 2000));
    EXPECT_LT(*viewer.cursor(), 400);

    // A stopped sound is not playing, before any event has run.
    ASSERT_TRUE(run.load({ procedureLines({ "!\tStop", "WAV(O,0,0)", "WAV(P,len,pos)" }),
        procedureLines({ "!\tHidden", "WAV(O,2,2)", "WAV(P,len1,pos1)", "WAV(L,2,1,0)", "WAV(O,2,1)", "WAV(P,len2,pos2)" }) }));
    // The texts of a load are numbered in tens: 10 runs the first procedure and 20 the second.
    run.interpreter.runProcedure(10, 0);
    EXPECT_FALSE(audio::SndIsPlaying());
    EXPECT_EQ(global("len"), "0");
    EXPECT_EQ(global("pos"), "0");
    EXPECT_FALSE(editor().existingViewer(2)->cursor());
    // Mode 1 finding the selection hidden stops the whole slot's playback.
    run.interpreter.runProcedure(20, 0);
    // The first length shows that the whole slot was playing, so the zeros that follow come from
    // WAV(O,2,1) stopping it and not from a start that failed.
    EXPECT_EQ(global("len1"), "44100");
    EXPECT_EQ(global("len2"), "0");
    EXPECT_EQ(global("pos2"), "0");
}

TEST_F(WaveEditorProgram, Mp3SavesShowTheirProgressLeaveNoWorkFileAndLoadBack)
{
    // The host window as start-up loads it, with its encoder.
    common::HostWindowEnabled = 1;
    // Unloaded after the flag is set, so that the window is loaded again under the new setting.
    common::frmTol::Unload();
    std::vector<std::int16_t> tone(44100);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = std::int16_t(8000 * std::sin(i * 0.06));
    ASSERT_TRUE(audio::writeEditorWav(folder / "tone.wav", tone.data(), tone.size()));
    // Mode 2 saves an MP3 file whatever the extension: chant.wav is asked for and chant.mp3 is
    // written, which the next statement loads into slot 1. There is no chant.ogg to load.
    ASSERT_TRUE(start({ "WAV(B,0,0," + path("tone.wav") + ",ok)", "WAV(B,2,0," + path("chant.wav") + ",saved)",
        "WAV(B,0,1," + path("chant.mp3") + ",loaded)", "WAV(B,0,2," + path("chant.ogg") + ",other)" }));
    EXPECT_EQ(global("saved"), "1");
    EXPECT_EQ(global("loaded"), "1");
    EXPECT_EQ(global("other"), "0");
    EXPECT_FALSE(std::filesystem::exists(folder / "chant.wav"));
    EXPECT_TRUE(audio::decodeMp3(folder / "chant.mp3"));
    // The length is only given a lower bound, because MP3 works in whole frames and the decoded
    // sound can be longer than the original.
    EXPECT_GE(audio::soundLength(editor().sounds.slot(1)), 44100);
    // The encoding moved the progress bar to its end; the bar is hidden again.
    forms::Control* bar = host.namedControl("Blame");
    // ASSERT, not EXPECT, because the lines below use the pointer.
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isShownFlag());
    EXPECT_EQ(bar->property("Value").toInt(), 100);
    const forms::Control& visual = *host.viewport();
    EXPECT_EQ(bar->property("Width").toInt(), visual.property("Width").toInt() / 2);
    // Its design height, 375 twips, in the window's pixels, centred on the viewport.
    EXPECT_EQ(bar->height(), 25);
    EXPECT_EQ(bar->y(), visual.y() + (visual.height() - 25) / 2);
    // The window and the flag are global, so both are put back for the tests that follow.
    common::frmTol::Unload();
    common::HostWindowEnabled = 0;
}

TEST_F(WaveEditorProgram, ALongMp3SaveMovesItsBarByPercentsAndRunsMessagesOncePerPercent)
{
    // Ninety seconds of stereo sound: about 215 chunks of the encoder.
    std::vector<std::int16_t> tone(std::size_t(44100) * 90 * 2);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = std::int16_t(8000 * std::sin(i * 0.03));
    ASSERT_TRUE(audio::writeEditorWav(folder / "long.wav", tone.data(), tone.size()));
    // Loading is done by the first program, so the procedure watched below does nothing but save.
    ASSERT_TRUE(start({ "WAV(B,0,0," + path("long.wav") + ",ok)" }));
    ASSERT_TRUE(run.load({ procedureLines({ "!\tSave", "WAV(B,2,0," + path("long.mp3") + ",saved)" }) }));
    // A timer of no interval runs at each pass of the window's messages and reads the bar.
    std::vector<int> seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (forms::Control* bar = host.namedControl("Blame"); bar && bar->isShownFlag())
            seen.push_back(bar->property("Value").toInt());
    });
    // Started just before the save and stopped right after it, so the readings come from messages
    // the save itself runs.
    watch.start(0);
    run.interpreter.runProcedure(10, 0);
    watch.stop();
    EXPECT_EQ(global("saved"), "1");
    // The bar never goes back. At least 90 different values show that it moves in small steps, and
    // the limit of 110 readings shows that messages are not run for each of the 215 or so chunks.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(std::set<int>(seen.begin(), seen.end()).size(), 90u);
    EXPECT_LE(seen.size(), 110u);
}

TEST_F(WaveEditorProgram, SavesOutsideTheDesktopEncodeAndAFailedWriteLosesNothing)
{
    // The encoder needs no host window loaded by the desktop; a missing folder takes no WAV file.
    common::frmTol::Unload();
    std::vector<std::int16_t> tone(4410, 1000);
    ASSERT_TRUE(audio::writeEditorWav(folder / "tone.wav", tone.data(), tone.size()));
    // An older file under the name to be saved, whose bytes show later whether a failed save
    // touched it.
    std::ofstream(folder / "copie.wav", std::ios::binary) << "old copy";
    ASSERT_TRUE(start({ "WAV(B,0,0," + path("tone.wav") + ",ok)", "WAV(B,2,0," + path("chant.mp3") + ",encoded)",
        "WAV(B,1,0," + path("absent/copie.wav") + ",written)" }));
    EXPECT_EQ(global("ok"), "1");
    EXPECT_EQ(global("encoded"), "1");
    EXPECT_TRUE(audio::decodeMp3(folder / "chant.mp3"));
    EXPECT_FALSE(std::filesystem::exists(folder / "chant.wav"));
    EXPECT_EQ(global("written"), "0");

    // A save that cannot be written whole stores 0 and leaves the old file as it was.
    ASSERT_TRUE(run.load({ procedureLines({ "!\tSave", "WAV(B,1,0," + path("copie.wav") + ",full)" }),
        procedureLines({ "!\tAgain", "WAV(B,1,0," + path("copie.wav") + ",kept)" }) }));
    {
        // The save needs 44 + 4410 * 2 = 8864 bytes, so a limit of 1000 makes it fail part way.
        // The limit ends with this block, and the same save then succeeds.
        const qaros::test::FileSizeLimit limit(1000);
        run.interpreter.runProcedure(10, 0);
    }
    EXPECT_EQ(global("full"), "0");
    EXPECT_EQ(bytesOf(folder / "copie.wav"), "old copy");
    run.interpreter.runProcedure(20, 0);
    EXPECT_EQ(global("kept"), "1");
    EXPECT_EQ(audio::readEditorWav(folder / "copie.wav"), tone);
    common::frmTol::Unload();
}

}

namespace {

TEST_F(WaveEditorProgram, ASoundIsLoadedAndSavedThroughTheInstallFolderWrittenInAnyCase)
{
    writeRamp("Son \u00c9t\u00e9.wav", 5);
    const std::string install = base::fileNameText(folder).bytes();
    // The file is loaded through a lower-case spelling of the install folder and saved through an
    // upper-case one. On a file system that tells case apart, neither path exists as written.
    ASSERT_TRUE(start({ "WAV(B,0,0," + base::lowerCase(install) + "/Son \xC9t\xE9.wav,ok)",
        "WAV(B,1,0," + base::upperCase(install) + "/Copie \xC9t\xE9.wav,saved)" }));
    // The two results are joined as text, so 11 means that both are 1.
    EXPECT_EQ(global("ok") + global("saved"), "11");
    // A WAV save names its file in lower case.
    EXPECT_EQ(audio::readEditorWav(folder / "copie \u00e9t\u00e9.wav"), (std::vector<std::int16_t> { 0, 100, 200, 300, 400 }));
}

// A sound of a folder swapped again and again with a link to a folder outside: every sound
// loaded is the one inside (values 100), never the one outside (values 700).
TEST_F(WaveEditorProgram, ASoundIsNeverLoadedThroughAFolderLinkSwappedIn)
{
    const std::filesystem::path outside = folder.string() + "-dehors";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder / "bascule");
    const std::vector<std::int16_t> inside(8, 100);
    const std::vector<std::int16_t> beyond(8, 700);
    ASSERT_TRUE(audio::writeEditorWav(folder / "bascule" / "Son \u00c9t\u00e9.wav", inside.data(), inside.size()));
    ASSERT_TRUE(audio::writeEditorWav(outside / "Son \u00c9t\u00e9.wav", beyond.data(), beyond.size()));
    bool readInside = false;
    {
        const qaros::test::FolderSwapper swapper(folder / "bascule", outside);
        // How often the real folder is in place depends on timing, so rounds are repeated until a
        // sound from inside has been read.
        qaros::test::runRoundsUntilReached(1, [&] {
            // Each pass loads the sound and reads its first value: t counts the 700 of the file
            // outside, d the 100 of the file inside. An ASSERT in this lambda ends only the
            // current round.
            ASSERT_TRUE(start({ "t=0", "d=0", "REPETE(I,1000)", "\tWAV(B,0,0,bascule/son \xE9t\xE9.wav,ok)", "\tWAV(C,0,0,v)",
                "\tSI(T,v=700)", "\t\tt=t+1", "\tSI(F)", "\tSI(T,v=100)", "\t\td=d+1", "\tSI(F)", "REPETE(B)" }));
            EXPECT_EQ(global("t"), "0") << "a sound outside was read";
            // Every round starts its counters at 0 again, so a success in an earlier round has to
            // be remembered here.
            readInside = readInside || global("d") != "0";
        }, [&] { return readInside; });
    }
    // Runs after the block has destroyed the swapper, so the link no longer leads into the folder
    // being removed.
    std::filesystem::remove_all(outside);
    EXPECT_TRUE(readInside) << "the sound inside was never read";
}

// Sounds saved, as WAV and as MP3 through the work file, and the play file removed, while the
// folder swapped (under the install folder) is swapped again and again with a link to a folder
// outside: nothing is ever written or removed outside.
void saveWhileSwapped(WaveEditorProgram& t, const std::string& swapped)
{
    const std::filesystem::path& folder = t.folder;
    const std::vector<std::int16_t> tone(64, 100);
    ASSERT_TRUE(audio::writeEditorWav(folder / "Son \u00c9t\u00e9.wav", tone.data(), tone.size()));
        const std::filesystem::path outside = folder.string() + "-dehors";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder / "bascule");
    std::filesystem::create_directories(folder / "temp");
    // These two bear the names of the MP3 work file and the play file. A removal that followed the
    // link would take one of them away, and a new file would add a name to the list below.
    std::ofstream(outside / "mp3work.wav", std::ios::binary) << "t\xc3\xa9moin";
    std::ofstream(outside / "-son-.wav", std::ios::binary) << "t\xc3\xa9moin";
    bool saved = false;
    {
        const qaros::test::FolderSwapper swapper(folder / swapped, outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            // Each pass saves a WAV file and an MP3 file, then WAV(O,0,0) stops playback, so each
            // of the three kinds of file is handled while the link comes and goes. s adds up the
            // WAV saves that succeeded.
            ASSERT_TRUE(t.start({ "WAV(B,0,0,Son \xC9t\xE9.wav,ok)", "s=0", "REPETE(I,200)", "\tWAV(B,1,0,bascule/Copie \xC9t\xE9.wav,w)",
                "\ts=s+w", "\tWAV(B,2,0,bascule/Copie \xC9t\xE9.mp3,m)", "\tWAV(O,0,0)", "REPETE(B)" }));
            common::frmTol::Unload();
            // With temp swapped, bascule stays a plain folder and one round is enough. With
            // bascule swapped, rounds go on until a WAV save has got in.
            saved = saved || t.global("s") != "0";
        }, [&] { return saved || swapped != "bascule"; });
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(outside))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    std::filesystem::remove_all(outside);
    EXPECT_EQ(names, (std::vector<std::string> { "-son-.wav", "mp3work.wav" })) << "a file was written or removed outside";
    if (swapped == "bascule") {
        EXPECT_TRUE(saved) << "no sound was ever saved";
    }
}

TEST_F(WaveEditorProgram, ASoundIsNeverSavedThroughAFolderLinkSwappedIn)
{
    saveWhileSwapped(*this, "bascule");
}

TEST_F(WaveEditorProgram, TheWorkAndPlayFilesAreNeverMadeOrRemovedThroughATempFolderLinkSwappedIn)
{
    saveWhileSwapped(*this, "temp");
}

// A sound played again and again while the temp folder is swapped with a link to a folder
// outside: the play file is written and opened only inside.
TEST_F(WaveEditorProgram, ThePlayFileIsNeverWrittenThroughATempFolderLinkSwappedIn)
{
    // 64 values make a very short sound, so that 300 plays pass quickly.
    const std::vector<std::int16_t> tone(64, 100);
    ASSERT_TRUE(audio::writeEditorWav(folder / "Son \u00c9t\u00e9.wav", tone.data(), tone.size()));
    const std::filesystem::path outside = folder.string() + "-dehors";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder / "temp");
    std::ofstream(outside / "-son-.wav", std::ios::binary) << "t\xc3\xa9moin";
    {
        const qaros::test::FolderSwapper swapper(folder / "temp", outside);
        // The sound is loaded once from the install folder itself, which is not swapped; only the
        // play file goes through temp.
        ASSERT_TRUE(start({ "WAV(B,0,1,Son \xC9t\xE9.wav,ok)", "WAV(G,2,0,0,400,123,0,255)", "WAV(H,2,1,0)", "REPETE(I,300)",
            "\tWAV(O,2,2)", "REPETE(B)" }));
        common::frmTol::Unload();
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(outside))
        names.push_back(entry.path().filename().string());
    std::ifstream played(outside / "-son-.wav", std::ios::binary);
    // The name alone would not reveal a play file written over the one outside, so its bytes are
    // compared too.
    const std::string bytes { std::istreambuf_iterator<char>(played), {} };
    // Closed before the folder that holds the file is removed.
    played.close();
    std::filesystem::remove_all(outside);
    EXPECT_EQ(names, std::vector<std::string> { "-son-.wav" }) << "a file was written or removed outside";
    EXPECT_EQ(bytes, "t\xc3\xa9moin") << "the play file outside was written";
}

}

namespace {

// Sounds saved as WAV and MP3 into a folder swapped again and again with a link to a folder
// outside: nothing is ever written outside, and the saves land inside. A save that meets the
// link ends at once, so rounds follow until each kind got in once, whatever the machine's load.
TEST_F(WaveEditorProgram, SavedSoundsLandInsideAndNeverOutsideAFolderLinkSwappedIn)
{
    common::frmTol::Unload();
    const std::filesystem::path outside = folder.string() + "-dehors";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder / "bascule");
    const std::vector<std::int16_t> tone(882, 1000);
    ASSERT_TRUE(audio::writeEditorWav(folder / "Son \u00c9t\u00e9.wav", tone.data(), tone.size()));
    // The only file outside. Its name must be the whole list at the end, so a sound written there
    // would show up beside it.
    std::ofstream(outside / "sentinelle.txt") << "SENTINELLE";
    bool wav = false, mp3 = false;
    {
        const qaros::test::FolderSwapper swapper(folder / "bascule", outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            // The source file lies outside the swapped folder, so it loads in every round. w and m
            // add up the WAV and MP3 saves that stored 1.
            ASSERT_TRUE(start({ "w=0", "m=0", "WAV(B,0,0,son \xE9t\xE9.wav,ok)", "REPETE(I,300)",
                "\tWAV(B,1,0,bascule/Copie \xC9t\xE9.wav,a)", "\tw=w+a", "\tWAV(B,2,0,bascule/Copie \xC9t\xE9.mp3,b)", "\tm=m+b",
                "REPETE(B)" }));
            EXPECT_EQ(global("ok"), "1");
            // The counters restart with each program, while these flags last over the rounds; the
            // rounds stop once both kinds have been saved.
            wav = wav || global("w") != "0";
            mp3 = mp3 || global("m") != "0";
        }, [&] { return wav && mp3; });
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(outside))
        names.push_back(entry.path().filename().string());
    // The names are gathered first and checked after the removal, so a failed check leaves no
    // folder behind.
    std::filesystem::remove_all(outside);
    EXPECT_EQ(names, std::vector<std::string> { "sentinelle.txt" }) << "a sound was written outside";
    EXPECT_TRUE(wav) << "no WAV file was saved inside";
    EXPECT_TRUE(mp3) << "no MP3 file was saved inside";
}

}
