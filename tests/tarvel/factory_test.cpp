#include "tarvel/factory.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(Factory, CreatesTheSkinsTheDesktopAndRunWindowUse)
{
    CreateResult result {};
    auto combo = CreateInstance<_clsRCMCombo>(CLSID_clsRCMCombo, &result);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(result, CreateResult::Created);
    EXPECT_EQ(combo->p_FrameColor(), -1);
    EXPECT_EQ(combo->p_TransparentColor(), -1);
    EXPECT_EQ(combo->p_FrameStyle(), -1);
    EXPECT_NE(combo->QueryInterface(_GXISubclass::IID), nullptr);

    auto slider = CreateInstance<_clsRCMSlider>(CLSID_clsRCMSlider, &result);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->p_BackColor(), -1);
    EXPECT_FALSE(slider->p_UseToolTips());

    EXPECT_NE(CreateInstance<_GXMSubclass>(CLSID_GXMSubclass), nullptr);
    EXPECT_NE(CreateInstance<_GXISubclass>(CLSID_GXISubclass), nullptr);
}

TEST(Factory, RefusesClassesThatAreNotCreatable)
{
    const QUuid refused[] = {
        CLSID_clsRCMMenu,
        CLSID_clsTimer,
        CLSID_clsToolbarMenu,
        QUuid(0x12345678, 0x1234, 0x1234, 1, 2, 3, 4, 5, 6, 7, 8),
        QUuid(),
    };
    for (const QUuid& classId : refused) {
        CreateResult result = CreateResult::Created;
        EXPECT_EQ(CreateInstance<_clsRCMCombo>(classId, &result), nullptr) << classId.toString().toStdString();
        EXPECT_EQ(result, CreateResult::ClassNotAvailable);
        EXPECT_EQ(CreateObject(classId), nullptr);
    }
}

TEST(Factory, AnInterfaceTheClassLacksGivesNoObject)
{
    CreateResult result = CreateResult::Created;
    EXPECT_EQ(CreateInstance<_clsRCMSlider>(CLSID_clsRCMCombo, &result), nullptr);
    EXPECT_EQ(result, CreateResult::NoInterface);
    EXPECT_EQ(CreateInstance<_clsRCMCombo>(CLSID_GXMSubclass, &result), nullptr);
    EXPECT_EQ(result, CreateResult::NoInterface);
}

TEST(Factory, TimerErrorsCombineTheInterfaceBase)
{
    EXPECT_EQ(TimerErrorResult(eeTooManyTimers), 0x80043553u);
    EXPECT_EQ(TimerErrorResult(eeCantCreateTimer), 0x80043554u);
}

}
}
