// The audio CD burner, the CD ripper and the CD player on software drives:
// a playlist burned, a track ripped to an MP3 file, a track played.

#include "cdtools/audio_cd_burner.h"
#include "cdtools/cd_player.h"
#include "cdtools/cd_ripper.h"

#include "base/language_table.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "disc/audio_writer.h"
#include "disc/iso_tree.h"
#include "disc/software_drive.h"
#include "media/panel_dialogs.h"
#include "qttext/qt_text.h"
#include "support/accented_names.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using disc::testing::readFile;
using disc::testing::runProgram;
using disc::testing::SoftwareDrives;

// Stands in for the user in every test. It records the number of each language text shown and
// counts the questions asked, so a test can check which message came and whether a confirmation
// was reached. Nothing here waits for input, so a click on a tool's button can run to its end.
class AnsweringDialogs : public media::PanelDialogs {
public:
    void showLanguageText(int n) override { texts.push_back(n); }
    void showMessage(base::TextView) override {}
    // The comma operator counts the question first, then returns the answer set by the test, which
    // is yes unless changed.
    bool confirm(base::TextView, base::TextView) override { return ++confirmations, answer; }
    int chooseOfThree(base::TextView, base::TextView, base::TextView) override { return 0; }
    std::optional<base::Text> ask(base::TextView, base::TextView) override { return std::nullopt; }
    std::optional<base::Text> chooseFolder(base::TextView) override { return std::nullopt; }
    std::optional<fs::path> chooseFile(base::TextView, base::TextView) override { return std::nullopt; }

    std::vector<int> texts;
    int confirmations = 0;
    bool answer = true;
};

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void capture(QWidget& window, const std::string& name)
{
    window.grab().save(QString::fromStdString((qaros::test::outputFolder() / (name + ".png")).string()));
}

class CdTools : public ::testing::Test {
protected:
    // The music folder exists before a test body starts, because several tests call fs::is_empty
    // on it and that call throws when the folder is missing.
    CdTools()
    {
        fs::create_directories(m_music);
    }

    // Makes a 16-bit, 44100 Hz sine tone with the sox program, which must be installed. The name
    // may hold a subfolder, as in the last test, but that folder has to exist already. With one
    // channel instead of two it gives the file that the burner refuses.
    fs::path sox(const std::string& name, const std::string& seconds, int channels = 2)
    {
        const fs::path path = m_folder / name;
        // Starts at a failing value, so that the check below cannot pass by mere default.
        int status = -1;
        runProgram({ "sox", "-n", "-r", "44100", "-c", std::to_string(channels), "-b", "16", path.string(), "synth",
                       seconds, "sine", "440" },
            &status);
        EXPECT_EQ(status, 0);
        return path;
    }

    // A pressed audio CD of the given tracks, made by the audio disc writer.
    void loadAudioDisc(const std::vector<fs::path>& tracks)
    {
        // The two assertions below leave only this helper when they fail: the test that called it
        // goes on, with the failure recorded, on whatever disc the drive then holds.
        drives.drive().loadBlankCd();
        disc::FL_CDAudioWriter writer;
        writer.setTempDir(m_folder.string());
        for (const fs::path& track : tracks)
            ASSERT_TRUE(writer.AddFile(track.string()));
        ASSERT_EQ(writer.WriteAudioToCD("/dev/sr0"), disc::WriteSucceeded);
    }

    // The order of these members matters. The music folder is derived from m_folder, and the
    // context is built from m_folder and the address of dialogs, so both must be declared ahead of
    // it. Each test gets its own set, since the fixture is built anew for it.
    fs::path m_folder = qaros::test::scratchFolder("cd_tools");
    fs::path m_music = m_folder / "musique";
    SoftwareDrives drives;
    AnsweringDialogs dialogs;
    cdtools::CdToolContext context { m_folder, &dialogs, audio::WaveOutput::Kind::Null };
};

}

