/*
 * Runs small KIV programs made of MIDI, VOCAL and AUDIO statements and compares the variables they
 * store with the state of the objects behind them. Each test builds its program with start(),
 * reads results as text through global(), then looks at midiOutput(), the speech player or the
 * media player. Notes and speech are also written to an editor WAV file and read back, so that the
 * sound itself is measured. The MIDI output does not belong to the fixture, which therefore sets
 * it to capture before a test and puts it back afterwards.
 */
#include "host_program.h"

#include "audio/pcm.h"
#include "audio/wav_file.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "media/media_player.h"
#include "runwindow/statements/sound/midi_output.h"
#include "runwindow/statements/sound/speech_player.h"
#include "runwindow/statements/sound/vocal_statement.h"

#include "../../audio/sine.h"
#include "support/folder_swapper.h"
#include "support/test_output.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace runwindow;

// One MPEG-1 layer III frame header (128 kbit/s, 44100 Hz, joint stereo) at the start of 1000 bytes.
void writeMp3(const std::filesystem::path& file)
{
    // 1000 bytes at 128 kbit/s (16000 bytes a second) last 0.0625 s, which is why the duration
    // read from this file is 0 whole seconds.
    std::string bytes(1000, '\0');
    bytes.replace(0, 4, "\xff\xfb\x90\x44");
    std::ofstream(file, std::ios::binary) << bytes;
}

struct SoundProgram : ::testing::Test {
    std::filesystem::path folder = qaros::test::installFolder("sound");
    test::HostProgram program { folder };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    // A path inside the install folder, as a program writes it.
    std::string path(const std::string& name) const { return base::fileNameText(folder).bytes() + "/" + name; }

    // Set before a test starts its program, because the notes are rendered from the synth
    // afterwards.
    void SetUp() override { midiOutput().output = audio::MidiSynth::Output::Capture; }
    void TearDown() override
    {
        // Switched off before the kind changes, so that no output of this test is open when the
        // device kind comes back.
        midiOutput().switchOutput(0);
        midiOutput().output = audio::MidiSynth::Output::Device;
    }

    bool start(std::initializer_list<std::string> lines)
    {
        // The procedure's title line comes first and TERMINE(B) is added last, so a test lists
        // only the statements it is about.
        std::string text = "!\tKIV\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        return program.start({ text + "TERMINE(B)\r\n" });
    }
    std::string global(const std::string& name) { return run.global(name); }
};

TEST_F(SoundProgram, MidiNotesSoundAtTheirPitch)
{
    ASSERT_TRUE(start({ "MIDI(B,before)", "MIDI(C,0,73)", "MIDI(E,0,48,100)", "MIDI(B,after)" }));
    EXPECT_EQ(global("before"), "0");
    EXPECT_EQ(global("after"), "1");
    MidiOutput& midi = midiOutput();
    // Note 48 goes out as key 69 (48 + 21), the A of 440 Hz, and channel 0 as number 1, hence the
    // status byte 0x91. channelNotes keeps the note plus one, 49, which leaves 0 for a channel
    // that holds nothing.
    EXPECT_EQ(midi.lastMessage, 0x91u | 69u << 8 | 100u << 16);
    EXPECT_EQ(midi.channelNotes[1], 49);
    ASSERT_TRUE(midi.synth);
    // One second of interleaved stereo: render() is given 44100 frames, the WAV writer the 88200
    // values they make.
    std::vector<std::int16_t> sound(44100 * 2);
    midi.synth->render(sound.data(), 44100);
    const std::filesystem::path file = folder / "note.wav";
    ASSERT_TRUE(audio::writeEditorWav(file, sound.data(), sound.size()));
    const auto back = audio::readEditorWav(file);
    ASSERT_TRUE(back);
    // Skipping 8820 values, or 4410 stereo frames, leaves the first 0.1 s of the note out of the
    // measurement.
    EXPECT_NEAR(audio::test::mainFrequency({ back->begin() + 8820, back->end() }, 44100, 200, 1000), 440, 2);
}

