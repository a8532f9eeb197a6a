// The instruction assistant panel: its controls and their layout, and the choosers of a help
// page's category, instruction and option, which build the parameter rows.

#include "editor/instruction_assistant.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "editor/editor_dialogs.h"
#include "editor/editor_texts.h"
#include "editor/program_lists.h"
#include "forms/control.h"
#include "richtext/rtf_reader.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace editor {

namespace fs = std::filesystem;

namespace {

// Text numbers used by this panel alone; those it shares with other parts of the editor are in
// SharedText.
enum AssistantText {
    Extract = 31,
    NoFunction = 130,
    Apply = 147,
};

// Tops of the parameter rows in twips. The steps alternate unevenly between 340 and 350, so a top
// has to be looked up, not computed. Raising MaxParameterRows without adding entries would give
// the new rows a top of 0.
constexpr int RowTops[MaxParameterRows] = { 0, 340, 690, 1030, 1380, 1720, 2070, 2420, 2760, 3110, 3450, 3790, 4140, 4480, 4830 };

// The remainder is dropped, so twips(px(t)) can come out a little below t.
int px(int twips)
{
    return twips / forms::twipsPerPixel;
}

int twips(int pixels)
{
    return pixels * forms::twipsPerPixel;
}

using common::languageText;

// Takes its geometry in twips. NoInsert keeps typed text out of the list, and ClickFocus makes the
// Tab key pass the box by.
QComboBox* makeCombo(QWidget* parent, int left, int top, int width, int height)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFocusPolicy(Qt::ClickFocus);
    combo->setGeometry(px(left), px(top), px(width), px(height));
    return combo;
}

controls::FlatBtn* makeButton(QWidget* parent, int left, int top, int width, int height, base::TextView caption)
{
    auto* button = new controls::FlatBtn(parent);
    button->setCaption(caption);
    button->setGeometry(px(left), px(top), px(width), px(height));
    return button;
}

// The plain text of a help page in Windows-1252, as the assistant's texts are: an RTF page read
// as rich text, any other as it stands.
std::string pageText(const fs::path& file)
{
    std::string bytes;
    // A file that cannot be read gives an empty page, which chooseOption treats like no page at
    // all.
    if (!base::readWholeFile(file, bytes))
        return {};
    // Decided by the content, not the extension, so a ".rtf" file holding plain text is still
    // shown.
    if (!bytes.starts_with("{\\rtf"))
        return bytes;
    return base::fromUtf8(richtext::readRtf(bytes).plainText("\r\n")).bytes();
}

}

InstructionAssistant::InstructionAssistant(fs::path installFolder, EditorDialogs& dialogs, ProgramEditorPanel& editor, QWidget* parent)
    : QWidget(parent)
    , m_installFolder(std::move(installFolder))
    , m_dialogs(dialogs)
    , m_editor(editor)
{
    setObjectName("Picture5");
    resize(px(4850), px(9000));
    m_command8 = makeButton(this, 0, 405, 1920, 375, languageText(Extract));
    m_command7 = makeButton(this, 2430, 405, 2390, 375, languageText(Apply));
    m_combo8 = makeCombo(this, 0, 760, 2410, 345);
    m_combo7 = makeCombo(this, 2430, 760, 1610, 345);
    m_combo9 = makeCombo(this, 4080, 760, 520, 345);
    m_combo9->setEditText("A");
    m_command1a = makeButton(this, 4650, 760, 165, 360, "");
    // All the rows are created once and reused; hideRows and showSection only hide, refill and
    // show them, so the row accessors stay valid whatever option is open.
    for (int i = 0; i < MaxParameterRows; ++i) {
        m_label19[i] = new QLabel(this);
        m_label19[i]->setGeometry(0, px(30 + 340 * i), px(2400), px(255));
        m_label19[i]->setStyleSheet("background: #E8E8EC; color: #303030;");
        m_text10[i] = new QLineEdit(this);
        m_text10[i]->setGeometry(px(2430), px(RowTops[i]), px(2370), px(330));
        m_combo11[i] = makeCombo(this, 3360, RowTops[i], 1440, 315);
        connect(m_combo11[i], &QComboBox::activated, this, [this, i] { chooseValue(i); });
    }
    // The six boxes start on the same spot; showSection moves one beside each colour row. A QLabel
    // has no click signal, hence the event filter.
    for (int k = 0; k < 6; ++k) {
        m_label20[k] = new QLabel(this);
        m_label20[k]->setGeometry(px(4550), px(4560), px(255), px(320));
        m_label20[k]->setAutoFillBackground(true);
        m_label20[k]->installEventFilter(this);
        m_label20[k]->setCursor(Qt::PointingHandCursor);
    }
    m_combo10 = makeCombo(this, 2430, 5280, 2370, 315);
    m_doc2 = new QPlainTextEdit(this);
    m_doc2->setGeometry(px(20), px(5880), px(4780), px(2415));
    m_combo6 = makeCombo(this, 0, 8640, 2230, 360);
    m_combo5 = makeCombo(this, 2250, 8640, 2230, 360);
    m_commnote = makeButton(this, 4510, 8640, 310, 360, "F");

    m_command8->on("Click", [this](forms::Event&) { extract(); });
    m_command7->on("Click", [this](forms::Event&) { apply(); });
    m_command1a->on("Click", [this](forms::Event&) {
        // Tested here as well because openInstruction clears the note chooser and may ask for a
        // category before it looks at the name.
        if (!shownText(m_combo7).empty())
            openInstruction();
    });
    m_commnote->on("Click", [this](forms::Event&) { runNotesCommand(); });
    // activated is sent for a user's choice only, so filling, clearing or setting the text of
    // these boxes from code does not run the handlers.
    connect(m_combo8, &QComboBox::activated, this, [this] { chooseCategory(); });
    connect(m_combo7, &QComboBox::activated, this, [this] { openInstruction(); });
    connect(m_combo9, &QComboBox::activated, this, [this] { chooseOption(); });
    connect(m_combo6, &QComboBox::activated, this, [this] { listNotes(); });
    connect(m_combo5, &QComboBox::activated, this, [this] { openNote(); });
    // Has to come last: it moves, hides and clears the controls created above.
    resetAssistant();
}

