/*
 * Shows the interface texts as numbered rows of a grid and lets a click on a row replace its text.
 * Grid row r stands for text r + 1, and every read or write between grid and table keeps that
 * shift. An edit goes at once into the shared table behind common::LanguageTexts(), while
 * "lang.dat" changes only when the texts are stored; restoring reads the file back over the table.
 * The button captions come from the same texts, so they are set again after each change.
 */
#include "workshop/translation_editor.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "common/escape_closes.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "workshop/texts.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace workshop {

namespace fs = std::filesystem;

Frmlocal::Frmlocal(fs::path installFolder, std::string systemLanguageName)
    : CommonDialog("Frmlocal", 12885, 8355, 12405, 7875)
    , m_installFolder(std::move(installFolder))
{
    const int lefts[4] = { 480, 2040, 3600, 5160 };
    const char* names[4] = { "command0", "command1", "command2", "command3" };
    // One index ties together the position, the object name, the caption in setCaptions and the
    // case below, so all four lists must keep the same order. The handler captures i by value
    // because the loop variable is gone when a click arrives.
    for (int i = 0; i < 4; ++i) {
        m_commands[i] = addButton(names[i], lefts[i], 360, 1440, 360);
        m_commands[i]->on("Click", [this, i](forms::Event&) {
            switch (i) {
            case 0: closeDialog(); break;
            case 1: storeTexts(); break;
            case 2: restoreTexts(); break;
            case 3: findText(); break;
            }
        });
    }
    common::closeOnEscape(*this, *m_commands[0]);
    // findText takes these three dashes as "nothing typed", so the two strings must stay equal.
    m_search = new QLineEdit(QStringLiteral("---"), this);
    m_search->setObjectName("Text1");
    m_search->setAlignment(Qt::AlignCenter);
    m_search->setFrame(false);
    QFont small("Arial");
    small.setPointSize(9);
    small.setBold(true);
    m_search->setFont(small);
    m_search->setGeometry(6780 / forms::twipsPerPixel, 380 / forms::twipsPerPixel, 2640 / forms::twipsPerPixel, 320 / forms::twipsPerPixel);
    m_language = new QLabel(qttext::toQString(base::TextView(base::upperCase(systemLanguageName))), this);
    m_language->setObjectName("Label1");
    QFont large("Arial");
    large.setPointSizeF(14.25);
    large.setBold(true);
    m_language->setFont(large);
    m_language->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_language->setGeometry(9600 / forms::twipsPerPixel, 300 / forms::twipsPerPixel, 2800 / forms::twipsPerPixel, 480 / forms::twipsPerPixel);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName("Listbur1");
    m_grid->setGeometry(480 / forms::twipsPerPixel, 960 / forms::twipsPerPixel, 11925 / forms::twipsPerPixel, 6960 / forms::twipsPerPixel);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { editText(row); });

    // The buttons and the grid must exist by now: setCaptions writes to all four buttons, and
    // fillTextGrid derives a column width from the grid's geometry.
    resultat = 0;
    setCaptions();
    fillTextGrid();
    roundCorners();
}

void Frmlocal::setCaptions()
{
    const int captions[4] = { Close, Store, Restore, Search };
    for (int i = 0; i < 4; ++i)
        m_commands[i]->setCaption(languageText(captions[i]));
}

void Frmlocal::fillTextGrid()
{
    m_grid->hide();
    m_grid->clear();
    // clear() deletes the items but keeps the table's dimensions, so rows and columns are set
    // here, before any item is placed.
    m_grid->setRowCount(base::LanguageTextCount);
    m_grid->setColumnCount(2);
    m_grid->setColumnWidth(0, 500 / forms::twipsPerPixel);
    // The second column gets what the number column leaves, less 20 pixels, so both together stay
    // narrower than the grid.
    m_grid->setColumnWidth(1, m_grid->width() - 500 / forms::twipsPerPixel - 20);
    for (int row = 0; row < base::LanguageTextCount; ++row) {
        auto* number = new QTableWidgetItem(QString::asprintf("%03d", row + 1));
        number->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        number->setBackground(QColor(0xE0, 0xE0, 0xE0));
        m_grid->setItem(row, 0, number);
        auto* text = new QTableWidgetItem(qttext::toQString(languageText(row + 1)));
        text->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_grid->setItem(row, 1, text);
    }
    m_grid->show();
}

// Both the old and the typed text are trimmed before they are compared, so adding blanks around a
// text counts as no change and leaves resultat alone. No answer from askText also changes nothing.
void Frmlocal::editText(int row)
{
    if (row < 0 || row >= base::LanguageTextCount)
        return;
    m_grid->setCurrentCell(row, 1);
    const std::string old = base::trimBlanks(qttext::fromQString(m_grid->item(row, 1)->text())).bytes();
    const auto typed = askText(languageText(Language), base::TextView(old));
    if (!typed)
        return;
    const std::string text = base::trimBlanks(*typed).bytes();
    if (text == old)
        return;
    m_grid->item(row, 1)->setText(qttext::toQString(base::TextView(text)));
    common::LanguageTexts().setText(row + 1, text);
    resultat = 1;
    // The edited text may be one of the four button captions.
    setCaptions();
}

void Frmlocal::storeTexts()
{
    const bool stored = common::LanguageTexts().save(m_installFolder / "lang.dat");
    fillTextGrid();
    showLanguageText(stored ? Updated : EndedOnError);
}

void Frmlocal::restoreTexts()
{
    // When the file cannot be read, the grid, the captions and resultat stay as they were.
    if (!common::LanguageTexts().read(m_installFolder / "lang.dat"))
        return;
    resultat = 1;
    setCaptions();
    fillTextGrid();
}

// Compares whole texts, ignoring case, from the first row down and stops at the first match; a
// match in row 41 is reported as number 42.
void Frmlocal::findText()
{
    const std::string wording = base::trimBlanks(qttext::fromQString(m_search->text())).bytes();
    if (wording.empty() || wording == "---")
        return;
    for (int row = 0; row < base::LanguageTextCount; ++row) {
        // The current cell moves along with the search, so a match is already selected when its
        // number is shown; without a match the last row ends up selected.
        m_grid->setCurrentCell(row, 1);
        if (base::equalsIgnoringCase(qttext::fromQString(m_grid->item(row, 1)->text()), base::TextView(wording))) {
            showMessage(languageText(Language) + " : " + base::TextView(std::to_string(row + 1)));
            common::runPendingMessages();
            return;
        }
    }
    showLanguageText(NotFound);
}

}
