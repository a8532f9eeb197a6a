#include "editor/program_editor_panel.h"

#include "base/keyword_table.h"
#include "base/number_text.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "editor/display_names.h"
#include "editor/editor_dialogs.h"
#include "editor/editor_texts.h"
#include "editor/instruction_assistant.h"
#include "editor/new_program.h"
#include "editor/program_engine.h"
#include "editor/program_lists.h"
#include "workshop/workshop.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <algorithm>

namespace editor {

using common::languageText;
namespace fs = std::filesystem;

namespace {

// Language texts the editor uses.
enum PanelText {
    BlockFull = 109,
    ScriptErrorAtLine = 114,
    NothingToCompile = 124,
    ChooseBlock = 125,
    Run = 141,
    Compile = 142,
    StoreInPlace = 143,
    Reload = 144,
};

QComboBox* makeCombo(QWidget* parent, bool editable)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFocusPolicy(Qt::ClickFocus);
    return combo;
}

}

void ProgramEditorPanel::setItems(QComboBox* combo, const std::vector<std::string>& items)
{
    for (const auto& item : items)
        combo->addItem(forms::toQString(item));
}

ProgramEditorPanel::ProgramEditorPanel(EditorContext context, ProgramEngine& engine, EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_engine(engine)
    , m_dialogs(dialogs)
{
    m_programFolder = desktopFolder();
    buildControls();
}

void ProgramEditorPanel::buildControls()
{
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    setPalette(back);

    auto* leftFrame = new controls::Cadres(this);
    leftFrame->setObjectName("Cadres4");
    leftFrame->setMDCad(1);
    leftFrame->setALCap(2);
    // The title tab is never wider than the frame: the frame takes its built size first.
    leftFrame->resize(12720 / forms::twipsPerPixel, 8895 / forms::twipsPerPixel);
    leftFrame->setTitre(6000);
    leftFrame->setCaption(base::upperCase(common::languageText(12)));
    m_leftFrame = leftFrame;
    m_rightFrame = new QFrame(this);
    m_rightFrame->setObjectName("Cadres2");
    m_rightFrame->setStyleSheet("#Cadres2 { border: 1px solid #B0B0B0; border-radius: 6px; background: white; }");

    m_titleStrip = new QWidget(this);
    m_label14 = new QLabel(m_titleStrip);
    QFont title("Arial");
    title.setPointSizeF(12);
    title.setBold(true);
    m_label14->setFont(title);
    m_label14->setGeometry(4, 4, 380, 26);

    m_text1 = new QPlainTextEdit(this);
    m_text1->setObjectName("Text1");
    QFont code("Courier New");
    code.setStyleHint(QFont::Monospace);
    code.setPointSizeF(9.75);
    code.setBold(true);
    m_text1->setFont(code);
    m_text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text1->setTabStopDistance(QFontMetricsF(code).horizontalAdvance(' ') * 4);
    m_text5 = new QPlainTextEdit(this);
    m_text5->setFont(code);
    m_text5->setReadOnly(true);
    m_text5->hide();

    m_bar1 = new QProgressBar(this);
    m_bar1->setRange(0, CodeAreaSize);
    m_bar1->setValue(0);
    m_bar1->setTextVisible(false);
    m_bar1->setToolTip("0%");
    m_bar1->hide();
    m_combo15 = makeCombo(this, false);
    m_combo15->hide();
    m_combo3 = makeCombo(this, false);
    m_combo3->hide();
    m_combo16 = makeCombo(this, false);
    m_combo16->hide();
    m_combo17 = makeCombo(this, false);
    m_combo17->hide();

    m_combo4 = makeCombo(this, true);
    m_combo4->setObjectName("Combo4");
    m_combo2 = makeCombo(this, true);
    m_combo2->setObjectName("Combo2");
    m_combo1 = makeCombo(this, true);
    m_combo1->setObjectName("Combo1");
    m_combo18 = makeCombo(this, true);
    m_combo18->hide();
    m_combo19 = makeCombo(this, true);
    m_combo19->hide();
    m_combo20 = makeCombo(this, true);
    m_combo20->hide();

    const int captions[4] = { Run, Compile, StoreInPlace, Reload };
    for (int i = 0; i < 4; ++i) {
        m_commands[i] = new controls::FlatBtn(this);
        m_commands[i]->setCaption(common::CapitalizeFirst(languageText(captions[i])));
    }
    m_closeButton = new controls::FlatBtn(this);
    m_closeButton->setCaption("X");
    m_splitToggle = new controls::FlatBtn(this);
    m_splitToggle->setCaption("1");

    buildMenus();
    m_assistant = new InstructionAssistant(m_context.installFolder, m_dialogs, *this, this);
    connect(this, &ProgramEditorPanel::instructionCategoriesWanted, m_assistant, [this] {
        m_assistant->workText()->clear();
        m_assistant->listInstructionCategories();
    });

    m_commands[0]->on("Click", [this](forms::Event&) {
        if (!base::trimBlanks(programChooserText()).empty())
            testRunProgram();
        else
            showLanguageText(ChooseProgram);
    });
    m_commands[1]->on("Click", [this](forms::Event&) { pressCompileButton(); });
    m_commands[2]->on("Click", [this](forms::Event&) {
        silentBlockKey = 1;
        storeProgramFile();
    });
    m_commands[3]->on("Click", [this](forms::Event&) {
        silentBlockKey = static_cast<std::int16_t>(chosenBlockKey());
        if (silentBlockKey > 0)
            openProgramFile();
    });
    m_closeButton->on("Click", [this](forms::Event&) { closePanel(); });
    m_splitToggle->on("Click", [this](forms::Event&) { toggleSplitView(); });

    connect(m_combo4, &QComboBox::activated, this, [this] { onThemeChosen(); });
    connect(m_combo2, &QComboBox::activated, this, [this] { onProgramChosen(); });
    connect(m_combo1, &QComboBox::activated, this, [this] {
        if (base::trimBlanks(forms::fromQString(m_combo1->currentText())).empty())
            return;
        m_engine.setLastProcedureKey(chosenBlockKey());
        decoderbloc();
    });
    connect(m_combo15, &QComboBox::activated, this, [this](int index) { onBlockNameChosen(index); });
    connect(m_combo3, &QComboBox::activated, this, [this] { onBookmarkChosen(); });
    connect(m_combo16, &QComboBox::activated, this, [this](int index) { showSecondPaneBlock(index); });
    connect(m_combo17, &QComboBox::activated, this, [this] { jumpToSecondPaneBookmark(); });
    connect(m_combo18, &QComboBox::activated, this, [this] { onWebSiteChosen(); });
    connect(m_combo19, &QComboBox::activated, this, [this] { onWebProjectChosen(); });
    connect(m_combo20, &QComboBox::activated, this, [this] { onWebProgramChosen(); });

    workshop::WorkshopHost host;
    host.installFolder = m_context.installFolder;
    host.programName = [this] { return programChooserText(); };
    host.themeProgramName = [this] { return forms::fromQString(m_combo2->currentText()); };
    host.webMode = [this] { return webProjectMode; };
    host.programFolder = [this] { return m_programFolder; };
    host.block.get = [this] { return blockText(); };
    host.block.set = [this](const std::string& text) { setBlockText(text); };
    m_workshop = new workshop::Workshop(std::move(host), this);
}

void ProgramEditorPanel::showLanguageText(int n)
{
    m_dialogs.showMessage(common::CapitalizeFirst(languageText(n)));
}

std::string ProgramEditorPanel::blockText() const
{
    std::string text = forms::fromQString(m_text1->toPlainText());
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

void ProgramEditorPanel::setBlockText(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i];
    m_text1->setPlainText(forms::toQString(plain));
}

void ProgramEditorPanel::selectInText(int start, int length)
{
    // Positions count the CR of every CR LF; the text box keeps only the LF.
    const std::string text = blockText();
    auto qtPosition = [&text](int position) {
        const auto end = text.begin() + std::min<std::size_t>(position, text.size());
        return position - static_cast<int>(std::count(text.begin(), end, '\r'));
    };
    QTextCursor cursor = m_text1->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_text1->setTextCursor(cursor);
    m_text1->ensureCursorVisible();
    cursor.setPosition(qtPosition(start));
    cursor.setPosition(qtPosition(start + length), QTextCursor::KeepAnchor);
    m_text1->setTextCursor(cursor);
    m_text1->ensureCursorVisible();
}

int ProgramEditorPanel::chosenBlockKey() const
{
    const auto text = base::trimBlanks(forms::fromQString(m_combo1->currentText()));
    int key = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        key = key * 10 + (c - '0');
        if (key > 32767)
            return 0;
    }
    return key;
}

