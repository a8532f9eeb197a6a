/*
 * Builds and runs the dialog that copies, renames and normalises MP3 files. The drive, folder and
 * file lists are tied together by FolderLists; choosing a file fills the artist and title boxes
 * and m_parsedName, which renaming and normalising a single file require. Button presses pass
 * through pressButton, and long work runs under a BusyWindow so that the user cannot start more
 * meanwhile. showAudioImporter sets the music folder, then calls loadWindow, then shows the
 * dialog, and reads the result from opt. Cleaning up happens once, on closing or in the
 * destructor.
 */
#include "soundtools/audio_importer.h"

#include "audio/sound_slots.h"
#include "base/bare_name.h"
#include "base/install_folder.h"
#include "common/escape_closes.h"
#include "common/folder_lists.h"
#include "common/host_window.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/progress_bar.h"
#include "forms/text_box.h"
#include "soundtools/artist_title.h"
#include "soundtools/mp3_samples.h"
#include "soundtools/tool_widgets.h"
#include "tarvel/factory.h"
#include "qttext/qt_text.h"

#include <QApplication>
#include <QCloseEvent>

namespace soundtools {

namespace fs = std::filesystem;

namespace {

// The number that ties the encoder's progress to this window's bar; the same one must be
// registered, set during encoding and unregistered.
constexpr std::int16_t ImporterProgressTarget = 4;
// Must equal the text splitArtistTitle gives for a part it cannot find, since renameFile refuses
// it by comparison.
constexpr const char* Unknown = "??";

// Index, left, top, width and caption text number. A row's place must equal its index, because the
// code looks rows up by place and pressButton switches on the index.
constexpr std::array<ButtonPlace, 7> ImporterButtons { {
    { 0, 600, 600, 5535, 2 }, { 1, 11600, 600, 2490, 160 }, { 2, 6390, 600, 2490, 139 }, { 3, 11640, 5980, 2415, 37 },
    { 4, 11640, 7365, 1575, 630 }, { 5, 13320, 7365, 735, 606 }, { 6, 9000, 600, 2490, 189 },
} };

// Blocks the window for as long as the object lives. Qt stacks override cursors, so the one set
// here must be taken back exactly once; the destructor does so on an early exit too.
struct BusyWindow {
    explicit BusyWindow(QWidget& window)
        : m_window(window)
    {
        // Disabled before the pending messages run, so a click already queued cannot start a
        // second job.
        m_window.setEnabled(false);
        common::runPendingMessages();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyWindow()
    {
        QApplication::restoreOverrideCursor();
        m_window.setEnabled(true);
        common::runPendingMessages();
    }

private:
    QWidget& m_window;
};

}

// m_workFiles is made from m_services, as the parameter has been moved from by then; m_services
// must therefore stay declared first.
AudioImporterWindow::AudioImporterWindow(AudioImporterServices services)
    : CommonDialog("Frmaudimport", 14685, 8475, 14200, 5250)
    , m_services(std::move(services))
    , m_workFiles(m_services.installFolder)
{
    for (const auto& [name, top] : { std::pair { "Cadres2", 5460 }, std::pair { "Cadres3", 6840 } }) {
        auto* frame = add<controls::Cadres>(name);
        frame->setMDCad(1);
        place(*frame, 240, top, 14205, 1410);
        frame->lower();
    }
    for (int index = 0; index < 7; ++index) {
        const ButtonPlace& b = ImporterButtons[std::size_t(index)];
        m_buttons[std::size_t(index)] = addCommandButton(*this, index, b.left, b.top, b.width, {});
        m_buttons[std::size_t(index)]->on("Click", [this, index](forms::Event&) { pressButton(index); });
    }
    common::closeOnEscape(*this, *m_buttons[0]);
    m_drives = add<forms::ComboBox>("Drive1");
    m_drives->setProperty("Style", 2);
    place(*m_drives, 600, 1200, 5535, 345);
    m_folders = add<forms::ListBox>("Dir1");
    place(*m_folders, 600, 1720, 5535, 3380);
    m_files = add<forms::ListBox>("File1");
    m_files->setObjectName(QStringLiteral("File1"));
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9);
    bold.setBold(true);
    m_files->setFont(bold);
    place(*m_files, 6380, 1720, 7700, 3380);
    m_importBar = addProgressBar(*this, 4080, 2880, 6615, 465, "Bar1");
    m_importBar->setVisible(false);

    addLabel(*this, "Label2", nullptr, 800, 6000, 2200, 300, 12, true);
    addLabel(*this, "Label4", nullptr, 3120, 6030, 1150, 300, 9.75, true);
    addLabel(*this, "Label5", nullptr, 7260, 6030, 850, 300, 9.75, true);
    addLabel(*this, "Label3", nullptr, 800, 7380, 2200, 300, 12, true);
    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSizeF(9.75);
    m_artist = add<forms::TextBox>("Text1");
    place(*m_artist, 4320, 6020, 2535, 375);
    m_title = add<forms::TextBox>("Text2");
    place(*m_title, 8160, 6020, 3375, 375);
    for (auto* box : { m_artist, m_title }) {
        box->setObjectName(qttext::toQString(base::TextView(box->name())));
        box->setFont(boxFont);
        box->setProperty("Alignment", 2);
        box->setProperty("BorderStyle", 0);
        box->setProperty("Text", Unknown);
    }
    m_progress = addProgressBar(*this, 3120, 7380, 8295, 345);

