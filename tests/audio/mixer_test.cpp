/*
 * Tests the mixer wrapper, which turns a control's raw range into a percentage and back.
 * OneLineMixer stands in for the hardware: it offers one control and keeps the raw level in a
 * variable of the test, so the tests can see what was written. The last test uses the system's own
 * mixer and runs only where no card is present.
 */
#include "audio/mixer.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace audio;

namespace {

// A mixer with one speakers volume of the given raw range.
class OneLineMixer : public MixerDevice {
public:
    OneLineMixer(std::int32_t minimum, std::int32_t maximum, std::int32_t* raw)
        : m_minimum(minimum)
        , m_maximum(maximum)
        , m_raw(raw)
    {
    }
    std::optional<Control> choose(std::int32_t componentType, std::int32_t controlType) override
    {
        if (componentType != MixerSpeakersLine || controlType != MixerVolumeControl)
            return std::nullopt;
        return Control { "Master", "Master Playback Volume", m_minimum, m_maximum };
    }
    std::optional<std::int32_t> read() override { return *m_raw; }
    void write(std::int32_t raw) override { *m_raw = raw; }

private:
    std::int32_t m_minimum;
    std::int32_t m_maximum;
    // Not owned: the variable must outlive the mixer, so the tests declare it first.
    std::int32_t* m_raw;
};

TEST(Mixer, TheVolumeIsReadAndSetAsAPercentageOfTheControlsRange)
{
    std::int32_t raw = 16;
    clsMixer mixer(std::make_unique<OneLineMixer>(-10, 54, &raw));
    EXPECT_TRUE(mixer.Success());
    EXPECT_EQ(mixer.ControlName(), "Master");
    EXPECT_EQ(mixer.ChannelName(), "Master Playback Volume");
    EXPECT_EQ(mixer.Value(), 41); // 26 of 64, rounded

    // 75% of the 64 steps is 48, and -10 + 48 = 38. Values outside 0 to 100 are dropped, not
    // limited, so raw stays at 38.
    mixer.setValue(75);
    EXPECT_EQ(raw, 38);
    EXPECT_EQ(mixer.Value(), 75);
    for (const int outside : { 101, -1 }) {
        mixer.setValue(outside);
        EXPECT_EQ(raw, 38);
    }
    mixer.setValue(0);
    EXPECT_EQ(raw, -10);

    // A line the mixer lacks.
    EXPECT_FALSE(mixer.Choose(7, MixerVolumeControl));
    // A failed choice also forgets the control chosen before, name included.
    EXPECT_FALSE(mixer.Success());
    EXPECT_EQ(mixer.ControlName(), "");
}

TEST(Mixer, AnEmptyRangeReadsZero)
{
    std::int32_t raw = 5;
    // Minimum and maximum are equal, so the percentage would divide by zero without a case of its
    // own.
    clsMixer mixer(std::make_unique<OneLineMixer>(5, 5, &raw));
    EXPECT_TRUE(mixer.Success());
    EXPECT_EQ(mixer.Value(), 0);
}

TEST(Mixer, WithoutASoundCardNothingIsChosenAndWritesAreIgnored)
{
    if (std::filesystem::exists("/dev/snd/controlC0"))
        GTEST_SKIP() << "this machine has a sound card";
    clsMixer mixer;
    EXPECT_FALSE(mixer.Success());
    EXPECT_FALSE(mixer.Choose(MixerSpeakersLine, MixerVolumeControl));
    EXPECT_EQ(mixer.Value(), 0);
    mixer.setValue(50);
    EXPECT_EQ(mixer.Value(), 0);
}

}
