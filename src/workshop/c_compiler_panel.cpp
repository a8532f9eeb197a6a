/*
 * Lets the user create, edit, rename, delete and compile the C sources of the workshop folder and
 * browse the compiler's headers. Choosing a source loads it into the code editor and records its
 * path in m_openFile, which storing and compiling depend on; emptyEditor drops both together. The
 * header view covers the same area as the editor, and the last button switches between them. List
 * entries are display forms of file names, so each action turns the chosen text back into a path
 * before touching the disk. Creating, deleting and renaming end by emptying the editor and reading
 * the source list again.
 */
#include "workshop/c_compiler_panel.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "qttext/qt_text.h"
#include "richtext/code_editor.h"
#include "workshop/c_compiler.h"
#include "workshop/texts.h"
#include "workshop/workshop_layout.h"
#include "workshop/workshop_state.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace workshop {

namespace fs = std::filesystem;

namespace {

// The list text can differ from the name on disk in its first letter, so paths made from it go
// through base::entryPath instead of being joined directly.
QString shown(const std::string& name)
{
    return qttext::toQString(common::CapitalizeFirst(base::TextView(name)));
}

std::string blanksToUnderscores(std::string name)
{
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

// A path that can't be examined counts as absent, since exists returns false when it sets the
// error.
bool isPresent(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// length counts the dot: "main.c" with 2 gives "main". A name no longer than its extension gives
// an empty string.
std::string withoutExtension(const std::string& name, std::size_t length)
{
    return name.size() > length ? name.substr(0, name.size() - length) : std::string();
}

}

CCompilerPanel::CCompilerPanel(WorkshopState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName("Picture21");
    setAutoFillBackground(true);
    m_codeEditor = new richtext::CodeEditor(this);
    m_codeEditor->setObjectName("CodeMax1");
    m_codeEditor->setProperty("Language", forms::Value(std::string("C/C++")));
    m_codeEditor->setProperty("ColorSyntax", forms::Value(true));
    m_headerView = new QPlainTextEdit(this);
    m_headerView->setObjectName("Text9");
    m_headerView->setReadOnly(true);
    m_headerView->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont code("Courier New");
    code.setStyleHint(QFont::Monospace);
    code.setPointSizeF(9.75);
    m_headerView->setFont(code);
    m_headerView->hide();
    m_headerFolders = new QComboBox(this);
    m_headerFolders->setObjectName("Combo30");
    m_headerFiles = new QComboBox(this);
    m_headerFiles->setObjectName("Combo14");
    // The list is a child of this holder, so its layout position is relative to the holder and not
    // to the panel.
    m_sourceHolder = new QWidget(this);
    m_sources = new QListWidget(m_sourceHolder);
    m_sources->setObjectName("List1");
    m_credit = new QWidget(this);
    auto* label = new QLabel(qttext::toQString(base::TextView(languageText(TinyC) + " (tcc)")), m_credit);
    label->setObjectName("Label15");
    label->move(4, 0);

    // The order fixes the button numbers: button(11) is the first entry, Create, and button(16)
    // the last, Include. Moving a caption without its handler below would put the wrong label on
    // an action.
    const int captions[6] = { Create, Delete, Rename, Store, Compile, Include };
    for (int i = 0; i < 6; ++i) {
        m_buttons[i] = new controls::FlatBtn(this);
        m_buttons[i]->setCaption(captionText(captions[i]));
    }
    button(11)->on("Click", [this](forms::Event&) { newSource(); });
    button(12)->on("Click", [this](forms::Event&) { deleteSource(); });
    button(13)->on("Click", [this](forms::Event&) { renameSource(); });
    button(14)->on("Click", [this](forms::Event&) { storeSource(); });
    button(15)->on("Click", [this](forms::Event&) { compileSource(); });
    button(16)->on("Click", [this](forms::Event&) { switchView(); });
    // activated is sent for choices made by the user and not for changes made in code, so
    // refilling the combos doesn't start these handlers; the code that refills them calls
    // listHeaderFiles itself.
    connect(m_headerFolders, &QComboBox::activated, this, [this] { chooseHeaderFolder(); });
    connect(m_headerFiles, &QComboBox::activated, this, [this] { chooseHeaderFile(); });
    connect(m_sources, &QListWidget::itemClicked, this, [this] { chooseSource(); });
}

void CCompilerPanel::layOut(const CompilerLayout& l)
{
    place(this, l.panel);
    place(m_headerFiles, l.headerFiles);
    place(m_headerFolders, l.headerFolders);
    for (int i = 0; i < 6; ++i)
        place(m_buttons[i], l.buttons[i]);
    place(m_credit, l.credit);
    place(m_codeEditor, l.editor);
    // The header view gets the editor's rectangle, so showing it covers the editor, whose text
    // stays as it was.
    place(m_headerView, l.editor);
    place(m_sourceHolder, l.sourceHolder);
    place(m_sources, l.sources);
}

// With no open path, storeSource and compileSource return at once until a source is chosen again.
void CCompilerPanel::emptyEditor()
{
    m_codeEditor->setText({});
    m_openFile.clear();
}

void CCompilerPanel::open()
{
    m_headerView->hide();
    button(16)->setCaption(captionText(Include));
    emptyEditor();
    listCSources();
    // This must come before listIncludeFolders, so that a header folder made just now already
    // shows its files. Without a compiler no folder is made, and the header combos stay empty if
    // there was none.
    if (const auto compiler = findCCompiler(m_state.installFolder))
        prepareIncludeFolder(m_state.installFolder, ownHeaderFolder(*compiler));
    listIncludeFolders();
    common::runPendingMessages();
}

void CCompilerPanel::listCSources()
{
    m_sources->clear();
    for (const auto& name : listFiles(m_state.workshopFolder, "*.c")) {
        const std::string trimmed = base::trimBlanks(base::TextView(name)).bytes();
        // Two characters are cut for ".c"; the actions append the extension again when they build
        // a path.
        if (!trimmed.empty())
            m_sources->addItem(shown(withoutExtension(trimmed, 2)));
    }
}

void CCompilerPanel::listIncludeFolders()
{
    m_headerFolders->clear();
    m_headerFiles->clear();
    const fs::path folder = includeFolder(m_state.installFolder);
    std::error_code error;
    // Both combos are already cleared here, and the choosing methods take an empty text as nothing
    // chosen.
    if (!fs::is_directory(folder, error))
        return;
    // This entry stands for the include folder itself; the other entries are its subfolders. As
    // the first item of an empty combo it becomes the current one, so the listHeaderFiles call
    // below lists the root's headers.
    m_headerFolders->addItem("Racine");
    for (const auto& name : listFolders(folder))
        m_headerFolders->addItem(shown(name));
    listHeaderFiles();
}

void CCompilerPanel::listHeaderFiles()
{
    m_headerFiles->clear();
    // The entries are shown capitalized, so the text is lowered before it is compared with
    // "racine" and looked up as a folder.
    const std::string chosen = base::lowerCase(base::trimBlanks(qttext::fromQString(m_headerFolders->currentText()))).bytes();
    if (chosen.empty())
        return;
    const fs::path root = includeFolder(m_state.installFolder);
    const fs::path folder = chosen == "racine" ? root : base::entryPath(root, base::TextView(chosen));
    for (const auto& name : listFiles(folder, "*.h")) {
        const std::string trimmed = base::trimBlanks(base::TextView(name)).bytes();
        if (!trimmed.empty())
            m_headerFiles->addItem(shown(withoutExtension(trimmed, 2)));
    }
}

void CCompilerPanel::chooseHeaderFolder()
{
    if (base::trimBlanks(qttext::fromQString(m_headerFolders->currentText())).empty())
        return;
    listHeaderFiles();
    // The text in view belonged to a header of the folder chosen before.
    m_headerView->clear();
}

void CCompilerPanel::chooseHeaderFile()
{
    const std::string name = base::trimBlanks(qttext::fromQString(m_headerFiles->currentText())).bytes();
    const std::string folderName = base::lowerCase(base::trimBlanks(qttext::fromQString(m_headerFolders->currentText()))).bytes();
    if (name.empty() || folderName.empty())
        return;
    // Choosing a header brings its view forward by itself, and the button's caption has to change
    // along with it, as in switchView.
    if (m_headerView->isHidden()) {
        button(16)->setCaption(captionText(Script));
        m_headerView->show();
    }
    const fs::path root = includeFolder(m_state.installFolder);
    const fs::path folder = folderName == "racine" ? root : base::entryPath(root, base::TextView(folderName));
    const fs::path file = base::entryPath(folder, base::TextView(name + ".h"));
    // A file that has gone since the list was filled empties the view, while one that
    // readViewedFile refuses brings a message and leaves the earlier text in place.
    if (!isPresent(file)) {
        m_headerView->clear();
        return;
    }
    const auto text = readViewedFile(file);
    if (!text) {
        showLanguageText(FileTooLarge);
        return;
    }
    m_headerView->setPlainText(qttext::toQString(base::TextView(*text)));
}

// The caption names what the next click will show: Script while the headers are in front, Include
// while the editor is.
void CCompilerPanel::switchView()
{
    if (m_headerView->isVisible()) {
        button(16)->setCaption(captionText(Include));
        m_headerView->hide();
    } else {
        button(16)->setCaption(captionText(Script));
        m_headerView->show();
        m_headerView->raise();
    }
}

// Empty when no item is current; the callers take that as nothing to do.
std::string CCompilerPanel::chosenSource() const
{
    const auto* item = m_sources->currentItem();
    return item ? base::trimBlanks(qttext::fromQString(item->text())).bytes() : std::string();
}

void CCompilerPanel::chooseSource()
{
    const std::string name = chosenSource();
    if (name.empty())
        return;
    const fs::path file = base::entryPath(m_state.workshopFolder, base::TextView(name + ".c"));
    std::string bytes;
    // The open path and the editor text change only after a complete read, so a failure leaves the
    // source opened before as it was, and the two always belong together.
    if (!isPresent(file) || !base::readWholeFile(file, bytes))
        return;
    m_openFile = file;
    m_codeEditor->setText(base::TextView(bytes));
}

bool CCompilerPanel::saveEditor(const fs::path& path)
{
    return base::writeWholeFile(path, m_codeEditor->text());
}

void CCompilerPanel::newSource()
{
    if (!confirmAction(languageText(CreateProject)))
        return;
    const auto typed = askText(languageText(Name));
    if (!typed || base::trimBlanks(*typed).empty())
        return;
    // A typed "my prog" becomes "my_prog", the same replacement compileCSource makes for its
    // working copy.
    const std::string name = blanksToUnderscores(base::trimBlanks(*typed).bytes());
    // A slash or a dot name could lead out of the workshop folder, so these are dropped without a
    // message.
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        return;
    const fs::path file = m_state.workshopFolder / base::fileNamePath(base::TextView(name + ".c"));
    // The search for an existing source goes through entryPath, as for listed names, while the new
    // file takes its name from the typed text.
    if (isPresent(base::entryPath(m_state.workshopFolder, base::TextView(name + ".c")))) {
        showLanguageText(FileExists);
        return;
    }
    base::writeWholeFile(file, newCSourceText());
    // The new source is listed but not opened; the user picks it from the list to edit it.
    emptyEditor();
    listCSources();
}

void CCompilerPanel::deleteSource()
{
    const std::string name = chosenSource();
    if (name.empty())
        return;
    const fs::path source = base::entryPath(m_state.workshopFolder, base::TextView(name + ".c"));
    // A source that has already gone skips the question, and the list is simply read again.
    // Declining the question returns early and keeps the editor's text.
    if (isPresent(source)) {
        if (!confirmAction(languageText(Delete) + " : " + common::CapitalizeFirst(base::TextView(name))))
            return;
        std::error_code error;
        fs::remove(source, error);
        common::runPendingMessages();
        // The built program goes with its source, so no program is left without one.
        const fs::path program = base::entryPath(m_state.workshopFolder, base::TextView(name + ".exe"));
        if (isPresent(program))
            fs::remove(program, error);
    }
    emptyEditor();
    listCSources();
}

void CCompilerPanel::renameSource()
{
    const std::string oldName = chosenSource();
    if (oldName.empty())
        return;
    const fs::path source = base::entryPath(m_state.workshopFolder, base::TextView(oldName + ".c"));
    if (isPresent(source)) {
        if (!confirmAction(languageText(Rename) + " : " + common::CapitalizeFirst(base::TextView(oldName))))
            return;
        const auto typed = askText(languageText(Rename), base::TextView(oldName));
        if (!typed || base::trimBlanks(*typed).empty())
            return;
        const std::string newName = blanksToUnderscores(base::trimBlanks(*typed).bytes());
        // Names that differ only in letter case count as the same, so "Test" can't be renamed to
        // "test". The slash and dot tests are those of newSource.
        if (base::equalsIgnoringCase(base::TextView(newName), base::TextView(oldName)) || newName.find('/') != std::string::npos || newName == "." || newName == "..")
            return;
        const fs::path target = m_state.workshopFolder / base::fileNamePath(base::TextView(newName + ".c"));
        if (isPresent(base::entryPath(m_state.workshopFolder, base::TextView(newName + ".c")))) {
            showLanguageText(FileExists);
            return;
        }
        std::error_code error;
        fs::rename(source, target, error);
        common::runPendingMessages();
        const fs::path program = base::entryPath(m_state.workshopFolder, base::TextView(oldName + ".exe"));
        const fs::path newProgram = m_state.workshopFolder / base::fileNamePath(base::TextView(newName + ".exe"));
        // The program follows only when the source was really renamed, and it never replaces a
        // program that already has the new name.
        if (!error && isPresent(program) && !isPresent(base::entryPath(m_state.workshopFolder, base::TextView(newName + ".exe"))))
            fs::rename(program, newProgram, error);
    }
    // The editor may hold the renamed source under its old path, and storing to that path would
    // bring the old file back.
    emptyEditor();
    listCSources();
}

void CCompilerPanel::storeSource()
{
    // An empty editor is never written, so clearing the text and pressing Store leaves the file as
    // it was.
    if (m_openFile.empty() || m_codeEditor->text().empty())
        return;
    // The name is prepared for the question only: the path "Main.c" becomes "main" and is then
    // capitalized. The save itself uses m_openFile unchanged.
    std::string name = base::lowerCase(base::fileNameText(m_openFile.lexically_relative(m_state.workshopFolder)).bytes());
    if (name.ends_with(".c"))
        name.resize(name.size() - 2);
    if (confirmAction(languageText(Store) + " : " + common::CapitalizeFirst(base::TextView(base::trimBlanks(base::TextView(name))))))
        saveEditor(m_openFile);
}

void CCompilerPanel::compileSource()
{
    if (m_openFile.empty() || m_codeEditor->text().empty())
        return;
    const fs::path source = m_openFile;
    std::string name = base::lowerCase(base::fileNameText(source.filename()).bytes());
    if (name.ends_with(".c"))
        name.resize(name.size() - 2);
    if (!confirmAction(languageText(Create) + " : " + common::CapitalizeFirst(base::TextView(base::trimBlanks(base::TextView(name))))))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    common::runPendingMessages();
    // The compiler works from the file on disk, so the editor's text has to be written before the
    // call. Agreeing to compile therefore also stores the source.
    saveEditor(m_openFile);
    const auto result = compileCSource(source, m_state.workshopFolder, compileFolder(m_state.installFolder),
        findCCompiler(m_state.installFolder));
    // Override cursors are stacked, so each set needs its own restore. It comes before the switch
    // so that the message boxes don't appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    common::runPendingMessages();
    switch (result.outcome) {
    case CompileResult::Outcome::CompilerSaid:
        // The compiler's own text is shown as it stands, so a mere warning ends here too and not
        // at CompileSucceeded.
        showMessage(base::TextView(result.output));
        common::runPendingMessages();
        return;
    case CompileResult::Outcome::NotRun:
        showMessage(languageText(ExecutionImpossible));
        common::runPendingMessages();
        return;
    case CompileResult::Outcome::NotBuilt:
        showLanguageText(CompileFailed);
        return;
    case CompileResult::Outcome::Built:
        showLanguageText(CompileSucceeded);
        return;
    }
}

}
