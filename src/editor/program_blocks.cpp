// The program editor panel's blocks: the block on screen as text, compiled into the engine and
// decoded back from a block's listing, its bookmarks, the block and name lists, and a new block.

#include "editor/program_editor_panel.h"

#include "base/keyword_table.h"
#include "base/number_text.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "editor/editor_dialogs.h"
#include "editor/editor_texts.h"
#include "editor/program_engine.h"
#include "forms/control.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <algorithm>

namespace editor {

using common::languageText;

namespace {

// Language texts of the blocks.
enum BlockText {
    ScriptErrorAtLine = 114,
    NothingToCompile = 124,
    ChooseBlock = 125,
};

}

std::string ProgramEditorPanel::blockText() const
{
    std::string text = qttext::fromQString(m_text1->toPlainText()).bytes();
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
    m_text1->setPlainText(qttext::toQString(base::TextView(plain)));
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
    const auto text = base::trimBlanks(qttext::fromQString(m_combo1->currentText()));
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
    m_bar1->setToolTip(qttext::toQString(base::TextView(gaugeToolTip(used))));
}

bool ProgramEditorPanel::compileEditorBlock()
{
    const std::string source = kiv::trimSpaces(base::TextView(blockText())).bytes();
    if (base::trimBlanks(base::TextView(source)).empty()) {
        showLanguageText(NothingToCompile);
        return false;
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
    if (result.error == 0) {
        m_unstoredEdits = true;
        m_shownBlockText = blockText();
    }
    return result.error == 0;
}

void ProgramEditorPanel::pressCompileButton()
{
    m_text1->setFocus();
    const QTextCursor remembered = m_text1->textCursor();
    const bool newBlock = m_engine.lastProcedureKey() == 0;
    const bool compiled = compileEditorBlock();
    // A block compiled as new joins the block list, so that it is stored with the others.
    const QString key = QString::number(m_engine.lastProcedureKey());
    if (newBlock && m_engine.lastProcedureKey() != 0 && m_combo1->findText(key) < 0) {
        m_combo1->addItem(key);
        m_combo1->setEditText(key);
        refreshBlockLists();
    }
    if (compiled)
        keepEditsInItsFile();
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
    if (base::trimBlanks(qttext::fromQString(m_combo1->currentText())).empty()) {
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
    m_shownBlockText = blockText();
    nameShownBlock();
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
    if (!base::trimBlanks(qttext::fromQString(m_combo2->currentText())).empty())
        return;
    m_combo3->hide();
    m_combo15->hide();
    m_bar1->hide();
}

void ProgramEditorPanel::onBlockNameChosen(int index)
{
    if (index < 0 || base::trimBlanks(qttext::fromQString(m_combo15->currentText())).empty())
        return;
    showChosenBlock(QString::number(10 * index + 10));
    m_text1->setFocus();
}

void ProgramEditorPanel::showChosenBlock(const QString& key)
{
    // The question is about the block shown: the block list names it until the answer is given.
    if (m_engine.lastProcedureKey() != 0)
        m_combo1->setEditText(QString::number(m_engine.lastProcedureKey()));
    if (!keepOrDropTypedText())
        return;
    m_combo1->setEditText(key);
    m_engine.setLastProcedureKey(chosenBlockKey());
    decoderbloc();
}

void ProgramEditorPanel::onBookmarkChosen()
{
    const auto mark = base::trimBlanks(qttext::fromQString(m_combo3->currentText()));
    m_text1->setFocus();
    if (mark.empty())
        return;
    if (const auto found = findBookmark(blockText(), mark))
        selectInText(found->start, found->length);
}

void ProgramEditorPanel::nameShownBlock()
{
    const int key = chosenBlockKey();
    if (key % 10 == 0 && key / 10 >= 1 && key / 10 <= m_combo15->count())
        m_combo15->setCurrentIndex(key / 10 - 1);
}

void ProgramEditorPanel::refreshBlockLists()
{
    m_combo15->clear();
    m_combo16->clear();
    for (int i = 1; i <= m_combo1->count(); ++i) {
        const auto entry = qttext::toQString(base::TextView(std::to_string(10 * i) + " - " + m_engine.procedureName(i)));
        m_combo15->addItem(entry);
        m_combo16->addItem(entry);
    }
    nameShownBlock();
    m_combo15->setVisible(m_combo1->count() > 0);
    m_bar1->setVisible(m_combo1->count() > 0);
    hideBlockToolsIfNoProgram();
}

void ProgramEditorPanel::newBlock()
{
    if (!m_dialogs.choose(languageText(NewGroup), languageText(Cancel)) || !keepOrDropTypedText())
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

}