void ProgramEditorPanel::updateGauge()
{
    const int used = m_engine.bytesUsed();
    m_bar1->setValue(std::clamp(used, 0, CodeAreaSize));
    m_bar1->setToolTip(forms::toQString(gaugeToolTip(used)));
}

void ProgramEditorPanel::compileEditorBlock()
{
    const std::string source = kiv::trimSpaces(blockText());
    if (base::trimBlanks(source).empty()) {
        showLanguageText(NothingToCompile);
        return;
    }
    const int count = m_combo1->count();
    m_errorSelection.reset();
    const auto result = m_engine.compile(source, m_engine.lastProcedureKey(), count);
    updateGauge();
    if (result.blockFull)
        showLanguageText(BlockFull);
    if (result.error == 0) {
        if (m_engine.lastProcedureKey() != 0) {
            m_combo1->setEditText(QString::number(m_engine.lastProcedureKey()));
            decoderbloc();
        }
        refreshBlockLists();
    } else if (result.error == 2) {
        m_dialogs.showMessage(languageText(MemoryFull));
        m_text1->setFocus();
    } else {
        m_errorSelection = errorLineSelection(blockText(), result.errorLine);
        m_dialogs.showMessage(compileErrorMessage(languageText(ScriptErrorAtLine), result.errorLine));
    }
}

