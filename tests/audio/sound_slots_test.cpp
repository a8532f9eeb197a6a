/*
 * Tests the sound slots and their clipboard: reading, editing, mixing, copying and the memory
 * budget they share. A sound is a row of interleaved stereo values followed by one spare value, so
 * a sound of length L takes L + 1 places and the length leaves the spare out. Most tests fill
 * slots directly with small sounds whose values equal their index, which makes any shift visible,
 * then call an edit and look at both the values and the spare.
 */
#include "audio/sound_slots.h"

#include "support/memory_budget_limit.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using audio::Samples;
using audio::SoundSlots;
using Edit = audio::SoundSlots::RangeEdit;

// A sound of length L whose value i is i, spare 0.
Samples ramp(int length)
{
    // The spare is left out of the counting, so it stays 0. Values are 16 bits wide, so length
    // must not pass 32768 if they are to equal their index.
    Samples s(length + 1, 0);
    std::iota(s.begin(), s.end() - 1, std::int16_t(0));
    return s;
}

TEST(SoundSlots, ReadAndWriteTakeTheIndexMagnitudeAndLimitTheValue)
{
    SoundSlots sounds;
    sounds.slot(0) = ramp(10);
    std::int16_t value = 0;
    EXPECT_TRUE(sounds.read(0, -6, value));
    EXPECT_EQ(value, 6);
    EXPECT_TRUE(sounds.read(0, 10, value));
    EXPECT_EQ(value, 0); // the spare value
    EXPECT_FALSE(sounds.read(0, 11, value));
    EXPECT_FALSE(sounds.read(1, 0, value));
    // Writes are limited to 32760 on both sides, a little inside the 16-bit range.
    EXPECT_TRUE(sounds.write(0, 2, 40000));
    EXPECT_TRUE(sounds.write(0, -3, -40000));
    EXPECT_EQ(sounds.slot(0)[2], 32760);
    EXPECT_EQ(sounds.slot(0)[3], -32760);
    EXPECT_FALSE(sounds.write(0, 11, 1));
}

TEST(SoundSlots, NormaliseScalesToAMeanOf4000)
{
    SoundSlots sounds;
    sounds.slot(0) = Samples(1001, 0);
    for (int i = 0; i < 1000; ++i)
        sounds.slot(0)[i] = i % 2 ? -1000 : 1000;
    // The mean is taken over magnitudes: 1000 here, so values are multiplied by 4. With signs it
    // would be 0.
    EXPECT_TRUE(sounds.normalise(0));
    EXPECT_EQ(sounds.slot(0)[0], 4000);
    EXPECT_EQ(sounds.slot(0)[1], -4000);
    EXPECT_EQ(sounds.slot(0)[1000], 0);

    sounds.slot(1) = Samples(11, 0);
    // Silence has no mean to scale by; it counts as done and stays as it was.
    EXPECT_TRUE(sounds.normalise(1));
    EXPECT_EQ(sounds.slot(1), Samples(11, 0));
    // A single value is less than one stereo frame and is refused.
    sounds.slot(2) = Samples { 5, 0 };
    EXPECT_FALSE(sounds.normalise(2));
}

TEST(SoundSlots, FadesScaleFrameByFrameOnAnEvenRange)
{
    SoundSlots sounds;
    sounds.slot(0) = Samples(101, 1000);
    EXPECT_TRUE(sounds.editRange(0, Edit::FadeIn, 7, 5)); // works on start 6, count 4
    const Samples& s = sounds.slot(0);
    EXPECT_EQ(s[5], 1000);
    // Four values are two frames, and both channels of a frame get the same factor. The fade-in
    // gives 1/4 and 3/4, the middle of each frame's step, while the fade-out below starts at full
    // level and gives 1 and 1/2.
    EXPECT_EQ(s[6], 250);
    EXPECT_EQ(s[7], 250);
    EXPECT_EQ(s[8], 750);
    EXPECT_EQ(s[9], 750);
    EXPECT_EQ(s[10], 1000);

    sounds.slot(1) = Samples(101, 1000);
    EXPECT_TRUE(sounds.editRange(1, Edit::FadeOut, 0, 4));
    EXPECT_EQ(sounds.slot(1)[0], 1000);
    EXPECT_EQ(sounds.slot(1)[2], 500);
    EXPECT_EQ(sounds.slot(1)[4], 1000);

    sounds.slot(2) = Samples { 1, 0 };
    EXPECT_FALSE(sounds.editRange(2, Edit::FadeIn, 0, 2));
}

TEST(SoundSlots, DeleteMovesTheTailDown)
{
    SoundSlots sounds;
    sounds.slot(0) = ramp(100);
    // Removes 98 of 100 values, so the last two, 98 and 99, move to the front.
    EXPECT_TRUE(sounds.editRange(0, Edit::Delete, 0, 98));
    EXPECT_EQ(audio::soundLength(sounds.slot(0)), 2);
    EXPECT_EQ(sounds.slot(0)[0], 98);
    EXPECT_EQ(sounds.slot(0)[1], 99);
}

