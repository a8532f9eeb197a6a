#include "tarvel/factory.h"

#include <gtest/gtest.h>

#include <utility>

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

TEST(Factory, IdentifiersAndMessageNumbersAreTheFixedOnes)
{
    const std::pair<QUuid, const char*> ids[] = {
        { _clsRCM::IID, "{89203DB8-089E-40F7-8160-D2678D2874EB}" },
        { _clsRCMMenu::IID, "{C80639A6-A53B-43A0-BB1A-3B013538FDA2}" },
        { __clsRCMMenu::IID, "{8489D968-08E8-4137-BD25-DF0C93412A80}" },
        { _clsTimer::IID, "{14ACD811-39E8-4FC5-86F3-A4B3E75AD753}" },
        { __clsTimer::IID, "{53BA3FDA-5E5C-45BF-9DE9-6FAABFFFC7ED}" },
        { _clsToolbarMenu::IID, "{612417E2-4F00-45C0-B9C8-4DC749914298}" },
        { _clsRCMCombo::IID, "{B66FA66C-3D91-41AD-BB34-6DFEAAA5E415}" },
        { _clsRCMChkBox::IID, "{F0EB1D85-EFA7-4EAE-BAD7-3B2A39489031}" },
        { _clsRCMSlider::IID, "{CE262BB7-4131-44CF-95BC-91DF8E966C9E}" },
    };
    for (const auto& [id, text] : ids)
        EXPECT_EQ(id, QUuid::fromString(QLatin1String(text))) << text;

    EXPECT_EQ(WM_APP, 32768);
    EXPECT_EQ(WM_USER, 1024);
    EXPECT_EQ(WM_KEYFIRST, WM_KEYDOWN);
    EXPECT_EQ(WM_SETTINGCHANGE, 26);
    EXPECT_EQ(WM_IME_KEYLAST, 271);
    EXPECT_EQ(WM_MOUSEFIRST, 512);
    EXPECT_EQ(WM_KEYLAST, 264);
    EXPECT_EQ(WM_NCHITTEST, 0x84);
}

}
}
