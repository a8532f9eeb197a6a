/*
 * Exercises the hidden host window that carries the shared icons, the tray icon with its menu,
 * file compression and MP3 encoding. Each test gets a newly loaded window from loadHostWindow,
 * whose switch decides whether the tray icon and the menu captions are set up. Tray clicks are fed
 * to the shared TrayIcon() and arrive at the window's popup menu. Encoding runs through a
 * FakeEncoder handed to the window, so results depend on files in scratch folders and not on a
 * real encoder.
 */
#include "common/host_window.h"
#include "support/file_bytes.h"

#include "base/replacing_file.h"
#include "common/tray_icon.h"
#include "controls/image_lists.h"
#include "forms/picture_box.h"
#include "support/test_output.h"

#include <QDate>
#include <QMenu>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace common;

// Loads a fresh host window with the given start-up switch.
frmTol& loadHostWindow(std::int16_t enabled)
{
    // The old window goes first, and the switch and title are set before instance() loads the new
    // one, because loading reads them. The tray tip, for one, begins with this title.
    frmTol::Unload();
    HostWindowEnabled = enabled;
    VersionTitle = "Qar OS Ziriz 1.0";
    return frmTol::instance();
}

// An encoder that writes a fixed MP3 and reports the progress it is told.
class FakeEncoder : public Mp3Encoder {
public:
    // Pairs of done and total, reported in this order during Encode.
    std::vector<std::pair<std::int32_t, std::int32_t>> steps;
    bool succeeds = true;
    // The path the window really asked for, which lets a test see whether it was the final MP3 or
    // another file, or whether Encode was called at all.
    std::filesystem::path wroteTo;

    bool Encode(const std::filesystem::path&, const std::filesystem::path& mp3, const Progress& progress) override
    {
        // The file is written even when succeeds is false, so a failing run leaves output behind
        // that the window has to remove.
        wroteTo = mp3;
        base::writeWholeFile(mp3, "new mp3");
        for (const auto& [done, total] : steps) {
            bool cancel = false;
            progress(done, total, cancel);
        }
        return succeeds;
    }
};

TEST(HostWindow, ImageListsHoldTheSharedIconsByNumber)
{
    frmTol& host = loadHostWindow(0);
    EXPECT_EQ(host.ImageList1.count(), 120);
    EXPECT_EQ(host.ImageList3.count(), 150);
    EXPECT_EQ(host.ImageList1.ListImages(1).size(), QSize(16, 16));
    EXPECT_EQ(host.ImageList3.ListImages(150).size(), QSize(32, 32));
    // Icons are numbered from 1 to count(); the numbers just outside, 0 and 121, give a null
    // picture rather than a neighbour's.
    EXPECT_TRUE(host.ImageList1.ListImages(0).isNull());
    EXPECT_TRUE(host.ImageList1.ListImages(121).isNull());

    // Every icon has a picture on a transparent ground, and neighbours differ.
    for (const ImageList* list : { &host.ImageList1, &host.ImageList3 }) {
        for (int n = 1; n <= list->count(); ++n) {
            const QImage icon = list->ListImages(n).toImage();
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << n;
            // More than an eighth of the icon must be painted: over 32 pixels of a 16 by 16 icon,
            // over 128 of a 32 by 32 one. This catches cells that are blank or nearly so.
            int painted = 0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x)
                    painted += qAlpha(icon.pixel(x, y)) > 0;
            EXPECT_GT(painted, icon.width() * icon.height() / 8) << n;
            if (n > 1) {
                EXPECT_NE(icon, list->ListImages(n - 1).toImage()) << n;
            }
        }
    }
    // The flat buttons take the same icons.
    EXPECT_EQ(controls::smallIcon(7), host.ImageList1.ListImages(7).toImage());
    EXPECT_EQ(controls::largeIcon(150), host.ImageList3.ListImages(150).toImage());

    EXPECT_EQ(host.Picture20->size(), QSize(170, 170));
    // The centre of the 170 by 170 picture, which starts out white.
    EXPECT_EQ(gfx::fromQRgb(host.Picture20->surface().image().pixel(85, 85)), 0xFFFFFFu);
    EXPECT_FALSE(host.Picture20->isShownFlag());
    EXPECT_EQ(host.caption(), "Kiv");
    EXPECT_FALSE(host.isVisible());
}

