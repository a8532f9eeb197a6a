#include "pageeditor/element_dialogs.h"

#include "base/html_text.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"

#include "base/colour.h"
#include "common/colour_chooser.h"
#include "forms/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <vector>

namespace pageeditor {

namespace {

// The palette's buttons by index: the caption's text number and what it inserts.
struct PaletteEntry {
    int caption;
    const char* html;
    int repeats;
};

constexpr std::array<PaletteEntry, 24> Palette { {
    { 434, "&quot;", 1 }, { 435, "&laquo;", 1 }, { 436, "&raquo;", 1 }, { 437, "&cedil;", 1 }, { 438, "&lt;", 1 },
    { 439, "&gt;", 1 }, { 440, "&amp;", 1 }, { 442, "&prime;", 1 }, { 443, "&larr;", 1 }, { 444, "&rarr;", 1 },
    { 445, "&uarr;", 1 }, { 446, "&darr;", 1 }, { 447, "&harr;", 1 }, { 448, "&bull;", 1 }, { 441, "&ordm;", 1 },
    { 449, "&diams;", 1 }, { 450, "&nbsp;", 1 }, { 451, "&nbsp;", 2 }, { 452, "&nbsp;", 4 }, { 453, "&nbsp;", 6 },
    { 454, "&nbsp;", 8 }, { 455, "&nbsp;", 10 }, { 456, "&nbsp;", 12 }, { 457, "&nbsp;", 14 },
} };

// Where button i stands: three columns of eight, the captions in text order down them.
std::pair<int, int> paletteCell(std::size_t i)
{
    if (i == 14)
        return { 7, 0 };
    if (i == 15)
        return { 7, 1 };
    if (i < 7)
        return { static_cast<int>(i), 0 };
    if (i < 14)
        return { static_cast<int>(i - 7), 1 };
    return { static_cast<int>(i - 16), 2 };
}

QString dialogText(int n)
{
    return forms::toQString(common::languageText(n));
}

// The closing row of a dialog: "Fermer" rejects; the confirming button,
// named confirmName, is returned for the caller to connect.
QPushButton* addClosingRow(QDialog& dialog, QFormLayout& form, const char* confirmName)
{
    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton(dialogText(2), &dialog);
    close->setObjectName("FlatBtn1");
    auto* confirm = new QPushButton(dialogText(3), &dialog);
    confirm->setObjectName(confirmName);
    buttons->addWidget(close);
    buttons->addWidget(confirm);
    form.addRow(buttons);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    return confirm;
}

}

std::string chooseSpecialCharacter(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmtexte6");
    dialog.setWindowTitle(dialogText(413));
    auto* grid = new QGridLayout(&dialog);
    std::string chosen;
    for (std::size_t i = 0; i < Palette.size(); ++i) {
        auto* button = new QPushButton(dialogText(Palette[i].caption), &dialog);
        button->setObjectName(QString("Label4_%1").arg(i));
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(169, 23);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, i] {
            chosen.clear();
            for (int k = 0; k < Palette[i].repeats; ++k)
                chosen += Palette[i].html;
            dialog.accept();
        });
        const auto [row, column] = paletteCell(i);
        grid->addWidget(button, row, column);
    }
    dialog.exec();
    return chosen;
}

std::string paragraphMarkup(const std::string& alignment, const std::string& identifier, const std::array<int, 4>& margins)
{
    std::string markup = "<DIV align=" + alignment;
    if (const std::string id = base::trimBlanks(identifier); !id.empty())
        markup += " ID=" + base::htmlValue(id);
    const char* names[] = { "margin-left", "margin-right", "margin-top", "margin-bottom" };
    std::string style;
    for (std::size_t i = 0; i < margins.size(); ++i)
        if (margins[i] > 0)
            style += std::string(" ") + names[i] + ":" + std::to_string(margins[i]) + "px;";
    if (!style.empty())
        markup += " STYLE=\"" + style + "\"";
    return markup + ">Paragraphe</DIV>";
}

int leadingWholeNumber(const std::string& text)
{
    std::string number;
    for (const char c : text) {
        if (c == ' ' || c == '\t')
            continue;
        const bool sign = (c == '-' || c == '+') && number.empty();
        const bool point = c == '.' && number.find('.') == std::string::npos;
        if (!sign && !point && !std::isdigit(static_cast<unsigned char>(c)))
            break;
        number += c;
    }
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str() || !std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::nearbyint(value), -1e9, 1e9));
}

