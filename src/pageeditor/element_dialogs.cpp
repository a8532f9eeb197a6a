#include "pageeditor/element_dialogs.h"

#include "base/html_text.h"
#include "base/text.h"
#include "common/user_messages.h"

#include "base/colour.h"
#include "common/colour_chooser.h"
#include "forms/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <array>
#include <filesystem>
#include <system_error>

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

QString dialogText(int n)
{
    return forms::toQString(common::languageText(n));
}

}

std::string chooseSpecialCharacter(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmtexte6");
    dialog.setWindowTitle(dialogText(413));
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
    dialog.setWindowTitle(dialogText(412));
    auto* form = new QFormLayout(&dialog);
    auto* alignment = new QComboBox(&dialog);
    const std::pair<int, const char*> alignments[] = { { 168, "left" }, { 167, "center" }, { 166, "right" } };
    for (const auto& [caption, value] : alignments)
        alignment->addItem(dialogText(caption), QString::fromLatin1(value));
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
    buttons->button(QDialogButtonBox::Cancel)->setText(dialogText(18));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const std::string id = base::trimBlanks(forms::fromQString(identifier->text()));
    int values[4] = {};
    for (std::size_t i = 0; i < margins.size(); ++i)
        values[i] = margins[i] ? margins[i]->value() : 0;
    return paragraphMarkup(alignment->currentData().toString().toStdString(), id, withMargins ? values : nullptr);
}


namespace {

std::string typed(const QLineEdit* edit)
{
    return base::trimBlanks(forms::fromQString(edit->text()));
}

// The buttons that close an element dialog; true when it was confirmed.
bool runConfirmed(QDialog& dialog, QFormLayout* form)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(dialogText(18));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return dialog.exec() == QDialog::Accepted;
}

// The names of folder's files whose extension is one of extensions, by name.
QStringList filesOf(const std::string& folder, const QStringList& extensions)
{
    QStringList names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder), error)) {
        const QString name = forms::toQString(entry.path().filename().string());
        const QString extension = name.section('.', -1).toLower();
        if (entry.is_regular_file(error) && !name.startsWith('.') && name.contains('.') && extensions.contains(extension))
            names << name;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList pagesOf(const std::string& folder, const QString& type)
{
    QStringList extensions { type.toLower() };
    if (type == "HTM")
        extensions << "html";
    QStringList pages = filesOf(folder, extensions);
    // The copy the editor previews in is never offered; a namesake with a capital is.
    if (type != "RTF")
        pages.removeAll("editions." + type.toLower());
    return pages;
}

}