TEST_F(CdTools, TheBurnerWritesThePlaylistUpToItsFirstRefusedFile)
{
    drives.drive().loadBlankCd();
    const fs::path one = sox("un.wav", "1"), two = sox("deux.wav", "0.5");
    // Five entries, of which two count: the blank one is passed over, the mono file is refused,
    // and the good file after it is not taken either. Merely skipping the refused file would give
    // a count of 3.
    const std::vector<std::string> playlist { one.string(), " ", two.string(), sox("mono.wav", "0.5", 1).string(),
        sox("trois.wav", "0.5").string() };
    cdtools::AudioCdBurner burner(context, playlist);
    burner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&burner));
    EXPECT_EQ(burner.writer().FileCount(), 2);
    ASSERT_EQ(burner.driveList()->count(), 1);
    EXPECT_EQ(burner.driveList()->itemText(0).toStdString(), "/dev/sr0: QAROS    SOFT WRITER      1.00 [1:0]");
    capture(burner, "audio-cd-burner");

    // The checks that follow have no wait between them and the click, so they rely on the whole
    // burn running inside the button's handler.
    click(burner.button(1));
    EXPECT_EQ(dialogs.confirmations, 1);
    EXPECT_TRUE(dialogs.texts.empty()) << "a burn that went well says nothing";
    EXPECT_FALSE(burner.isVisible()) << "the window closes once the burn has ended";
    // The total bar counts files, not bytes: two files were accepted, so its maximum is 2.
    EXPECT_EQ(burner.totalBar()->maximum(), 2);
    ASSERT_EQ(drives.drive().tocTracks.size(), 2u);
    EXPECT_EQ(drives.drive().ejects, 1);
    // The call throws if the folder is missing, so this also needs the temp folder itself to
    // remain after its files have gone.
    EXPECT_TRUE(fs::is_empty(m_folder / "temp")) << "the cache files lie in the install folder's temp folder, and go";
}

// The temp folder swapped again and again with a link to a folder outside while a playlist is
// burned: the cache files are made, written and removed only inside. A burn that meets the link
// fails at once, so rounds follow until a few burns went through, whatever the machine's load.
TEST_F(CdTools, TheBurnerNeverKeepsItsCacheThroughATempFolderLinkSwappedIn)
{
    // The name holds accented letters as UTF-8 bytes. The file placed outside has the same name
    // with .tmp added, so a write or a removal that went through the link under that name would
    // show in its content or its absence.
    const fs::path track = sox("\xC3\x89t\xC3\xA9.wav", "0.2");
    const fs::path outside = qaros::test::scratchFolder("cd_tools-dehors");
    std::ofstream(outside / "\xC3\x89t\xC3\xA9.wav.tmp") << "t\xC3\xA9moin";
    fs::create_directories(m_folder / "temp");
    int rounds = 0;
    int burned = 0;
    {
        // The inner block ends the swapper's life before the outside folder is read, so the checks
        // below look at a folder that is no longer being swapped.
        const qaros::test::FolderSwapper swapper(m_folder / "temp", outside);
        qaros::test::runRoundsUntilReached(40, [&] {
            drives.drive().loadBlankCd();
            cdtools::AudioCdBurner burner(context, { track.string() });
            burner.show();
            click(burner.button(1));
            // A playlist of one track gives one entry in the table of contents when the burn
            // succeeds. A round that met the link adds nothing, and that is no failure: only the
            // total after the rounds is checked.
            burned += drives.drive().tocTracks.size() == 1 ? 1 : 0;
            ++rounds;
        }, [&] { return burned >= 3; });
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(outside))
        names.push_back(entry.path().filename().string());
    std::ifstream kept(outside / "\xC3\x89t\xC3\xA9.wav.tmp", std::ios::binary);
    // Comparing the whole list catches both directions: an added file makes it longer, and a
    // removed one leaves it empty.
    EXPECT_EQ(names, std::vector<std::string> { "\xC3\x89t\xC3\xA9.wav.tmp" }) << "a file was made or removed outside";
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "t\xC3\xA9moin") << "the file outside was written";
    // Without this check the test could pass with every burn refused, and would then say nothing
    // about the burns that do write.
    EXPECT_GE(burned, 3) << "no burn went through the folder inside in " << rounds << " rounds";
    // This folder lies beside the fixture's own scratch folder, not in it, so the test removes it
    // itself.
    fs::remove_all(outside);
}