void ProgramEditorPanel::pressCompileButton()
{
    m_text1->setFocus();
    const QTextCursor remembered = m_text1->textCursor();
    const bool newBlock = m_engine.lastProcedureKey() == 0;
    compileEditorBlock();
    // A block compiled as new joins the block list, so that it is stored with the others.
    const QString key = QString::number(m_engine.lastProcedureKey());
    if (newBlock && m_engine.lastProcedureKey() != 0 && m_combo1->findText(key) < 0) {
        m_combo1->addItem(key);
        m_combo1->setEditText(key);
        refreshBlockLists();
    }
    if (m_errorSelection) {
        selectInText(m_errorSelection->start, m_errorSelection->length);
        m_errorSelection.reset();
    } else {
        m_text1->setTextCursor(remembered);
    }
}

void ProgramEditorPanel::decoderbloc()
{
    m_combo3->clear();
    if (base::trimBlanks(forms::fromQString(m_combo1->currentText())).empty()) {
        showLanguageText(ChooseBlock);
        return;
    }
    const int key = chosenBlockKey();
    if (key == 0)
        return;
    const auto listing = m_engine.list(key);
    if (listing.error != 0) {
        showLanguageText(EndedOnError);
        return;
    }
    if (const auto text = editorTextOfListing(listing.text))
        setBlockText(*text);
    m_combo3->clear();
    const auto marks = bookmarkList(blockText());
    setItems(m_combo3, marks);
    const bool shown = !m_combo3->isHidden();
    if (!marks.empty() && !shown) {
        m_combo3->show();
        hideBlockToolsIfNoProgram();
    } else if (marks.empty() && shown) {
        m_combo3->hide();
        hideBlockToolsIfNoProgram();
    }
}

void ProgramEditorPanel::hideBlockToolsIfNoProgram()
{
    if (!base::trimBlanks(forms::fromQString(m_combo2->currentText())).empty())
        return;
    m_combo3->hide();
    m_combo15->hide();
    m_bar1->hide();
}

void ProgramEditorPanel::onBlockNameChosen(int index)
{
    if (index < 0 || base::trimBlanks(forms::fromQString(m_combo15->currentText())).empty())
        return;
    m_combo1->setEditText(QString::number(10 * index + 10));
    m_engine.setLastProcedureKey(chosenBlockKey());
    decoderbloc();
    m_text1->setFocus();
}

void ProgramEditorPanel::onBookmarkChosen()
{
    const auto mark = base::trimBlanks(forms::fromQString(m_combo3->currentText()));
    m_text1->setFocus();
    if (mark.empty())
        return;
    if (const auto found = findBookmark(blockText(), mark))
        selectInText(found->start, found->length);
}

void ProgramEditorPanel::refreshBlockLists()
{
    m_combo15->clear();
    m_combo16->clear();
    for (int i = 1; i <= m_combo1->count(); ++i) {
        const auto entry = forms::toQString(std::to_string(10 * i) + " - " + m_engine.procedureName(i));
        m_combo15->addItem(entry);
        m_combo16->addItem(entry);
    }
    m_combo15->setVisible(m_combo1->count() > 0);
    m_bar1->setVisible(m_combo1->count() > 0);
    hideBlockToolsIfNoProgram();
}

