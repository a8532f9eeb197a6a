/*
 * Drives the audio importer window over real MP3 files in scratch folders, and checks both what
 * the window shows and what is on disk. The fixture fills a source folder, opens the window on it
 * and gives it the music folder as the target; a test then chooses a file, clicks a button by its
 * number and compares. The dialogs a click raises are answered by confirmNext and
 * closeNextMessage, which must be called before that click.
 */
#include "soundtools/audio_importer.h"

#include "audio/mp3_decoder.h"
#include "audio/wav_file.h"
#include "common/folder_lists.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "forms/list_box.h"
#include "forms/text_box.h"
#include "sound_fixture.h"
#include "support/accented_names.h"
#include "support/list_rows.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace soundtools;
using namespace soundtools::test;
using common::test::click;

// The order of the members matters: source is built from folders.root, and window, declared last,
// is destroyed first, before folders stops the sound and deletes the files.
struct Importer : ::testing::Test {
    SoundFolders folders { "audio_importer" };
    fs::path source = folders.root / "disque";
    std::unique_ptr<AudioImporterWindow> window;

    Importer()
    {
        fs::create_directories(source);
        const fs::path tone = folders.makeMp3("tone.mp3", 0.5);
        fs::copy_file(tone, source / "01 - les vents - essai (live).mp3");
        fs::copy_file(tone, source / "autre.mp3");
        std::ofstream(source / "notes.txt") << "not listed";
        open(source);
    }
    // Can be called again to move to another folder. The new window is built before the assignment
    // destroys the old one, so for a moment both exist.
    void open(const fs::path& folder)
    {
        window = std::make_unique<AudioImporterWindow>(AudioImporterServices { folders.install, base::fileNameText(folder), {}, {} });
        window->fchemin = base::fileNameText(folders.music);
        window->loadWindow();
        window->show();
    }
    std::vector<std::string> listed() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < window->files().count(); ++i)
            names.push_back(window->files().item(i).bytes());
        return names;
    }
    // Selects by exact name, then calls fileChosen to bring up the proposal. A name that is not
    // listed leaves the selection as it was and reports nothing.
    void choose(const std::string& name)
    {
        for (int i = 0; i < window->files().count(); ++i)
            if (window->files().item(i) == base::TextView(name)) {
                window->files().setListIndex(i);
                window->fileChosen();
            }
    }
    std::string text(forms::TextBox& box) { return box.property("Text").toText().bytes(); }
};

TEST_F(Importer, MainRoadFilesAreRenamedImportedIntoTheMusicFolderAndNormalised)
{
    EXPECT_EQ(listed(), (std::vector<std::string> { "01 - les vents - essai (live).mp3", "autre.mp3" }));
    EXPECT_EQ(text(window->artistBox()), "??");
    // The proposal drops the leading number, the bracketed part and the extension, and gives each
    // half a capital.
    choose("01 - les vents - essai (live).mp3");
    EXPECT_EQ(text(window->artistBox()), "Les vents");
    EXPECT_EQ(text(window->titleBox()), "Essai");
    capture(*window, "importer_proposal.png");

    click(window->button(3)); // rename
    EXPECT_EQ(listed(), (std::vector<std::string> { "Les vents - Essai.mp3", "autre.mp3" }));
    // After a rename the proposal is empty again until another file is chosen.
    EXPECT_EQ(text(window->artistBox()), "??");
    EXPECT_TRUE(window->parsedName().empty());

    // Import, confirmed: every listed file lands in the music folder.
    std::ofstream(folders.music / "autre.mp3") << "an older file";
    confirmNext();
    std::string message;
    closeNextMessage(&message);
    click(window->button(2));
    EXPECT_EQ(message, "Traitement termin\xE9");
    EXPECT_EQ(window->opt, 1);
    // Equal sizes show that the short text planted as autre.mp3 in the music folder was
    // overwritten.
    for (const char* name : { "Les vents - Essai.mp3", "autre.mp3" })
        EXPECT_EQ(fs::file_size(folders.music / name), fs::file_size(source / name)) << name;
    capture(*window, "importer_imported.png");

    // Normalising the chosen file: the work file holds it at a mean level of 4000, and the MP3 is encoded anew.
    choose("autre.mp3");
    const auto before = fs::last_write_time(source / "autre.mp3");
    click(window->button(4));
    const auto normalised = audio::readEditorWav(folders.install / "temp" / "son.wav");
    ASSERT_TRUE(normalised.has_value());
    // The level is the mean of the absolute sample values, over both channels together.
    double sum = 0;
    for (const std::int16_t v : *normalised)
        sum += std::abs(int(v));
    EXPECT_NEAR(sum / double(normalised->size()), 4000, 5);
    // The music folder's copy was imported before the normalising, so it still holds the original
    // sound; equal counts show that no sample was lost or added.
    EXPECT_EQ(normalised->size(), audio::decodeMp3(folders.music / "autre.mp3")->values.size());
    EXPECT_NE(fs::last_write_time(source / "autre.mp3"), before);
    EXPECT_EQ(probed(source / "autre.mp3"), "44100,2\n");

    click(window->button(0));
    EXPECT_FALSE(window->isVisible());
    // The work file is looked for only after the window is destroyed, by when it must be gone.
    window.reset();
    EXPECT_FALSE(fs::exists(folders.install / "temp" / "son.wav"));
}

