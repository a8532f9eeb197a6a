// The media centre on a song, a video and a picture whose names and folders hold accents and
// capitals, in an install folder under such a path, driven with clicks on the screen: each is
// listed under its own name and plays, the time counting, the video showing its picture.

#include "made_media.h"
#include "panel_fixture.h"

#include "common/user_messages.h"
#include "controls/toolbox_bar.h"
#include "qttext/qt_text.h"
#include "support/accented_names.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using media::MediaPlayer;
using media::test::PanelFixture;

// Whether the widget shows more than one colour on the screen.
bool showsAPicture(QWidget& widget)
{
    const QPoint place = widget.mapToGlobal(QPoint(0, 0));
    const QImage shot = widget.screen()->grabWindow(0, place.x(), place.y(), widget.width(), widget.height()).toImage();
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            if (qGray(shot.pixel(x, y)) > 60)
                return true;
    return false;
}

TEST(MediaCentre, NamesAreListedAndPlayedAsThemselves)
{
    PanelFixture pane(std::string("media_names/") + qaros::test::accentedFolder);
    const fs::path song = pane.music / "Ma chanson \u00e9t\u00e9.mp3";
    const fs::path album = pane.video / "\u00e9t\u00e9 Trois";
    const fs::path film = album / "vid\u00e9o \u00e9t\u00e9.avi";
    fs::create_directories(album);
    ASSERT_TRUE(media::test::makeMp3(song, 3.0));
    ASSERT_TRUE(media::test::makeVideo(film, 3.0));
    auto& panel = *pane.panel;
    panel.resize(1280, 720);
    panel.openPanel();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    // The song under "M", chosen and played with "Ecouter": the time counts.
    QTabBar* tabs = panel.letterTabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(12).center());
    auto* grid = panel.musicList();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 2)->text(), QString::fromUtf8("Ma chanson \u00e9t\u00e9"));
    EXPECT_EQ(qttext::pathFromQString(grid->item(0, 4)->text()), song);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    QTest::mouseClick(panel.findChild<QWidget*>("Scom0"), Qt::LeftButton);
    EXPECT_EQ(panel.player().url(), song);
    QSignalSpy state(&panel.player(), &MediaPlayer::playStateChanged);
    ASSERT_TRUE(panel.player().playState() == MediaPlayer::Playing || state.wait(3000));
    // Without a separator, the whole name is both the name and the title.
    EXPECT_EQ(panel.statusName()->text(), QString::fromUtf8("MA CHANSON \u00c9T\u00c9 - MA CHANSON \u00c9T\u00c9"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        panel.statusStep();
        return panel.statusPosition()->text() == "00:01";
    }, 4000)) << panel.statusPosition()->text().toStdString();
    panel.clickCommand(1);

    // The video's folder is captioned with its first letter in capitals, the video under its name;
    // a click plays it and its picture shows.
    panel.chooseMenuKey("video");
    auto* list = panel.videoList();
    ASSERT_EQ(list->barCount(), 1);
    EXPECT_EQ(list->bar(1)->caption, "\xC9t\xE9 Trois");
    QTest::mouseClick(list, Qt::LeftButton, {}, list->areaOf(1).center());
    ASSERT_EQ(list->bar(1)->items.size(), 1u);
    EXPECT_EQ(list->bar(1)->items[0].caption, "Vid\xE9o \xE9t\xE9");
    QTest::mouseClick(list, Qt::LeftButton, {}, list->areaOf(1, 1).center());
    EXPECT_EQ(panel.player().url(), film);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.player().position() > 0; }, 3000));
    QWidget* screen = panel.player().screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    if (QGuiApplication::platformName() == "xcb") {
        EXPECT_TRUE(QTest::qWaitFor([&] { return showsAPicture(*screen); }, 3000)) << "the video's picture is on the screen";
    }
    panel.clickCommand(1);
}