std::optional<PictureAttributes> askPictureAttributes(const std::string& path, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("FrmDim");
    dialog.setWindowTitle(dialogText(472));
    auto* form = new QFormLayout(&dialog);
    auto* preview = new QLabel(&dialog);
    const QPixmap picture(forms::toQString(path));
    if (!picture.isNull())
        preview->setPixmap(picture.scaled(240, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    form->addRow(preview);
    auto field = [&](const char* label, const QString& initial = {}) {
        auto* edit = new QLineEdit(initial, &dialog);
        form->addRow(label, edit);
        return edit;
    };
    QLineEdit* width = field("width", picture.isNull() ? QString() : QString::number(picture.width()));
    QLineEdit* height = field("height", picture.isNull() ? QString() : QString::number(picture.height()));
    auto* alignment = new QComboBox(&dialog);
    alignment->addItem(dialogText(473));
    for (const char* value : { "Left", "Right", "Top", "Texttop", "Middle", "Absmiddle", "Baseline", "Bottom", "Absbottom" })
        alignment->addItem(value);
    form->addRow("align", alignment);
    QLineEdit* alternative = field("alt");
    QLineEdit* border = field("border");
    QLineEdit* vertical = field("vspace");
    QLineEdit* horizontal = field("hspace");
    if (!runConfirmed(dialog, form))
        return std::nullopt;
    PictureAttributes attributes { typed(width), typed(height), {}, typed(alternative), typed(border), typed(vertical), typed(horizontal) };
    if (alignment->currentIndex() > 0)
        attributes.alignment = alignment->currentText().toStdString();
    for (char& c : attributes.alternative)
        if (c == ',' || c == '"')
            c = ' ';
    return attributes;
}

std::string askPage(const std::string& folder, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmtexte2");
    dialog.setWindowTitle(dialogText(509));
    auto* form = new QFormLayout(&dialog);
    auto* close = new QPushButton(forms::toQString(common::CapitalizeFirst(common::languageText(2))), &dialog);
    close->setObjectName("FlatBtn1");
    auto* take = new QPushButton(forms::toQString(common::CapitalizeFirst(common::languageText(3))), &dialog);
    take->setObjectName("Label3");
    auto* type = new QComboBox(&dialog);
    type->setObjectName("Combo1");
    type->addItems({ "HTM", "PHP", "ASP", "RTF" });
    auto* row = new QHBoxLayout;
    row->addWidget(close);
    row->addWidget(take);
    row->addWidget(type);
    form->addRow(row);
    auto* pages = new QListWidget(&dialog);
    pages->setObjectName("List1");
    pages->setSelectionMode(QAbstractItemView::MultiSelection);
    pages->setSortingEnabled(true);
    form->addRow(pages);
    QObject::connect(type, &QComboBox::activated, &dialog, [&] {
        pages->clear();
        pages->addItems(pagesOf(folder, type->currentText()));
    });
    pages->addItems(pagesOf(folder, type->currentText()));
    std::string taken;
    // Only the current item (the one last clicked) is taken; with none the dialog stays open.
    auto takeCurrent = [&] {
        const std::string name = pages->currentItem() ? base::trimBlanks(forms::fromQString(pages->currentItem()->text())) : std::string();
        if (name.empty())
            return;
        taken = name;
        dialog.accept();
    };
    QObject::connect(take, &QPushButton::clicked, &dialog, takeCurrent);
    QObject::connect(pages, &QListWidget::itemDoubleClicked, &dialog, takeCurrent);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return taken;
}

std::optional<InlineFrame> askInlineFrame(const std::string& folder, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmtexte3");
    dialog.setWindowTitle(dialogText(325));
    auto* form = new QFormLayout(&dialog);
    auto* name = new QLineEdit("frame1", &dialog);
    auto* width = new QLineEdit("400", &dialog);
    auto* height = new QLineEdit("300", &dialog);
    auto* border = new QCheckBox(&dialog);
    auto* source = new QComboBox(&dialog);
    source->setEditable(true);
    source->addItems(pagesOf(folder, "PHP") + pagesOf(folder, "HTM"));
    form->addRow("name", name);
    form->addRow("width", width);
    form->addRow("height", height);
    form->addRow("border", border);
    form->addRow("src", source);
    if (!runConfirmed(dialog, form))
        return std::nullopt;
    return InlineFrame { typed(name), typed(width), typed(height), border->isChecked() ? "1" : "0",
        base::trimBlanks(forms::fromQString(source->currentText())) };
}

std::optional<PageProperties> askPageProperties(const std::string& folder, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmecran");
    dialog.setWindowTitle(dialogText(458));
    auto* form = new QFormLayout(&dialog);
    PageProperties properties;
    std::int32_t* colours[] = { &properties.background, &properties.link, &properties.text, &properties.visitedLink, &properties.activeLink };
    const char* labels[] = { "BGCOLOR", "LINK", "TEXT", "VLINK", "ALINK" };
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        auto* swatch = new QToolButton(&dialog);
        swatch->setFixedSize(48, 20);
        auto paint = [swatch](std::int32_t colour) {
            swatch->setStyleSheet(QString("background:#%1;").arg(QString::fromStdString(base::colorToHex(colour))));
        };
        paint(0);
        QObject::connect(swatch, &QToolButton::clicked, &dialog, [&folder, colour = colours[i], paint] {
            auto& chooser = common::Frmcoul::instance();
            chooser.aflour = folder;
            chooser.colr1 = 1;
            chooser.Colr = *colour;
            chooser.Show();
            if (chooser.flour != 0) {
                *colour = chooser.Colr;
                paint(*colour);
            }
        });
        form->addRow(labels[i], swatch);
    }
    auto* margins = new QCheckBox(&dialog);
    form->addRow("margin", margins);
    std::array<QLineEdit*, 4> edges {};
    const char* edgeNames[] = { "leftMargin", "topMargin", "rightmargin", "bottommargin" };
    for (std::size_t i = 0; i < edges.size(); ++i) {
        edges[i] = new QLineEdit("0", &dialog);
        form->addRow(edgeNames[i], edges[i]);
    }
    auto* picture = new QComboBox(&dialog);
    picture->addItem(QString());
    picture->addItems(filesOf(folder, { "jpg", "jpeg", "gif", "png" }));
    form->addRow("BACKGROUND", picture);
    auto* fixed = new QCheckBox(&dialog);
    form->addRow("FIXED", fixed);
    if (!runConfirmed(dialog, form))
        return std::nullopt;
    properties.margins = margins->isChecked();
    properties.left = typed(edges[0]);
    properties.top = typed(edges[1]);
    properties.right = typed(edges[2]);
    properties.bottom = typed(edges[3]);
    properties.backgroundPicture = forms::fromQString(picture->currentText());
    properties.fixedBackground = fixed->isChecked();
    return properties;
}

}