// A click on a file whose name holds accents proposes its artist and title with their plain
// letters, and the rename writes the file under them.
TEST(ImporterNames, MainRoadAnAccentedNameIsProposedWithItsPlainLetters)
{
    // The scratch folder's own name is accented too, so the install, music and source paths are
    // tested along with the file name.
    SoundFolders folders { (std::string("audio_importer_names/") + qaros::test::accentedFolder).c_str() };
    const fs::path source = folders.root / "Disque \u00c9t\u00e9";
    fs::create_directories(source);
    fs::copy_file(folders.makeMp3("tone.mp3", 0.3), source / "No\u00ebl Caf\u00e9 - Soleil \u00c9t\u00e9.mp3");
    AudioImporterWindow window(AudioImporterServices { folders.install, base::fileNameText(source), {}, {} });
    window.fchemin = base::fileNameText(folders.music);
    window.loadWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QListView* view = listViewOf(window.files());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->model()->rowCount(), 1);
    // A real click on the row, where choose calls fileChosen directly, so the list's own click
    // handling is covered as well.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowCenter(*view, 0));
    EXPECT_EQ(window.artistBox().property("Text").toText(), "Noel cafe");
    EXPECT_EQ(window.titleBox().property("Text").toText(), "Soleil ete");

    click(window.button(3)); // rename
    EXPECT_TRUE(fs::exists(source / "Noel cafe - Soleil ete.mp3"));
    EXPECT_FALSE(fs::exists(source / "No\u00ebl Caf\u00e9 - Soleil \u00c9t\u00e9.mp3"));
    click(window.button(0));
}

TEST_F(Importer, RenamingOntoAnExistingNameIsRefusedAndImportingTheMusicFolderIntoItselfLosesNothing)
{
    fs::copy_file(source / "autre.mp3", source / "Les vents - Essai (live).mp3");
    // The copy was made after the window loaded, so the list has to be read again.
    window->lists().refreshFiles();
    choose("autre.mp3");
    window->artistBox().setProperty("Text", "Les vents");
    // Typed text is used as it stands, brackets included: the two boxes give "Les vents - Essai
    // (live).mp3", the name just taken.
    window->titleBox().setProperty("Text", "Essai (live)");
    std::string message;
    closeNextMessage(&message);
    click(window->button(3));
    EXPECT_EQ(message, "Ce fichier existe d\xE9ja");
    EXPECT_TRUE(fs::exists(source / "autre.mp3"));

    // A name that begins with a dot would make a hidden file, which the list would skip.
    window->artistBox().setProperty("Text", ".38 special");
    window->titleBox().setProperty("Text", "Hold on");
    // The refused rename left autre.mp3 chosen, so this click renames that same file, and the
    // leading dot is dropped.
    click(window->button(3));
    EXPECT_EQ(listed(), (std::vector<std::string> { "01 - les vents - essai (live).mp3", "38 special - Hold on.mp3",
                            "Les vents - Essai (live).mp3" }));
    choose("38 special - Hold on.mp3");

    // A typed "??" renames nothing.
    window->artistBox().setProperty("Text", "??");
    click(window->button(3));
    EXPECT_TRUE(fs::exists(source / "38 special - Hold on.mp3"));

    // The window is now opened on the music folder itself, where an import would copy chanson.mp3
    // onto itself. The unchanged size shows that the file was not emptied on the way.
    fs::copy_file(source / "38 special - Hold on.mp3", folders.music / "chanson.mp3");
    const auto size = fs::file_size(folders.music / "chanson.mp3");
    open(folders.music);
    confirmNext();
    closeNextMessage();
    click(window->button(2));
    EXPECT_EQ(fs::file_size(folders.music / "chanson.mp3"), size);
    EXPECT_EQ(listed(), std::vector<std::string> { "chanson.mp3" });
}


TEST_F(Importer, AFileThatCannotBeImportedOrNormalisedEndsTheWorkOnAnError)
{
    // A folder in the place of one copy: the other file is imported all the same.
    fs::create_directories(folders.music / "autre.mp3" / "kept");
    // autre.mp3 in the music folder is now a folder with another inside, which neither a file copy
    // nor a plain remove can replace.
    confirmNext();
    std::string message;
    closeNextMessage(&message);
    click(window->button(2));
    EXPECT_EQ(message, "Termin\xE9 sur erreur");
    EXPECT_TRUE(fs::is_directory(folders.music / "autre.mp3" / "kept"));
    // Both source files are copies of one tone, so autre.mp3 has the size expected of the other
    // file's copy.
    EXPECT_EQ(fs::file_size(folders.music / "01 - les vents - essai (live).mp3"), fs::file_size(source / "autre.mp3"));

    // A folder where one new MP3 is written: that file stays as it was.
    fs::create_directories(source / "autre.mp3.part" / "kept");
    const auto size = fs::file_size(source / "autre.mp3");
    const auto before = fs::last_write_time(source / "01 - les vents - essai (live).mp3");
    // The import left the same text here; without clearing it, the next check could pass on the
    // old message.
    message.clear();
    confirmNext();
    closeNextMessage(&message);
    // No file is chosen here: this button normalises the listed files. The one whose .part name is
    // blocked keeps its size, while the other gets a new write time.
    click(window->button(5));
    EXPECT_EQ(message, "Termin\xE9 sur erreur");
    EXPECT_EQ(fs::file_size(source / "autre.mp3"), size);
    EXPECT_NE(fs::last_write_time(source / "01 - les vents - essai (live).mp3"), before);

    // The chosen file alone says so too.
    choose("autre.mp3");
    message.clear();
    closeNextMessage(&message);
    click(window->button(4));
    // The message may come after the click has returned, so it is waited for, up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !message.empty(); }, 5000));
    EXPECT_EQ(message, "Termin\xE9 sur erreur");
}

}