std::string buildParagraph(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmtexte7");
    dialog.setWindowTitle(dialogText(412));
    auto* form = new QFormLayout(&dialog);
    auto* close = new QPushButton(dialogText(2), &dialog);
    close->setObjectName("FlatBtn1");
    form->addRow(close);
    auto* alignment = new QComboBox(&dialog);
    alignment->setObjectName("Combo1");
    alignment->setEditable(true);
    alignment->setInsertPolicy(QComboBox::NoInsert);
    for (const int item : { 425, 426, 427, 428 })
        alignment->addItem(dialogText(item));
    alignment->setCurrentIndex(0);
    form->addRow(dialogText(419), alignment);
    // Each margin box gives the margin its caption names.
    std::array<QLineEdit*, 4> margins {};
    const std::pair<int, const char*> marginRows[] = { { 421, "Text2" }, { 420, "Text1" }, { 422, "Text3" }, { 423, "Text4" } };
    for (std::size_t i = 0; i < margins.size(); ++i) {
        margins[i] = new QLineEdit("0", &dialog);
        margins[i]->setObjectName(marginRows[i].second);
        margins[i]->setAlignment(Qt::AlignCenter);
        form->addRow(dialogText(marginRows[i].first), margins[i]);
    }
    auto* identifier = new QLineEdit(&dialog);
    identifier->setObjectName("Text5");
    identifier->setAlignment(Qt::AlignCenter);
    form->addRow(dialogText(424), identifier);
    auto* confirm = new QPushButton(dialogText(3), &dialog);
    confirm->setObjectName("Label3");
    form->addRow(confirm);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(confirm, &QPushButton::clicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString shown = alignment->currentText();
    const char* word = shown == dialogText(425) ? "right" : shown == dialogText(426) ? "left" : shown == dialogText(427) ? "center" : "justify";
    std::array<int, 4> values {};
    for (std::size_t i = 0; i < margins.size(); ++i)
        values[i] = leadingWholeNumber(forms::fromQString(margins[i]->text()));
    return paragraphMarkup(word, forms::fromQString(identifier->text()), values);
}


namespace {

std::string typed(const QLineEdit* edit)
{
    return base::trimBlanks(forms::fromQString(edit->text()));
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
    preview->setObjectName("Picture1");
    preview->setFixedSize(242, 165);
    preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    preview->setStyleSheet("background: white;");
    if (const QPixmap picture(forms::toQString(path)); !picture.isNull())
        preview->setPixmap(picture.copy(preview->rect()));
    form->addRow(preview);
    // Width, height, legend, border, vertical and horizontal space.
    const std::pair<const char*, int> boxes[] = { { "Text1", 474 }, { "Text2", 475 }, { "Text3", 480 }, { "Text4", 476 }, { "Text5", 477 }, { "Text6", 478 } };
    std::array<QLineEdit*, 6> rows {};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = new QLineEdit(&dialog);
        rows[i]->setObjectName(boxes[i].first);
        rows[i]->setAlignment(Qt::AlignCenter);
    }
    auto* free = new QPushButton(dialogText(473), &dialog);
    free->setObjectName("Label9");
    QObject::connect(free, &QPushButton::clicked, &dialog, [&rows] {
        rows[0]->clear();
        rows[1]->clear();
    });
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(rows[0]);
    widthRow->addWidget(free);
    form->addRow(dialogText(boxes[0].second), widthRow);
    for (std::size_t i = 1; i < rows.size(); ++i)
        form->addRow(dialogText(boxes[i].second), rows[i]);
    auto* alignment = new QComboBox(&dialog);
    alignment->setObjectName("Combo1");
    alignment->setEditable(true);
    alignment->setInsertPolicy(QComboBox::NoInsert);
    alignment->addItem(dialogText(473));
    for (const char* value : { "Left", "Right", "Top", "Texttop", "Middle", "Absmiddle", "Baseline", "Bottom", "Absbottom" })
        alignment->addItem(value);
    form->addRow(dialogText(479), alignment);
    QObject::connect(addClosingRow(dialog, *form, "Label8"), &QPushButton::clicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    std::string legend = forms::fromQString(rows[2]->text());
    for (char& c : legend)
        if (c == ',' || c == '"')
            c = ' ';
    PictureAttributes attributes { typed(rows[0]), typed(rows[1]), {}, base::trimBlanks(legend), typed(rows[3]), typed(rows[4]), typed(rows[5]) };
    // The list's first entry stands for no alignment.
    if (const std::string shown = base::trimBlanks(forms::fromQString(alignment->currentText())); shown != common::languageText(473))
        attributes.alignment = shown;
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
    QPushButton* confirm = addClosingRow(dialog, *form, "Label6");
    auto box = [&dialog, form](const char* name, int caption, const QString& initial) {
        auto* edit = new QLineEdit(initial, &dialog);
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignCenter);
        form->addRow(dialogText(caption), edit);
        return edit;
    };
    QLineEdit* name = box("Text1", 504, {});
    QLineEdit* width = box("Text2", 538, "100");
    QLineEdit* height = box("Text3", 539, "100");
    auto* file = new QLineEdit(&dialog);
    file->setObjectName("Text4");
    file->setAlignment(Qt::AlignCenter);
    auto* choose = new QPushButton(dialogText(471), &dialog);
    choose->setObjectName("Label7");
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file);
    fileRow->addWidget(choose);
    form->addRow(dialogText(540), fileRow);
    auto* border = new QComboBox(&dialog);
    border->setObjectName("Combo1");
    border->setEditable(true);
    border->setInsertPolicy(QComboBox::NoInsert);
    border->addItems({ dialogText(542), dialogText(543) });
    form->addRow(dialogText(541), border);
    QObject::connect(choose, &QPushButton::clicked, &dialog, [&] {
        if (const std::string chosen = base::trimBlanks(askPage(folder, &dialog)); !chosen.empty())
            file->setText(forms::toQString(chosen));
    });
    // A name, width or height left empty keeps the dialog open; blanks pass.
    QObject::connect(confirm, &QPushButton::clicked, &dialog, [&] {
        if (!name->text().isEmpty() && !width->text().isEmpty() && !height->text().isEmpty())
            dialog.accept();
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return InlineFrame { typed(name), typed(width), typed(height), border->currentText() == dialogText(542) ? "1" : "0", typed(file) };
}

std::optional<PageProperties> askPageProperties(const std::string& folder, const PicturePicker& pickPicture, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("Frmecran");
    dialog.setWindowTitle(dialogText(458));
    auto* form = new QFormLayout(&dialog);
    PageProperties properties;
    // Each margin box gives the margin its caption names.
    const std::tuple<int, const char*, std::string*> margins[] = { { 460, "tText1", &properties.left }, { 459, "uText1", &properties.right },
        { 462, "tText4", &properties.top }, { 461, "uText4", &properties.bottom } };
    std::vector<std::pair<QLineEdit*, std::string*>> marginBoxes;
    for (const auto& [caption, name, field] : margins) {
        auto* edit = new QLineEdit("0", &dialog);
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignCenter);
        form->addRow(dialogText(caption), edit);
        marginBoxes.emplace_back(edit, field);
    }
    const std::tuple<int, const char*, std::int32_t*> colours[] = { { 463, "Label14", &properties.background },
        { 464, "Label15", &properties.text }, { 465, "Label16", &properties.link }, { 467, "Label17", &properties.visitedLink },
        { 466, "Label18", &properties.activeLink } };
    for (const auto& [caption, name, colour] : colours) {
        auto* row = new QHBoxLayout;
        auto* choose = new QPushButton(dialogText(471), &dialog);
        choose->setObjectName(name);
        auto* swatch = new QLabel(&dialog);
        swatch->setFixedSize(36, 21);
        auto paint = [swatch](std::int32_t shown) {
            swatch->setStyleSheet(QString("background:#%1;").arg(QString::fromStdString(base::colorToHex(shown))));
        };
        paint(0);
        QObject::connect(choose, &QPushButton::clicked, &dialog, [&folder, colour = colour, paint] {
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
        row->addWidget(choose);
        row->addWidget(swatch);
        form->addRow(dialogText(caption), row);
    }
    auto* framing = new QCheckBox(dialogText(468), &dialog);
    framing->setObjectName("Check2");
    form->addRow(framing);
    auto* fixed = new QCheckBox(dialogText(469), &dialog);
    fixed->setObjectName("Check1");
    form->addRow(fixed);
    auto* pictureRow = new QHBoxLayout;
    auto* load = new QPushButton(dialogText(470), &dialog);
    load->setObjectName("Label19_0");
    auto* clear = new QPushButton(dialogText(193), &dialog);
    clear->setObjectName("Label19_1");
    pictureRow->addWidget(load);
    pictureRow->addWidget(clear);
    form->addRow(pictureRow);
    auto* preview = new QLabel(&dialog);
    preview->setObjectName("Picture1");
    preview->setFixedSize(240, 180);
    preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    preview->setStyleSheet("background: white;");
    form->addRow(preview);
    QObject::connect(load, &QPushButton::clicked, &dialog, [&] {
        const auto picture = pickPicture(folder);
        if (!picture)
            return;
        properties.backgroundPicture = base::trimBlanks(*picture);
        const QPixmap shown(forms::toQString((std::filesystem::path(folder) / base::fileNamePath(properties.backgroundPicture)).string()));
        if (!shown.isNull())
            preview->setPixmap(shown.copy(preview->rect()));
    });
    QObject::connect(clear, &QPushButton::clicked, &dialog, [&] {
        properties.backgroundPicture.clear();
        preview->clear();
    });
    QObject::connect(addClosingRow(dialog, *form, "Label13"), &QPushButton::clicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    properties.margins = framing->isChecked();
    properties.fixedBackground = fixed->isChecked();
    for (const auto& [box, field] : marginBoxes)
        *field = typed(box);
    return properties;
}

}