// Videos of every name, each in a folder of its name: the list captions each folder and video
// as written, and a click on each plays it.
TEST(MediaCentre, NamesAreListedAndPlayedInTheVideoList)
{
    PanelFixture pane(std::string("media_video_names/") + qaros::test::accentedFolder);
    // Each plays longer than the waits below: on a loaded machine its picture is still up when looked for.
    for (const auto& name : qaros::test::accentedNames) {
        fs::create_directories(pane.video / name.utf8);
        ASSERT_TRUE(media::test::makeVideo(pane.video / name.utf8 / (std::string(name.utf8) + ".avi"), 4.0));
    }
    auto& panel = *pane.panel;
    panel.resize(1280, 720);
    panel.openPanel();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.chooseMenuKey("video");
    auto* list = panel.videoList();
    ASSERT_EQ(list->barCount(), static_cast<int>(std::size(qaros::test::accentedNames)));
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        const std::string caption = common::CapitalizeFirst(name.text).bytes();
        int bar = 0;
        for (int b = 1; b <= list->barCount(); ++b)
            if (list->bar(b)->caption == base::TextView(caption))
                bar = b;
        ASSERT_NE(bar, 0);
        QTest::mouseClick(list, Qt::LeftButton, {}, list->areaOf(bar).center());
        ASSERT_EQ(list->bar(bar)->items.size(), 1u);
        EXPECT_EQ(list->bar(bar)->items[0].caption, base::TextView(caption));
        QTest::mouseClick(list, Qt::LeftButton, {}, list->areaOf(bar, 1).center());
        EXPECT_EQ(panel.player().url(), pane.video / name.utf8 / (std::string(name.utf8) + ".avi"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel.player().position() > 0; }, 3000)) << "it plays";
        QWidget* screen = panel.player().screen();
        ASSERT_NE(screen, nullptr);
        if (QGuiApplication::platformName() == "xcb") {
            EXPECT_TRUE(QTest::qWaitFor([&] { return showsAPicture(*screen); }, 3000)) << "its picture is on the screen";
        }
        panel.clickCommand(1);
    }
}

// A song whose name begins with an accented letter is filed under its plain letter: a click on
// that letter's tab lists it, and a search typed from its first letter finds it there.
TEST(MediaCentre, NamesAreFiledUnderThePlainLetterOfTheirFirstLetter)
{
    PanelFixture pane(std::string("media_letter_tabs/") + qaros::test::accentedFolder);
    const fs::path tone = pane.install / "tone.mp3";
    ASSERT_TRUE(media::test::makeMp3(tone, 0.3));
    for (const char* name : { "\u00c9t\u00e9 No\u00ebl - Soleil.mp3", "\u00e9cho - Vall\u00e9e.mp3", "Est - Ouest.mp3",
             "\u0152uvre - Chant.mp3", "_intro.mp3" })
        fs::copy_file(tone, pane.music / name);
    auto& panel = *pane.panel;
    panel.resize(1280, 720);
    panel.openPanel();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTabBar* tabs = panel.letterTabs();
    auto* grid = panel.musicList();
    auto names = [grid] {
        std::set<std::string> shown;
        for (int row = 0; row < grid->rowCount(); ++row)
            shown.insert(grid->item(row, 1)->text().toStdString());
        return shown;
    };

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
    EXPECT_EQ(names(), (std::set<std::string> { "\u00c9t\u00e9 no\u00ebl", "\u00c9cho", "Est" }));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(14).center());
    EXPECT_EQ(names(), (std::set<std::string> { "\u0152uvre" }));

    QTest::mouseClick(panel.searchBox(), Qt::LeftButton);
    for (const QChar c : QString::fromUtf8("\u00e9t\u00e9"))
        QTest::sendKeyEvent(QTest::Click, panel.searchBox(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(panel.searchBox(), Qt::Key_Return);
    EXPECT_EQ(tabs->currentIndex(), 4);
    EXPECT_EQ(names(), (std::set<std::string> { "\u00c9t\u00e9 no\u00ebl" }));
}

}