TEST_F(CdTools, TheBurnerRefusesUnsuitableDiscsAndErasesRewritableOnes)
{
    // A finished data disc of 40960 zero bytes. Both the burn and the erase must refuse it with
    // the same text, and do so before the user is asked to confirm, hence the count of 0 further
    // down.
    drives.drive().loadPressedCd(disc::Bytes(2048 * 20, 0));
    cdtools::AudioCdBurner burner(context, { sox("un.wav", "0.3").string() });
    burner.show();
    click(burner.button(1));
    click(burner.button(2));
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 599, 599 }));
    EXPECT_EQ(dialogs.confirmations, 0);
    EXPECT_TRUE(burner.isVisible());

    dialogs.texts.clear();
    drives.drive().loadBlankCd(true);
    click(burner.button(2));
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 598 }));
    // The pointer is checked with ASSERT because the next line reads through it. The low three
    // bits of the command's second byte hold the kind of erase.
    ASSERT_NE(drives.drive().last(0xA1), nullptr);
    EXPECT_EQ(drives.drive().last(0xA1)->cdb[1] & 7, 1) << "a minimal erase";

    // A drive that never comes back after the erase fails it after a bounded wait.
    dialogs.texts.clear();
    // A first erase, left to succeed, is used to count the 0x00 commands sent ahead of the erase
    // command 0xA1. With a log of 00, 00, A1, 00 the count is 2. Given to failCommand, it lets
    // that many through, so the failure strikes in the wait after the erase and not in the checks
    // before it.
    int before = 0;
    drives.drive().log.clear();
    click(burner.button(2));
    for (const auto& command : drives.drive().log) {
        // Stops at the erase command: the 0x00 commands after it belong to the wait that has to
        // fail and must not be counted.
        if (command.cdb[0] == 0xA1)
            break;
        before += command.cdb[0] == 0x00;
    }
    drives.drive().failCommand(0x00, 2, 0x3A, 1, before);
    // The counting run left its own message in the list, so it is emptied again before the run
    // that matters.
    dialogs.texts.clear();
    click(burner.button(2));
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 597 }));
    EXPECT_TRUE(burner.button(0)->isEnabled());

    // A burn that fails shows the codec message and closes the window.
    drives.drive().clearFailures();
    // The failures set above have to be cleared first, or the burn would stop at the drive that is
    // never ready instead of at its first write.
    drives.drive().loadBlankCd(true);
    drives.drive().failCommand(0x2A, 3, 0x0C, 0);
    dialogs.texts.clear();
    click(burner.button(1));
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 593 }));
    EXPECT_FALSE(burner.isVisible());
}

