/*
 * Edits the rich-text document "Doc.rtf" of the current workshop folder and formats its selected
 * text. The toolbar, buttons, combo boxes and colour box lead to methods that act on one
 * RichTextBox, and the formatting methods hand the focus back to its editor so that typing can go
 * on. Edits stay in memory until store writes them; load and reload replace them from disk. The
 * folder is read from the shared WorkshopState at each call, so it must be set before any of these
 * three runs.
 */
#include "workshop/documentation_panel.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/colour_chooser.h"
#include "common/pending_messages.h"
#include "controls/flat_button.h"
#include "forms/font_families.h"
#include "qttext/qt_text.h"
#include "richtext/rich_text_box.h"
#include "workshop/texts.h"
#include "workshop/workshop_layout.h"
#include "workshop/workshop_state.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QTextEdit>
#include <QToolBar>

namespace workshop {

namespace fs = std::filesystem;

namespace {

// Colours here keep red in the low byte, the reverse of the usual 0xRRGGBB. 0xFF8000 gives red
// 0x00, green 0x80 and blue 0xFF.
QColor qtColour(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QWidget* makeRule(QWidget* parent)
{
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet("color: #B0B0B0;");
    return rule;
}

}

DocumentationPanel::DocumentationPanel(WorkshopState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName("Picture17");
    setAutoFillBackground(true);
    m_text = new richtext::RichTextBox(this);
    m_text->setObjectName("Textdoc1");
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName("Toolbar1");
    const QString faces[7] = { QStringLiteral("G"), QStringLiteral("I"), QStringLiteral("S"), QStringLiteral("\u2022"), QStringLiteral("\u2261\u2190"),
        QStringLiteral("\u2261"), QStringLiteral("\u2192\u2261") };
    // i is captured by value and pressFormatButton counts from 1, so the first face "G" reaches
    // case 1, bold. The first three faces are drawn in the style they apply.
    for (int i = 0; i < 7; ++i) {
        auto* action = m_toolbar->addAction(faces[i]);
        QFont font = action->font();
        font.setBold(i == 0);
        font.setItalic(i == 1);
        font.setUnderline(i == 2);
        action->setFont(font);
        connect(action, &QAction::triggered, this, [this, i] { pressFormatButton(i + 1); });
    }
    m_fontNames = new QComboBox(this);
    m_fontNames->setObjectName("Combo28");
    m_fontNames->addItems(forms::fontFamilies());
    m_fontSizes = new QComboBox(this);
    m_fontSizes->setObjectName("Combo29");
    for (int size = 6; size <= 120; ++size)
        m_fontSizes->addItem(QString::number(size));
    m_colourBox = new QFrame(this);
    m_colourBox->setObjectName("Picture18");
    m_colourBox->setAutoFillBackground(true);
    static_cast<QFrame*>(m_colourBox)->setFrameShape(QFrame::Box);
    // A QFrame has no click signal, so the panel watches the box's events and eventFilter picks
    // out the mouse release.
    m_colourBox->installEventFilter(this);
    m_topRule = makeRule(this);
    m_bottomRule = makeRule(this);

    const int captions[3] = { Store, Reload, Title };
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new controls::FlatBtn(this);
        m_buttons[i]->setCaption(captionText(captions[i]));
    }
    // button subtracts 7 from its number, so 7, 8 and 9 are m_buttons 0, 1 and 2, captioned Store,
    // Reload and Title above.
    button(7)->on("Click", [this](forms::Event&) { store(); });
    button(8)->on("Click", [this](forms::Event&) { reload(); });
    button(9)->on("Click", [this](forms::Event&) { insertSectionHead(); });
    // Qt sends activated for a choice made by the user, not when code changes the current item, so
    // setting a combo box from code leaves the text alone.
    connect(m_fontNames, &QComboBox::activated, this, [this] { chooseFontName(); });
    connect(m_fontSizes, &QComboBox::activated, this, [this] { chooseFontSize(); });
}

void DocumentationPanel::layOut(const DocumentationLayout& l)
{
    place(this, l.panel);
    place(m_text, l.text);
    place(m_toolbar, l.toolbar);
    place(m_fontNames, l.fontNames);
    place(m_fontSizes, l.fontSizes);
    place(m_colourBox, l.colourBox);
    for (int i = 0; i < 3; ++i)
        place(m_buttons[i], l.buttons[i]);
    place(m_topRule, { 0, l.topRuleY, l.panel.width, 15 });
    place(m_bottomRule, { 0, l.bottomRuleY, l.panel.width, 15 });
}

bool DocumentationPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_colourBox && event->type() == QEvent::MouseButtonRelease)
        chooseColour();
    return QWidget::eventFilter(watched, event);
}

