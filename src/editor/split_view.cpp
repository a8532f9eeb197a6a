// The split view: a read-only second pane under Text1 with its own block and
// bookmark choosers.

#include "editor/program_editor_panel.h"

#include "base/text.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "editor/editor_blocks.h"
#include "editor/editor_dialogs.h"
#include "editor/editor_texts.h"
#include "editor/program_engine.h"
#include "forms/control.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace editor {

namespace {

// Drops a CR just where an LF follows it, so "a\r\nb" becomes "a\nb" while a lone CR stays in the
// text.
QString plainText(std::string_view crlf)
{
    std::string plain;
    for (std::size_t i = 0; i < crlf.size(); ++i)
        if (!(crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n'))
            plain += crlf[i];
    return qttext::toQString(base::TextView(plain));
}

// The way back from plainText: the box gives its lines separated by LF, and a CR is put before
// each, so the bookmark functions are handed CR LF text.
std::string crlfText(const QPlainTextEdit& box)
{
    std::string crlf;
    for (const char c : qttext::fromQString(box.toPlainText())) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

}

void ProgramEditorPanel::toggleSplitView()
{
    // The height both panes share, ending 8 pixels above Combo4. With Text1 at 40 and Combo4 at
    // 448 it is 400: the panes get 196 each, the second from 244 to 440, with 8 pixels between
    // them.
    const int area = m_combo4->y() - m_text1->y() - 8;
    // The button's caption is itself the state: "1" for one pane, "2" for two.
    if (m_splitToggle->caption() == "1") {
        m_splitToggle->setCaption("2");
        const int h = area / 2;
        m_text1->resize(m_text1->width(), std::max(0, h - 4));
        m_text5->setGeometry(m_text1->x(), m_text1->y() + h + 4, m_text1->width(), std::max(0, h - 4));
        m_text5->show();
        m_combo16->move(m_combo16->x(), m_text5->y());
        m_combo17->move(m_combo17->x(), m_combo16->y() + 27);
        m_combo16->show();
        m_combo17->show();
        m_combo16->raise();
        m_combo17->raise();
    } else {
        m_splitToggle->setCaption("1");
        m_text5->hide();
        m_combo16->hide();
        m_combo17->hide();
        if (area > 0)
            m_text1->resize(m_text1->width(), area);
    }
    m_text1->setFocus();
}

void ProgramEditorPanel::showSecondPaneBlock(int index)
{
    if (base::trimBlanks(qttext::fromQString(m_combo16->currentText())).empty())
        return;
    // Block keys go in steps of ten: entry 0 is key 10, entry 2 is key 30. Index -1 would give 0
    // and is stopped below, once the bookmarks of the former block are gone.
    const int key = 10 * index + 10;
    m_combo17->clear();
    if (index < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto listing = m_engine.list(key);
    // Restored before the error is looked at, so the message does not appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (listing.error != 0) {
        showLanguageText(EndedOnError);
        m_text5->setFocus();
        return;
    }
    // When the listing yields no editor text the pane keeps what it showed, and the bookmarks
    // below are read from that.
    if (const auto text = editorTextOfListing(listing.text))
        m_text5->setPlainText(plainText(*text));
    m_combo17->clear();
    // Read from the pane and not from the listing, because jumpToSecondPaneBookmark searches the
    // pane's text too.
    const auto marks = bookmarkList(crlfText(*m_text5));
    for (const auto& mark : marks)
        m_combo17->addItem(qttext::toQString(base::TextView(mark)));
    m_combo17->setVisible(!marks.empty());
    m_text5->setFocus();
}

void ProgramEditorPanel::jumpToSecondPaneBookmark()
{
    const auto mark = base::trimBlanks(qttext::fromQString(m_combo17->currentText())).bytes();
    m_text5->setFocus();
    if (mark.empty())
        return;
    const auto text = crlfText(*m_text5);
    const auto found = findBookmark(text, mark);
    if (!found)
        return;
    // findBookmark counts in CR LF text, the cursor in text without CR, so the CRs before a
    // position are taken off. In "ab\r\ncd" the c is at 4, with one CR before it: the cursor goes
    // to 3.
    auto qtPosition = [&text](int position) {
        const auto end = text.begin() + std::min<std::size_t>(position, text.size());
        return position - static_cast<int>(std::count(text.begin(), end, '\r'));
    };
    QTextCursor cursor = m_text5->textCursor();
    // Starting from the end makes the view come back up to the bookmark, wherever it stood before.
    cursor.movePosition(QTextCursor::End);
    m_text5->setTextCursor(cursor);
    cursor.setPosition(qtPosition(found->start));
    // Keeping the anchor at the start selects the whole bookmark.
    cursor.setPosition(qtPosition(found->start + found->length), QTextCursor::KeepAnchor);
    m_text5->setTextCursor(cursor);
    m_text5->ensureCursorVisible();
}

}