    m_lists = std::make_unique<common::FolderLists>(*m_drives, *m_folders, *m_files);
    m_drives->on("Click", [this](forms::Event&) {
        // FolderLists also selects drives itself; such a change must not clear the proposal or
        // open the drive again.
        if (m_lists->settingDrive())
            return;
        resetProposal();
        // When the drive cannot be opened, the list goes back to the drive of the current folder.
        if (!m_lists->openChosenDrive())
            m_lists->showDriveOfFolder();
    });
    common::onItemDoubleClick(*m_folders, [this] {
        resetProposal();
        m_lists->openEntry(m_folders->listIndex());
    });
    m_files->on("Click", [this](forms::Event&) { fileChosen(); });
}

AudioImporterWindow::~AudioImporterWindow()
{
    unload();
}

void AudioImporterWindow::attachComboSkin()
{
    m_comboSkin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
    if (!m_comboSkin)
        return;
    const fs::path folder = m_services.skinPictureFolder.empty() ? m_services.installFolder / "tarvel" : m_services.skinPictureFolder;
    m_comboSkin->p_OParentObj(this);
    m_comboSkin->p_IComboImg(QImage(qttext::pathToQString(folder / "116.bmp")));
    m_comboSkin->p_FrameColor(0x808080);
    m_comboSkin->p_FrameHighLite(0x808080);
    m_comboSkin->p_FrameStyle(tarvel::FrameFlat);
    m_comboSkin->Attatch_ComboBox();
}

void AudioImporterWindow::loadWindow()
{
    attachComboSkin();
    for (int index = 0; index < 7; ++index)
        m_buttons[std::size_t(index)]->setCaption(captionText(ImporterButtons[std::size_t(index)].text));
    for (const auto& [name, text] : { std::pair { "Label2", 37 }, std::pair { "Label3", 630 }, std::pair { "Label4", 603 },
             std::pair { "Label5", 604 } })
        static_cast<forms::Label*>(control(name))->setCaption(captionText(text));
    m_lists->setPatterns("*.mp3");
    const base::Text start = m_services.startFolder.empty() ? base::fileNameText(m_services.installFolder) : m_services.startFolder;
    m_lists->setFolder(start);
    m_lists->showDriveOfFolder();
    m_parsedName.clear();
    common::runPendingMessages();
    opt = 0;
    showEncodingProgressOn(ImporterProgressTarget, *m_progress);
    roundCorners();
}

void AudioImporterWindow::resetProposal()
{
    m_artist->setProperty("Text", Unknown);
    m_title->setProperty("Text", Unknown);
}

void AudioImporterWindow::fileChosen()
{
    const base::Text name = m_lists->selectedFile();
    if (name.empty())
        return;
    // For "03_noel-neige.mp3" this proposes "Noel" and "Neige": the leading digits are dropped and
    // the hyphen parts the two.
    const ArtistTitle proposal = splitArtistTitle(name);
    m_parsedName = proposal.parsedName;
    m_artist->setProperty("Text", proposal.artist);
    m_title->setProperty("Text", proposal.title);
}

void AudioImporterWindow::pressButton(int index)
{
    switch (index) {
    case 0:
        closeDialog();
        return;
    case 1:
        common::runPendingMessages();
        if (m_services.showDocumentation)
            m_services.showDocumentation();
        common::runPendingMessages();
        return;
    case 2:
        importFiles();
        return;
    case 3:
        renameFile();
        return;
    case 4:
        normaliseChosen();
        return;
    case 5:
        normaliseAll();
        return;
    case 6:
        common::runPendingMessages();
        if (m_services.showFileManager)
            m_services.showFileManager();
        common::runPendingMessages();
        m_lists->refreshFolders();
        m_lists->refreshFiles();
        return;
    default:
        return;
    }
}

void AudioImporterWindow::importFiles()
{
    if (!confirmedWith(139))
        return;
    const int n = m_files->count();
    if (n == 0)
        return;
    bool complete = true;
    {
        // The block ends before the result is shown, so the message meets an enabled window and
        // the normal pointer.
        const BusyWindow busy(*this);
        m_importBar->setProperty("Max", n);
        m_importBar->setProperty("Value", 0);
        m_importBar->setVisible(true);
        common::runPendingMessages();
        const fs::path target = base::fileNamePath(fchemin);
        for (int i = 0; i < n; ++i) {
            m_importBar->setProperty("Value", i);
            const base::Text name(m_files->item(i));
            const fs::path from = base::fileNamePath(m_lists->pathOf(name));
            const fs::path to = target / base::fileNamePath(name);
            // equivalent may set the code when the target does not exist yet; copy_file sets it
            // afresh, so only the copy and the rename decide the result.
            std::error_code error;
            // A file already in the music folder stays as it is.
            if (fs::equivalent(from, to, error))
                continue;
            // The copy replaces the old file only once it is whole.
            fs::path partial = to;
            partial += ".part";
            // The rename happens within the target folder and takes place only after a full copy;
            // error then tells how the last step run went.
            if (fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error))
                fs::rename(partial, to, error);
            if (error) {
                // Noted before the clean-up, which reuses error for its own outcome.
                complete = false;
                fs::remove(partial, error);
            }
            common::runPendingMessages();
        }
        m_importBar->setVisible(false);
        m_importBar->setProperty("Value", 0);
    }
    common::ShowLanguageText(complete ? 644 : 110);
    // Set even when some files failed, since others may have been copied; a refused or empty
    // import never gets here.
    opt = 1;
}