void ProgramEditorPanel::resetToOnePane()
{
    m_splitToggle->setCaption("1");
    m_text5->clear();
    m_text5->hide();
    m_combo17->clear();
    m_combo16->hide();
    m_combo17->hide();
    // Text1 takes the left area down to the choosers again.
    const int bottom = m_combo4->y() - 8;
    if (bottom > m_text1->y())
        m_text1->resize(m_text1->width(), bottom - m_text1->y());
}

void ProgramEditorPanel::razlpa0()
{
    m_engine.reset();
    m_text1->clear();
    m_combo1->clear();
    m_engine.setLastProcedureKey(0);
    m_combo2->setEditText({});
    m_combo20->setEditText({});
    m_programFileName.clear();
    m_bar1->hide();
    m_combo15->hide();
    m_combo3->hide();
    resetToOnePane();
    m_combo4->setEditText({});
    listThemeFolders();
    m_combo18->setEditText({});
    m_combo19->setEditText({});
    updateGauge();
}

void ProgramEditorPanel::razlpa1()
{
    m_engine.reset();
    m_text1->clear();
    m_combo1->clear();
    setBlockText(newProgramText(*m_context.keywords));
    razlpa2();
}

void ProgramEditorPanel::razlpa2()
{
    m_engine.reset();
    m_combo1->clear();
    m_engine.setLastProcedureKey(0);
    compileEditorBlock();
    m_combo1->addItem(QString::number(m_engine.lastProcedureKey()));
    m_engine.setLastProcedureKey(m_combo1->count() * 10);
    m_combo1->setEditText(QString::number(m_engine.lastProcedureKey()));
    m_combo2->setEditText({});
    m_combo20->setEditText({});
    m_programFileName.clear();
    refreshBlockLists();
}

void ProgramEditorPanel::newBlock()
{
    if (!m_dialogs.choose(languageText(NewGroup), languageText(Cancel)))
        return;
    const int key = m_combo1->count() * 10 + 10;
    const auto& keywords = *m_context.keywords;
    setBlockText("!\t---\r\n!\tKIV " + std::to_string(key) + "\r\n!\t---------------------\r\n!\r\n" + keywords.name(31)
        + "(1)\r\n" + keywords.name(34) + "(B)");
    m_engine.setLastProcedureKey(0);
    compileEditorBlock();
    m_combo1->addItem(QString::number(m_engine.lastProcedureKey()));
    m_engine.setLastProcedureKey(m_combo1->count() * 10);
    m_combo1->setEditText(QString::number(m_engine.lastProcedureKey()));
    refreshBlockLists();
    m_text1->setFocus();
}

void ProgramEditorPanel::closePanel()
{
    m_combo18->hide();
    m_combo19->hide();
    m_combo20->hide();
    showThemeEntries(true);
    m_combo4->show();
    m_combo2->show();
    if (webProjectMode)
        razlpa0();
    webProjectMode = false;
    resetToOnePane();
    const std::string chosen = base::trimBlanks(forms::fromQString(m_combo2->currentText()));
    if (!chosen.empty() && m_combo1->count() > 0) {
        // The program goes to its own file, or to a new one, without a question; another
        // program's file is not replaced unasked.
        const auto fileName = programFileName(chosen, false);
        std::error_code error;
        const bool otherProgram = fileName && fs::exists(foundEntry(m_programFolder, *fileName), error)
            && !base::equalsIgnoringCase(*fileName, m_programFileName);
        silentBlockKey = otherProgram ? 0 : 1;
        storeProgramFile();
    }
    m_workshop->panelClosed();
    hide();
    emit closed();
}

void ProgramEditorPanel::prepareForShow()
{
    const std::string desktop = m_context.currentDesktopFolder ? *m_context.currentDesktopFolder : std::string("projets");
    const auto bureau = base::upperCase(languageText(9));
    if (desktop == "projets")
        m_label14->setText(forms::toQString(bureau + " QAR OS :"));
    else
        m_label14->setText(forms::toQString(base::upperCase(removeAll(base::lowerCase(desktop), "projet")).insert(0, bureau) + " :"));
    hideBlockToolsIfNoProgram();
    m_workshop->panelOpened();
}

}