TEST(HostWindow, IconsAreThePiecesOfAPixmapOfTheirSheet)
{
    frmTol& host = loadHostWindow(0);
    const struct {
        const char* sheet;
        const ImageList* list;
    } cases[] = { { ":/icons/small.png", &host.ImageList1 }, { ":/icons/large.png", &host.ImageList3 } };
    for (const auto& c : cases) {
        // The sheet goes through a pixmap just as the icons do, so both sides end in the same
        // image format and can be compared pixel by pixel.
        const QPixmap sheet = QPixmap::fromImage(QImage(QString::fromLatin1(c.sheet)));
        const int side = c.list->imageSize().width();
        const int perRow = sheet.width() / side;
        for (int n = 1; n <= c.list->count(); ++n) {
            // Icons run left to right, then down, and n starts at 1. With ten icons a row, number
            // 25 would sit in column 24 % 10 = 4 and row 24 / 10 = 2, both counted from 0.
            const QImage expected = sheet.copy(QRect(((n - 1) % perRow) * side, ((n - 1) / perRow) * side, side, side)).toImage();
            const QImage icon = c.list->ListImages(n).toImage();
            EXPECT_EQ(icon.format(), expected.format()) << c.sheet << " " << n;
            EXPECT_EQ(icon, expected) << c.sheet << " " << n;
        }
    }
}

TEST(HostWindow, WorkingImageListTakesItsSizeAtRunTime)
{
    frmTol& host = loadHostWindow(0);
    host.ImageL.setImageSize(QSize(24, 24));
    // The 32 by 32 source is scaled to the 24 by 24 set just before.
    host.ImageL.add(host.ImageList3.ListImages(4));
    EXPECT_EQ(host.ImageL.count(), 1);
    EXPECT_EQ(host.ImageL.ListImages(1).size(), QSize(24, 24));
    host.ImageL.clear();
    EXPECT_EQ(host.ImageL.count(), 0);
}

TEST(HostWindow, LoadedByStartUpAddsTheTrayIconAndTheMenuCaptions)
{
    frmTol& host = loadHostWindow(1);
    EXPECT_EQ(host.tag(), "QAR OS Ziriz");
    EXPECT_EQ(host.mnupopup->title(), "Commandes");
    EXPECT_EQ(host.Titre->text(), QStringLiteral("Qar OS Ziriz %1").arg(QDate::currentDate().year()));
    EXPECT_FALSE(host.ivisible->isVisible());

    const clsTaskBar& tray = TrayIcon();
    // at(1) below needs the icon to exist, so the test stops here if it doesn't.
    ASSERT_TRUE(tray.icons().contains(1));
    EXPECT_EQ(tray.record().window, &host);
    EXPECT_EQ(tray.CallbackMessage(), 0x701);
    // The title set by loadHostWindow is 16 characters long; the tip may go on after it.
    EXPECT_EQ(tray.icons().at(1).tip.substr(0, 16), "Qar OS Ziriz 1.0");

    frmTol::Unload();
    EXPECT_FALSE(TrayIcon().icons().contains(1));
    TrayIcon().deliverActivation(1, QSystemTrayIcon::Trigger); // reaches no window now
}

TEST(HostWindow, LoadedWithoutStartUpHasNoTrayIconButEncodes)
{
    frmTol& host = loadHostWindow(0);
    EXPECT_FALSE(TrayIcon().icons().contains(1));
    EXPECT_TRUE(host.mnupopup->title().isEmpty());
    EXPECT_TRUE(host.tag().empty());

    auto encoder = std::make_unique<FakeEncoder>();
    // The window owns the encoder from here on. Encoding works without the start-up switch, which
    // governs only the tray and caption side checked above.
    host.setEncoder(std::move(encoder));
    const auto folder = qaros::test::scratchFolder("host-no-encoding");
    base::writeWholeFile(folder / "a.wav", "wave");
    base::writeWholeFile(folder / "a.mp3", "old mp3");
    EXPECT_TRUE(host.encodemp3(folder / "a.wav", folder / "a.mp3"));
    EXPECT_EQ(fileBytes(folder / "a.mp3"), "new mp3");
}