bool InstructionAssistant::eventFilter(QObject* watched, QEvent* event)
{
    // The choice is made on release, and returning true keeps that event from the label;
    // everything else takes the normal path.
    if (event->type() == QEvent::MouseButtonRelease)
        for (int k = 0; k < 6; ++k)
            if (watched == m_label20[k]) {
                chooseColour(k);
                return true;
            }
    return QWidget::eventFilter(watched, event);
}

fs::path InstructionAssistant::instructionsFolder() const
{
    return foundEntry(foundEntry(m_installFolder, "ressources"), "instructions");
}

fs::path InstructionAssistant::notesFolder() const
{
    return foundEntry(foundEntry(m_installFolder, "ressources"), "notes");
}

std::string InstructionAssistant::shownText(const QComboBox* combo) const
{
    return base::trimBlanks(qttext::fromQString(combo->currentText())).bytes();
}

void InstructionAssistant::setFontNames(const std::vector<std::string>& names)
{
    m_combo10->clear();
    QStringList sorted;
    for (const auto& name : names)
        sorted << qttext::toQString(base::TextView(name));
    sorted.sort(Qt::CaseInsensitive);
    m_combo10->addItems(sorted);
    // Set after addItems, since Qt selects the first item added to an empty box and would leave
    // its name showing.
    m_combo10->setEditText("Arial");
}

// Returns every row to its blank state before a new layout. With emptyLists false the value lists
// keep their entries, though they are hidden; showSection passes true, so it never adds to an
// older option's values.
void InstructionAssistant::hideRows(bool emptyLists)
{
    for (int i = 0; i < MaxParameterRows; ++i) {
        m_label19[i]->hide();
        m_combo11[i]->hide();
        m_text10[i]->hide();
        if (emptyLists)
            m_combo11[i]->clear();
        m_text10[i]->clear();
        m_text10[i]->setProperty("kind", QString());
        // Undoes the narrower widths showSection gives to value and colour rows.
        m_text10[i]->resize(px(2370), m_text10[i]->height());
    }
    // Hiding a box also frees it, as showSection looks for a hidden one to assign; the colour goes
    // back to the application's base colour so that an earlier choice does not show.
    for (auto* box : m_label20) {
        box->hide();
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
        box->setPalette(palette);
        box->setProperty("row", QString());
    }
    m_combo10->hide();
    m_command7->hide();
    m_rowCount = 0;
    // Values left from an extracted call belong to the rows being removed and must not outlive
    // them.
    m_valuesBeyondRows.clear();
}

void InstructionAssistant::placeSelectors(int top)
{
    // The casts give the list a single element type, without which the loop could not deduce it.
    for (QWidget* widget : { static_cast<QWidget*>(m_combo7), static_cast<QWidget*>(m_combo8), static_cast<QWidget*>(m_combo9), static_cast<QWidget*>(m_command1a) }) {
        widget->move(widget->x(), px(top));
        widget->show();
    }
}