TEST_F(CdTools, TheRipperCopiesANamedTrackToAnMp3File)
{
    const fs::path source = sox("source.wav", "1.5");
    loadAudioDisc({ source, sox("deux.wav", "0.5") });
    cdtools::CdRipper ripper(context, m_music.string());
    ripper.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ripper));
    ASSERT_EQ(ripper.trackList()->count(), 2);
    EXPECT_EQ(ripper.trackList()->item(0)->text().toStdString(), "Piste 1");
    EXPECT_GT(ripper.speedList()->count(), 0);

    // A ticked track without a name stops the rip before anything is copied.
    ripper.trackList()->item(1)->setCheckState(Qt::Checked);
    click(ripper.button(2));
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 607 }));
    EXPECT_TRUE(fs::is_empty(m_music));

    // "Tout" gives the artist to every track; a typed name with "/" and ".." stays a plain file name.
    ripper.artistBox()->setText("abc");
    click(ripper.button(4));
    EXPECT_EQ(ripper.trackList()->item(1)->text().toStdString(), "Abc - Piste 2");
    // Button 3 names the current row only, so the row is chosen before the boxes are filled.
    ripper.trackList()->setCurrentRow(0);
    ripper.artistBox()->setText("../../Groupe/Nom");
    ripper.titleBox()->setText("Titre");
    click(ripper.button(3));
    EXPECT_EQ(ripper.trackList()->item(0)->text().toStdString(), "../../Groupe/Nom - Titre");
    // Leaving the row and coming back makes the boxes fill again from the row's text, split at " -
    // ". Without the detour they would still hold what was typed and the two checks would prove
    // nothing.
    ripper.trackList()->setCurrentRow(1);
    ripper.trackList()->setCurrentRow(0);
    EXPECT_EQ(ripper.artistBox()->text().toStdString(), "../../Groupe/Nom");
    EXPECT_EQ(ripper.titleBox()->text().toStdString(), "Titre");
    ripper.trackList()->item(0)->setCheckState(Qt::Checked);
    // Only the first track stays ticked, which is why exactly one file is expected in the music
    // folder afterwards.
    ripper.trackList()->item(1)->setCheckState(Qt::Unchecked);
    capture(ripper, "cd-ripper");

    dialogs.texts.clear();
    click(ripper.button(2));
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 601 }));
    // Without its leading dots: a name that begins with "." is a hidden file.
    const fs::path mp3 = m_music / "_.._Groupe_Nom - Titre.mp3";
    ASSERT_TRUE(fs::exists(mp3)) << "the MP3 lies in the music folder";
    EXPECT_EQ(std::distance(fs::directory_iterator(m_music), fs::directory_iterator()), 1) << "the WAV file went";
    // The file's own stream is examined, since a WAV file merely renamed to .mp3 would pass the
    // checks on names.
    const std::string probe = runProgram({ "ffprobe", "-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels",
        "-of", "default=noprint_wrappers=1", mp3.string() });
    EXPECT_NE(probe.find("codec_name=mp3"), std::string::npos) << probe;
    EXPECT_NE(probe.find("sample_rate=44100"), std::string::npos) << probe;
    EXPECT_TRUE(ripper.button(2)->isEnabled());
}

TEST_F(CdTools, TheRipperReportsATrackItCouldNotCopy)
{
    loadAudioDisc({ sox("source.wav", "1") });
    cdtools::CdRipper ripper(context, m_music.string());
    ripper.show();
    // The name is set straight on the row, without the boxes, so that the missing-name message
    // does not stop the rip before it reads the disc.
    ripper.trackList()->item(0)->setText("Artiste - Titre");
    ripper.trackList()->item(0)->setCheckState(Qt::Checked);
    // The last argument lets one read through before the failure, so the copy breaks off after it
    // has begun, when a WAV file may already be there to remove.
    drives.drive().failCommand(0xBE, 3, 0x11, 0, 1);
    click(ripper.button(2));
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 602 }));
    EXPECT_TRUE(fs::is_empty(m_music)) << "no partial WAV is left and no MP3 made";
}