TEST(HostWindow, TrayClicksOpenTheMenuOnRelease)
{
    frmTol& host = loadHostWindow(1);
    clsTaskBar& tray = TrayIcon();
    // Double and middle clicks leave the menu closed, while a plain click and a context click open
    // it.
    for (const auto reason : { QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick }) {
        tray.deliverActivation(1, reason);
        EXPECT_FALSE(host.mnupopup->isVisible());
    }
    for (const auto reason : { QSystemTrayIcon::Trigger, QSystemTrayIcon::Context }) {
        tray.deliverActivation(1, reason);
        EXPECT_TRUE(host.mnupopup->isVisible());
        // Hidden again so that the next round proves its own click opened the menu.
        host.mnupopup->hide();
    }
    // Unrouted, the clicks reach nothing.
    EXPECT_TRUE(RestoreTrayWindowProc(host));
    tray.deliverActivation(1, QSystemTrayIcon::Trigger);
    EXPECT_FALSE(host.mnupopup->isVisible());
    // Routing is restored once; a second request returns false because the window is already
    // routed.
    EXPECT_TRUE(SubclassTrayWindow(host));
    EXPECT_FALSE(SubclassTrayWindow(host));
    // Calls the handler directly with the number that CallbackMessage() returns. The same button
    // event under 0x702 further down is not a tray message, so it leaves the menu closed; both
    // return 0.
    EXPECT_EQ(TrayWindowProc(&host, 0x701, 1, clsTaskBar::RightButtonUp), 0);
    EXPECT_TRUE(host.mnupopup->isVisible());
    host.mnupopup->hide();
    EXPECT_EQ(TrayWindowProc(&host, 0x702, 1, clsTaskBar::RightButtonUp), 0);
    EXPECT_FALSE(host.mnupopup->isVisible());
}

TEST(HostWindow, CompressionServiceRoundTripsAFile)
{
    frmTol& host = loadHostWindow(0);
    const auto folder = qaros::test::scratchFolder("host-compression");
    // A run of one repeated letter packs very well, so the size comparison below can't fail for
    // want of redundancy.
    const std::string original(5000, 'k');
    base::writeWholeFile(folder / "plain.txt", original);
    host.zlibIF1.SourceFile = folder / "plain.txt";
    host.zlibIF1.TargetFile = folder / "packed.bin";
    ASSERT_TRUE(host.zlibIF1.Compress());
    EXPECT_LT(std::filesystem::file_size(folder / "packed.bin"), original.size());
    host.zlibIF1.SourceFile = folder / "packed.bin";
    host.zlibIF1.TargetFile = folder / "back.txt";
    ASSERT_TRUE(host.zlibIF1.Expand());
    EXPECT_EQ(fileBytes(folder / "back.txt"), original);

    // TargetFile still names back.txt. Expanding a file that was never packed must report
    // NotCompressed and leave that earlier result intact.
    host.zlibIF1.SourceFile = folder / "plain.txt";
    EXPECT_EQ(host.zlibIF1.Expand().status, base::CompressionStatus::NotCompressed);
    EXPECT_EQ(fileBytes(folder / "back.txt"), original);
}

TEST(HostWindow, EncodingReplacesTheMp3OnlyWhenComplete)
{
    frmTol& host = loadHostWindow(1);
    auto owned = std::make_unique<FakeEncoder>();
    // Kept because the unique_ptr is moved into the window; the reference stays good as long as
    // the window holds this encoder.
    FakeEncoder& encoder = *owned;
    host.setEncoder(std::move(owned));
    const auto folder = qaros::test::scratchFolder("host-encoding");
    base::writeWholeFile(folder / "a.wav", "wave");

    base::writeWholeFile(folder / "a.mp3", "old mp3");
    EXPECT_TRUE(host.encodemp3(folder / "a.wav", folder / "a.mp3"));
    EXPECT_EQ(fileBytes(folder / "a.mp3"), "new mp3");
    // The encoder writes to a different file, which takes the MP3's place only after success.
    // Writing straight to a.mp3 would lose the old one when encoding fails.
    EXPECT_NE(encoder.wroteTo, folder / "a.mp3");
    EXPECT_FALSE(host.EncodingFlag);

    base::writeWholeFile(folder / "a.mp3", "old mp3");
    encoder.succeeds = false;
    EXPECT_FALSE(host.encodemp3(folder / "a.wav", folder / "a.mp3"));
    EXPECT_EQ(fileBytes(folder / "a.mp3"), "old mp3");
    // The rejected output is removed, not left beside the old MP3.
    EXPECT_FALSE(std::filesystem::exists(encoder.wroteTo));

    // Cleared so that an empty path afterwards proves a missing source is noticed before the
    // encoder is called.
    encoder.wroteTo.clear();
    EXPECT_FALSE(host.encodemp3(folder / "missing.wav", folder / "a.mp3"));
    EXPECT_TRUE(encoder.wroteTo.empty());
    EXPECT_EQ(fileBytes(folder / "a.mp3"), "old mp3");
}