TEST_F(SoundProgram, MidiChannelsNotesAndTheChordTable)
{
    // Channel and note are held to their ranges: 12 and 100 end as channel number 8 and note 87,
    // -3 and -1 as channel number 1 and note 0. A table entry sounds on the channel numbered one
    // above it, so entry 2 shows up in channelNotes[3].
    ASSERT_TRUE(start({ "MIDI(E,12,100,200)", "MIDI(E,-3,-1,10)", "MIDI(F,1)", "MIDI(I,2,1,0,39,90)", "MIDI(I,3,2,5,0,0)",
        "MIDI(J,2,a,p,n,v)", "MIDI(K)", "MIDI(J,9,a7,p7,n7,v7)", "MIDI(A,0.9)", "MIDI(B,open)" }));
    EXPECT_EQ(run.engine.ScriptError, 0);
    MidiOutput& midi = midiOutput();
    EXPECT_EQ(midi.channelNotes[8], 88); // key 108 on channel number 8
    EXPECT_EQ(midi.channelNotes[1], 1);  // key 21 on channel number 1
    EXPECT_EQ(midi.channelNotes[2], 0);
    EXPECT_EQ(midi.channelNotes[3], 40); // from the table
    EXPECT_EQ(global("a") + global("p") + global("n") + global("v"), "103990");
    EXPECT_EQ(global("a7") + global("p7"), "00");
    EXPECT_EQ(global("open"), "0");
    // Entry 3 released channel 4, which held nothing: the note-off names key 20.
    EXPECT_EQ(midi.lastMessage, 0x84u | 20u << 8);

    // The second program meets the table and notes the first one left. MIDI(J) now reads zeros
    // from entry 2 because MIDI(L) ran before it.
    ASSERT_TRUE(run.load({ "!\tSuite\r\nMIDI(L)\r\nMIDI(J,2,a,p,n,v)\r\nMIDI(H)\r\nTERMINE(B)\r\n" }));
    run.interpreter.runProcedure(10, 0);
    EXPECT_EQ(run.engine.ScriptError, 0);
    EXPECT_EQ(global("a") + global("p") + global("n") + global("v"), "0000");
    EXPECT_EQ(midi.channelNotes, (std::array<int, 9> {}));
}

TEST_F(SoundProgram, VocalSpeaksAFrenchSentenceAndPlacesTheSpeaker)
{
    // The literal is split after \xe7 because a hex escape takes in every hex digit that follows,
    // and the "a" of "ais" is one.
    ASSERT_TRUE(start({ "VOCAL(A,100,20,32,32)", "VOCAL(F,x,y,w,h)", "VOCAL(E,shown)", "VOCAL(G,0,   )",
        "VOCAL(G,3,Bonjour et voici une phrase en fran\xe7" "ais.)", "VOCAL(B,0)", "VOCAL(E,hidden)" }));
    EXPECT_EQ(global("x") + "," + global("y") + "," + global("w") + "," + global("h"), "100,20,32,32");
    EXPECT_EQ(global("shown"), "1");
    EXPECT_EQ(global("hidden"), "0");
    SpeechPlayer& player = host.speechPlayer();
    EXPECT_EQ(player.mode(), 2);
    const audio::Pcm spoken = audio::toEditorFormat(player.lastSpoken());
    const std::filesystem::path file = folder / "phrase.wav";
    ASSERT_TRUE(audio::writeEditorWav(file, spoken.values.data(), spoken.values.size()));
    const auto back = audio::readEditorWav(file);
    ASSERT_TRUE(back);
    // 88200 values are one second of 44.1 kHz stereo. The count of loud values below keeps a long
    // silence from passing as speech.
    EXPECT_GT(back->size(), 88200u);
    EXPECT_GT(std::ranges::count_if(*back, [](std::int16_t v) { return std::abs(v) > 1000; }), 2000);
    // VOCAL(B,0) hid the speaker but did not cut the sentence off. qWaitFor runs events until the
    // speech ends, for 8 seconds at most.
    EXPECT_TRUE(player.speaking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.speaking(); }, 8000));
}

