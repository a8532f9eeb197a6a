#include "documents/panel/format_bar.h"

#include "documents/panel/panel_dialogs.h"

#include "forms/control.h"
#include "forms/font_families.h"
#include "gfx/color.h"
#include "richtext/rich_text_box.h"

#include <QAction>
#include <QComboBox>
#include <functional>
#include <QTextEdit>
#include <QToolBar>

#include <cmath>

namespace documents {

namespace {

// The swatch: its background is the colour, a click asks for another.
class Swatch : public QWidget {
public:
    Swatch(QWidget* parent, std::function<void()> clicked)
        : QWidget(parent)
        , m_clicked(std::move(clicked))
    {
        setObjectName("Picture6");
        setAutoFillBackground(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { m_clicked(); }

private:
    std::function<void()> m_clicked;
};

}

FormatBar::FormatBar(richtext::RichTextBox& document, PanelDialogs*& dialogs, const std::vector<std::string>& fontNames, QWidget* parent)
    : QObject(parent)
    , m_document(document)
    , m_dialogs(dialogs)
{
    m_buttons = new QToolBar(parent);
    m_buttons->setObjectName("Toolbar11");
    m_buttons->setIconSize(QSize(16, 16));
    const QString labels[] = { QStringLiteral("G"), QStringLiteral("I"), QStringLiteral("S"), QStringLiteral("\u2022"), QStringLiteral("\u2190"),
        QStringLiteral("\u2194"), QStringLiteral("\u2192") };
    for (int position = 1; position <= 7; ++position) {
        QAction* button = m_buttons->addAction(labels[position - 1], this, [this, position] { pressButton(position); });
        button->setObjectName(QString("button%1").arg(position));
        QFont font = button->font();
        font.setBold(position == 1);
        font.setItalic(position == 2);
        font.setUnderline(position == 3);
        button->setFont(font);
    }

    m_fontList = new QComboBox(parent);
    m_fontList->setObjectName("Combo12");
    m_fontList->setEditable(true);
    QStringList fonts;
    for (const std::string& name : fontNames)
        fonts << qttext::toQString(base::TextView(name));
    if (fonts.isEmpty())
        fonts = forms::fontFamilies();
    m_fontList->addItems(fonts);
    connect(m_fontList, &QComboBox::activated, this, [this](int index) { applyFont(m_fontList->itemText(index)); });

    m_sizeList = new QComboBox(parent);
    m_sizeList->setObjectName("Combo13");
    m_sizeList->setEditable(true);
    for (int size = 6; size <= 120; ++size)
        m_sizeList->addItem(QString::number(size));
    connect(m_sizeList, &QComboBox::activated, this, [this](int index) { applySize(m_sizeList->itemText(index)); });
    for (QComboBox* list : { m_fontList, m_sizeList })
        list->setStyleSheet("QComboBox { background: white; color: black; font: 9pt Arial; }");

    m_swatch = new Swatch(parent, [this] { chooseColour(); });
    setSwatch(0);

    connect(m_document.editor(), &QTextEdit::cursorPositionChanged, this, [this] { followSelection(); });
}

void FormatBar::giveFocusBack()
{
    m_document.editor()->setFocus(Qt::OtherFocusReason);
}

void FormatBar::pressButton(int position)
{
    using Style = richtext::RichTextBox::Style;
    const auto toggle = [this](Style style) {
        // Off becomes on; on or mixed becomes off.
        const std::optional<bool> now = m_document.selectionStyle(style);
        m_document.setSelectionStyle(style, now.has_value() && !*now);
    };
    switch (position) {
    case 1: toggle(Style::Bold); break;
    case 2: toggle(Style::Italic); break;
    case 3: toggle(Style::Underline); break;
    case 4: toggle(Style::Bullet); break;
    case 5: m_document.setSelectionAlignment(richtext::Alignment::Left); break;
    case 6: m_document.setSelectionAlignment(richtext::Alignment::Centre); break;
    case 7: m_document.setSelectionAlignment(richtext::Alignment::Right); break;
    default: return;
    }
    giveFocusBack();
}

void FormatBar::applyFont(const QString& name)
{
    m_document.setSelectionFontName(qttext::fromQString(name));
    giveFocusBack();
}

void FormatBar::applySize(const QString& size)
{
    bool number = false;
    const double points = size.trimmed().toDouble(&number);
    if (number)
        m_document.setSelectionFontSize(points);
    giveFocusBack();
}

void FormatBar::chooseColour()
{
    const auto colour = m_dialogs->chooseColour(m_document.selectionColour().value_or(0));
    if (!colour)
        return;
    setSwatch(*colour);
    m_document.setSelectionColour(*colour);
    giveFocusBack();
}

void FormatBar::setSwatch(std::uint32_t colour)
{
    QPalette palette = m_swatch->palette();
    palette.setColor(QPalette::Window, gfx::toQColor(colour));
    m_swatch->setPalette(palette);
}

void FormatBar::followSelection()
{
    if (const auto colour = m_document.selectionColour())
        setSwatch(*colour);
    if (const auto font = m_document.selectionFontName())
        m_fontList->setEditText(qttext::toQString(*font));
    if (const auto size = m_document.selectionFontSize()) {
        const double shown = std::nearbyint(*size);
        if (shown != 0)
            m_sizeList->setEditText(QString::number(static_cast<int>(shown)));
    }
}

void FormatBar::blankDocument()
{
    using Style = richtext::RichTextBox::Style;
    QTextEdit* editor = m_document.editor();
    editor->clear();
    editor->setFocus(Qt::OtherFocusReason);
    m_document.select(0, 0);
    for (const Style style : { Style::Italic, Style::Bold, Style::Underline, Style::Bullet })
        m_document.setSelectionStyle(style, false);
    m_document.setSelectionFontName("Arial");
    m_fontList->setEditText(QStringLiteral("Arial"));
    m_document.setSelectionFontSize(10);
    m_sizeList->setEditText(QStringLiteral("10"));
    m_document.update();
}

}
