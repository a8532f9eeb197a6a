/*
 * Drives the sound recorder window by its buttons and checks the sound it holds, its sixteen
 * button states and the files in the music folder. The fixture switches the shared recording input
 * to fed values before the window loads and back to the device at the end. Answers to questions
 * and messages are arranged before the click that raises them. Tests that record feed a tone
 * first, go through record(), then wait until the panel holds the sound.
 */
#include "soundtools/sound_recorder_window.h"

#include "audio/mp3_info.h"
#include "audio/wave_input.h"
#include "audio/wave_recording.h"
#include "controls/flat_button.h"
#include "controls/wave_viewer.h"
#include "dialog_driver.h"
#include "forms/text_box.h"
#include "media/media_player.h"
#include "sine.h"
#include "sound_fixture.h"

#include <QAudioDevice>
#include <QLineEdit>
#include <QMediaDevices>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace soundtools;
using namespace soundtools::test;
using common::test::click;

// The folders are declared before the window because the window takes its paths from them; in
// reverse order, the window goes first at the end.
struct Recorder : ::testing::Test {
    SoundFolders folders { "sound_recorder" };
    std::unique_ptr<SoundRecorderWindow> window
        = std::make_unique<SoundRecorderWindow>(folders.install, base::fileNameText(folders.music), nullptr);

    Recorder()
    {
        // Cleared before the window loads, so that values fed by an earlier test cannot end up in
        // this one's recording.
        audio::clearFedWaveInput();
        audio::setRecordingInput(audio::WaveInputKind::Fed);
        window->loadWindow();
        window->show();
    }
    ~Recorder() override
    {
        // The input setting outlives the fixture, so it is put back for whatever test runs next.
        audio::setRecordingInput(audio::WaveInputKind::Device);
        audio::clearFedWaveInput();
    }
    std::vector<bool> enabledButtons() const
    {
        std::vector<bool> enabled;
        // The place in the vector is the button's number; the expected vectors below rely on that.
        for (int b = 0; b < 16; ++b)
            enabled.push_back(window->button(b).buttonEnabled());
        return enabled;
    }
    void type(forms::TextBox& box, const QString& text)
    {
        // The keys go to the line edit inside the box, as a user's would. A failed ASSERT here
        // leaves only this helper, not the calling test.
        auto* line = box.findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->clear();
        QTest::keyClicks(line, text);
    }
    // Record, confirmed; during the recording, during() runs, then Finish is clicked.
    void record(const std::function<void()>& during)
    {
        // The answer and the timer are both set up before the click on Record: callers read what
        // during() stored as soon as record() returns, so it has to run while that click is still
        // being handled. The timer keeps its own copy of during and is dropped if the window goes.
        confirmNext();
        QTimer::singleShot(200, window.get(), [this, during] {
            during();
            click(window->button(2));
        });
        click(window->button(1));
    }
};

TEST_F(Recorder, MainRoadARecordingIsEditedAndStoredAsANamedMp3)
{
    const auto tone = audio::test::stereoSine(440, 44100);
    audio::feedWaveInput(tone);
    std::vector<bool> duringRecording;
    bool closedWhileRecording = true;
    record([&] {
        // The flag is -1 while a recording runs and 0 when none does.
        EXPECT_EQ(audio::RecordingActive, -1);
        duringRecording = enabledButtons();
        window->pressButton(0); // close refuses while recording
        closedWhileRecording = !window->isVisible();
        capture(*window, "recorder_recording.png");
    });
    // Finish, button 2, is the one button left on during a recording.
    std::vector<bool> onlyFinish(16, false);
    onlyFinish[2] = true;
    EXPECT_EQ(duringRecording, onlyFinish);
    EXPECT_FALSE(closedWhileRecording);
    EXPECT_EQ(window->clockText(), "00:00");
    // The sound may reach the panel after record() has returned, hence the wait. The values must
    // then equal the fed ones exactly.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->panel().loaded(); }, 5000));
    EXPECT_EQ(valuesOf(window->panel().sound()), tone);
    EXPECT_EQ(enabledButtons(), std::vector<bool>(16, true));
    EXPECT_TRUE(window->panel().viewer().sliderShown()); // drawn at zoom 20
    capture(*window, "recorder_loaded.png");

    // Cut the first stretch, then store it under the typed names.
    dragOn(pane(window->panel().viewer(), 0), Qt::LeftButton, 0, 200);
    // Read before the cut, because an edit takes the selection away. The count is in values, not
    // frames, like the sound's length below.
    const auto [start, count] = window->panel().viewer().selectedValues();
    click(window->button(11));
    EXPECT_EQ(audio::soundLength(window->panel().sound()), std::int32_t(tone.size() - std::size_t(count)));

    // Without names the MP3 is refused with a message.
    std::string message;
    closeNextMessage(&message);
    click(window->button(6));
    EXPECT_EQ(message, "Creer le fichier MP3");

    // Outer spaces go and each name gets a capital: " les vents " and "essai" give "Les vents -
    // Essai.mp3".
    type(window->artistBox(), " les vents ");
    type(window->titleBox(), "essai");
    confirmNext();
    click(window->button(6));
    const fs::path mp3 = folders.music / "Les vents - Essai.mp3";
    ASSERT_TRUE(fs::exists(mp3));
    EXPECT_EQ(probed(mp3), "44100,2\n");
    // A stored MP3 ends the work: the window closes and the recording's own file is removed.
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(fs::exists(window->recordingPath()));
    (void)start;
}

