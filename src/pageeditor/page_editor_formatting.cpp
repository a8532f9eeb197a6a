// The formatting toolbar, the font boxes and the view and store buttons of
// the page editor: they act on the selection of the design view.

#include "pageeditor/page_editor_window.h"

#include "forms/font_families.h"
#include "pageeditor/font_list.h"
#include "pageeditor/window_parts.h"

#include "base/colour.h"
#include "base/text.h"
#include "base/windows1252.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "web/web_view.h"

#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolBar>

#include <array>
#include <system_error>

namespace pageeditor {

namespace fs = std::filesystem;

namespace {

// Selects the branch of clickToolbarButton(): Command passes an editing command to the design
// view, LineBreak pastes fixed markup, and the others ask a dialog first.
enum class Action { Command, LineBreak, Paragraph, SpecialCharacter, Colour };

struct ToolbarButton {
    // The number of an interface text, looked up in fillFontBoxes().
    int tooltip;
    Action action;
    const char* command; // the editing command of Action::Command
    // The words "left", "centre" and "right" are not drawn as text; buttonPicture() turns them
    // into lines.
    const char16_t* glyph; // what the button's picture shows
};

// The order here is the order on the toolbar, and click numbers are one higher: Buttons[0] is
// Toolbar2_1 and arrives as clickToolbarButton(1). An entry left out would still compile, but as a
// zeroed Command with null pointers, so the table must keep ToolbarButtons entries.
constexpr std::array<ToolbarButton, PageEditorWindow::ToolbarButtons> Buttons { {
    { 168, Action::Command, "justifyLeft", u"left" },
    { 167, Action::Command, "justifyCenter", u"centre" },
    { 166, Action::Command, "justifyRight", u"right" },
    { 408, Action::Command, "outdent", u"<" },
    { 407, Action::Command, "indent", u">" },
    { 409, Action::Command, "insertOrderedList", u"1." },
    { 410, Action::Command, "insertUnorderedList", u"\u2022" },
    { 162, Action::Command, "bold", u"G" },
    { 163, Action::Command, "italic", u"I" },
    { 164, Action::Command, "underline", u"S" },
    { 411, Action::LineBreak, nullptr, u"\u21b5" },
    { 412, Action::Paragraph, nullptr, u"\u00b6" },
    { 413, Action::SpecialCharacter, nullptr, u"\u00a9" },
    { 308, Action::Colour, nullptr, u"A" },
} };

// The button pictures: aligned lines for the alignments, a glyph for the others.
QPixmap buttonPicture(const ToolbarButton& button)
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    const QString glyph = QString::fromUtf16(button.glyph);
    if (glyph == "left" || glyph == "centre" || glyph == "right") {
        for (int row = 0; row < 4; ++row) {
            const int length = row % 2 == 0 ? 18 : 11;
            // Long and short lines alternate between the edges 3 and 21. A short line is 11 wide:
            // right-aligned it runs from 21 - 11 = 10 to 21, centred from 12 - 5 = 7 to 18.
            const int left = glyph == "left" ? 3 : glyph == "right" ? 21 - length : 12 - length / 2;
            painter.drawLine(left, 5 + row * 5, left + length, 5 + row * 5);
        }
        return picture;
    }
    QFont font("Arial", 11, QFont::Bold);
    font.setItalic(button.command && QString(button.command) == "italic");
    font.setUnderline(button.command && QString(button.command) == "underline");
    painter.setFont(font);
    if (button.action == Action::Colour)
        painter.fillRect(4, 19, 16, 4, QColor(0xE0, 0x20, 0x20));
    // The colour button's text area ends at 20 instead of 24, which lifts the letter above the bar
    // painted from 19 down.
    painter.drawText(QRect(0, 0, 24, button.action == Action::Colour ? 20 : 24), Qt::AlignCenter, glyph);
    return picture;
}

// The design view's marks: outlines of the page's blocks, signs of its
// paragraphs and line breaks. Adopted style sheets stay out of the markup.
QString marksScript(bool borders, bool details)
{
    QString css;
    if (borders)
        css += "table,td,th,div,form,iframe,img{outline:1px dotted #808080;}";
    // The backslash passes through two more readers: four in this source are two in the script,
    // and the script's string leaves one for the style sheet, which reads \00b6 as the paragraph
    // sign. The script quotes the rules with single quotes, so the rules must not contain any.
    if (details)
        css += "p::after,div::after{content:\"\\\\00b6\";color:#808080;}br::before{content:\"\\\\21b5\";color:#808080;}";
    // Assigning a new one-element list replaces the marks set before instead of adding to them.
    // With both flags off the sheet is empty, which removes the marks.
    return QString("(function(){var s=new CSSStyleSheet();s.replaceSync('%1');document.adoptedStyleSheets=[s];})();").arg(css);
}

}