TEST(SoundSlots, AppendMixesTheOverlapAndLimitsIt)
{
    SoundSlots sounds;
    sounds.slot(0) = ramp(4);
    sounds.slot(3) = Samples { 7, 8, 0 };
    // Without overlap the first value of the source takes the place of the target's spare, and one
    // new spare ends the result.
    EXPECT_TRUE(sounds.append(3, 0, 0));
    EXPECT_EQ(sounds.slot(3), (Samples { 7, 8, 0, 1, 2, 3, 0 }));
    // A slot can't be appended to itself.
    EXPECT_FALSE(sounds.append(3, 3, 0));

    const int second = audio::ValuesPerSecond;
    sounds.slot(1) = Samples(second + 1, 30000);
    sounds.slot(2) = Samples(second + 3, 10000);
    // Marks the last real value of the source; the place after it is the spare.
    sounds.slot(2)[second + 1] = 5;
    EXPECT_TRUE(sounds.append(1, 2, 1));
    // The lengths are second and second + 2, and one second of them overlaps, which leaves second
    // + 2.
    EXPECT_EQ(audio::soundLength(sounds.slot(1)), second + 2);
    // 30000 + 10000 is limited to 32760. At index second the target has only its spare of 30000,
    // which must not be mixed in, so the source's 10000 stands alone.
    EXPECT_EQ(sounds.slot(1)[0], 32760);
    EXPECT_EQ(sounds.slot(1)[second], 10000);
    EXPECT_EQ(sounds.slot(1)[second + 1], 5);
    // The source's spare was 10000, but the result gets a zero.
    EXPECT_EQ(sounds.slot(1)[second + 2], 0);

    sounds.slot(0) = Samples(second / 2 + 1, 1);
    EXPECT_FALSE(sounds.append(0, 2, 1)); // half a second cannot take one second of overlap
    EXPECT_FALSE(sounds.append(0, audio::ClipboardSource, 0)); // empty clipboard
}

TEST(SoundSlots, CopiesAndTheClipboard)
{
    SoundSlots sounds;
    sounds.slot(0) = ramp(100);
    // A spare other than 0 tells the two ways apart: copy writes a new zero spare, while
    // takeIntoClipboard at the end hands the sound over as it stands, 9 included.
    sounds.slot(0)[100] = 9;
    EXPECT_TRUE(sounds.copy(0, 1));
    EXPECT_EQ(sounds.slot(1).back(), 0);
    EXPECT_EQ(audio::soundLength(sounds.slot(1)), 100);
    EXPECT_FALSE(sounds.copy(2, 1));
    EXPECT_FALSE(sounds.copy(1, 1));

    // A count of 1 is rounded up to a whole frame of two values.
    EXPECT_TRUE(sounds.copyToClipboard(0, 0, 1));
    EXPECT_EQ(sounds.clipboard(), (Samples { 0, 1, 0 }));
    // A start past the end is moved back so that the 10 values still fit: 100 - 10 = 90.
    EXPECT_TRUE(sounds.copyToClipboard(0, 1000000, 10));
    EXPECT_EQ(sounds.clipboard().front(), 90);
    EXPECT_EQ(audio::soundLength(sounds.clipboard()), 10);
    EXPECT_TRUE(sounds.pasteClipboard(2));
    EXPECT_EQ(sounds.slot(2), sounds.clipboard());

    // Copying from an empty slot fails and empties the clipboard too. The paste that follows then
    // fails and leaves slot 2 alone.
    EXPECT_FALSE(sounds.copyToClipboard(3, 0, 10));
    EXPECT_TRUE(sounds.clipboard().empty());
    EXPECT_FALSE(sounds.pasteClipboard(2));
    EXPECT_EQ(audio::soundLength(sounds.slot(2)), 10);
    EXPECT_FALSE(sounds.takeIntoClipboard(3));
    EXPECT_TRUE(sounds.takeIntoClipboard(0));
    EXPECT_EQ(sounds.clipboard().back(), 9);
}

// The slots and the clipboard together stay within the sound slots' budget: an edit past it
// throws and leaves every slot as it was; emptied slots give their share back.
TEST(SoundSlots, EditsStopAtTheBudgetAndLeaveTheSlotsAsTheyWere)
{
    // Declared before sounds, so the slots are released while the limit still exists.
    const qaros::test::MemoryBudgetLimit limit(base::MemoryFamily::SoundSlots, 1 << 20);
    const base::MemoryBudget& budget = base::memoryBudget(base::MemoryFamily::SoundSlots);
    SoundSlots sounds;
    sounds.store(0, ramp(20000));
    int doublings = 0;
    std::int32_t kept = 0;
    EXPECT_THROW(
        while (true) {
            // Noted before each round, so that after the throw it holds the length slot 0 must
            // still have.
            kept = audio::soundLength(sounds.slot(0));
            ASSERT_TRUE(sounds.copy(0, 1));
            ASSERT_TRUE(sounds.append(0, 1, 0));
            ++doublings;
        },
        std::bad_alloc);
    // 20001 values of 2 bytes: doubled while the slot, its copy and the room they keep fit in 1 MiB.
    EXPECT_GE(doublings, 3);
    EXPECT_EQ(audio::soundLength(sounds.slot(0)), kept);
    EXPECT_LE(budget.used(), std::size_t { 1 } << 20);
    // 1,200,000 bytes are over 1,048,576 on their own, whatever the other slots hold.
    EXPECT_THROW(sounds.store(2, Samples(600000)), std::bad_alloc);
    EXPECT_TRUE(sounds.slot(2).empty());
    sounds.clear();
    EXPECT_EQ(budget.used(), 0u);
    // 1,000,000 bytes fit only because clear gave everything back.
    sounds.store(2, Samples(500000));
    EXPECT_EQ(audio::soundLength(sounds.slot(2)), 499999);
}

}