void InstructionAssistant::placeWorkText(int top)
{
    // The work text fills the space down to 140 twips above the note choosers: with these at 8640
    // and top at 880, the height is 7620. A negative result moves the box but leaves its size
    // alone.
    const int height = twips(m_combo5->y()) - top - 140;
    m_doc2->move(m_doc2->x(), px(top));
    if (height >= 0)
        m_doc2->resize(m_doc2->width(), px(height));
}

void InstructionAssistant::layOutWithoutRows()
{
    m_command8->setGeometry(m_command8->x(), 0, px(4810), m_command8->height());
    m_command7->move(m_command7->x(), 0);
    m_command7->hide();
    placeSelectors(460);
    placeWorkText(880);
}

void InstructionAssistant::resetAssistant()
{
    // The note choosers go to the foot of the panel first, because layOutWithoutRows reaches
    // placeWorkText, which measures from m_combo5.
    const int notesTop = height() - px(360);
    m_combo5->move(m_combo5->x(), notesTop);
    m_combo6->move(m_combo6->x(), notesTop);
    m_commnote->move(m_commnote->x(), notesTop);
    hideRows(false);
    layOutWithoutRows();
    m_command8->setCaption(languageText(Extract));
    m_combo8->setEditText({});
    m_combo7->setEditText({});
    m_combo9->clear();
    m_combo9->setEditText({});
    m_doc2->clear();
}

void InstructionAssistant::listInstructionCategories()
{
    m_combo8->clear();
    m_combo7->clear();
    m_combo9->clear();
    // Without its page an option letter typed later cannot open a section of the previous
    // instruction.
    m_page.clear();
    const auto folder = instructionsFolder();
    for (const auto& name : listFolderNames(folder))
        if (isListableFolder(folder / base::fileNamePath(base::TextView(name))))
            m_combo8->addItem(qttext::toQString(common::CapitalizeFirst(base::TextView(base::trimBlanks(base::TextView(name))))));
}

void InstructionAssistant::chooseCategory()
{
    m_combo5->setEditText({});
    m_combo9->clear();
    m_combo7->clear();
    const auto category = shownText(m_combo8);
    if (category.empty()) {
        m_dialogs.showMessage(common::CapitalizeFirst(languageText(ChooseTheme)));
        return;
    }
    m_page.clear();
    // The box is editable, so the category may be anything typed; a name isPlainName refuses is
    // not made into a path and leaves the instruction list empty.
    if (isPlainName(category)) {
        const auto folder = foundEntry(instructionsFolder(), category);
        for (const auto& name : listFolderNames(folder)) {
            std::error_code error;
            // "print.rtf" is listed as "PRINT"; openInstruction adds the extension again when it
            // looks for the file.
            if (base::lowerCase(name).ends_with(".rtf") && fs::is_regular_file(folder / base::fileNamePath(base::TextView(name)), error))
                m_combo7->addItem(qttext::toQString(base::TextView(base::upperCase(name.substr(0, name.size() - 4)))));
        }
    }
    hideRows(true);
    layOutWithoutRows();
    m_doc2->clear();
}

void InstructionAssistant::openInstruction()
{
    m_combo5->setEditText({});
    const auto category = shownText(m_combo8);
    if (category.empty()) {
        m_dialogs.showMessage(common::CapitalizeFirst(languageText(ChooseTheme)));
        return;
    }
    const auto name = shownText(m_combo7);
    if (name.empty())
        return;
    // Dropped before the search, so a page that is not found leaves none loaded instead of the
    // last one.
    m_page.clear();
    std::error_code error;
    fs::path page;
    if (isPlainName(name)) {
        const auto folder = isPlainName(category) ? foundEntry(instructionsFolder(), category) : fs::path();
        // When the category is not a plain name or names no folder, the page is looked for
        // directly in the instructions folder.
        page = !folder.empty() && fs::is_directory(folder, error) ? foundEntry(folder, name + ".rtf") : foundEntry(instructionsFolder(), name + ".rtf");
    }
    if (page.empty() || !fs::is_regular_file(page, error)) {
        m_dialogs.showMessage(common::CapitalizeFirst(languageText(NoDocumentation)));
        m_doc2->clear();
        m_combo7->setEditText({});
        return;
    }
    m_page = pageText(page);
    // Option lines and section headers name the instruction as the chooser shows it.
    m_combo9->clear();
    for (const char letter : optionLetters(m_page, name))
        m_combo9->addItem(QString(QChar(letter)));
    hideRows(false);
    layOutWithoutRows();
    const auto summary = instructionSummary(m_page, name, name);
    if (summary)
        m_doc2->setPlainText(qttext::toQString(base::TextView(*summary)));
    // A statement without option letters shows its operands at once, under its summary.
    if (const auto operands = optionSection(m_page, name, 0); operands && m_combo9->count() == 0) {
        // showSection replaces the work text with the section's own, so the summary and that text
        // are joined and set only after it returns.
        showSection(0);
        m_doc2->setPlainText(qttext::toQString(base::TextView(summary.value_or(std::string()) + operands->workText)));
    }
}