void PageEditorWindow::buildFormattingControls()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName("Toolbar2");
    m_toolbar->setIconSize(QSize(24, 24));
    // Positions and sizes are written in fifteenths of a pixel and divided as integers, so 4960 /
    // 15 gives 330.
    m_toolbar->setGeometry(4960 / 15, 8760 / 15, 8280 / 15, 570 / 15);
    for (int i = 0; i < ToolbarButtons; ++i) {
        QAction* button = m_toolbar->addAction(QIcon(buttonPicture(Buttons[static_cast<std::size_t>(i)])), QString());
        button->setObjectName(QString("Toolbar2_%1").arg(i + 1));
        connect(button, &QAction::triggered, this, [this, i] { clickToolbarButton(i + 1); });
    }
    const QFont font("Arial", 8, QFont::Bold);
    m_fontBox = new QComboBox(this);
    m_fontBox->setObjectName("FontCombo");
    m_fontBox->setEditable(true);
    // A typed font name can be applied without becoming an entry of the list.
    m_fontBox->setInsertPolicy(QComboBox::NoInsert);
    m_fontBox->setFont(font);
    m_fontBox->setGeometry(13200 / 15, 8880 / 15, 2160 / 15, 330 / 15);
    connect(m_fontBox, &QComboBox::activated, this, [this] { chooseFont(); });
    m_fontSizeBox = new QComboBox(this);
    m_fontSizeBox->setObjectName("FontSizeCombo");
    m_fontSizeBox->setEditable(true);
    m_fontSizeBox->setInsertPolicy(QComboBox::NoInsert);
    m_fontSizeBox->setFont(font);
    m_fontSizeBox->setGeometry(15600 / 15, 8880 / 15, 840 / 15, 330 / 15);
    connect(m_fontSizeBox, &QComboBox::activated, this, [this] { chooseFontSize(); });

    m_design->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_design, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The menu's commands act on the design view's selection, so it opens in that view only.
        // It deletes itself on closing, and a new one is built for each request.
        if (m_viewMode == 1)
            buildDesignContextMenu()->popup(m_design->mapToGlobal(at));
    });

    // The first document of the design view fills the font boxes.
    connect(m_design, &web::WebView::loadFinished, this, [this] {
        // The marks belong to the loaded document, not to the view, so they are set again after
        // each load, including those that follow an insertion.
        applyDesignMarks();
        if (!m_documentReady)
            refreshFontBoxes();
        m_documentReady = true;
    });
}

void PageEditorWindow::fillFontBoxes()
{
    m_fontSizeBox->clear();
    for (int size = 1; size <= 7; ++size)
        m_fontSizeBox->addItem(QString::number(size));
    m_fontSizeBox->setCurrentIndex(0);
    // The actions were added in the order of Buttons, so one index serves both.
    for (int i = 0; i < ToolbarButtons; ++i)
        m_toolbar->actions()[i]->setToolTip(qttext::toQString(common::languageText(Buttons[static_cast<std::size_t>(i)].tooltip)));

    m_fontBox->clear();
    QStringList names;
    std::error_code error;
    const fs::path list = m_context.installFolder / "listefonte.txt";
    // An unreadable list is treated like a missing one and the system's fonts are used. A readable
    // list without names still counts as a list and leaves the box empty.
    const auto listed = fs::is_regular_file(list, error) ? readFontList(list) : std::nullopt;
    if (listed) {
        for (const auto& name : *listed)
            names << qttext::toQString(base::TextView(name));
    } else {
        // Names starting with '@' are the Windows variants for vertical text.
        for (const QString& family : forms::fontFamilies())
            if (!family.startsWith('@'))
                names << family;
    }
    names.sort(Qt::CaseInsensitive);
    // The comparison is case-sensitive, so names differing only in case both stay.
    names.removeDuplicates();
    m_fontBox->addItems(names);
    // Adding items to an empty box selects the first one; -1 undoes that, so no font is shown that
    // the selection does not have.
    m_fontBox->setCurrentIndex(-1);
}

void PageEditorWindow::refreshFontBoxes()
{
    // The engine reports the font commands disabled while nothing is selected,
    // as in a document just loaded: the boxes then stay usable and empty.
    const QString script = "[document.queryCommandEnabled('fontName'),document.queryCommandValue('fontName'),"
                           "document.queryCommandEnabled('fontSize'),document.queryCommandValue('fontSize')]";
    m_design->runScript(script, [this](const QVariant& value) {
        const QVariantList answers = value.toList();
        // A script without a result gives an empty list here, and the boxes keep their text.
        if (answers.size() != 4)
            return;
        // Names with blanks may come back quoted, so "Times New Roman" loses its quotes to match
        // the entries. Setting the text from code does not emit activated, so no font command is
        // sent back to the page.
        m_fontBox->setEditText(answers[0].toBool() ? answers[1].toString().remove('"').remove('\'') : QString());
        const int size = answers[3].toInt();
        m_fontSizeBox->setEditText(answers[2].toBool() && size > 0 ? QString::number(size) : QString());
    });
}