TEST_F(SoundProgram, AudioPlaysReadsMp3FactsAndSetsTheVolume)
{
    const std::filesystem::path mp3 = folder / "chanson.mp3";
    writeMp3(mp3);
    // CHANSON finds chanson.mp3 without its extension and in another case, and AUDIO(A) drops the
    // blanks around its path. The volume is held to 0..100, so 150 reads back as 100 and -5 as 0.
    ASSERT_TRUE(start({ "AUDIO(C," + path("CHANSON") + ",d,r,b)", "AUDIO(C," + path("absent.mp3") + ",d0,r0,b0)", "AUDIO(F,150)",
        "AUDIO(E,loud)", "AUDIO(F,-5)", "AUDIO(E,quiet)", "AUDIO(A,  " + path("chanson.mp3") + "  )" }));
    EXPECT_EQ(global("d") + "," + global("r") + "," + global("b"), "0,44100,128");
    EXPECT_EQ(global("d0") + global("r0") + global("b0"), "000");
    EXPECT_EQ(global("loud"), "100");
    EXPECT_EQ(global("quiet"), "0");
    EXPECT_EQ(host.mediaPlayer().url(), mp3);

    // The folder holds no son.ogg: the player lets go of the song it had, and the position reads
    // 0.
    ASSERT_TRUE(run.load({ "!\tAutre\r\nAUDIO(A," + path("son.ogg") + ")\r\nAUDIO(D,pos,pos$)\r\nTERMINE(B)\r\n" }));
    run.interpreter.runProcedure(10, 0);
    EXPECT_EQ(host.mediaPlayer().url(), "");
    EXPECT_EQ(global("pos"), "0");
}

TEST_F(SoundProgram, ASongIsPlayedThroughTheInstallFolderWrittenInAnyCase)
{
    // The program text writes the accented letters as single bytes (C9, E9), while the path here
    // uses Unicode characters, so the match also depends on the text being converted.
    writeMp3(folder / "Chanson \u00c9t\u00e9.mp3");
    const std::string install = base::fileNameText(folder).bytes();
    for (const std::string& written : { base::lowerCase(install), base::upperCase(install) }) {
        ASSERT_TRUE(start({ "AUDIO(A," + written + "/Chanson \xC9t\xE9.mp3)", "AUDIO(C," + written + "/Chanson \xC9t\xE9.mp3,d,r,b)" }));
        EXPECT_EQ(host.mediaPlayer().url(), folder / "Chanson \u00c9t\u00e9.mp3") << written;
        EXPECT_EQ(global("r") + "," + global("b"), "44100,128") << written;
    }
}

// A song of a folder swapped again and again with a link to a folder outside: the player is
// never handed the song outside.
TEST_F(SoundProgram, AudioNeverPlaysASongThroughAFolderLinkSwappedIn)
{
    // This folder lies beside the install folder, not in it, so the test removes it itself.
    const std::filesystem::path outside = folder.string() + "-dehors";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder / "bascule");
    writeMp3(folder / "bascule/Chanson \u00c9t\u00e9.mp3");
    writeMp3(outside / "Chanson \u00c9t\u00e9.mp3");
    // A run before the swapping shows that the name resolves, so a count of 0 below cannot come
    // from a song that is never found.
    ASSERT_TRUE(start({ "AUDIO(A,bascule/chanson \xe9t\xe9.mp3)" }));
    ASSERT_FALSE(host.mediaPlayer().url().empty());
    ASSERT_TRUE(run.load({ "!\tEncore\r\nAUDIO(A,bascule/chanson \xe9t\xe9.mp3)\r\nTERMINE(B)\r\n" }));
    int heldOutside = 0;
    {
        const qaros::test::FolderSwapper swapper(folder / "bascule", outside);
        for (int i = 0; i < 400; ++i) {
            run.interpreter.runProcedure(10, 0);
            heldOutside += qaros::test::filesHeldIn(outside);
        }
    }
    // The player lets go of its file before the folder outside is removed.
    host.mediaPlayer().close();
    std::filesystem::remove_all(outside);
    EXPECT_EQ(heldOutside, 0) << "the player was handed a song outside";
}

}