TEST(HostWindow, EncodingProgressGoesToTheBarOfTheTargetWindow)
{
    frmTol& host = loadHostWindow(1);
    auto owned = std::make_unique<FakeEncoder>();
    FakeEncoder& encoder = *owned;
    host.setEncoder(std::move(owned));
    std::array<std::vector<int>, 5> shown;
    // One recorder for each of the targets 0 to 4; target is captured by value so that each writes
    // to its own list.
    for (std::int16_t target = 0; target < 5; ++target)
        host.setProgressDisplay(target, [&shown, target](int percent) { shown[target].push_back(percent); });
    const auto folder = qaros::test::scratchFolder("host-progress");
    base::writeWholeFile(folder / "a.wav", "wave");

    // Gives 1 of 2 as 50 percent and 10 of 10 as 100.
    encoder.steps = { { 1, 2 }, { 10, 10 } };
    Mp3ProgressTarget = 3;
    host.encodemp3(folder / "a.wav", folder / "a.mp3");
    EXPECT_EQ(shown[3], (std::vector<int> { 50, 100 }));
    // No display is registered under 5, so these reports must be dropped without reaching another
    // bar.
    Mp3ProgressTarget = 5;
    host.encodemp3(folder / "a.wav", folder / "a.mp3");
    // Back to a target that has a display. If the stray report below were not ignored, it would
    // show up in shown[0].
    Mp3ProgressTarget = 0;
    for (int target : { 0, 1, 2, 4 })
        EXPECT_TRUE(shown[target].empty()) << target;

    // Outside an encoding the encoder's progress is ignored.
    bool cancel = false;
    host.EncoderProgress(1, 1, cancel);
    EXPECT_TRUE(shown[0].empty());
    EXPECT_FALSE(cancel);
}

TEST(HostWindow, EncodingPercent)
{
    struct Case {
        std::int32_t done, total;
        int percent;
    };
    // A total of zero gives 0 even when done is larger, done beyond total stops at 100, and
    // negative progress gives 0. Halves round to the even number: 1/8 is 12.5 and becomes 12, 3/8
    // is 37.5 and becomes 38, 1/200 is 0.5 and becomes 0.
    const Case cases[] = {
        { 7, 7, 100 }, { 9, 7, 100 }, { 5, 0, 0 }, { 0, 0, 0 }, { -3, 10, 0 },
        { 1, 8, 12 }, { 3, 8, 38 }, { 1, 3, 33 }, { 1, 200, 0 }, { 1, 100, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmTol::EncodingPercent(c.done, c.total), c.percent) << c.done << "/" << c.total;
}

TEST(HostWindow, GadgetWindowHidesTheDesktopWhileItIsOpen)
{
    frmTol& host = loadHostWindow(1);
    QWidget desktop;
    // Shown beforehand, otherwise hiding it would go unnoticed.
    desktop.show();
    std::vector<std::string> steps;
    // The first callback runs with desktop and title hidden, the second only once the desktop is
    // back. Both record what they see, so one comparison checks the order as well as the
    // visibility.
    host.ainvisible(desktop,
        [&] {
            steps.push_back(desktop.isVisible() ? "gadget over the desktop" : "gadget alone");
            steps.push_back(host.Titre->isVisible() ? "title shown" : "title hidden");
        },
        [&] { steps.push_back(desktop.isVisible() ? "reset with the desktop shown" : "reset hidden"); });
    EXPECT_EQ(steps, (std::vector<std::string> { "gadget alone", "title hidden", "reset with the desktop shown" }));
    EXPECT_TRUE(host.Titre->isVisible());
}

}