void PageEditorWindow::hidePanels()
{
    m_programsPanel->hide();
    m_modelPanel->hide();
}

// Insertions need the design view and an opened page, known by both its folder and its file name.
bool PageEditorWindow::pageNotEditable() const
{
    return m_viewMode != 1 || m_pageFolder.empty() || m_pageFileName.empty();
}

void PageEditorWindow::pasteHtml(const std::string& html)
{
    m_design->insertHtml(qttext::toQString(base::TextView(html)));
}

void PageEditorWindow::focusEditingView()
{
    switch (m_viewMode) {
    case 1:
        m_design->setFocus();
        break;
    case 2:
        m_source->setFocus();
        break;
    case 3:
        m_preview->setFocus();
        break;
    default:
        break;
    }
}

void PageEditorWindow::clickToolbarButton(int index)
{
    hidePanels();
    // The range check guards the table access below; a refused click still returns the focus to
    // the current view.
    if (pageNotEditable() || index < 1 || index > ToolbarButtons) {
        focusEditingView();
        return;
    }
    const ToolbarButton& button = Buttons[static_cast<std::size_t>(index - 1)];
    switch (button.action) {
    case Action::Command:
        m_design->execCommand(button.command);
        break;
    case Action::LineBreak:
        pasteHtml("<BR>");
        break;
    case Action::Paragraph:
        // An empty answer means that no paragraph was built, so nothing is pasted.
        if (const std::string html = base::trimBlanks(base::TextView(m_context.dialogs->paragraphHtml())).bytes(); !html.empty())
            pasteHtml(html);
        break;
    case Action::SpecialCharacter:
        if (const std::string html = base::trimBlanks(base::TextView(m_context.dialogs->specialCharacter())).bytes(); !html.empty())
            pasteHtml(html);
        break;
    case Action::Colour: {
        if (const auto colour = m_context.dialogs->chooseColour(parts::folderText(m_pageFolder), m_textColour)) {
            // Remembered so that the chooser next opens on this colour; a cancelled choice leaves
            // it alone.
            m_textColour = *colour;
            m_design->execCommand("foreColor", qttext::toQString(base::TextView("#" + base::colorToHex(m_textColour))));
        }
        break;
    }
    }
    focusEditingView();
}

void PageEditorWindow::chooseFont()
{
    hidePanels();
    // The text is sent as it stands in the box, so a font typed by hand works as well as a listed
    // one.
    if (m_viewMode == 1 && m_documentReady && m_design->commandEnabled("fontName"))
        m_design->execCommand("fontName", m_fontBox->currentText());
    focusEditingView();
}

void PageEditorWindow::chooseFontSize()
{
    hidePanels();
    // The command takes the HTML sizes 1 to 7, which are the entry's index plus one: the third
    // entry, index 2, sends 3. Without a chosen entry the index is -1 and nothing is sent.
    if (m_viewMode == 1 && m_documentReady && m_fontSizeBox->currentIndex() >= 0)
        m_design->execCommand("fontSize", QString::number(m_fontSizeBox->currentIndex() + 1));
    focusEditingView();
}

void PageEditorWindow::applyDesignMarks()
{
    m_design->runScript(marksScript(m_showBorders, m_showDetails));
}

void PageEditorWindow::clickViewButton(int index)
{
    // Indexes 0 to 2 select a view, whose m_viewMode is one higher; the remaining ones act on the
    // page.
    if (index >= 0 && index <= 2) {
        setEditorView(index);
        return;
    }
    hidePanels();
    // Handled before the view check below, so that outside the design view this button does
    // nothing instead of switching views.
    if (index == 5) {
        if (m_viewMode == 1) {
            m_showDetails = !m_showDetails;
            applyDesignMarks();
        }
        return;
    }
    // Home-page mode edits in the source view: there the page is stored from it.
    const int editingView = index == 3 && tpediteur == 1 ? 2 : 1;
    // A click made in another view only switches to the editing view, and a second click is needed
    // to act. With index 3 and tpediteur 1 the editing view is 2, so the design view gives way to
    // setEditorView(1) and nothing is stored yet.
    if (m_viewMode != editingView) {
        setEditorView(editingView - 1);
        focusEditingView();
        return;
    }
    if (m_pageFileName.empty() || m_pageFolder.empty()) {
        m_context.dialogs->showText(406);
        focusEditingView();
        return;
    }
    if (index == 4) {
        m_showBorders = !m_showBorders;
        applyDesignMarks();
        focusEditingView();
        return;
    }
    base::Text name = base::lowerCase(m_pageFileName);
    // Shortens the name for the question only: "Index.php" becomes "index" and is shown as
    // "Index", while m_pageFileName keeps its ending.
    for (auto at = name.find(".php"); at != base::Text::npos; at = name.find(".php"))
        name.erase(at, 4);
    if (!m_context.dialogs->confirm(common::languageText(40) + " : " + common::CapitalizeFirst(name)))
        return;
    storePage();
}

}
