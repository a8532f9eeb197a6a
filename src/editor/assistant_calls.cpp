// The instruction assistant's call builder: the values of the parameter rows (an entry of a
// row's list, a colour), the call written into the program text at the caret (Apply) and a call
// of the program text read back into the rows (Extract).

#include "editor/instruction_assistant.h"

#include "base/leading_number.h"
#include "base/text.h"
#include "common/colour_chooser.h"
#include "common/user_messages.h"
#include "editor/editor_dialogs.h"
#include "editor/editor_texts.h"
#include "editor/program_editor_panel.h"
#include "editor/program_lists.h"
#include "forms/control.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace editor {

namespace fs = std::filesystem;
using common::languageText;

namespace {

enum CallText {
    ReplaceHelpPage = 32,
    ErrorIn = 111,
    PlaceCaret = 131,
    NotWithSelection = 132,
};

bool onlyDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A colour box painted with a colour 0x00BBGGRR.
void paintBox(QLabel* box, std::int32_t colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    box->setPalette(palette);
}

// The statement at the caret: from after the nearest line break before it (or TAB, when tabEnds)
// up to the line's end, without the blanks at both ends; first >= last when it is blank.
struct StatementPlace {
    int first = 0;
    int last = 0;
};

StatementPlace statementAt(const QString& all, int caret, bool tabEnds)
{
    int lineStart = caret;
    while (lineStart > 0 && all[lineStart - 1] != '\n' && !(tabEnds && all[lineStart - 1] == '\t'))
        --lineStart;
    int lineEnd = all.indexOf('\n', lineStart);
    if (lineEnd < 0)
        lineEnd = all.size();
    auto blank = [](QChar c) { return c == '\n' || c == '\r' || c == '\t' || c == ' '; };
    StatementPlace place { lineStart, lineEnd - 1 };
    while (place.first < lineEnd && blank(all[place.first]))
        ++place.first;
    while (place.last > place.first && blank(all[place.last]))
        --place.last;
    return place;
}

}

void InstructionAssistant::chooseValue(int row)
{
    auto* list = m_combo11[row];
    if (list->property("numbered").toBool())
        m_text10[row]->setText(QString::number(list->currentIndex()));
    else
        m_text10[row]->setText(list->currentText());
}

void InstructionAssistant::chooseColour(int box)
{
    auto& chooser = common::Frmcoul::instance();
    chooser.aflour.clear();
    chooser.aflour1.clear();
    chooser.aflou1 = 0;
    chooser.colr1 = 1;
    const QColor shown = m_label20[box]->palette().color(QPalette::Window);
    chooser.Colr = shown.red() | shown.green() << 8 | shown.blue() << 16;
    chooser.Show();
    if (chooser.flour == 0)
        return;
    const std::int32_t c = chooser.Colr;
    paintBox(m_label20[box], c);
    const int row = static_cast<int>(std::nearbyint(base::leadingNumber(qttext::fromQString(m_label20[box]->property("row").toString()))));
    if (row >= 0 && row < MaxParameterRows)
        m_text10[row]->setText(QString::number(c));
}

std::string InstructionAssistant::rowKind(int row) const
{
    return qttext::fromQString(m_text10[row]->property("kind").toString()).bytes();
}

void InstructionAssistant::apply()
{
    auto* text1 = m_editor.text1();
    const int caret = text1->textCursor().position();
    const auto name = shownText(m_combo7);
    // A statement without option letters takes its operands straight after "(".
    const auto letter = m_combo9->count() == 0 ? std::string() : shownText(m_combo9);
    std::string call = name + "(" + letter;
    const auto add = [&call, bare = letter.empty()](const std::string& value) {
        call += (bare && call.back() == '(' ? "" : ",") + value;
    };
    for (int k = 0; k < MaxParameterRows; ++k) {
        const auto kind = rowKind(k);
        if (kind.empty())
            continue;
        std::string value;
        bool valid = true;
        if (kind == "E") {
            value = qttext::fromQString(m_combo10->currentText()).bytes();
        } else {
            value = qttext::fromQString(m_text10[k]->text()).bytes();
            if (kind == "D")
                valid = value.find('$') != std::string::npos;
            else if (kind == "A" || kind == "C")
                valid = value.find('$') == std::string::npos;
            else if (kind == "G") {
                value = base::trimBlanks(base::TextView(value)).bytes();
                if (value.empty())
                    valid = false;
                else if (onlyDigits(value))
                    valid = value.size() < 10 && std::stoll(value) <= m_combo11[k]->count();
                else
                    m_combo11[k]->setEditText({});
            }
        }
        if (!valid) {
            m_dialogs.showMessage(languageText(ErrorIn) + " : " + qttext::fromQString(m_label19[k]->text()));
            return;
        }
        add(value);
    }
    for (const auto& value : m_valuesBeyondRows)
        add(value);
    call += ")";

    const QString all = text1->toPlainText();
    const auto [first, last] = statementAt(all, caret, true);
    QTextCursor cursor = text1->textCursor();
    if (first >= last) {
        cursor.setPosition(std::min<int>(first, all.size()));
    } else {
        cursor.setPosition(first);
        cursor.setPosition(last + 1, QTextCursor::KeepAnchor);
    }
    text1->setTextCursor(cursor);
    const auto selected = base::lowerCase(base::trimBlanks(qttext::fromQString(cursor.selectedText()))).bytes();
    const auto same = base::lowerCase(name) + "(" + base::lowerCase(letter);
    if (!selected.empty() && selected.find(same) == std::string::npos
        && !m_dialogs.choose(languageText(ReplaceHelpPage), languageText(Cancel))) {
        text1->setFocus();
        return;
    }
    cursor.insertText(qttext::toQString(base::TextView(call)));
    const QTextCursor after = cursor;
    m_editor.compileEditorBlock();
    text1->setFocus();
    text1->setTextCursor(after);
}

