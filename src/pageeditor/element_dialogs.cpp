#include "pageeditor/element_dialogs.h"

#include "base/html_text.h"
#include "base/text.h"
#include "base/windows1252.h"
#include "common/user_messages.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <array>

namespace pageeditor {

namespace {

constexpr std::array<const char*, 48> References { "&quot;", "&amp;", "&lt;", "&gt;", "&nbsp;", "&laquo;", "&raquo;",
    "&copy;", "&reg;", "&trade;", "&euro;", "&pound;", "&yen;", "&cent;", "&sect;", "&para;", "&deg;", "&plusmn;",
    "&micro;", "&middot;", "&frac14;", "&frac12;", "&frac34;", "&times;", "&divide;", "&iexcl;", "&iquest;", "&agrave;",
    "&aacute;", "&acirc;", "&auml;", "&ccedil;", "&egrave;", "&eacute;", "&ecirc;", "&euml;", "&icirc;", "&iuml;",
    "&ocirc;", "&ouml;", "&ugrave;", "&ucirc;", "&uuml;", "&oelig;", "&aelig;", "&szlig;", "&ntilde;", "&hellip;" };

// The character a reference stands for, as the dialog shows it.
QString shownCharacter(const char* reference)
{
    static const std::pair<const char*, char16_t> named[] = { { "&quot;", u'"' }, { "&amp;", u'&' }, { "&lt;", u'<' },
        { "&gt;", u'>' }, { "&nbsp;", u'\u2423' }, { "&laquo;", u'\u00ab' }, { "&raquo;", u'\u00bb' }, { "&copy;", u'\u00a9' },
        { "&reg;", u'\u00ae' }, { "&trade;", u'\u2122' }, { "&euro;", u'\u20ac' }, { "&pound;", u'\u00a3' }, { "&yen;", u'\u00a5' },
        { "&cent;", u'\u00a2' }, { "&sect;", u'\u00a7' }, { "&para;", u'\u00b6' }, { "&deg;", u'\u00b0' }, { "&plusmn;", u'\u00b1' },
        { "&micro;", u'\u00b5' }, { "&middot;", u'\u00b7' }, { "&frac14;", u'\u00bc' }, { "&frac12;", u'\u00bd' },
        { "&frac34;", u'\u00be' }, { "&times;", u'\u00d7' }, { "&divide;", u'\u00f7' }, { "&iexcl;", u'\u00a1' },
        { "&iquest;", u'\u00bf' }, { "&agrave;", u'\u00e0' }, { "&aacute;", u'\u00e1' }, { "&acirc;", u'\u00e2' },
        { "&auml;", u'\u00e4' }, { "&ccedil;", u'\u00e7' }, { "&egrave;", u'\u00e8' }, { "&eacute;", u'\u00e9' },
        { "&ecirc;", u'\u00ea' }, { "&euml;", u'\u00eb' }, { "&icirc;", u'\u00ee' }, { "&iuml;", u'\u00ef' },
        { "&ocirc;", u'\u00f4' }, { "&ouml;", u'\u00f6' }, { "&ugrave;", u'\u00f9' }, { "&ucirc;", u'\u00fb' },
        { "&uuml;", u'\u00fc' }, { "&oelig;", u'\u0153' }, { "&aelig;", u'\u00e6' }, { "&szlig;", u'\u00df' },
        { "&ntilde;", u'\u00f1' }, { "&hellip;", u'\u2026' } };
    for (const auto& [name, character] : named)
        if (std::string_view(name) == reference)
            return QString(QChar(character));
    return QString::fromLatin1(reference);
}

QString text(int n)
{
    return QString::fromStdString(base::windows1252ToUtf8(common::LanguageTexts().text(n)));
}

}

std::string chooseSpecialCharacter(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmtexte6");
    dialog.setWindowTitle(text(413));
    auto* grid = new QGridLayout(&dialog);
    std::string chosen;
    for (std::size_t i = 0; i < References.size(); ++i) {
        auto* button = new QToolButton(&dialog);
        button->setText(shownCharacter(References[i]));
        button->setToolTip(QString::fromLatin1(References[i]));
        button->setFixedSize(32, 32);
        QObject::connect(button, &QToolButton::clicked, &dialog, [&dialog, &chosen, i] {
            chosen = References[i];
            dialog.accept();
        });
        grid->addWidget(button, static_cast<int>(i / 8), static_cast<int>(i % 8));
    }
    dialog.exec();
    return chosen;
}

std::string paragraphMarkup(const std::string& alignment, const std::string& identifier, const int* margins)
{
    std::string markup = "<DIV align=" + alignment + " id=\"" + base::htmlValue(identifier) + "\"";
    if (margins)
        markup += " STYLE=\"margin-left:" + std::to_string(margins[0]) + "px;margin-top:" + std::to_string(margins[1])
            + "px;margin-right:" + std::to_string(margins[2]) + "px;margin-bottom:" + std::to_string(margins[3]) + "px\"";
    return markup + ">Paragraphe</DIV>";
}

std::string buildParagraph(bool withMargins, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmtexte7");
    dialog.setWindowTitle(text(412));
    auto* form = new QFormLayout(&dialog);
    auto* alignment = new QComboBox(&dialog);
    const std::pair<int, const char*> alignments[] = { { 168, "left" }, { 167, "center" }, { 166, "right" } };
    for (const auto& [caption, value] : alignments)
        alignment->addItem(text(caption), QString::fromLatin1(value));
    form->addRow(alignment);
    auto* identifier = new QLineEdit("paragraphe1", &dialog);
    form->addRow("id", identifier);
    std::array<QSpinBox*, 4> margins {};
    if (withMargins) {
        const char* names[] = { "margin-left", "margin-top", "margin-right", "margin-bottom" };
        for (std::size_t i = 0; i < margins.size(); ++i) {
            margins[i] = new QSpinBox(&dialog);
            margins[i]->setRange(0, 2000);
            form->addRow(names[i], margins[i]);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(text(18));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const std::string id = base::trimBlanks(base::utf8ToWindows1252(identifier->text().toStdString()));
    int values[4] = {};
    for (std::size_t i = 0; i < margins.size(); ++i)
        values[i] = margins[i] ? margins[i]->value() : 0;
    return paragraphMarkup(alignment->currentData().toString().toStdString(), id, withMargins ? values : nullptr);
}

}