TEST_F(CdTools, ThePlayerPlaysATrackAndFollowsTheDisc)
{
    loadAudioDisc({ sox("un.wav", "2"), sox("deux.wav", "1") });
    cdtools::CdPlayer player(context);
    player.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));
    EXPECT_EQ(player.trackCount(), 2);
    EXPECT_TRUE(player.trackButton(1)->isVisible());
    // The player has more buttons than this disc has tracks; those beyond the last track exist but
    // stay hidden.
    EXPECT_FALSE(player.trackButton(2)->isVisible());

    // Buttons are counted from 0 and tracks from 1, so button 1 starts track 2. A playing track of
    // 0 means that nothing plays.
    click(player.trackButton(1));
    EXPECT_EQ(player.cdAudio().playingTrack(), 2);
    EXPECT_FALSE(player.closeButton()->isEnabled()) << "the window closes only after a stop";
    // An audio CD has 75 sectors a second, so 60 sectors are 0.8 seconds of this one-second track:
    // playback is well under way but not yet at its end when the next button is clicked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.cdAudio().sectorsPlayed() >= 60; }, 5000));
    capture(player, "cd-player");
    click(player.trackButton(0));
    EXPECT_EQ(player.cdAudio().playingTrack(), 1) << "another track starts at once";
    click(player.stopButton());
    EXPECT_EQ(player.cdAudio().playingTrack(), 0);
    EXPECT_TRUE(player.closeButton()->isEnabled());

    // Taken out: the buttons go within a tick; put back: they come back.
    drives.drive().medium = disc::testing::Medium::NoneTrayOpen;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.trackButton(0)->isVisible(); }, 3000));
    drives.drive().medium = disc::testing::Medium::Present;
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.trackButton(0)->isVisible(); }, 3000));
    click(player.closeButton());
    EXPECT_FALSE(player.isVisible());
}

TEST_F(CdTools, TheToolsWearTheirFrameBarsSkinnedListsAndRoundedCorners)
{
    loadAudioDisc({ sox("un.wav", "0.5") });
    // The picture is copied from the source tree into the install folder before the three windows
    // are built, since their context points to that folder.
    fs::create_directories(m_folder / "tarvel");
    fs::copy_file(fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel" / "116.bmp", m_folder / "tarvel" / "116.bmp",
        fs::copy_options::overwrite_existing);
    cdtools::AudioCdBurner burner(context, {});
    cdtools::CdRipper ripper(context, m_music.string());
    cdtools::CdPlayer player(context);
    // Each window is paired with the place its frame must have, in the coordinates of the frame's
    // parent.
    const std::pair<QDialog*, QRect> windows[] = { { &burner, QRect(16, 16, 489, 103) },
        { &ripper, QRect(16, 16, 585, 542) }, { &player, QRect(16, 16, 333, 201) } };
    for (const auto& [window, frame] : windows) {
        SCOPED_TRACE(window->metaObject()->className());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // A window without a mask returns an empty region, which contains no point at all. The
        // corner check alone would then pass, so the left edge and the centre are checked as well.
        const QRegion shape = window->mask();
        EXPECT_FALSE(shape.contains(QPoint(0, 0))) << "the corners are cut off";
        EXPECT_TRUE(shape.contains(QPoint(0, window->height() / 2)));
        EXPECT_TRUE(shape.contains(window->rect().center()));
        const auto* cadres = window->findChild<QWidget*>("Cadres6");
        ASSERT_NE(cadres, nullptr);
        EXPECT_EQ(cadres->geometry(), frame);
        // This loop and the next one check nothing in a window that has no such widget, so the
        // same code serves all three windows.
        for (const QProgressBar* bar : window->findChildren<QProgressBar*>()) {
            EXPECT_EQ(bar->palette().color(QPalette::Highlight), QColor(149, 169, 196));
            EXPECT_EQ(bar->palette().color(QPalette::Base), QColor(Qt::white));
        }
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            const QImage picture = list->grab().toImage();
            // The bottom right pixel lies on the frame. The mask drops the alpha byte, leaving
            // only red, green and blue to compare.
            EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1) & 0xFFFFFF, 0x808080u) << "a flat grey frame";
        }
        window->close();
    }
}