void InstructionAssistant::chooseOption()
{
    const auto letter = shownText(m_combo9);
    // An empty letter or no loaded page takes the rows away without a message.
    if (m_page.empty() || letter.empty()) {
        m_combo5->setEditText({});
        hideRows(true);
        m_fontRow = -1;
        return;
    }
    // Only the first character counts, so typing "AB" opens option A.
    showSection(letter[0]);
}

// Clears the rows, then rebuilds them from the option's section in m_page, under the name now in
// the instruction chooser. The rows come first because the last one shown decides where the
// buttons, choosers and work text go. If there is no such section, a message is shown and the rows
// stay hidden.
void InstructionAssistant::showSection(char letter)
{
    m_combo5->setEditText({});
    hideRows(true);
    m_fontRow = -1;
    const auto name = shownText(m_combo7);
    const auto section = optionSection(m_page, name, letter);
    if (!section) {
        m_dialogs.showMessage(common::CapitalizeFirst(languageText(NoFunction)));
        m_doc2->clear();
        return;
    }
    // Narrowed from the full width set by layOutWithoutRows to make room for Apply, which starts
    // at 2430.
    m_command8->resize(px(2390), m_command8->height());
    m_rowCount = static_cast<int>(section->rows.size());
    int lastShown = -1;
    // r indexes the fixed row arrays and RowTops, so a section may hold at most MaxParameterRows
    // rows.
    for (std::size_t r = 0; r < section->rows.size(); ++r) {
        const auto& row = section->rows[r];
        auto* label = m_label19[r];
        label->setText(qttext::toQString(base::TextView(rowCaption(row))));
        label->show();
        lastShown = static_cast<int>(r);
        // A row without a label shows its caption alone: it has no value field and its kind stays
        // empty, yet it still counts as the last row shown.
        if (row.label.empty())
            continue;
        auto* value = m_text10[r];
        const auto showValue = [value](int width) {
            value->resize(px(width), value->height());
            value->show();
        };
        switch (row.kind) {
        case 'A':
        case 'B':
        case 'C':
        case 'D':
            showValue(2370);
            break;
        case 'G':
            // The field ends at 3330, just short of the value list at 3360.
            showValue(900);
            for (const auto& entry : row.values)
                m_combo11[r]->addItem(qttext::toQString(base::TextView(entry)));
            m_combo11[r]->setProperty("numbered", !row.rangeValues);
            m_combo11[r]->setEditText({});
            m_combo11[r]->show();
            break;
        case 'F':
            for (auto* box : m_label20) {
                // The first hidden box is taken, so boxes are handed out in row order and a
                // seventh colour row would get a field but no box. isHidden is also right while
                // the panel itself is not on screen, when isVisible would be false for every box.
                if (box->isHidden()) {
                    box->setProperty("row", QString::number(r));
                    box->move(box->x(), value->y());
                    box->show();
                    break;
                }
            }
            showValue(2080);
            break;
        case 'E':
            // There is one font list for the whole panel, moved to its row in place of the text
            // field, which stays hidden. If two rows were of this kind, the later would have it.
            m_combo10->move(m_combo10->x(), value->y());
            m_fontRow = static_cast<int>(r);
            m_combo10->show();
            break;
        default:
            break;
        }
        value->setProperty("kind", QString(QChar(row.kind)));
    }
    // With three rows the last top is 690, so the buttons go to 1100, the choosers to 1560 and the
    // work text to 1980. With no rows top is 0, which gives the 460 and 880 of layOutWithoutRows.
    const int top = lastShown >= 0 ? RowTops[lastShown] + 340 + 70 : 0;
    m_command7->move(m_command7->x(), px(top));
    m_command7->show();
    m_command8->move(m_command8->x(), px(top));
    placeSelectors(top + 460);
    m_command8->setCaption(languageText(Extract));
    placeWorkText(top + 880);
    m_doc2->setPlainText(qttext::toQString(base::TextView(section->workText)));
}

}