TEST_F(Recorder, AnExistingMp3IsReplacedOnlyWhenTheUserSaysSoAndTypedNamesStayInTheMusicFolder)
{
    audio::feedWaveInput(audio::test::stereoSine(440, 4410));
    record([] {});
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->panel().loaded(); }, 5000));
    // Both slashes become "_" and the first letters capitals, so "a/b" and "c\d" name one file in
    // the music folder, not a path into another.
    const fs::path existing = folders.music / "A_b - C_d.mp3";
    std::ofstream(existing) << "old";
    type(window->artistBox(), "a/b");
    type(window->titleBox(), "c\\d");
    // Saved, then "replace" declined: the old file stays.
    common::test::whenModal("Frmopt1", [](forms::Form& save) {
        // Both questions are the same form, so the second answer is arranged only once the first
        // question is up. Command1 accepts, Command2 declines.
        common::test::whenModal("Frmopt1", [](forms::Form& replace) { click(*replace.control("Command2")); });
        click(*save.control("Command1"));
    });
    click(window->button(6));
    // Leaves time for a late replacement to show; the three bytes of "old" must still be there
    // after it.
    QTest::qWait(50);
    EXPECT_EQ(fs::file_size(existing), 3u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->panel().loaded());
    EXPECT_EQ(window->mp3Path(), base::fileNameText(folders.music) + "/A_b - C_d.mp3");

    // Declining Record's question changes nothing.
    common::test::whenModal("Frmopt1", [](forms::Form& question) { click(*question.control("Command2")); });
    click(window->button(1));
    EXPECT_TRUE(window->panel().loaded());
    // The box keeps the text as typed; the replaced characters appear in the file name alone.
    EXPECT_EQ(window->artistBox().property("Text").toText(), "a/b");

    // Reset empties the window but leaves the buttons on.
    click(window->button(3));
    EXPECT_FALSE(window->panel().loaded());
    EXPECT_EQ(enabledButtons(), std::vector<bool>(16, true));
    EXPECT_EQ(window->artistBox().property("Text").toText(), "");
}

TEST_F(Recorder, AnMp3ThatCannotBeStoredKeepsTheRecordingAndSaysSo)
{
    const auto tone = audio::test::stereoSine(440, 4410);
    audio::feedWaveInput(tone);
    record([] {});
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->panel().loaded(); }, 5000));
    // A folder of the MP3's name: the encoded file cannot take its place.
    const fs::path blocked = folders.music / "Les vents - Essai.mp3";
    fs::create_directory(blocked);
    type(window->artistBox(), "les vents");
    type(window->titleBox(), "essai");
    std::string message;
    closeNextMessage(&message);
    common::test::whenModal("Frmopt1", [](forms::Form& save) {
        confirmNext(); // replace
        click(*save.control("Command1"));
    });
    click(window->button(6));
    // The error can come after the click has returned, so the message is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !message.empty(); }, 5000));
    // The text is Windows-1252, where the accented letter is the single byte E9.
    EXPECT_EQ(message, "Termin\xE9 sur erreur");
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(window->panel().loaded());
    EXPECT_EQ(valuesOf(window->panel().sound()), tone);
    EXPECT_EQ(enabledButtons(), std::vector<bool>(16, true));
    EXPECT_TRUE(fs::is_directory(blocked));
}

TEST_F(Recorder, TheMp3OfTheNamesPlaysOnTheMediaPlayerUntilStopped)
{
    media::MediaPlayer player(media::MediaPlayer::Output::Null);
    // This window takes the place of the one the fixture loaded, so it needs its own loadWindow()
    // and show().
    window = std::make_unique<SoundRecorderWindow>(folders.install, base::fileNameText(folders.music), &player);
    window->loadWindow();
    window->show();
    const fs::path mp3 = folders.makeMp3("Les vents - Essai.mp3", 2.0);
    fs::rename(mp3, folders.music / mp3.filename());
    type(window->artistBox(), "les vents");
    type(window->titleBox(), "essai");
    click(window->button(4));
    EXPECT_EQ(player.url(), (folders.music / "Les vents - Essai.mp3").string());
    // While the MP3 plays, Stop (button 5) alone is on; stopping brings all sixteen back and
    // empties the player's address.
    std::vector<bool> onlyStop(16, false);
    onlyStop[5] = true;
    EXPECT_EQ(enabledButtons(), onlyStop);
    click(window->button(5));
    EXPECT_EQ(enabledButtons(), std::vector<bool>(16, true));
    EXPECT_NE(player.playState(), media::MediaPlayer::Playing);
    EXPECT_TRUE(player.url().empty());

    // Without such a file nothing plays.
    type(window->titleBox(), "autre");
    click(window->button(4));
    EXPECT_EQ(enabledButtons(), std::vector<bool>(16, true));
}

TEST_F(Recorder, WithoutASoundInputTheWindowStaysUsable)
{
    // With a real input the click would start a true recording, so the failure can be tested only
    // on a machine without one.
    if (!QMediaDevices::defaultAudioInput().isNull())
        GTEST_SKIP() << "this machine has a sound input";
    audio::setRecordingInput(audio::WaveInputKind::Device);
    // The question comes before the input is opened, so it needs its answer here too.
    confirmNext();
    click(window->button(1));
    EXPECT_EQ(audio::RecordingActive, 0);
    EXPECT_FALSE(window->panel().loaded());
    EXPECT_EQ(enabledButtons(), std::vector<bool>(16, true));
    click(window->button(0));
    EXPECT_FALSE(window->isVisible());
}

}
