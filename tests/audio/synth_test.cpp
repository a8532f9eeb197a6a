/*
 * Tests the MIDI synthesiser and the speech output by listening to what they produce. The
 * synthesiser is opened for capture, so sound comes out only when render is called, and the
 * messages sent before a call shape the sound it returns.
 */
#include "audio/midi_synth.h"
#include "audio/speech.h"

#include "sine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(MidiSynth, ANoteSoundsAtItsPitchAndStopsAfterItsRelease)
{
    base::Text error;
    const auto synth = audio::MidiSynth::open(audio::MidiSynth::Output::Capture, error);
    ASSERT_TRUE(synth) << error.bytes();
    // Messages are packed with the status byte lowest, then the first and second data bytes.
    synth->send(0x0000C1 | (73 << 8)); // flute on channel 1
    synth->send(0x000091 | (69 << 8) | (100 << 16)); // A4
    std::vector<std::int16_t> sound(44100 * 2);
    synth->render(sound.data(), 44100);
    // Skips the first 8820 values, a tenth of a second, to leave out the note's attack. The offset
    // is even, so the first channel stays first.
    EXPECT_NEAR(audio::test::mainFrequency({ sound.begin() + 8820, sound.end() }, 44100, 200, 1000), 440, 2);
    synth->send(0x000081 | (69 << 8));
    synth->render(sound.data(), 44100);
    int loudest = 0;
    // Looks at the last 4410 values, 50 ms, nearly a second after the note was released.
    for (auto v = sound.end() - 4410; v != sound.end(); ++v)
        loudest = std::max(loudest, std::abs(int(*v)));
    EXPECT_LT(loudest, 50);
}

// Run by audio_midi_without_module, in a copy of the tests that finds no synthesiser module.
TEST(MidiSynth, WithoutItsModuleTellsWhyInTheSystemsText)
{
    base::Text error;
    if (audio::MidiSynth::open(audio::MidiSynth::Output::Capture, error))
        GTEST_SKIP() << "the synthesiser module is there";
    // \xe9 is a single-byte é; the text isn't UTF-8.
    EXPECT_EQ(error, "synth\xe9tiseur indisponible");
}

TEST(Speech, AFrenchSentenceIsSpoken)
{
    const auto pcm = audio::speak("Bonjour, ceci est une phrase en français.", 1);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_GT(pcm->rate, 8000);
    EXPECT_GT(pcm->values.size(), std::size_t(pcm->rate)); // more than a second
    // Rules out a result of the right length that is silent.
    const auto loud = std::ranges::count_if(pcm->values, [](std::int16_t v) { return std::abs(v) > 1000; });
    EXPECT_GT(loud, 1000);
}

}