namespace {

// What a widget shows: on the screen of the X server when there is one.
QImage shown(QWidget& widget)
{
    // Pending paint events are handled first, or the picture could still show the widget as it was
    // before its last change of text.
    QApplication::processEvents();
    // The grab is taken from the top-level window at the widget's own x and y. These count from
    // its parent, so the result is right only for a widget placed directly in the window.
    if (QGuiApplication::platformName() == "xcb")
        return widget.screen()->grabWindow(widget.window()->winId(), widget.x(), widget.y(), widget.width(), widget.height()).toImage();
    return widget.grab().toImage();
}

// Gives the form in which the ripper shows its texts, with a capital first letter. The text must
// not be empty, since its first character is read without a check.
QString firstCapital(QString text)
{
    text[0] = text[0].toUpper();
    return text;
}

// The ripper's labels from top to bottom: the artist's, then the title's.
std::vector<QLabel*> labelsOf(QWidget& window)
{
    // findChildren follows the order of the object tree, not the layout, so the labels are sorted
    // by height for their index to mean a place on screen.
    auto labels = window.findChildren<QLabel*>();
    std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    return { labels.begin(), labels.end() };
}

}

TEST_F(CdTools, TheRipperShowsTheTextsOfAnAccentedLanguageFileAsWritten)
{
    // Each name of the table is one interface text of the ripper, on a button or a label.
    struct Place {
        int text;
        int button; // -1 for a label
        int label;  // its place in labelsOf
    };
    // Row i is tested with name i of the accented table. The static_assert below keeps the two the
    // same length, so a name added there needs a row here.
    constexpr Place places[] = { { cdtools::text::Close, 1, -1 }, { cdtools::text::Rip, 2, -1 },
        { cdtools::text::NameTrack, 3, -1 }, { cdtools::text::Artist, -1, 0 }, { cdtools::text::Title, -1, 1 },
        { cdtools::text::Listen, 5, -1 }, { cdtools::text::Stop, 6, -1 }, { cdtools::text::All, 4, -1 } };
    static_assert(std::size(places) == std::size(qaros::test::accentedNames));

    const fs::path install = m_folder / qaros::test::accentedFolder;
    fs::create_directories(install);
    std::string lines;
    // The file holds one line for each text number, starting at 1. Numbers without a row above
    // keep their built-in text, so the lines after them do not shift.
    for (int n = 1; n <= base::LanguageTextCount; ++n) {
        std::string line(base::builtInLanguageText(n));
        for (std::size_t i = 0; i < std::size(places); ++i)
            if (places[i].text == n)
                line = qaros::test::accentedNames[i].text;
        lines += line + "\r\n";
    }
    // Binary mode writes the carriage return and line feed exactly as they were joined above.
    std::ofstream(install / "lang.dat", std::ios::binary) << lines;
    // The built-in texts come back whatever the test's end.
    const struct Restore {
        // The language table is shared by the whole program. The copy is taken here, before the
        // file is read, and the destructor puts it back even when an ASSERT leaves the test early.
        base::LanguageTable texts = common::LanguageTexts();
        ~Restore() { common::LanguageTexts() = texts; }
    } builtIn;
    ASSERT_TRUE(common::LanguageTexts().read(install / "lang.dat"));

    loadAudioDisc({ sox("un.wav", "0.5") });
    // The ripper is given the context when it is built, so the install folder is changed before
    // that.
    context.installFolder = install;
    cdtools::CdRipper ripper(context, install / "musique");
    ripper.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ripper));
    const auto labels = labelsOf(ripper);
    ASSERT_EQ(labels.size(), 2u);
    for (std::size_t i = 0; i < std::size(places); ++i) {
        // Each name comes in two forms: the bytes as they stand in the language file, and the same
        // name in UTF-8, from which the expected text is made.
        const auto& [text, utf8] = qaros::test::accentedNames[i];
        SCOPED_TRACE(utf8);
        const QString written = firstCapital(QString::fromUtf8(utf8));
        if (places[i].button >= 0) {
            EXPECT_EQ(qttext::toQString(base::TextView(ripper.button(places[i].button)->caption())).toStdString(), written.toStdString());
            continue;
        }
        // The label as drawn equals the same label drawn with the text as written.
        QLabel& label = *labels[static_cast<std::size_t>(places[i].label)];
        EXPECT_EQ(label.text().toStdString(), written.toStdString());
        // The picture must be taken before the text is set again, since it is the reference for
        // both comparisons below.
        const QImage drawn = shown(label);
        const QString held = label.text();
        label.setText(written);
        EXPECT_TRUE(shown(label) == drawn) << "drawn otherwise than the text as written";
        // This is the counter-check: the file's bytes read as if they were UTF-8 must give another
        // picture. It shows that the comparison can tell a wrong text from a right one.
        label.setText(QString::fromUtf8(text));
        EXPECT_FALSE(shown(label) == drawn) << "the text read unconverted would show otherwise";
        // The label gets its own text back, so that the capture at the end shows the window as the
        // ripper drew it.
        label.setText(held);
    }
    capture(ripper, "cd-ripper-accented");
}

