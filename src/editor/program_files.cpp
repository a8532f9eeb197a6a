// The program editor panel's programs: the theme folders and their programs, a program file
// opened, stored, deleted, run for a test, and a new program begun.

#include "editor/program_editor_panel.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "editor/display_names.h"
#include "editor/editor_dialogs.h"
#include "editor/editor_texts.h"
#include "editor/program_engine.h"
#include "editor/program_error_report.h"
#include "editor/program_lists.h"
#include "editor/program_runner.h"
#include "forms/control.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"

#include <QComboBox>
#include <QFileSystemWatcher>
#include <QPlainTextEdit>

#include <algorithm>

namespace editor {

using common::languageText;
namespace fs = std::filesystem;

namespace {

// Language texts of the programs' part.
enum ProgramText {
    ReplaceProgram = 33,
    FileNotFound = 133,
    CannotLoad = 135,
    NoProgramInMemory = 136,
    KivProject = 145,
    ProgramStored = 156,
};

}

fs::path ProgramEditorPanel::desktopFolder() const
{
    const std::string desktop = m_context.currentDesktopFolder ? *m_context.currentDesktopFolder : std::string("projets");
    return m_context.installFolder / base::fileNamePath(base::TextView(desktop));
}

// Works out the folder afresh from the choosers at each call; nullopt means a typed name cannot be
// one part of a path. m_programFolder, in contrast, keeps the last folder that was valid.
std::optional<fs::path> ProgramEditorPanel::chosenProgramFolder() const
{
    if (webProjectMode)
        return webProgramFolder(webRoot(m_context.installFolder, m_context.iisWebRoot), qttext::fromQString(m_combo18->currentText()),
            qttext::fromQString(m_combo19->currentText()), languageText(IntranetSite));
    return themeProgramFolder(desktopFolder(), qttext::fromQString(m_combo4->currentText()), languageText(Divers));
}

base::Text ProgramEditorPanel::programChooserText() const
{
    return qttext::fromQString((webProjectMode ? m_combo20 : m_combo2)->currentText());
}

void ProgramEditorPanel::setProgramChooserText(base::TextView text)
{
    (webProjectMode ? m_combo20 : m_combo2)->setEditText(qttext::toQString(text));
}

void ProgramEditorPanel::listThemeFolders()
{
    // Clearing the combo box also clears its edit text, so the text is kept aside and put back
    // once the list is filled.
    const QString remembered = m_combo4->currentText();
    m_combo4->clear();
    // The editor:: prefix is needed: inside the class the bare name finds this method, not the
    // free function that reads the disk.
    setItems(m_combo4, editor::listThemeFolders(desktopFolder(), languageText(Divers)));
    m_combo4->setEditText(remembered);
}

void ProgramEditorPanel::listThemePrograms()
{
    const auto folder = chosenProgramFolder();
    // The old folder is dropped before the new one is added, so the watch follows just the folder
    // now listed. Qt warns when removePaths gets an empty list, hence the test.
    if (const QStringList watched = m_listedFolderWatch->directories(); !watched.isEmpty())
        m_listedFolderWatch->removePaths(watched);
    std::error_code error;
    if (folder && fs::is_directory(*folder, error))
        m_listedFolderWatch->addPath(qttext::pathToQString(*folder));
    if (webProjectMode) {
        m_combo20->clear();
        if (folder)
            setItems(m_combo20, listWebPrograms(*folder));
        return;
    }
    const QString shown = m_combo2->currentText();
    m_combo2->clear();
    if (folder) {
        auto programs = editor::listThemePrograms(*folder);
        // The folder was read in order of file names; the shown names can sort differently, so
        // they are sorted again without regard to case.
        std::sort(programs.begin(), programs.end(),
            [](const base::Text& a, const base::Text& b) { return base::lowerCase(a) < base::lowerCase(b); });
        setItems(m_combo2, programs);
    }
    m_combo2->setEditText(shown);
}

void ProgramEditorPanel::onThemeChosen()
{
    if (const auto folder = chosenProgramFolder())
        m_programFolder = *folder;
    // The text is emptied before the list is rebuilt, because listThemePrograms puts back whatever
    // text it finds; the old theme's program name would otherwise stay.
    m_combo2->setEditText({});
    listThemePrograms();
}

void ProgramEditorPanel::onProgramChosen()
{
    // The question is about the program open: the chooser names it until the answer is given.
    const QString chosen = m_combo2->currentText();
    if (!m_programFileName.empty())
        setProgramChooserText(themeProgramDisplayName(m_programFileName));
    if (!keepOrDropTypedText())
        return;
    // The choice is put back because the chooser was set to the open program's name above, and
    // storing that program rewrites the text as well. openProgramFile reads its name from here.
    m_combo2->setEditText(chosen);
    silentBlockKey = 0;
    openProgramFile();
}

// Loads the chosen file block by block into the engine. silentBlockKey has two roles: any value
// but 0 holds back the language text messages, and it is also the key of the block to show at the
// end. The checks before the engine reset can fail and leave the compiled program in memory; from
// the reset on, the previous program is gone.
void ProgramEditorPanel::openProgramFile()
{
    m_combo16->clear();
    m_combo15->clear();
    const auto folder = chosenProgramFolder();
    if (folder)
        m_programFolder = *folder;
    const auto chosen = base::trimBlanks(programChooserText());
    if (chosen.empty()) {
        if (!silentBlockKey)
            showLanguageText(ChooseProgram);
        return;
    }
    const auto name = programFileName(chosen, webProjectMode);
    std::error_code error;
    if (!folder || !name || !fs::is_regular_file(foundEntry(m_programFolder, *name), error)) {
        if (!silentBlockKey)
            showLanguageText(FileNotFound);
        return;
    }
    const auto file = kiv::readProgramFile(foundEntry(m_programFolder, *name));

    m_engine.reset();
    // The name stays empty while the blocks load and is set again after the last one compiles, so
    // a failed load leaves no file recorded as open.
    m_programFileName.clear();
    updateGauge();
    m_text1->clear();
    m_combo1->clear();
    m_engine.setCompiledProcedureCount(0);

    const auto count = file.program.blockCount;
    if (!file || count < 1) {
        // Nothing of the file is open: the chooser forgets the name so that
        // closing the editor does not store an empty program over the file.
        setProgramChooserText({});
        refreshBlockLists();
        updateGauge();
        if (!silentBlockKey)
            showLanguageText(CannotLoad);
        return;
    }
    for (const auto& stored : file.program.blocks) {
        // A copy is converted, since the file holds keywords as numbers and the compiler is given
        // names. storeProgramFile does the reverse.
        std::string source = stored;
        kiv::keywordNumbersToNames(source, *m_context.keywords);
        m_engine.setLastProcedureKey(0);
        // Key 0 makes the compiler place the block by its index, here the number of blocks already
        // listed: with two in the list, index 2 becomes block 3, key 30. The list must therefore
        // grow by one item per block.
        const auto result = m_engine.compile(source, 0, m_combo1->count());
        if (result.error != 0 || result.blockFull || !result.installed) {
            // Same reckoning for a block that failed: two blocks loaded before it give 10 × 3 =
            // 30.
            const int blockKey = 10 * (m_combo1->count() + 1);
            razlpa1();
            m_dialogs.showMessage(loadFailureReport(result, blockKey, file.program.version == kiv::ProgramFileVersion));
            updateGauge();
            return;
        }
        m_combo1->addItem(QString::number(m_engine.lastProcedureKey()));
    }
    m_programFileName = *name;
    m_unstoredEdits = false;
    if (count > kiv::MaxProgramBlocks) {
        if (!silentBlockKey)
            showLanguageText(CannotLoad);
    } else {
        const int shown = silentBlockKey ? silentBlockKey : 10;
        m_combo1->setEditText(QString::number(shown));
        // The loop left the last block's key in the engine; the key of the block to show replaces
        // it before decoderbloc runs.
        m_engine.setLastProcedureKey(shown);
        decoderbloc();
    }
    refreshBlockLists();
    updateGauge();
}

// Writes the compiled blocks to the file named by the chooser, or by the user when silentBlockKey
// is 0. In silent mode neither the name nor the replacement of an existing file is asked about, so
// callers such as keepEditsInItsFile must check the target first.
void ProgramEditorPanel::storeProgramFile()
{
    base::Text name = base::trimBlanks(programChooserText());
    if (!silentBlockKey) {
        const auto typed = m_dialogs.askName(languageText(KivProject), name);
        if (!typed)
            return;
        name = base::trimBlanks(*typed);
    }
    if (name.empty())
        return;
    // Kept apart from the file name, which in web mode has its blanks written "_"; the chooser's
    // text is built from this one.
    const auto shownName = base::lowerCase(name);
    const auto fileName = programFileName(name, webProjectMode);
    if (!fileName) {
        if (!silentBlockKey)
            showLanguageText(FileNotFound);
        return;
    }
    const auto target = foundEntry(m_programFolder, *fileName);
    std::error_code error;
    if (fs::exists(target, error) && !silentBlockKey
        && !m_dialogs.choose(languageText(ReplaceProgram), languageText(Cancel)))
        return;

    std::vector<std::string> blocks;
    for (int i = 1; i <= m_combo1->count(); ++i) {
        // The text comes from the engine, not from the edit box, so typed text that was not
        // compiled is not stored. Three listed blocks are read under keys 10, 20 and 30.
        auto text = m_engine.list(10 * i).text;
        kiv::keywordNamesToNumbers(text, *m_context.keywords);
        blocks.push_back(std::move(text));
    }
    std::string why;
    // A failed write returns before the name and m_unstoredEdits change, so the edits still count
    // as unstored.
    if (!kiv::writeProgramFile(target, blocks, &why)) {
        m_dialogs.showMessage(common::CapitalizeFirst(languageText(ProgramError)) + " : " + base::TextView(why));
        return;
    }
    m_programFileName = *fileName;
    m_unstoredEdits = false;
    // The list is refreshed first because doing so puts back the old chooser text; the stored
    // program's name has to be set after it.
    listThemePrograms();
    setProgramChooserText(webProjectMode ? webDisplayName(shownName, ".bin") : themeProgramDisplayName(*fileName));
    if (!silentBlockKey)
        showLanguageText(ProgramStored);
}

// True when the chooser names a file on disk other than the open one. A name with no file yet
// gives false, so it can be stored under; with no program open, any existing file counts as
// another.
bool ProgramEditorPanel::chooserNamesAnotherProgram() const
{
    const auto fileName = programFileName(base::trimBlanks(qttext::fromQString(m_combo2->currentText())), false);
    std::error_code error;
    return fileName && fs::exists(foundEntry(m_programFolder, *fileName), error)
        && !base::equalsIgnoringCase(*fileName, m_programFileName);
}

void ProgramEditorPanel::keepEditsInItsFile()
{
    if (!m_unstoredEdits || webProjectMode || base::trimBlanks(qttext::fromQString(m_combo2->currentText())).empty()
        || m_combo1->count() == 0 || chooserNamesAnotherProgram())
        return;
    // The value 1 serves here as a plain silent flag, not as a block to show. The previous value
    // is put back because openProgramFile would read it as a key.
    const std::int16_t silent = silentBlockKey;
    silentBlockKey = 1;
    storeProgramFile();
    silentBlockKey = silent;
}

// Tells onProgramChosen and newProgram whether they may go on to replace the edit text. Blank
// text, or text equal to the block as last shown, needs no question.
bool ProgramEditorPanel::keepOrDropTypedText()
{
    const std::string typed = blockText();
    if (base::trimBlanks(base::TextView(typed)).empty() || typed == m_shownBlockText)
        return true;
    // "Annuler", or the question closed, goes back to the typed text as it stands.
    if (!m_dialogs.choose(languageText(StoreProgram), languageText(Cancel)))
        return false;
    // Encoder's own steps: the block compiles, then the program goes into its own file.
    pressCompileButton();
    // Success is judged by the state left behind: the text must match the shown block and no edit
    // may remain unstored. If compiling or storing failed, the caller stops and the typed text is
    // kept.
    return blockText() == m_shownBlockText && !m_unstoredEdits;
}

void ProgramEditorPanel::deleteProgram()
{
    const auto name = base::trimBlanks(programChooserText());
    if (name.empty()) {
        showLanguageText(ChooseProgram);
        return;
    }
    if (!m_dialogs.choose(languageText(Delete) + " : " + name, languageText(Cancel)))
        return;
    const auto fileName = programFileName(name, webProjectMode);
    std::error_code error;
    if (fileName && fs::is_regular_file(foundEntry(m_programFolder, *fileName), error)) {
        // The name is taken as spelled on disk, and 4 is the length of ".bin", which
        // programFileName guarantees. "Bank.bin" gives "Bank", and from it "Bank.rtf", "Bank-rla"
        // and "Bank-rla.bin". Companions that do not exist are no failure.
        const auto found = base::fileNameText(foundEntry(m_programFolder, *fileName).filename());
        const auto base = found.substr(0, found.size() - 4);
        fs::remove(foundEntry(m_programFolder, *fileName), error);
        fs::remove(foundEntry(m_programFolder, base + ".rtf"), error);
        const auto package = foundEntry(m_programFolder, base + "-rla");
        // symlink_status looks at the entry itself, so a link to a folder does not count as a
        // package folder and is left in place.
        if (fs::is_directory(fs::symlink_status(package, error)))
            fs::remove_all(package, error);
        fs::remove(foundEntry(m_programFolder, base + "-rla.bin"), error);
    }
    listThemePrograms();
}

void ProgramEditorPanel::testRunProgram()
{
    if (!m_engine.holdsProgram()) {
        showLanguageText(NoProgramInMemory);
        return;
    }
    // The edits are stored before the run because the request names the program by its path on
    // disk.
    keepEditsInItsFile();
    RunRequest request;
    const auto folder = chosenProgramFolder();
    const auto name = programFileName(programChooserText(), webProjectMode);
    if (folder && name)
        request.programPath = foundEntry(*folder, *name);
    request.originCode = 114;
    // Both values are saved here and put back after the run, so the editor finds its current block
    // and count again whatever the run did to them.
    const int lastKey = m_engine.lastProcedureKey();
    const int count = m_engine.compiledProcedureCount();
    if (m_busyAnimation) {
        m_busyAnimation(true);
        request.windowLoaded = [this] { m_busyAnimation(false); };
    }
    // A run that ends on an error is reported by the runner, with its place and reason.
    if (m_runner)
        m_runner->runModal(request);
    common::SetToolbarClassBackground(common::ToolbarBackColor);
    // Stops the animation also when the run ended without calling windowLoaded.
    if (m_busyAnimation)
        m_busyAnimation(false);
    m_engine.setLastProcedureKey(lastKey);
    m_engine.setCompiledProcedureCount(count);
}

void ProgramEditorPanel::newProgram()
{
    if (!keepOrDropTypedText())
        return;
    razlpa1();
    // With 0, storeProgramFile asks for the new program's name instead of taking the chooser's
    // text.
    silentBlockKey = 0;
    storeProgramFile();
    m_text1->setFocus();
}

}