void InstructionAssistant::extract()
{
    auto* text1 = m_editor.text1();
    const int caret = text1->textCursor().position();
    if (caret == 0) {
        m_dialogs.showMessage(common::CapitalizeFirst(languageText(PlaceCaret)));
        return;
    }
    const auto [first, last] = statementAt(text1->toPlainText(), caret, false);
    QTextCursor cursor = text1->textCursor();
    cursor.setPosition(first);
    cursor.setPosition(std::max(first, last + 1), QTextCursor::KeepAnchor);
    text1->setTextCursor(cursor);
    std::string selected = qttext::fromQString(cursor.selectedText()).bytes();
    if (selected.starts_with('!'))
        return;
    std::replace(selected.begin(), selected.end(), '\t', ' ');
    const auto statement = base::trimBlanks(base::TextView(selected)).bytes();
    const auto open = statement.find('(');
    if (!statement.ends_with(')') || open == std::string::npos) {
        m_dialogs.showMessage(common::CapitalizeFirst(languageText(NotWithSelection)));
        return;
    }
    const auto keyword = base::trimBlanks(base::TextView(statement).substr(0, open)).bytes();
    const std::string letter = open + 1 < statement.size() ? statement.substr(open + 1, 1) : std::string();
    std::string category;
    for (int i = 0; i < m_combo8->count() && category.empty(); ++i) {
        const auto entry = base::trimBlanks(qttext::fromQString(m_combo8->itemText(i))).bytes();
        std::error_code error;
        if (isPlainName(entry) && isPlainName(keyword)
            && fs::is_regular_file(foundEntry(foundEntry(instructionsFolder(), entry), keyword + ".rtf"), error))
            category = entry;
    }
    if (category.empty()) {
        m_dialogs.showMessage(common::CapitalizeFirst(languageText(NoDocumentation)));
        return;
    }
    m_doc2->hide();
    m_combo8->setEditText(qttext::toQString(base::TextView(category)));
    chooseCategory();
    m_combo7->setEditText(qttext::toQString(base::TextView(base::upperCase(keyword))));
    openInstruction();
    // A statement without option letters has its operands shown already, from just after "(".
    const bool lettered = m_combo9->count() > 0;
    if (lettered) {
        m_combo9->setEditText(qttext::toQString(base::TextView(base::upperCase(letter))));
        chooseOption();
    }
    m_doc2->show();

    // Arguments from three characters after "(" (one without a letter): split at every comma,
    // the last without its ")".
    std::vector<std::string> arguments;
    const std::size_t argumentsStart = open + (lettered ? 3 : 1);
    if (argumentsStart <= statement.size() - 1) {
        std::string rest = statement.substr(argumentsStart, statement.size() - 1 - argumentsStart);
        std::size_t at = 0;
        while (true) {
            const auto comma = rest.find(',', at);
            arguments.push_back(rest.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
            if (comma == std::string::npos)
                break;
            at = comma + 1;
        }
    }
    // The values past the option's rows are kept as they stand, for Apply to write back.
    const auto rowCount = std::min<std::size_t>(arguments.size(), m_rowCount);
    m_valuesBeyondRows.assign(arguments.begin() + rowCount, arguments.end());
    for (std::size_t r = 0; r < rowCount; ++r) {
        const auto& argument = arguments[r];
        const auto kind = rowKind(static_cast<int>(r));
        if (kind == "E") {
            m_combo10->setEditText(qttext::toQString(base::TextView(argument)));
            continue;
        }
        m_text10[r]->setText(qttext::toQString(base::TextView(argument)));
        const auto trimmed = base::trimBlanks(base::TextView(argument)).bytes();
        if (kind == "F") {
            for (auto* box : m_label20) {
                if (box->property("row").toString() != QString::number(r))
                    continue;
                if (std::none_of(trimmed.begin(), trimmed.end(), [](unsigned char c) { return std::isalpha(c) && c < 128; }))
                    paintBox(box, static_cast<std::int32_t>(base::leadingNumber(base::TextView(trimmed))));
            }
        } else if (kind == "G") {
            auto* list = m_combo11[r];
            list->setEditText({});
            const bool numbered = list->property("numbered").toBool();
            if (!numbered && onlyDigits(trimmed))
                list->setEditText(qttext::toQString(base::TextView(trimmed)));
            else if (numbered && trimmed.size() == 1 && onlyDigits(trimmed) && trimmed[0] - '0' < list->count())
                list->setEditText(list->itemText(trimmed[0] - '0'));
        }
    }
    cursor.setPosition(first);
    cursor.setPosition(first + static_cast<int>(qttext::toQString(base::TextView(statement)).size()), QTextCursor::KeepAnchor);
    text1->setTextCursor(cursor);
}

}
