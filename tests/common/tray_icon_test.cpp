/*
 * Checks the tray object through the record that its calls fill, the map of icons it holds, and
 * the signal it sends for clicks. Activations are handed in directly, so no real click on a tray
 * is needed.
 */
#include "common/tray_icon.h"

#include <gtest/gtest.h>

namespace {

using common::clsTaskBar;

TEST(TrayIcon, TipIsCutAndPaddedToSixtyFourCharacters)
{
    clsTaskBar tray;
    // A tip takes exactly 64 characters: 70 are cut to 64, and 10 are followed by 54 spaces.
    tray.ChangeTip(std::string(70, 'a'), 1);
    EXPECT_EQ(tray.record().tip, std::string(64, 'a'));
    tray.ChangeTip("0123456789", 1);
    EXPECT_EQ(tray.record().tip, "0123456789" + std::string(54, ' '));
    EXPECT_EQ(tray.record().flags, clsTaskBar::TipFlag);
}

TEST(TrayIcon, CallsFillTheRecordAndTheIconsHeld)
{
    clsTaskBar tray;
    EXPECT_EQ(tray.record().flags, 7);
    EXPECT_EQ(tray.CallbackMessage(), 0);

    const QIcon icon(QStringLiteral(":/icons/tray.png"));
    tray.AddIcon(icon, 2);
    // Flags are replaced by each call, not added up: the initial 7 gives way to the two that
    // AddIcon uses.
    EXPECT_EQ(tray.record().flags, clsTaskBar::MessageFlag | clsTaskBar::IconFlag);
    EXPECT_EQ(tray.record().identifier, 2);
    // 1793 is 0x701, the message number that the click callbacks carry.
    EXPECT_EQ(tray.CallbackMessage(), 1793);
    tray.ChangeTip("bonjour", 2);
    EXPECT_EQ(tray.icons().at(2).tip.substr(0, 8), "bonjour ");
    tray.ChangeIcon(QIcon(), 2);
    EXPECT_EQ(tray.record().flags, clsTaskBar::IconFlag);
    // A null icon replaces the picture but the entry itself stays held.
    EXPECT_TRUE(tray.icons().at(2).icon.isNull());

    // Changing an icon the session does not hold adds nothing.
    tray.ChangeTip("x", 9);
    EXPECT_FALSE(tray.icons().contains(9));

    tray.AddIcon(icon, 1);
    // An argument of 0 removes nothing; 2 removes both icons, 1 and 2.
    tray.DeleteAllIcons(0);
    EXPECT_EQ(tray.icons().size(), 2u);
    tray.DeleteAllIcons(2);
    EXPECT_TRUE(tray.icons().empty());
}

TEST(TrayIcon, ClicksBecomeCallbacksToTheRecordsWindow)
{
    clsTaskBar tray;
    QWidget window;
    tray.setHwnd(&window);
    tray.AddIcon(QIcon(), 1);
    std::vector<std::int32_t> messages;
    QObject::connect(&tray, &clsTaskBar::callback, [&](QWidget* to, std::int32_t message, std::int32_t identifier, std::int32_t mouse) {
        EXPECT_EQ(to, &window);
        EXPECT_EQ(message, 0x701);
        EXPECT_EQ(identifier, 1);
        messages.push_back(mouse);
    });
    tray.deliverActivation(1, QSystemTrayIcon::Trigger);
    tray.deliverActivation(1, QSystemTrayIcon::Context);
    tray.deliverActivation(1, QSystemTrayIcon::DoubleClick);
    tray.deliverActivation(1, QSystemTrayIcon::Unknown);
    // Trigger, Context and DoubleClick give one number each, in that order, and Unknown sends
    // nothing, so four activations leave three entries.
    EXPECT_EQ(messages, (std::vector<std::int32_t> { 514, 517, 515 }));
}

}