void AudioImporterWindow::renameFile()
{
    const base::Text chosen = m_lists->selectedFile();
    if (m_parsedName.empty() || chosen.empty())
        return;
    const base::Text artist = base::trimBlanks(m_artist->property("Text").toText());
    const base::Text title = base::trimBlanks(m_title->property("Text").toText());
    if (artist.empty() || title.empty() || artist == Unknown || title == Unknown)
        return;
    const fs::path from = base::fileNamePath(m_lists->pathOf(chosen));
    const fs::path to = base::fileNamePath(m_lists->pathOf(base::plainFileName(artist + " - " + title + ".mp3")));
    std::error_code error;
    // rename would replace an existing file, so it is refused here, with the boxes left for
    // another try. An unchanged name counts as existing too.
    if (fs::exists(to, error)) {
        common::ShowLanguageText(183);
        return;
    }
    fs::rename(from, to, error);
    common::runPendingMessages();
    // The chosen name may no longer exist: both the boxes and m_parsedName are cleared, so a file
    // must be chosen before the next rename.
    m_lists->refreshFiles();
    resetProposal();
    m_parsedName.clear();
}

// Decodes into slot 0, normalises there, writes a WAV work file and has it encoded over the MP3.
// Each step needs the one before; a failed write leaves an empty descriptor, and encoding is then
// skipped.
bool AudioImporterWindow::normaliseFile(const base::Text& name)
{
    const fs::path mp3 = base::fileNamePath(m_lists->pathOf(name));
    auto samples = decodeMp3ToSamples(mp3);
    if (!samples)
        return false;
    audio::SoundSlots sounds;
    sounds.slot(0) = std::move(*samples);
    // A silent file stays as it is.
    sounds.normalise(0);
    common::runPendingMessages();
    const audio::Samples& sound = sounds.slot(0);
    const bool written = m_workFiles.storeWav(m_workFiles.sound, sound.data(), std::size_t(audio::soundLength(sound)));
    common::runPendingMessages();
    // Set only around the encoding, so other encodings do not move this bar; it must go back to 0
    // on success and failure alike.
    common::Mp3ProgressTarget = ImporterProgressTarget;
    // The MP3 is replaced only by a whole new one, made from a work file written whole and read opened.
    const base::FileDescriptor work = written ? m_workFiles.open(m_workFiles.sound) : base::FileDescriptor();
    // work stays open until the function returns, as the path given to the encoder is that of the
    // held file.
    const bool stored = work && common::frmTol::instance().encodemp3(base::heldFilePath(work), mp3);
    common::runPendingMessages();
    m_progress->setProperty("Value", 0);
    common::Mp3ProgressTarget = 0;
    return stored;
}

void AudioImporterWindow::normaliseChosen()
{
    const base::Text chosen = m_lists->selectedFile();
    if (m_parsedName.empty() || chosen.empty())
        return;
    bool stored = false;
    {
        const BusyWindow busy(*this);
        stored = normaliseFile(chosen);
    }
    if (!stored)
        common::ShowLanguageText(110);
}

void AudioImporterWindow::normaliseAll()
{
    if (!confirmedWith(630))
        return;
    const int n = m_files->count();
    if (n == 0)
        return;
    bool complete = true;
    {
        const BusyWindow busy(*this);
        // normaliseFile stands on the left of && so that it runs for every file; the other way
        // round, the first failure would skip the rest.
        for (int i = 0; i < n; ++i)
            complete = normaliseFile(m_files->item(i)) && complete;
    }
    common::ShowLanguageText(complete ? 644 : 110);
}

void AudioImporterWindow::closeEvent(QCloseEvent* event)
{
    CommonDialog::closeEvent(event);
    // The base class may refuse to close; the work files and the skin are then still needed.
    if (event->isAccepted())
        unload();
}

void AudioImporterWindow::unload()
{
    // Reached from closeEvent and again from the destructor; the second call does nothing.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_workFiles.removeAll();
    stopShowingEncodingProgress(ImporterProgressTarget);
    // The skin lets go of the drive list before it goes.
    m_comboSkin.reset();
}

bool showAudioImporter(AudioImporterServices services, base::TextView musicFolder)
{
    AudioImporterWindow window(std::move(services));
    window.fchemin = base::Text(musicFolder);
    window.loadWindow();
    window.showModal();
    return window.opt == 1;
}

}