fs::path DocumentationPanel::documentPath() const
{
    return m_state.workshopFolder / "Doc.rtf";
}

void DocumentationPanel::emptyDocument()
{
    m_text->setRtf({});
    m_text->editor()->update();
}

// Unlike reload, this empties the editor when there is no file, so that the text of the program
// shown before does not stay.
void DocumentationPanel::load()
{
    const fs::path path = base::entryPath(m_state.workshopFolder, "Doc.rtf");
    std::error_code error;
    if (fs::is_regular_file(path, error))
        m_text->loadFile(path);
    else
        emptyDocument();
}

void DocumentationPanel::store()
{
    // The new file replaces the old one only once it is whole.
    const fs::path existing = base::entryPath(m_state.workshopFolder, "Doc.rtf");
    const fs::path path = documentPath();
    const bool saved = m_text->saveFile(path);
    // entryPath can find the document under another letter case, such as "doc.rtf". The save goes
    // to "Doc.rtf", and the other spelling is removed afterwards so that the folder does not keep
    // two documents.
    if (saved && existing != path) {
        std::error_code error;
        fs::remove(existing, error);
    }
    common::runPendingMessages();
    showLanguageText(saved ? Updated : EndedOnError);
}

// With no file on disk the text being edited stays as it is.
void DocumentationPanel::reload()
{
    const fs::path path = base::entryPath(m_state.workshopFolder, "Doc.rtf");
    std::error_code error;
    if (fs::is_regular_file(path, error))
        m_text->loadFile(path);
}

void DocumentationPanel::insertSectionHead()
{
    const auto name = askText(languageText(Title));
    // A cancelled question gives no value, and a blank name is refused before the selection is
    // touched. A typed " Intro " is inserted as "[DOC]Intro :".
    if (!name || base::trimBlanks(*name).empty())
        return;
    m_text->editor()->setFocus();
    m_text->replaceSelection("[DOC]" + base::trimBlanks(*name) + " :");
    m_text->editor()->update();
}

void DocumentationPanel::pressFormatButton(int index)
{
    using Style = richtext::RichTextBox::Style;
    auto toggle = [this](Style style) {
        const auto state = m_text->selectionStyle(style);
        // The style is switched on only when the selection is known to lack it. A state of true,
        // or no state at all, switches it off.
        m_text->setSelectionStyle(style, state.has_value() && !*state);
    };
    switch (index) {
    case 1: toggle(Style::Bold); break;
    case 2: toggle(Style::Italic); break;
    case 3: toggle(Style::Underline); break;
    case 4: toggle(Style::Bullet); break;
    case 5: m_text->setSelectionAlignment(richtext::Alignment::Left); break;
    case 6: m_text->setSelectionAlignment(richtext::Alignment::Centre); break;
    case 7: m_text->setSelectionAlignment(richtext::Alignment::Right); break;
    default: return;
    }
    m_text->editor()->setFocus();
}

void DocumentationPanel::chooseFontName()
{
    m_text->setSelectionFontName(qttext::fromQString(m_fontNames->currentText()));
    m_text->editor()->setFocus();
}

void DocumentationPanel::chooseFontSize()
{
    m_text->setSelectionFontSize(m_fontSizes->currentText().toDouble());
    m_text->editor()->setFocus();
}

void DocumentationPanel::chooseColour()
{
    auto& chooser = common::Frmcoul::instance();
    // The chooser is one shared instance, so what an earlier use left in it is reset first. colr1
    // says whether Colr was filled from the selection; without a current colour, Colr keeps its
    // former value.
    chooser.aflour.clear();
    chooser.aflour1.clear();
    chooser.aflou1 = 0;
    const auto current = m_text->selectionColour();
    chooser.colr1 = current ? 1 : 0;
    if (current)
        chooser.Colr = static_cast<std::int32_t>(*current);
    chooser.Show();
    // Nothing was chosen when flour is 0, and both the box and the selection keep their colour.
    if (chooser.flour == 0)
        return;
    const auto colour = static_cast<std::uint32_t>(chooser.Colr);
    QPalette palette = m_colourBox->palette();
    palette.setColor(QPalette::Window, qtColour(colour));
    m_colourBox->setPalette(palette);
    m_text->setSelectionColour(colour);
    m_text->editor()->setFocus();
}

}