namespace {

// Types text as keys that carry it, accented letters included.
void typeText(QWidget* widget, const QString& text)
{
    // One key event is sent for each QChar, with an unknown key code, so the widget takes the
    // letter from the event's text and no keyboard layout is involved.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}

// Tracks named with every name of the table, typed into the boxes, are ripped to MP3 files that
// bear those names, one each, in a music folder under a path with capitals and accents.
TEST_F(CdTools, TheRipperNamesItsFilesAsTyped)
{
    loadAudioDisc({ sox("un.wav", "0.3") });
    const fs::path music = m_folder / qaros::test::accentedFolder / "Musique \u00c9t\u00e9";
    fs::create_directories(music);
    cdtools::CdRipper ripper(context, music.string());
    ripper.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ripper));
    ASSERT_EQ(ripper.trackList()->count(), 1);
    // The same single track is ripped once for each name. The row is therefore renamed, the
    // messages cleared and the MP3 removed in every round.
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        const QString typed = QString::fromUtf8(name.utf8);
        ripper.trackList()->setCurrentRow(0);
        ripper.artistBox()->clear();
        typeText(ripper.artistBox(), typed);
        ripper.titleBox()->clear();
        typeText(ripper.titleBox(), typed);
        click(ripper.button(3));
        EXPECT_EQ(ripper.trackList()->item(0)->text(), typed + " - " + typed);
        ripper.trackList()->item(0)->setCheckState(Qt::Checked);
        dialogs.texts.clear();
        click(ripper.button(2));
        EXPECT_EQ(dialogs.texts, (std::vector<int> { 601 }));
        // The expected file name is built from the table's text form, not from the UTF-8 form that
        // was typed, so it is turned into a path by fileNamePath before the removal below.
        const std::string file = std::string(name.text) + " - " + name.text + ".mp3";
        // Comparing the whole set also shows that no WAV file was left beside the MP3.
        EXPECT_EQ(qaros::test::namesIn(music), std::set<std::string> { file });
        fs::remove(music / base::fileNamePath(base::TextView(file)));
    }
}

// A playlist of files of every name, in a folder under a path with capitals and accents, is
// burnt whole: every file is taken and becomes a track.
TEST_F(CdTools, TheBurnerTakesFilesOfEveryName)
{
    drives.drive().loadBlankCd();
    const fs::path folder = m_folder / qaros::test::accentedFolder;
    fs::create_directories(folder);
    std::vector<std::string> playlist;
    // The files are made in a subfolder of the scratch folder, which is why the folder was created
    // first.
    for (const auto& name : qaros::test::accentedNames)
        playlist.push_back(sox((fs::path(qaros::test::accentedFolder) / (std::string(name.utf8) + ".wav")).string(), "0.2").string());
    cdtools::AudioCdBurner burner(context, playlist);
    burner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&burner));
    // The burner stops at the first file it refuses, so a single name it could not open would make
    // this count fall short.
    EXPECT_EQ(burner.writer().FileCount(), static_cast<int>(std::size(qaros::test::accentedNames)));
    click(burner.button(1));
    EXPECT_TRUE(dialogs.texts.empty());
    EXPECT_EQ(drives.drive().tocTracks.size(), std::size(qaros::test::accentedNames));
}
